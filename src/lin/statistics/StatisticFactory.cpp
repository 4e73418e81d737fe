/*
 * Creates the statistic that belongs to an index. A constant table links each index with a
 * function that constructs the class and with the kind of rows it is split into.
 * MakeLINNetworkStatistic searches the table, calls the function and gives the new object its
 * identity before the caller receives it as sole owner.
 */
#include "lin/statistics/StatisticFactory.h"

#include <algorithm>
#include <array>

#include "lin/statistics/BusloadStatistic.h"
#include "lin/statistics/CountedStatistics.h"
#include "lin/statistics/ETFStatistics.h"
#include "lin/statistics/ResponseErrorSignalStatistic.h"
#include "lin/statistics/SampledStatistics.h"

namespace NLIN::NStatisticsMonitor {
namespace {

// Gives all the classes one function signature, so that a plain function pointer in a constant
// table can construct any of them.
template <typename Statistic>
std::unique_ptr<ILINNetworkStatistic> Make() {
    return std::make_unique<Statistic>();
}

// An entry that names no row kind gets kNone, which means no split by node or frame.
struct KCatalogueEntry {
    KLINStatisticIndex mIndex;
    std::unique_ptr<ILINNetworkStatistic> (*mpMake)();
    KRowKind mRowKind = KRowKind::kNone;
};

using enum KLINStatisticIndex;
using enum KRowKind;

// The order is free, because entries are found by mIndex, and the first match wins. The size is
// fixed by kLINStatisticCount: an entry too many doesn't compile, but one too few does, and leaves
// a last element whose mpMake is null. A new statistic therefore needs its entry here together
// with the larger count.
constexpr std::array<KCatalogueEntry, kLINStatisticCount> kCatalogue{{
    {kBusload, &Make<KLINStatisticsBusload>, kNodes},
    {kBaudrateMaster, &Make<KLINStatisticsBaudrateMaster>},
    {kBaudrateDevMaster, &Make<KLINStatisticsBaudrateDevMaster>},
    {kFramesPerSecond, &Make<KLINStatisticsFramesPerSecond>, kNodes},
    {kFrameCycleTime, &Make<KLINStatisticsFrameCycleTime>, kNodesAndFrames},
    {kFramesTotalCount, &Make<KLINStatisticsFramesTotalCount>, kNodes},
    {kGoToSleepFrameCount, &Make<KLINStatisticsGoToSleepFrameCount>},
    {kBusError, &Make<KLINStatisticsBusError>},
    {kResponseError, &Make<KLINStatisticsResponseError>, kNodes},
    {kETFResponse, &Make<KLINStatisticsETFResponse>, kNodes},
    {kETFCollision, &Make<KLINStatisticsETFCollision>},
    {kETFResolution, &Make<KLINStatisticsETFResolution>},
    {kWakeupDuration, &Make<KLINStatisticsWakeupDuration>},
    {kHeaderTolerance, &Make<KLINStatisticsHeaderTolerance>},
    {kHeaderDuration, &Make<KLINStatisticsHeaderDuration>},
    {kWakeupInitialization, &Make<KLINStatisticsWakeupInitialization>},
    {kResponseErrorSignal, &Make<KLINStatisticsResponseErrorSignal>, kNodes},
    {kResponseTolerance, &Make<KLINStatisticsResponseTolerance>, kNodes},
    {kResponseSpace, &Make<KLINStatisticsResponseSpace>, kNodes},
    {kResponseDuration, &Make<KLINStatisticsResponseDuration>, kNodes},
    {kDiagnosticNoRespCount, &Make<KLINStatisticsDiagnosticNoRespCount>},
    {kETFSingleIllegalResp, &Make<KLINStatisticsETFSingleIllegalResp>},
    {kValidWakeupCount, &Make<KLINStatisticsValidWakeupCount>},
    {kSendError, &Make<KLINStatisticsSendError>},
    {kSendErrorPerSecond, &Make<KLINStatisticsSendErrorPerSecond>},
    {kCRCError, &Make<KLINStatisticsCRCError>},
    {kCRCErrorPerSecond, &Make<KLINStatisticsCRCErrorPerSecond>},
    {kReceiveError, &Make<KLINStatisticsReceiveError>},
    {kReceiveErrorPerSecond, &Make<KLINStatisticsReceiveErrorPerSecond>},
    {kSyncError, &Make<KLINStatisticsSyncError>},
    {kSyncErrorPerSecond, &Make<KLINStatisticsSyncErrorPerSecond>},
    {kWakeupsPerSecond, &Make<KLINStatisticsWakeupsPerSecond>},
    {kBusAwake, &Make<KLINStatisticsBusAwake>},
}};

}  // namespace

std::unique_ptr<ILINNetworkStatistic> MakeLINNetworkStatistic(KLINStatisticIndex index) {
    const auto entry = std::ranges::find(kCatalogue, index, &KCatalogueEntry::mIndex);
    if (entry == kCatalogue.end()) {
        return nullptr;
    }
    std::unique_ptr<ILINNetworkStatistic> pStatistic = entry->mpMake();
    // The classes are constructed without arguments and learn only here what they are. For
    // kFrameCycleTime that is the index and kNodesAndFrames, for kSendError the index and kNone.
    pStatistic->SetIdentity(index, entry->mRowKind);
    return pStatistic;
}

}  // namespace NLIN::NStatisticsMonitor
