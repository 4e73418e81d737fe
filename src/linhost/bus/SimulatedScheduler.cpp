/*
 * Picks the slots of the schedule tables in turn and carries out requests to change, interrupt or
 * restart them. All records are built in the constructor, so a turn only points at one. Requests
 * are merely stored when they arrive; SwitchTables applies those that are due between two slots,
 * and TakeTurn then hands out a slot and moves on. mNext is the position to play next, while mLast
 * is the one played or reported last, which a change of tables names as the old one.
 */
#include "linhost/bus/SimulatedScheduler.h"

#include <utility>

KSimulatedScheduler::KSimulatedScheduler(const TarnLib::ILINBus& network, const KSimulatedFrames& frames) {
    for (const TarnLib::ILINScheduleTable* pTable : network.GetScheduleTables()) {
        auto& table = mTables.emplace_back();
        for (const TarnLib::ILINScheduleSlot* pSlot : pTable->GetSlots()) {
            table.push_back({frames.MakeSlot(*pSlot)});
        }
    }
}

// Only one change waits at a time; a later request replaces it.
void KSimulatedScheduler::ChangeTable(const KRequest& request) {
    if (HasTable(request.mTable)) {
        mChange = request;
    }
}

void KSimulatedScheduler::SendTableOnce(const KRequest& request) {
    if (HasTable(request.mTable)) {
        mSingleRun = request;
    }
}

void KSimulatedScheduler::ApplySlotAction(std::int64_t table, std::int64_t slot, KRTSlotAction action) {
    if (!HasSlot(table, slot)) {
        return;
    }
    // The extra slot goes out even if it is disabled, as TakeTurn doesn't look at its mode.
    if (action == KRTSlotAction::kSendOnce) {
        mExtraSlot = {static_cast<std::size_t>(table), static_cast<std::size_t>(slot)};
    } else {
        mTables[table][slot].mMode = action;
    }
}

void KSimulatedScheduler::SendFrameOnce(std::int64_t id) {
    if (id >= 0 && id <= kLinMaxFrameId) {
        mRequestedFrames.set(id);
    }
}

void KSimulatedScheduler::OnWakeup() {
    // Makes SwitchTables report the table even if it is the same as before the sleep.
    mIsStarting = true;
    SendTableOnce({mWakeupTable});
}

std::optional<KILinSchedulerModeChange> KSimulatedScheduler::SwitchTables() {
    if (mTables.empty()) {
        return std::nullopt;
    }
    // The change comes before the single run. If both are due, the single run plays first and the
    // new table follows it.
    if (const auto target = TakeIfDue(mChange)) {
        mNext = *target;
        mInterrupted.reset();
    }
    if (const auto target = TakeIfDue(mSingleRun)) {
        // A single run that interrupts another keeps the first position. If table 0 stops before
        // slot 2 for table 1, and table 2 then cuts in, table 0 goes on at slot 2.
        mInterrupted = mInterrupted.value_or(mNext);
        mNext = *target;
    }
    if (mInterrupted && IsAtEndOfTable()) {
        mNext = *mInterrupted;
        mInterrupted.reset();
    }
    // Asked again, since the table just resumed may have been interrupted at its own end.
    if (IsAtEndOfTable()) {
        RestartTable();
    }
    if (!mIsStarting && mNext.mTable == mLast.mTable) {
        return std::nullopt;
    }

    KILinSchedulerModeChange report;
    report.mOldMode = static_cast<std::uint8_t>(mLast.mTable);
    report.mOldSlot = static_cast<std::uint8_t>(mLast.mSlot);
    report.mNewMode = static_cast<std::uint8_t>(mNext.mTable);
    report.mNewSlot = static_cast<std::uint8_t>(mNext.mSlot);
    report.mFirstEventAfterWakeUp = std::exchange(mIsStarting, false);
    mLast = mNext;
    return report;
}

std::optional<KSimulatedScheduler::KTurn> KSimulatedScheduler::TakeTurn() {
    // Leaves mNext and mLast alone, so the running table goes on as if nothing had come between.
    if (const auto extra = std::exchange(mExtraSlot, std::nullopt)) {
        const KSimulatedSlot& slot = mTables[extra->mTable][extra->mSlot].mContent;
        return KTurn{slot.mDelayNs, ChooseFrame(slot)};
    }
    if (mTables.empty() || IsAtEndOfTable()) {
        return std::nullopt;
    }
    mLast = mNext;
    auto& [slot, mode] = mTables[mNext.mTable][mNext.mSlot++];
    // A disabled slot still takes its delay, which keeps the timing of the table.
    const KTurn turn{slot.mDelayNs, mode == KRTSlotAction::kDisable ? nullptr : ChooseFrame(slot)};
    if (mode == KRTSlotAction::kDisableAfterNextTurn) {
        mode = KRTSlotAction::kDisable;
    }
    return turn;
}

bool KSimulatedScheduler::HasSlot(std::int64_t table, std::int64_t slot) const {
    return HasTable(table) && slot >= 0 && slot < std::ssize(mTables[table]);
}

std::optional<KSimulatedScheduler::KPosition> KSimulatedScheduler::TakeIfDue(std::optional<KRequest>& request) const {
    if (!request) {
        return std::nullopt;
    }
    const auto [table, firstSlot, afterSlot] = *request;
    // mNext is already one past the slot just played: a request to follow slot 2 is due when slot
    // 3 is next. Without the first test, -1 would match the start of a table.
    const bool followsNamedSlot = afterSlot >= 0 && std::cmp_equal(afterSlot + 1, mNext.mSlot);
    // The end of the table makes any request due, so one that names a slot the table never reaches
    // doesn't wait forever.
    if (afterSlot != kRTAfterCurrentSlot && !followsNamedSlot && !IsAtEndOfTable()) {
        return std::nullopt;
    }
    request.reset();
    return KPosition{static_cast<std::size_t>(table),
                     static_cast<std::size_t>(HasSlot(table, firstSlot) ? firstSlot : 0)};
}

const KSimulatedFrame* KSimulatedScheduler::ChooseFrame(const KSimulatedSlot& slot) {
    for (const KSimulatedFrame& frame : slot.mFrames) {
        if (!slot.mIsSporadic) {
            return &frame;
        }
        const std::uint8_t id = std::visit([](const auto& record) { return record.mId; }, frame);
        // The identifier fits the bitset, because MakeSlot leaves out frames above kLinMaxFrameId.
        // Taking the request back makes one request send one frame.
        if (mRequestedFrames.test(id)) {
            mRequestedFrames.reset(id);
            return &frame;
        }
    }
    return nullptr;
}
