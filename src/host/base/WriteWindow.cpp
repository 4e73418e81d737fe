#include "host/base/WriteWindow.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <mutex>
#include <utility>

#include <fmt/format.h>

#include "host/base/Check.h"

namespace {

struct KWindow {
    std::mutex mMutex;
    KOutputHandler mHandler;
};

KWindow& Window() {
    // Never destroyed: exit-time destructors may still write.
    static auto& sWindow = *new KWindow;
    return sWindow;
}

struct KNoticeText {
    KHostNotice mNotice;
    KSeverity mSeverity;
    std::string_view mFormat;
};

constexpr std::array kNoticeTexts{
    KNoticeText{kNoticeServicesFileMissing, KSeverity::kWarning,
                "The services file \"{}\" was not found. The conformance tester uses the default file instead."},
    KNoticeText{kNoticeInteractiveMasterInUse, KSeverity::kInformation,
                "The LIN Interactive Master controls the scheduler of its channel."},
};

}  // namespace

void WriteOutput(KOutputPage page, KSeverity severity, std::string_view text) {
    const KOutputLine line{page, severity, std::string(text)};
    const std::scoped_lock lock(Window().mMutex);
    if (Window().mHandler) {
        Window().mHandler(line);
    } else {
        std::fprintf(stderr, "%s\n", line.mText.c_str());
    }
}

KOutputHandler SetOutputHandler(KOutputHandler handler) {
    const std::scoped_lock lock(Window().mMutex);
    return std::exchange(Window().mHandler, std::move(handler));
}

void TessaroWriteParams(KHostNotice notice, std::string_view parameter) {
    const auto* const pText = std::ranges::find(kNoticeTexts, notice, &KNoticeText::mNotice);
    if (HOST_CHECK(pText != kNoticeTexts.end())) {
        WriteOutput(KOutputPage::kSystem, pText->mSeverity, fmt::format(fmt::runtime(pText->mFormat), parameter));
    }
}
