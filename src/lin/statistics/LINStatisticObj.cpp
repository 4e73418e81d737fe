/*
 * Fills the LIN block of the bus-statistics window with texts. A table gives each row its
 * statistic, kind of value and format, and ConvertToStrings walks through it for the channels in
 * scope, reading from KLINStatisticsManager. A cyclic status report renews the texts of one
 * channel, the start and stop of the measurement those of all channels. A reset clears the
 * statistics first and then writes the cells from them.
 */
#include "lin/statistics/LINStatisticObj.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "lin/base/Initialization.h"
#include "lin/event/LinEvent.h"
#include "lin/statistics/LINStatisticsManager.h"

using HalvNet::StatisticCallbacks::INetworkStatistic;
using HalvNet::StatisticCallbacks::IStatisticsManager;
using HalvNet::StatisticCallbacks::KValueKind;
using enum KLINStatisticIndex;

namespace {

std::string AsLoad(double value) {
    return fmt::format("{:.2f}", value);
}

std::string AsTotal(double value) {
    return std::to_string(SaturatingCast<std::int64_t>(value));
}

std::string AsRate(double value) {
    // The added half makes a cast that drops the fraction round to the nearest number: 2.6 becomes
    // 3.1 and then 3.
    return AsTotal(value + 0.5);
}

std::string AsBusState(double value) {
    // Any value but 1 reads as asleep, including the 0 that stands in for a missing or unset one.
    return value == 1 ? "Awake" : "Asleep";
}

// Ties a row of the window to the value behind it. One statistic can fill several rows with
// different kinds of value, as the bus load does with its current value and its maximum.
struct KWindowRow {
    KLINStatisticIndex mStatistic;
    std::string (*mpFormat)(double);
    KValueKind mKind = KValueKind::kCurrent;
};

/// In the order of gLINStatisticItem, which has the titles.
constexpr std::array kWindowRows{
    KWindowRow{kBusload, &AsLoad},
    KWindowRow{kBusload, &AsLoad, KValueKind::kMaximum},
    KWindowRow{kFramesPerSecond, &AsRate},
    KWindowRow{kFramesTotalCount, &AsTotal},
    KWindowRow{kSendErrorPerSecond, &AsRate},
    KWindowRow{kSendError, &AsTotal},
    KWindowRow{kCRCErrorPerSecond, &AsRate},
    KWindowRow{kCRCError, &AsTotal},
    KWindowRow{kReceiveErrorPerSecond, &AsRate},
    KWindowRow{kReceiveError, &AsTotal},
    KWindowRow{kSyncErrorPerSecond, &AsRate},
    KWindowRow{kSyncError, &AsTotal},
    KWindowRow{kWakeupsPerSecond, &AsRate},
    KWindowRow{kValidWakeupCount, &AsTotal},
    KWindowRow{kBusAwake, &AsBusState},
};
// This compares only the sizes. A row that is moved in just one of the two tables still compiles,
// but puts values beside the wrong title.
static_assert(kWindowRows.size() == gLINStatisticItem.size());

const INetworkStatistic* FindStatistic(const IStatisticsManager& manager, std::size_t channelIndex,
                                       KLINStatisticIndex statistic) {
    const auto* pChannel = manager.GetChannelStatistics(channelIndex);
    return pChannel != nullptr ? pChannel->GetStatistic(static_cast<std::size_t>(statistic)) : nullptr;
}

}  // namespace

KLINStatisticObj::KLINStatisticObj(int branchIndex, KBusStatisticBox* pBox)
    : KStatisticObj("LIN", kWindowRows.size(), branchIndex), mpBox(pBox) {
    for (std::size_t row = 0; const KStatisticItem& item : gLINStatisticItem) {
        SetTitle(row++, std::string(item.mName) + BuildUnit(item.mUnit));
    }
}

void KLINStatisticObj::ReceiveEvent(const KGeneralEvent& event) {
    const KEventType type = event.GetType();
    if (type == KEventType::kLinCyclicStatusReport) {
        // Events number their channels from 1, the window from 0, so a report of channel 1 renews
        // index 0.
        ConvertToStrings(event.GetAppChannel().mChannel - 1);
    } else if (type == KEventType::kMeasurementStart || type == KEventType::kMeasurementStop) {
        ConvertToStrings(kAllChannels);
    }
    if (type == KEventType::kMeasurementStop && mpBox != nullptr) {
        // The texts are already written at this point, so the box is refreshed with the final
        // values.
        mpBox->Refresh();
    }
}

void KLINStatisticObj::Reset(int channelIndex) {
    KStatisticObj::Reset(channelIndex);
    if (const std::optional<KScope> scope = GetScope(channelIndex)) {
        for (std::size_t index = scope->mFirst; index < scope->mEnd; ++index) {
            // The manager takes channel numbers here, not indexes: index 0 resets channel 1.
            KLINStatisticsManager::GetInstance().ResetChannelStatistics(index + 1);
        }
        ConvertToStrings(channelIndex);
    }
}

void KLINStatisticObj::ConvertToStrings(int channelIndex) {
    const std::optional<KScope> scope = GetScope(channelIndex);
    if (!scope) {
        return;
    }
    const KLINStatisticsManager& manager = KLINStatisticsManager::GetInstance();
    for (std::size_t index = scope->mFirst; index < scope->mEnd; ++index) {
        if (manager.GetChannelStatistics(index) == nullptr) {
            continue;
        }
        for (std::size_t row = 0; const auto& [statistic, pFormat, kind] : kWindowRows) {
            // The row counts up through the table, while the column is the first one of the
            // channel's block.
            SetValueStr(row++, index * kColumnsPerChannel,
                        pFormat(GetStatisticValueForDisplay(manager, index, statistic, kind)));
        }
    }
}

std::unique_ptr<KStatisticObj> CreateLINStatisticObject(int branchIndex, KBusStatisticBox* pBox) {
    TQAssertInitializedLinDll();
    return std::make_unique<KLINStatisticObj>(branchIndex, pBox);
}

double GetStatisticValueForDisplay(const IStatisticsManager& manager, std::size_t channelIndex,
                                   KLINStatisticIndex statistic, KValueKind kind) {
    const auto* pStatistic = FindStatistic(manager, channelIndex, statistic);
    // The comparison is false for NaN, so an unset value ends up as 0 just like a negative one.
    const double value = pStatistic != nullptr && pStatistic->GetValue(kind) > 0 ? pStatistic->GetValue(kind) : 0;
    return statistic == kBusload ? std::min(value, NLIN::NStatisticsMonitor::kPercent) : value;
}

bool IsUnsetInWindow(const IStatisticsManager& manager, std::size_t channelIndex, std::size_t row) {
    const auto& [statistic, pFormat, kind] = kWindowRows.at(row);
    const auto* pStatistic = FindStatistic(manager, channelIndex, statistic);
    // False also if the channel or the statistic does not exist, since only a NaN counts as unset.
    // A row beyond the table makes the lookup above throw std::out_of_range.
    return pFormat != &AsBusState && pStatistic != nullptr && std::isnan(pStatistic->GetValue(kind));
}
