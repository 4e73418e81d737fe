/*
 * Redraws one line on standard error in place, at most once per interval, until the destructor
 * wipes it. Where standard error is no terminal, neither the bar nor an escape sequence is
 * written.
 */
#include "linhost/ProgressBar.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/base/Saturate.h"
#include "linhost/Terminal.h"

namespace {

constexpr std::chrono::milliseconds kInterval(100);
constexpr std::size_t kWidth = 30;

void Redraw(std::string_view text) {
    std::fputs(fmt::format("\r{}\033[K", text).c_str(), stderr);
}

}  // namespace

// The first drawing waits a full interval too, so a job that ends within 100 ms shows no bar.
KProgressBar::KProgressBar(std::string label)
    : mLabel(std::move(label)),
      mIsOnTerminal(IsTerminal(stderr)),
      mNextDrawing(std::chrono::steady_clock::now() + kInterval) {}

KProgressBar::~KProgressBar() {
    if (mIsDrawn) {
        Redraw({});
    }
}

void KProgressBar::Show(double fraction) {
    if (!mIsOnTerminal || std::chrono::steady_clock::now() < mNextDrawing) {
        return;
    }
    mNextDrawing = std::chrono::steady_clock::now() + kInterval;
    mIsDrawn = true;
    // 0.5 gives 50 percent and 50 * 30 / 100 = 15 marks; 1.2 is held at 100.
    const std::size_t percent = std::min<std::size_t>(SaturatingCast<std::size_t>(fraction * 100), 100);
    // A label that made the line wrap would leave a trail of bars.
    Redraw(fmt::format("{:.40} [{:<{}}] {:3}%", mLabel, std::string(percent * kWidth / 100, '#'), kWidth, percent));
}
