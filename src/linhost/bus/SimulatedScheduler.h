#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

#include "host/measurement/RTStub.h"
#include "lin/record/StateRecords.h"
#include "linhost/bus/SimulatedFrames.h"

/// Decides which slot comes next, and knows nothing of time. Requests for a table or slot that isn't there are ignored.
class KSimulatedScheduler {
public:
    /// The arguments of RTLinChangeScheduletable.
    struct KRequest {
        std::int64_t mTable;
        std::int64_t mFirstSlot = 0;
        std::int64_t mAfterSlot = kRTAfterCurrentSlot;
    };

    struct KTurn {
        std::int64_t mDelayNs;
        const KSimulatedFrame* mpFrame;  ///< Null where the wire stays silent.
    };

    KSimulatedScheduler(const TarnLib::ILINBus& network, const KSimulatedFrames& frames);

    void ChangeTable(const KRequest& request);

    /// Afterwards the interrupted table goes on where it was.
    void SendTableOnce(const KRequest& request);

    void SetWakeupTable(std::int64_t table) { mWakeupTable = table; }
    void ApplySlotAction(std::int64_t table, std::int64_t slot, KRTSlotAction action);

    /// It goes out in the next sporadic slot that has no more urgent one.
    void SendFrameOnce(std::int64_t id);

    void RestartTable() { mNext.mSlot = 0; }

    /// Runs the wake-up table once, if there is one.
    void OnWakeup();

    /// To be called between two slots: follows the requests that are due. Gives the report of a change of tables,
    /// and of the table that begins after the start or a wake-up.
    std::optional<KILinSchedulerModeChange> SwitchTables();

    /// Nothing while the table is empty.
    std::optional<KTurn> TakeTurn();

private:
    struct KPosition {
        std::size_t mTable = 0;
        std::size_t mSlot = 0;
    };

    struct KSlot {
        KSimulatedSlot mContent;
        KRTSlotAction mMode = KRTSlotAction::kEnable;
    };

    bool HasTable(std::int64_t table) const { return table >= 0 && table < std::ssize(mTables); }
    bool HasSlot(std::int64_t table, std::int64_t slot) const;
    bool IsAtEndOfTable() const { return mNext.mSlot >= mTables[mNext.mTable].size(); }
    std::optional<KPosition> TakeIfDue(std::optional<KRequest>& request) const;
    const KSimulatedFrame* ChooseFrame(const KSimulatedSlot& slot);

    std::vector<std::vector<KSlot>> mTables;
    KPosition mNext;
    KPosition mLast;
    bool mIsStarting = true;

    std::optional<KRequest> mChange;
    std::optional<KRequest> mSingleRun;
    std::optional<KPosition> mInterrupted;
    std::optional<KPosition> mExtraSlot;
    std::int64_t mWakeupTable = kRTNoTable;
    std::bitset<kLinMaxFrameId + 1> mRequestedFrames;
};
