#pragma once

#include <cstdint>
#include <vector>

// Measurement time is signed nanoseconds since the start. Each analysis thread has its own clock, which its events
// move forward.

class KTimeMgr;

/// Where in the analysis a timer runs. The stand-in's analysis doesn't branch.
enum class KTimerBranch { kPreRamificationBranch };
using enum KTimerBranch;

/// Base of what a timer hands to its callback.
class KOnTimerData {
public:
    virtual ~KOnTimerData() = default;
};

/// A single shot in measurement time. Destroying it cancels it.
class KAnTimer {
public:
    using KCallback = void (*)(KOnTimerData& data);

    /// `data` has to outlive the timer.
    KAnTimer(KCallback callback, KOnTimerData& data, KTimerBranch /*branch*/) : mpCallback(callback), mData(data) {}
    KAnTimer(const KAnTimer&) = delete;
    KAnTimer& operator=(const KAnTimer&) = delete;
    ~KAnTimer();

    bool IsArmed() const { return mpManager != nullptr; }

private:
    friend class KTimeMgr;

    KCallback mpCallback;
    KOnTimerData& mData;
    KTimeMgr* mpManager = nullptr;
    std::int64_t mDueNs = 0;
};

class KTimeMgr {
public:
    KTimeMgr() = default;
    KTimeMgr(const KTimeMgr&) = delete;
    KTimeMgr& operator=(const KTimeMgr&) = delete;
    ~KTimeMgr() { Restart(); }

    /// Within a timer's callback, the time at which that timer was due.
    std::int64_t GetCurrentTimeNS() const { return mNowNs; }

    /// Arms the timer anew, for an absolute time. Timers that are due together fire in the order of their arming.
    void SetTimerNS(KAnTimer& timer, std::int64_t dueNs);

    /// Takes the timer from whichever clock it is armed on.
    static void CancelTimer(KAnTimer& timer);

    /// Fires the timers that are due by then. The clock never runs backwards.
    void AdvanceTo(std::int64_t timeNs);

    /// Cancels all timers and goes back to time 0.
    void Restart();

protected:
    /// The time that the clock is on its way to.
    std::int64_t GetTargetTimeNS() const { return mTargetNs; }

private:
    std::int64_t mNowNs = 0;
    std::int64_t mTargetNs = 0;
    std::vector<KAnTimer*> mArmed;  ///< The next one last.
};

class KAnTimeMgr : public KTimeMgr {
public:
    /// The calling thread's clock.
    static KAnTimeMgr& Instance();

    /// A cyclic timer fires in every period of a pause between two replayed events that is up to this long.
    static constexpr std::int64_t kLongestReplayedPause = 60;

    /// Arms the timer one period from now. With `skipPauses`, a pause of more than kLongestReplayedPause periods is
    /// cut short to that many, so that a leap in a log's time stamps costs next to nothing.
    void SetOfflineSkipTimerNS(KAnTimer& timer, std::int64_t periodNs, bool skipPauses);
};
