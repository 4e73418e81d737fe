/*
 * Keeps the values of one statistic together with those of its rows, booking each change on the
 * statistic itself and on either one row or all of them. Event counts pile up until
 * UpdatePerSecondValues turns them into a rate and an average, with BeginUpdate refusing intervals
 * that are too short. The start of the measurement sets the time base for both. Publishing copies
 * the bound values to their system variables.
 */
#include "lin/statistics/LINNetworkStatistic.h"

#include <cmath>
#include <utility>

#include "host/base/Saturate.h"
#include "host/measurement/RuntimeNode.h"
#include "host/measurement/Timers.h"
#include "host/statistics/StatisticSystemVariables.h"

namespace NLIN::NStatisticsMonitor {
namespace {

constexpr std::int64_t kShortestUpdateInterval = 300'000'000;

KVariant ToVariant(double value, SystemVariables::KValueType type) {
    if (type == SystemVariables::KValueType::kInteger) {
        return SaturatingCast<std::int32_t>(value);
    }
    // NaN marks an unset value, which a variable of a non-integer type gets as 0.
    return std::isnan(value) ? 0.0 : value;
}

}  // namespace

void ILINNetworkStatistic::SetIdentity(KLINStatisticIndex index, KRowKind rowKind) {
    mIndex = index;
    mRowKind = rowKind;
}

void ILINNetworkStatistic::ResetValues(bool keepCount) {
    INetworkStatistic::ResetValues(keepCount);
    for (KLINNodeStatistic& row : mRows) {
        row.ResetValues(keepCount);
        for (KLINFrameStatistic& frameRow : row.GetFrameRows()) {
            frameRow.ResetValues(keepCount);
        }
    }
    if (mIsRunning) {
        // With the count kept, the time base goes back to the last update, because the kept events
        // have gathered since then. Beginning at the current time would divide them by too short a
        // time.
        mStartTime = mLastUpdate = keepCount ? mLastUpdate : KAnTimeMgr::Instance().GetCurrentTimeNS();
    }
}

void ILINNetworkStatistic::BuildRows(std::size_t rowCount, const KNodeFrames& nodeFrames) {
    mRows.assign(mRowKind == KRowKind::kNone ? 0 : rowCount, {});
    if (mRowKind != KRowKind::kNodesAndFrames) {
        return;
    }
    for (const auto& [row, frameIds] : nodeFrames) {
        // A row number outside the row count finds nothing, and its frames are left out.
        if (KLINNodeStatistic* pRow = FindRow(row)) {
            *pRow = KLINNodeStatistic(frameIds);
        }
    }
}

void ILINNetworkStatistic::OnMeasurementStart() {
    mIsRunning = true;
    mStartTime = mLastUpdate = 0;
}

void ILINNetworkStatistic::AddSample(double sample) {
    // The comparison is false for NaN too, so such a sample is also ignored.
    if (sample >= 0) {
        Book(mCurrentRow, [sample](IStatisticValues& values) { TakeSample(values, sample); });
    }
}

std::optional<std::int64_t> ILINNetworkStatistic::BeginUpdate(std::int64_t now) {
    // A call 200 ms after the last update changes nothing. The counts run on, and the next
    // accepted call covers the whole time since that update.
    if (SaturatingSubtract(now, mLastUpdate) < kShortestUpdateInterval) {
        return std::nullopt;
    }
    return SaturatingSubtract(now, std::exchange(mLastUpdate, now));
}

void ILINNetworkStatistic::UpdatePerSecondValues(std::int64_t now) {
    const std::optional<std::int64_t> elapsed = BeginUpdate(now);
    if (!elapsed) {
        return;
    }
    // 30 events in 500 ms give a factor of 2 and so a rate of 60 per second.
    const double toRate = kNsPerSecond / static_cast<double>(*elapsed);
    const double seconds = static_cast<double>(SaturatingSubtract(now, mStartTime)) / kNsPerSecond;
    BookOnAllRows([&](IStatisticValues& values) {
        const auto events = static_cast<double>(std::exchange(values.mCount, 0));
        SetCurrentValue(values, events * toRate);
        // The average weighs time and not updates: 30 events and then 10, over 2 s in all, give 20
        // per second.
        values.mSum += events;
        values.mAverage = seconds > 0 ? values.mSum / seconds : kNoAverage;
    });
}

void ILINNetworkStatistic::ResetCurrent() {
    BookOnAllRows([](IStatisticValues& values) { values.mCurrent = 0; });
}

void ILINNetworkStatistic::ResetCurrentAndMin() {
    BookOnAllRows([](IStatisticValues& values) { values.mCurrent = values.mMinimum = 0; });
}

void ILINNetworkStatistic::Bind(KChannel channel, KValueKind kind) {
    auto* pStatisticVariables = NStatisticSystemVariables::GetStatisticSysVarManager();
    auto* pVariables = SystemVariables::GetSystemVariableManager();
    if (pStatisticVariables == nullptr || pVariables == nullptr) {
        return;
    }
    if (auto* pVariable = pVariables->FindValueElement(pStatisticVariables->GetVariableId(channel, mIndex, kind))) {
        // A new binding replaces the one of the same kind, so no kind is published twice. If the
        // variable isn't found, the earlier binding stays.
        std::erase_if(mBindings, [kind](const KBinding& binding) { return binding.mKind == kind; });
        mBindings.push_back({kind, pVariable, pStatisticVariables->GetClientHandle()});
    }
}

void ILINNetworkStatistic::PublishToSystemVariable(IEventDispatcher& dispatcher) {
    const SystemVariables::KEventCallback announce = [&dispatcher](KGeneralEvent* pEvent) {
        dispatcher.MainDispatcher(*pEvent);
    };
    for (const auto& [kind, pVariable, client] : mBindings) {
        SystemVariables::AnlyzSetSVValue(*pVariable, ToVariant(GetValue(kind), pVariable->mType), announce, client,
                                         true);
    }
}

}  // namespace NLIN::NStatisticsMonitor
