#include "lin/event/LinEvents.h"
#include "lin/statistics/LINNetworkStatistic.h"

using NLIN::NStatisticsMonitor::ILINNetworkStatistic;

void KLinReceiveError::OnUpdateLinStatistics(ILINNetworkStatistic& statistic) const {
    statistic.OnReceiveError(*this);
}

void KLinSendError::OnUpdateLinStatistics(ILINNetworkStatistic& statistic) const {
    statistic.OnSendError(*this);
}

void KLinCRCError::OnUpdateLinStatistics(ILINNetworkStatistic& statistic) const {
    statistic.OnCRCError(*this);
}

void KLinSyncError::OnUpdateLinStatistics(ILINNetworkStatistic& statistic) const {
    statistic.OnSyncError(*this);
}

void KLinSpikeEvent::OnUpdateLinStatistics(ILINNetworkStatistic& statistic) const {
    statistic.OnSpike(*this);
}

void KLinLongDominantSignal::OnUpdateLinStatistics(ILINNetworkStatistic& statistic) const {
    statistic.OnLongDominantSignal(*this);
}

void KLinWakeupEvent::OnUpdateLinStatistics(ILINNetworkStatistic& statistic) const {
    statistic.OnWakeup(*this);
}

void KLinSleepModeEvent::OnUpdateLinStatistics(ILINNetworkStatistic& statistic) const {
    statistic.OnSleepMode(*this);
}
