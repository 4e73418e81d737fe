#include "lin/statistics/BusloadStatistic.h"

#include <algorithm>
#include <utility>

#include "host/base/Saturate.h"
#include "host/measurement/Timers.h"
#include "lin/statistics/EventTests.h"

namespace NLIN::NStatisticsMonitor {
namespace {

void AddToBusyTime(IStatisticValues& values, std::int64_t time) {
    values.mCount = std::max<std::int64_t>(SaturatingAdd(static_cast<std::int64_t>(values.mCount), time), 0);
}

double ToLoad(double busy, std::int64_t duration) {
    return std::min(busy / static_cast<double>(duration) * kPercent, kPercent);
}

/// `carry` is the part of the busy time that lies beyond the window, and `total` the time since the last reset.
void CloseWindow(IStatisticValues& values, std::int64_t carry, std::int64_t window, std::int64_t total) {
    AddToBusyTime(values, -carry);
    const auto busy = static_cast<double>(std::exchange(values.mCount, carry));
    SetCurrentValue(values, window > 0 ? ToLoad(busy, window) : 0);
    values.mSum += std::min(busy, static_cast<double>(window));
    values.mAverage = total > 0 ? ToLoad(values.mSum, total) : kNoAverage;
}

}  // namespace

void KLINStatisticsBusload::OnMeasurementStart() {
    ILINNetworkStatistic::OnMeasurementStart();
    mWindowStart = mPreviousWindowStart = mBusyEnd = 0;
    mRowBusyEnds.assign(GetRowCount(), 0);
    mDominantStart.reset();
}

void KLINStatisticsBusload::OnMeasurementStop() {
    ILINNetworkStatistic::OnMeasurementStop();
    mRowBusyEnds.clear();
}

void KLINStatisticsBusload::ResetValues(bool /*keepCount*/) {
    ILINNetworkStatistic::ResetValues(false);
    if (IsRunning()) {
        mWindowStart = KAnTimeMgr::Instance().GetCurrentTimeNS();
        mPreviousWindowStart = 0;
    }
}

void KLINStatisticsBusload::BindSystemVariable(KChannel channel) {
    using enum KValueKind;
    for (const KValueKind kind : {kCurrent, kAverage, kMinimum, kMaximum}) {
        Bind(channel, kind);
    }
}

void KLINStatisticsBusload::OnCyclicUpdate(std::int64_t now) {
    if (now < mWindowStart || !BeginUpdate(now)) {
        return;
    }
    if (mDominantStart) {
        BookBusyTime(GetErrorsRow(), TimeUntil(std::max(mWindowStart, *mDominantStart), now));
    }
    const std::int64_t window = SaturatingSubtract(now, mWindowStart);
    const std::int64_t total = SaturatingSubtract(now, GetStartTime());
    mPreviousWindowStart = std::exchange(mWindowStart, now);

    CloseWindow(*this, TimeUntil(now, mBusyEnd), window, total);
    for (std::size_t row = 0; row < GetRowCount(); ++row) {
        CloseWindow(GetRows()[row], row < mRowBusyEnds.size() ? TimeUntil(now, mRowBusyEnds[row]) : 0, window, total);
    }
}

void KLINStatisticsBusload::OnFrame(const KLinMessage& frame) {
    const std::int64_t end = SaturatingAdd(frame.GetEOF(), frame.GetEarlyStopbitOffsetResponse());
    if (const std::int64_t start = EstimateStartOfFrame(frame, end); TimeBetween(start, end) > 0) {
        AddBusyTime(GetCurrentRow(), start, end);
    }
}

void KLINStatisticsBusload::OnReceiveError(const KLinReceiveError& error) {
    const KLinStateReason reason = error.GetReason();
    const std::int64_t end = error.GetMsgTimeNS();
    std::int64_t start = error.GetStartOfFrameNS();
    if (start <= 0) {
        if (reason.mKind != KLinStateReason::KKind::kIllegalCharacter) {
            return;
        }
        start = SaturatingSubtract(end, SaturatingMultiply(error.GetBitTimeNs(), kBitsPerByte));
    }
    if (reason.mPosition != KLinStateReason::KPosition::kConsecutiveError && start < end) {
        AddBusyTime(error.IsETF() ? GetCurrentRow() : GetErrorsRow(), start, end, error.GetEndOfErrorTime());
    }
}

void KLINStatisticsBusload::OnSendError(const KLinSendError& error) {
    AddBusyTime(IsMissingResponse(error) ? GetErrorsRow() : GetCurrentRow(), error.GetStartOfFrameNS(),
                error.GetMsgTimeNS());
}

void KLINStatisticsBusload::OnCRCError(const KLinCRCError& error) {
    AddBusyTime(GetErrorsRow(), error.GetStartOfFrameNS(),
                SaturatingAdd(error.GetMsgTimeNS(), error.GetEarlyStopbitOffsetResponse()));
}

void KLINStatisticsBusload::OnSyncError(const KLinSyncError& error) {
    AddBusyTime(GetErrorsRow(), error.GetStartOfFrameNS(), error.GetEndOfErrorTime());
}

void KLINStatisticsBusload::OnSpike(const KLinSpikeEvent& spike) {
    AddBusyTime(GetErrorsRow(), spike.GetStartOfFrameNS(), spike.GetMsgTimeNS());
}

void KLINStatisticsBusload::OnWakeup(const KLinWakeupEvent& wakeup) {
    AddBusyTime(GetCurrentRow(), wakeup.GetStartOfFrameNS(), wakeup.GetMsgTimeNS());
}

void KLINStatisticsBusload::AddBusyTime(int row, std::int64_t start, std::int64_t end, std::int64_t referenceEnd) {
    const bool isInterval = start >= 0 && end > 0 && end >= start && (referenceEnd <= 0 || referenceEnd >= end);
    // A start of 0 is the start of the measurement on a live bus, but an unknown one in a log.
    const bool isInTime = start > 0 ? start >= mPreviousWindowStart : gIsOnlineModeImplementationFlag;
    if (!isInterval || !isInTime || mDominantStart) {
        return;
    }
    if (start > 0) {
        mWindowStart = std::min(mWindowStart, start);
    }
    BookBusyTime(row, SaturatingSubtract(std::max(end, referenceEnd), std::max(start, mBusyEnd)));
    SetBusyEnd(row, referenceEnd);
}

void KLINStatisticsBusload::AccountLongDominantSignal(const KLinLongDominantSignal& signal) {
    using KState = KILinLongDominantSignal::KType;
    const std::int64_t start = signal.GetStartOfFrameNS();
    if (signal.GetDomSigType() == KState::kDetected) {
        if (start < mPreviousWindowStart) {
            return;
        }
        mWindowStart = std::min(mWindowStart, start);
        mDominantStart = start;
        BookBusyTime(GetErrorsRow(), -TimeUntil(start, mBusyEnd));
    } else if (signal.GetDomSigType() == KState::kFinished) {
        mDominantStart.reset();
        BookBusyTime(GetErrorsRow(), TimeUntil(std::max(mWindowStart, start), signal.GetMsgTimeNS()));
    }
    SetBusyEnd(GetErrorsRow(), kNoTime);
}

void KLINStatisticsBusload::BookBusyTime(int row, std::int64_t time) {
    Book(mRowBusyEnds.empty() ? kNoRow : row, [time](IStatisticValues& values) { AddToBusyTime(values, time); });
}

void KLINStatisticsBusload::SetBusyEnd(int row, std::int64_t end) {
    mBusyEnd = end;
    if (row >= 0 && std::cmp_less(row, mRowBusyEnds.size())) {
        mRowBusyEnds[row] = end;
    }
}

}  // namespace NLIN::NStatisticsMonitor
