/*
 * Fills a tree control with three levels, schedule tables, their slots and the frames of the
 * slots, and keeps texts, images and enabled state in step with the manager's tables. A row stores
 * no pointer, only an index, so Resolve looks its item up again from the root down. Refill
 * rebuilds the rows and has to run after the tables have changed, since Redraw, RefreshTables and
 * RefreshTexts only work on rows that exist. Which state a table is drawn in depends on the
 * measurement flag, through GetShownState.
 */
#include "lin/master/LINIM_Tree.h"

#include "host/base/Check.h"
#include "host/base/texts/MasterTexts.h"
#include "host/windows/resources/MasterResources.h"

namespace {

enum KColumn : std::uint8_t { kNameColumn, kTypeColumn, kDelayColumn };

constexpr int kNamePercent = 70;
constexpr int kDetailPercent = 15;

// Visits an item before its children, to any depth.
template <typename Action>
void ForEachItem(const std::vector<ITreeItem*>& items, const Action& action) {
    for (ITreeItem* pItem : items) {
        action(*pItem);
        ForEachItem(pItem->GetChildren(), action);
    }
}

int GetSlotImage(KSlotState state) {
    return state == KSlotState::kEnabled    ? NMasterImage::kEnabled
           : state == KSlotState::kDisabled ? NMasterImage::kDisabled
                                            : NMasterImage::kEnabledOnce;
}

}  // namespace

KLINTreeInterface* KScheduleRow::GetItem() const {
    if (mpFrame != nullptr) {
        return mpFrame;
    }
    return mpSlot != nullptr ? static_cast<KLINTreeInterface*>(mpSlot) : mpTable;
}

KLINIM_Tree::KLINIM_Tree(ITree& control, KLinIMSchedtableMgr& manager) : mControl(control), mManager(manager) {
    mControl.SetImages(NMasterImage::kBitmap);
    mControl.SetColumns(
        {{KResStr(NMasterText::kScheduleColumn), kNamePercent},
         {KResStr(NMasterText::kTypeColumn), kDetailPercent},
         {.mHeading = KResStr(NMasterText::kDelayColumn), .mPercent = kDetailPercent, .mIsCentred = true}});
}

// Climbs to the root by recursion and adds one level on the way back. For indices 0, 3 and 1 from
// the root down, the calls yield table 0, then its slot 3, then that slot's frame 1, and the row
// returned holds all three.
KScheduleRow KLINIM_Tree::Resolve(const ITreeItem& item) const {
    // The row's data must be exactly a std::int32_t, as GetIndex returns it; any_cast throws for
    // any other type.
    const auto index = std::any_cast<std::int32_t>(item.GetData());
    if (item.GetParent() == nullptr) {
        return {mManager.GetTable(index)};
    }
    const KScheduleRow parent = Resolve(*item.GetParent());
    KScheduleRow row = parent;
    if (parent.mpSlot != nullptr) {
        row.mpFrame = parent.mpSlot->GetAssocFrame(index);
    } else if (parent.mpTable != nullptr) {
        row.mpSlot = parent.mpTable->GetSlot(index);
    }
    // If the lookup gave null, GetItem falls back to the parent's item. Equal items therefore mean
    // that this row stands for nothing, and it must not pass for its parent.
    return row.GetItem() != parent.GetItem() ? row : KScheduleRow{};
}

void KLINIM_Tree::Refill() {
    mControl.Clear();
    if (mManager.GetTables().empty()) {
        mManager.RebuildFromDatabase();
    }
    for (const KLinIMTable& table : mManager.GetTables()) {
        ITreeItem& item = mControl.AddRoot(table.GetItemText(), table.GetIndex());
        for (const KLinIMEntry& slot : table.GetSlots()) {
            AddSlot(item, slot);
        }
        item.Expand(table.IsExpanded());
        const bool isRunning = table.GetState() == KTableState::kRunning;
        // Has to follow the loop above, because Redraw also walks the slots and frames below the
        // item.
        Redraw(item, isRunning);
        if (isRunning) {
            mControl.Select(item);
        }
    }
}

void KLINIM_Tree::AddSlot(ITreeItem& tableItem, const KLinIMEntry& slot) const {
    ITreeItem& item = tableItem.AddChild(slot.GetItemText(), slot.GetIndex());
    item.SetText(kTypeColumn, slot.GetCommandText());
    item.SetText(kDelayColumn, slot.GetDelayText());
    for (const KLinIMAssocFrame& frame : slot.GetAssocFrames()) {
        item.AddChild(frame.GetItemText(), frame.GetIndex())
            .SetText(kTypeColumn, LoadResourceText(NMasterText::kUnconditionalFrame));
    }
    item.Expand(slot.IsExpanded());
}

void KLINIM_Tree::Redraw(ITreeItem& item, bool isEnabled) const {
    ForEachItem({&item}, [&](ITreeItem& each) {
        if (const KScheduleRow row = Resolve(each); HOST_CHECK_AS(row.GetItem() != nullptr, "data")) {
            each.SetImage(GetImage(row, isEnabled));
            each.Enable(isEnabled);
        }
    });
}

void KLINIM_Tree::Redraw(const KLinIMTable& table, bool isEnabled) const {
    // The table's index is also the position of its root row. The check keeps the access in range
    // while the tree has fewer rows than the manager has tables.
    if (const auto roots = mControl.GetRoots(); HOST_CHECK_AS(table.GetIndex() < std::ssize(roots), "table")) {
        Redraw(*roots[table.GetIndex()], isEnabled);
    }
}

void KLINIM_Tree::RefreshTables() const {
    for (const KLinIMTable& table : mManager.GetTables()) {
        Redraw(table, GetShownState(table) == KTableState::kRunning);
    }
}

void KLINIM_Tree::RefreshTexts() const {
    ForEachItem(mControl.GetRoots(), [this](ITreeItem& item) {
        if (const KLINTreeInterface* pData = Resolve(item).GetItem()) {
            item.SetText(kNameColumn, pData->GetItemText());
        }
    });
}

KTableState KLINIM_Tree::GetShownState(const KLinIMTable& table) const {
    return mIsMeasurementRunning ? table.GetRuntimeMode() : table.GetState();
}

std::optional<int> KLINIM_Tree::GetImage(const KScheduleRow& row, bool isEnabled) const {
    // A greyed image comes directly after its coloured one, so adding 1 selects it.
    const int greyed = isEnabled ? 0 : 1;
    if (row.mpFrame != nullptr) {
        const KAssocFrameState state = row.mpFrame->GetState();
        const int image = state == KAssocFrameState::kOnRequest ? NMasterImage::kDisabled : NMasterImage::kFrame;
        return state != KAssocFrameState::kOnce ? std::optional(image + greyed) : std::nullopt;
    }
    if (row.mpSlot != nullptr) {
        return GetSlotImage(row.mpSlot->GetState()) + greyed;
    }
    // With neither frame nor slot the row must hold a table. Redraw has sorted out empty rows
    // before it asks for an image.
    const KTableState shown = GetShownState(*row.mpTable);
    if (shown == KTableState::kRunning) {
        return NMasterImage::kRunningTable;
    }
    // The real-time side reports no wake-up table, so for a table that rests the user's choice shows.
    const KTableState state = shown == KTableState::kInactive ? row.mpTable->GetState() : shown;
    return state == KTableState::kOnWakeup ? NMasterImage::kWakeupTable : NMasterImage::kInactiveTable;
}
