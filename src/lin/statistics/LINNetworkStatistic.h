#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "host/base/Types.h"
#include "host/measurement/SystemVariables.h"
#include "host/statistics/LINStatisticItems.h"
#include "lin/statistics/StatisticRows.h"

class KLinCRCError;
class KLinLongDominantSignal;
class KLinMessage;
class KLinReceiveError;
class KLinSendError;
class KLinSleepModeEvent;
class KLinSpikeEvent;
class KLinSyncError;
class KLinWakeupEvent;

namespace TarnLib {
class ILINBus;
}

namespace NLIN::NStatisticsMonitor {

using KRowsByName = std::map<std::string, int>;

/// By row, the identifiers that its node publishes, in ascending order.
using KNodeFrames = std::map<int, std::vector<std::uint8_t>>;

struct KEventTriggeredFrames {
    std::set<std::uint8_t> mIds;
    std::map<std::uint8_t, std::uint8_t> mAssociated;  ///< From a frame to the event-triggered one that it answers.
    std::set<int> mPublisherRows;                      ///< Of the associated frames.
};

/// One statistic of one channel, with its rows. Times are in ns of measurement time.
class ILINNetworkStatistic : public HalvNet::StatisticCallbacks::INetworkStatistic {
public:
    /// The factory's part of the construction.
    void SetIdentity(KLINStatisticIndex index, KRowKind rowKind);

    KRowKind GetRowKind() const final { return mRowKind; }
    std::size_t GetRowCount() const final { return mRows.size(); }
    const KLINNodeStatistic& GetRow(std::size_t index) const final { return mRows.at(index); }

    /// Resets the rows too. While the measurement runs, averages over time begin anew: now, or with `keepCount` at the
    /// last update.
    void ResetValues(bool keepCount) override;

    void BuildRows(std::size_t rowCount, const KNodeFrames& nodeFrames);

    /// The hooks book their values on this row too.
    void SetCurrentRow(int row) { mCurrentRow = row; }
    bool HasCurrentRow() const { return HasRow(mCurrentRow); }

    virtual void PublishToSystemVariable(IEventDispatcher& dispatcher);
    virtual void OnMeasurementStart();
    virtual void OnMeasurementStop() { mIsRunning = false; }

    virtual void OnCyclicUpdate(std::int64_t /*now*/) {}
    virtual void OnFrame(const KLinMessage& /*frame*/) {}
    virtual void OnReceiveError(const KLinReceiveError& /*error*/) {}
    virtual void OnSendError(const KLinSendError& /*error*/) {}
    virtual void OnCRCError(const KLinCRCError& /*error*/) {}
    virtual void OnSyncError(const KLinSyncError& /*error*/) {}
    virtual void OnSpike(const KLinSpikeEvent& /*spike*/) {}
    virtual void OnLongDominantSignal(const KLinLongDominantSignal& /*signal*/) {}
    virtual void OnWakeup(const KLinWakeupEvent& /*wakeup*/) {}
    virtual void OnSleepMode(const KLinSleepModeEvent& /*event*/) {}

    virtual void InitEventTriggeredFrames(const KEventTriggeredFrames& /*frames*/) {}
    virtual void InitFromDatabase(const TarnLib::ILINBus* /*pBus*/, KChannel /*channel*/, const KRowsByName& /*rows*/) {
    }
    virtual void BindSystemVariable(KChannel channel) { Bind(channel, KValueKind::kCurrent); }

    /// Ignores a negative sample.
    void AddSample(double sample);

    /// Turns the counts since the last update into events per second.
    void UpdatePerSecondValues(std::int64_t now);

    /// Set to 0 on the statistic and on every row.
    void ResetCurrent();
    void ResetCurrentAndMin();

protected:
    bool IsRunning() const { return mIsRunning; }
    std::int64_t GetStartTime() const { return mStartTime; }
    int GetCurrentRow() const { return mCurrentRow; }
    std::span<KLINNodeStatistic> GetRows() { return mRows; }

    /// Null for kNoRow, and for any row of a statistic that has none.
    KLINNodeStatistic* FindRow(int row) { return HasRow(row) ? &mRows[static_cast<std::size_t>(row)] : nullptr; }

    /// Applies `change` to the statistic's own values and to those of `row`, if that exists.
    template <typename Change>
    void Book(int row, Change change) {
        change(static_cast<IStatisticValues&>(*this));
        if (IStatisticValues* pRow = FindRow(row)) {
            change(*pRow);
        }
    }

    template <typename Change>
    void BookOnAllRows(Change change) {
        change(static_cast<IStatisticValues&>(*this));
        for (IStatisticValues& row : mRows) {
            change(row);
        }
    }

    /// Adds 1 to the current value, which stays unset if it is.
    void Increment(int row) {
        Book(row, [](IStatisticValues& values) { ++values.mCurrent; });
    }

    /// Makes `now` the last update and gives the time since the one before. Gives nothing, and changes nothing, while
    /// that time is too short for a rate to mean much.
    std::optional<std::int64_t> BeginUpdate(std::int64_t now);

    /// Adds the variable for one kind of value to those that are published.
    void Bind(KChannel channel, KValueKind kind);

private:
    struct KBinding {
        KValueKind mKind;
        SystemVariables::KValueElement* mpVariable;
        SystemVariables::KClientHandle mClient;
    };

    bool HasRow(int row) const { return row >= 0 && static_cast<std::size_t>(row) < mRows.size(); }

    int mCurrentRow = kNoRow;
    KRowKind mRowKind = KRowKind::kNone;
    std::vector<KLINNodeStatistic> mRows;
    KLINStatisticIndex mIndex{};
    bool mIsRunning = false;
    std::int64_t mStartTime = 0;
    std::int64_t mLastUpdate = 0;
    std::vector<KBinding> mBindings;
};

class KLINNetworkStatisticWithoutSystemVariable : public ILINNetworkStatistic {
public:
    void PublishToSystemVariable(IEventDispatcher& /*dispatcher*/) final {}
    void BindSystemVariable(KChannel /*channel*/) final {}
};

}  // namespace NLIN::NStatisticsMonitor
