#pragma once

#include <chrono>
#include <string>

/// Shows on standard error how far a job has come, if that is a terminal and the job takes long enough to notice.
class KProgressBar {
public:
    explicit KProgressBar(std::string label);
    KProgressBar(const KProgressBar&) = delete;
    KProgressBar& operator=(const KProgressBar&) = delete;

    /// Takes the bar away.
    ~KProgressBar();

    /// `fraction` runs from 0 to 1. It reads the clock, so call it for a batch of events and not for each.
    void Show(double fraction);

private:
    std::string mLabel;
    bool mIsOnTerminal;
    bool mIsDrawn = false;
    std::chrono::steady_clock::time_point mNextDrawing;
};
