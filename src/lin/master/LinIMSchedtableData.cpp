/*
 * Captures the states of tables, slots and associated frames in a tree of plain records, and later
 * applies it to tables that may have changed meanwhile. The constructor captures, WriteObject and
 * ReadFields store and load the tree, and ApplyTo matches its tables by name or by position. Both
 * ways go through ApplyToSlots, which matches slots and frames by index and reports whether the
 * records covered the table.
 */
#include "lin/master/LinIMSchedtableData.h"

#include <algorithm>

#include "lin/base/TextualEntry.h"

namespace {

// The returned reference is valid only until the next record joins the same vector. The
// constructor respects this: while it holds a record, it adds only to that record's descendants.
template <typename Item>
KLinIMItemState& Capture(const Item& item, std::vector<KLinIMItemState>& records) {
    KLinIMItemState& record = records.emplace_back();
    record.mState = static_cast<std::int16_t>(item.GetState());
    record.mExpanded = item.IsExpanded() ? 1 : 0;
    return record;
}

template <typename Item>
void Restore(Item& item, const KLinIMItemState& record) {
    item.SetState(static_cast<decltype(item.GetState())>(record.mState));
    item.SetExpanded(record.IsExpanded());
}

// A name alone is enough, because named tables without any associated frames would otherwise pass
// for layout V1.
bool HasNameOrFrames(const KLinIMItemState& table) {
    return !table.mName.empty() ||
           std::ranges::any_of(table.mChildren, [](const KLinIMItemState& slot) { return !slot.mChildren.empty(); });
}

}  // namespace

KBool KLinIMItemState::WriteObject() const {
    return WriteCatching([this] {
        WriteTextualEntry(mState);
        WriteTextualEntry(mExpanded);
        WriteTextualEntry(mChildren);
        WriteTextualEntry(mName);
    });
}

void KLinIMItemState::ReadFields(int /*version*/) {
    ReadTextualEntry(mState);
    ReadTextualEntry(mExpanded);
    ReadTextualEntry(mChildren);
    ReadTextualEntry(mName);
}

KLinIMSchedtableData::KLinIMSchedtableData(std::span<const KLinIMTable> tables) {
    for (const KLinIMTable& table : tables) {
        KLinIMItemState& tableRecord = Capture(table, mTables);
        tableRecord.mName = table.GetName();
        for (const KLinIMEntry& slot : table.GetSlots()) {
            KLinIMItemState& slotRecord = Capture(slot, tableRecord.mChildren);
            for (const KLinIMAssocFrame& frame : slot.GetAssocFrames()) {
                Capture(frame, slotRecord.mChildren);
            }
        }
    }
}

void KLinIMSchedtableData::ApplyTo(std::span<KLinIMTable> tables) const {
    if (mTables.empty()) {
        return;
    }
    if (mTables.front().mName.empty()) {
        ApplyByPosition(tables);
    } else {
        ApplyByName(tables);
    }
}

void KLinIMSchedtableData::ApplyByName(std::span<KLinIMTable> tables) const {
    for (KLinIMTable& table : tables) {
        if (const auto stored = std::ranges::find(mTables, table.GetName(), &KLinIMItemState::mName);
            stored != mTables.end()) {
            Restore(table, *stored);
            ApplyToSlots(*stored, table);
        } else {
            // Takes back the kRunning that RebuildFromDatabase gives the first table beforehand,
            // so that a table without a record doesn't compete with the one left running.
            table.SetState(KTableState::kInactive);
        }
        table.SetRuntimeMode(table.GetState());
    }
}

void KLinIMSchedtableData::ApplyByPosition(std::span<KLinIMTable> tables) const {
    const std::size_t count = std::min(tables.size(), mTables.size());
    // The slots come first, since their failure has to end the loop before the table's own state
    // is touched. If the second of three tables has grown from 4 slots to 5, slots 0 to 3 are
    // restored, slot 4 gives false, and the third table isn't reached.
    for (std::size_t index = 0; index < count && ApplyToSlots(mTables[index], tables[index]); ++index) {
        Restore(tables[index], mTables[index]);
    }
}

bool KLinIMSchedtableData::ApplyToSlots(const KLinIMItemState& stored, KLinIMTable& table) const {
    for (KLinIMEntry& slot : table.GetSlots()) {
        if (slot.GetIndex() >= std::ssize(stored.mChildren)) {
            return false;
        }
        const KLinIMItemState& record = stored.mChildren[slot.GetIndex()];
        for (KLinIMAssocFrame& frame : slot.GetAssocFrames()) {
            if (frame.GetIndex() < std::ssize(record.mChildren)) {
                Restore(frame, record.mChildren[frame.GetIndex()]);
            } else if (mHasFrameRecords) {
                // Leaves before the slot itself is restored, so that keeps its default too. With
                // states from V1 the frames keep their defaults, but the slot is still restored.
                return false;
            }
        }
        Restore(slot, record);
    }
    return true;
}

KBool KLinIMSchedtableData::WriteObject() const {
    return WriteCatching([this] { WriteTextualEntry(mTables); });
}

void KLinIMSchedtableData::ReadFields(int /*version*/) {
    ReadTextualEntry(mTables);
    // States from layout V1 that were saved again without meeting a database still have neither names nor frames.
    mHasFrameRecords = mTables.empty() || std::ranges::any_of(mTables, HasNameOrFrames);
}
