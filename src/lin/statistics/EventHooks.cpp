#include "lin/event/LinEvents.h"
#include "lin/statistics/LINNetworkStatistic.h"
#include "lin/statistics/NETLinEventListener.h"

using NLIN::NStatisticsMonitor::ILINNetworkStatistic;

bool KLinEvent::PreAnlyzDispatch(int mode) {
    KNETLinEventListener::Instance().OnEvent(*this);
    return KGeneralEvent::PreAnlyzDispatch(mode);
}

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
