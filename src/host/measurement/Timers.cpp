#include "host/measurement/Timers.h"

#include <algorithm>
#include <limits>

#include "host/base/Check.h"
#include "host/base/Saturate.h"
#include "host/base/Threads.h"

KAnTimer::~KAnTimer() {
    KTimeMgr::CancelTimer(*this);
}

void KTimeMgr::SetTimerNS(KAnTimer& timer, std::int64_t dueNs) {
    CancelTimer(timer);
    // Saturated sums end here; firing such a timer would let a cyclic one spin.
    if (dueNs == std::numeric_limits<std::int64_t>::max()) {
        return;
    }
    timer.mpManager = this;
    timer.mDueNs = dueNs;
    mArmed.insert(std::ranges::lower_bound(mArmed, dueNs, std::greater{}, &KAnTimer::mDueNs), &timer);
}

void KTimeMgr::CancelTimer(KAnTimer& timer) {
    if (timer.IsArmed()) {
        std::erase(timer.mpManager->mArmed, &timer);
        timer.mpManager = nullptr;
    }
}

void KTimeMgr::AdvanceTo(std::int64_t timeNs) {
    mTargetNs = std::max(mNowNs, timeNs);
    while (!mArmed.empty() && mArmed.back()->mDueNs <= mTargetNs) {
        KAnTimer& timer = *mArmed.back();
        CancelTimer(timer);
        mNowNs = std::max(mNowNs, timer.mDueNs);
        timer.mpCallback(timer.mData);
    }
    mNowNs = mTargetNs;
}

void KTimeMgr::Restart() {
    while (!mArmed.empty()) {
        CancelTimer(*mArmed.back());
    }
    mNowNs = mTargetNs = 0;
}

KAnTimeMgr& KAnTimeMgr::Instance() {
    return KAnlyzThreadEnvironment::Instance()->mTimeMgr;
}

void KAnTimeMgr::SetOfflineSkipTimerNS(KAnTimer& timer, std::int64_t periodNs, bool skipPauses) {
    if (!HOST_CHECK(periodNs > 0)) {
        return;
    }
    const std::int64_t periodsAhead = (GetTargetTimeNS() - GetCurrentTimeNS()) / periodNs;
    const std::int64_t skipped = skipPauses ? std::max<std::int64_t>(periodsAhead - kLongestReplayedPause, 0) : 0;
    SetTimerNS(timer, SaturatingAdd(GetCurrentTimeNS() + skipped * periodNs, periodNs));
}
