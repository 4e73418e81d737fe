#pragma once

#include "host/measurement/Timers.h"
#include "host/statistics/StatisticCallbacks.h"

class KDelayedStatisticsResetter : private KOnTimerData {
public:
    explicit KDelayedStatisticsResetter(IResettableStatisticsManager& manager) : mManager(manager) {}

    /// Resets all channels once the event that this thread is dispatching has been through the whole chain.
    void ResetAllStatisticsAfterCurrentEvent() {
        KAnTimeMgr& clock = KAnTimeMgr::Instance();
        clock.SetTimerNS(mTimer, clock.GetCurrentTimeNS());
    }

private:
    static void OnTimer(KOnTimerData& data) {
        static_cast<KDelayedStatisticsResetter&>(data).mManager.ResetChannelStatistics(
            IResettableStatisticsManager::kAllChannels);
    }

    IResettableStatisticsManager& mManager;
    KAnTimer mTimer{&OnTimer, *this, kPreRamificationBranch};
};
