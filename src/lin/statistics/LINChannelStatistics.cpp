#include "lin/statistics/LINChannelStatistics.h"

#include "host/base/IniFile.h"
#include "host/statistics/PerformanceSettings.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/event/LinMessage.h"
#include "lin/statistics/StatisticFactory.h"

namespace NLIN::NStatisticsMonitor {
namespace {

using enum KLINStatisticIndex;

/// Frames are nearly all of the traffic, so they visit only the statistics that want them.
constexpr std::array kFrameStatistics{
    kBusload,          kBaudrateMaster,       kBaudrateDevMaster,    kFramesPerSecond,   kFrameCycleTime,
    kFramesTotalCount, kGoToSleepFrameCount,  kETFResponse,          kETFCollision,      kETFResolution,
    kHeaderTolerance,  kHeaderDuration,       kWakeupInitialization, kResponseTolerance, kResponseSpace,
    kResponseDuration, kETFSingleIllegalResp,
};

template <typename Hook>
void CallOnRow(ILINNetworkStatistic& statistic, int row, Hook hook) {
    statistic.SetCurrentRow(row);
    hook(statistic);
    statistic.SetCurrentRow(kNoRow);
}

}  // namespace

bool AreLINNetworkStatisticsMonitored() {
    return KGetPrivateProfileIntA("Debug", "DisableLINNetworkMonitorStatistics", gTessaroIniPath) == 0 &&
           KGlOpPerformanceSettings::Instance().mAreStatisticsEnabled;
}

KLINChannelStatistics::KLINChannelStatistics(bool isMonitored) {
    if (!isMonitored) {
        return;
    }
    for (std::size_t index = 0; index < kLINStatisticCount; ++index) {
        mStatistics.push_back(MakeLINNetworkStatistic(KLINStatisticIndex{index}));
    }
}

ILINNetworkStatistic* KLINChannelStatistics::GetStatistic(std::size_t index) const {
    return index < mStatistics.size() ? mStatistics[index].get() : nullptr;
}

void KLINChannelStatistics::SetUpFromDatabase(KChannel channel) {
    const TarnLib::ILINBus* pBus = GetLinBusForChannel(channel);
    mRows = KPublisherRows(pBus);
    for (const auto& pStatistic : mStatistics) {
        pStatistic->BuildRows(mRows.GetNames().size(), mRows.GetNodeFrames());
        pStatistic->ResetValues(false);
        pStatistic->InitFromDatabase(pBus, channel, mRows.GetRowsByName());
        pStatistic->BindSystemVariable(channel);
        pStatistic->InitEventTriggeredFrames(mRows.GetEventTriggeredFrames());
    }
}

void KLINChannelStatistics::StartStatistics() {
    for (const auto& pStatistic : mStatistics) {
        pStatistic->OnMeasurementStart();
        pStatistic->ResetValues(false);
    }
}

void KLINChannelStatistics::StopStatistics() {
    for (const auto& pStatistic : mStatistics) {
        pStatistic->OnMeasurementStop();
    }
}

void KLINChannelStatistics::ResetStatistics() {
    for (const auto& pStatistic : mStatistics) {
        pStatistic->ResetValues(false);
    }
}

void KLINChannelStatistics::ProcessEvent(const KLinEvent& event) {
    if (mStatistics.empty()) {
        return;
    }
    const int row = GetPublisherRow(event);
    switch (event.GetType()) {
        case KEventType::kLinCyclicStatusReport:
            for (const auto& pStatistic : mStatistics) {
                pStatistic->OnCyclicUpdate(event.GetMsgTimeNS());
            }
            break;
        case KEventType::kLinMessage:
        case KEventType::kLinSecondaryMessage:
            for (const KLINStatisticIndex index : kFrameStatistics) {
                CallOnRow(*mStatistics[static_cast<std::size_t>(index)], row, [&](ILINNetworkStatistic& statistic) {
                    statistic.OnFrame(static_cast<const KLinMessage&>(event));
                });
            }
            break;
        default:
            for (const auto& pStatistic : mStatistics) {
                CallOnRow(*pStatistic, row,
                          [&](ILINNetworkStatistic& statistic) { event.OnUpdateLinStatistics(statistic); });
            }
    }
}

void KLINChannelStatistics::PublishAll(IEventDispatcher& dispatcher) {
    if (mIsPublishing) {
        for (const auto& pStatistic : mStatistics) {
            pStatistic->PublishToSystemVariable(dispatcher);
        }
    }
}

std::unique_ptr<KLINChannelStatistics> MakeLINChannelStatistics(KChannel channel, bool isMonitored) {
    auto pStatistics = std::make_unique<KLINChannelStatistics>(isMonitored);
    pStatistics->SetUpFromDatabase(channel);
    pStatistics->ResetStatistics();
    return pStatistics;
}

}  // namespace NLIN::NStatisticsMonitor
