#pragma once

#include <memory>

#include "host/statistics/LINStatisticItems.h"
#include "host/statistics/StatisticCallbacks.h"
#include "host/statistics/StatisticObj.h"

/// The LIN block of the bus-statistics window. It fills the first column of each channel.
class KLINStatisticObj final : public KStatisticObj {
public:
    /// `pBox` may be null.
    KLINStatisticObj(int branchIndex, KBusStatisticBox* pBox);

    KBusType GetBusSystemType() const override { return KBusType::kLin; }
    void ReceiveEvent(const KGeneralEvent& event) override;

    /// Resets the statistics behind the cells too.
    void Reset(int channelIndex) override;

    /// A channel without statistics keeps its texts.
    void ConvertToStrings(int channelIndex);

private:
    KBusStatisticBox* mpBox;
};

std::unique_ptr<KStatisticObj> CreateLINStatisticObject(int branchIndex, KBusStatisticBox* pBox);

/// 0 in place of a value that is missing, unset or negative. The bus load is at most 100.
double GetStatisticValueForDisplay(const HalvNet::StatisticCallbacks::IStatisticsManager& manager,
                                   std::size_t channelIndex, KLINStatisticIndex statistic,
                                   HalvNet::StatisticCallbacks::KValueKind kind);

/// Whether the value behind a row of the window is unset, so that the 0 in its cell was never measured. The bus state
/// is always set: a bus without a sleep-mode event reads as asleep.
bool IsUnsetInWindow(const HalvNet::StatisticCallbacks::IStatisticsManager& manager, std::size_t channelIndex,
                     std::size_t row);
