#pragma once

#include "lin/statistics/LINNetworkStatistic.h"

namespace NLIN::NStatisticsMonitor {

/// The share of time in which the bus was busy, in percent, from one status report to the next. The count of the
/// statistic and of each row is the busy time of the open window in ns; the last row takes the errors.
class KLINStatisticsBusload final : public ILINNetworkStatistic {
public:
    void OnMeasurementStart() override;
    void OnMeasurementStop() override;
    void ResetValues(bool keepCount) override;
    void BindSystemVariable(KChannel channel) override;

    void OnCyclicUpdate(std::int64_t now) override;
    void OnFrame(const KLinMessage& frame) override;
    void OnReceiveError(const KLinReceiveError& error) override;
    void OnSendError(const KLinSendError& error) override;
    void OnCRCError(const KLinCRCError& error) override;
    void OnSyncError(const KLinSyncError& error) override;
    void OnSpike(const KLinSpikeEvent& spike) override;
    void OnLongDominantSignal(const KLinLongDominantSignal& signal) override { AccountLongDominantSignal(signal); }
    void OnWakeup(const KLinWakeupEvent& wakeup) override;

private:
    static constexpr std::int64_t kNoTime = -1;

    /// A receive error may claim the bus up to a `referenceEnd` beyond its own end. The next interval gives back what
    /// was claimed too much.
    void AddBusyTime(int row, std::int64_t start, std::int64_t end, std::int64_t referenceEnd = kNoTime);
    void AccountLongDominantSignal(const KLinLongDominantSignal& signal);

    /// `time` may be negative.
    void BookBusyTime(int row, std::int64_t time);
    void SetBusyEnd(int row, std::int64_t end);

    int GetErrorsRow() const { return static_cast<int>(GetRowCount()) - 1; }

    std::int64_t mWindowStart = 0;
    std::int64_t mPreviousWindowStart = 0;
    std::int64_t mBusyEnd = 0;  ///< The reference end of the last interval; none unless positive.
    std::vector<std::int64_t> mRowBusyEnds;
    std::optional<std::int64_t> mDominantStart;  ///< Set while a long dominant signal holds the bus.
};

}  // namespace NLIN::NStatisticsMonitor
