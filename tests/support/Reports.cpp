/*
 * Redirects the host's checks, output lines and message boxes to the test. The capturing classes
 * install handlers that hold `this`, and their destructors replace these handlers before the
 * members go.
 */
#include "support/Reports.h"

#include <utility>

#include <gtest/gtest.h>

#include "host/base/Check.h"

void FailOnUnexpectedChecks() {
    SetCheckHandler([](std::string_view, std::string_view report) { ADD_FAILURE() << "Internal check: " << report; });
}

KExpectedChecks::KExpectedChecks(std::initializer_list<std::string> expressions) : mExpected(expressions) {
    SetCheckHandler([this](std::string_view expression, std::string_view) { mReported.emplace_back(expression); });
}

KExpectedChecks::~KExpectedChecks() {
    FailOnUnexpectedChecks();
    // Order and number count: a check that is reported twice must be announced twice.
    EXPECT_EQ(mReported, mExpected);
}

KCapturedOutput::KCapturedOutput() {
    SetOutputHandler([this](const KOutputLine& line) { mLines.push_back(line); });
}

KCapturedOutput::~KCapturedOutput() {
    SetOutputHandler({});
}

std::vector<std::string> KCapturedOutput::Texts(KSeverity severity) const {
    std::vector<std::string> texts;
    for (const KOutputLine& line : mLines) {
        if (line.mSeverity == severity) {
            texts.push_back(line.mText);
        }
    }
    return texts;
}

// mPrevious is the last member, so the boxes and the answer already exist when the handler is
// installed.
KCapturedMessageBoxes::KCapturedMessageBoxes()
    : mPrevious(SetMessageBoxHandler([this](const KMessageBox& box) {
          mBoxes.push_back(box);
          // The answer is read when the box appears, so a test can change it between two boxes.
          return box.mStyle == KMessageBoxStyle::kErrorYesNo ? mAnswerToQuestions : KMessageBoxAnswer::kOk;
      })) {}

KCapturedMessageBoxes::~KCapturedMessageBoxes() {
    SetMessageBoxHandler(std::move(mPrevious));
}
