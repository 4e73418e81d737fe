#pragma once

#include <string>
#include <vector>

#include "host/base/MessageBox.h"
#include "host/base/WriteWindow.h"

/// From here on, an internal check that no KExpectedChecks announces fails the running test.
void FailOnUnexpectedChecks();

/// Announces the internal checks, by expression text and in order, that are to be reported while it lives.
class KExpectedChecks {
public:
    KExpectedChecks(std::initializer_list<std::string> expressions);
    KExpectedChecks(const KExpectedChecks&) = delete;
    ~KExpectedChecks();

private:
    std::vector<std::string> mExpected;
    std::vector<std::string> mReported;
};

/// Collects the write window's lines while it lives.
class KCapturedOutput {
public:
    KCapturedOutput();
    KCapturedOutput(const KCapturedOutput&) = delete;
    ~KCapturedOutput();

    const std::vector<KOutputLine>& Lines() const { return mLines; }
    std::vector<std::string> Texts(KSeverity severity) const;
    void Clear() { mLines.clear(); }

private:
    std::vector<KOutputLine> mLines;
};

/// Collects and answers the message boxes while it lives.
class KCapturedMessageBoxes {
public:
    KCapturedMessageBoxes();
    KCapturedMessageBoxes(const KCapturedMessageBoxes&) = delete;
    ~KCapturedMessageBoxes();

    std::vector<KMessageBox> mBoxes;
    KMessageBoxAnswer mAnswerToQuestions = KMessageBoxAnswer::kNo;

private:
    KMessageBoxHandler mPrevious;
};
