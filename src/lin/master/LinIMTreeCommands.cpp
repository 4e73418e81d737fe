// What the user can do to the rows of the interactive master's schedule tree, by context menu and by the space key.

#include <array>

#include "host/windows/Resources.h"
#include "host/windows/resources/MasterResources.h"
#include "lin/master/LinIMControlView.h"

using namespace NMasterMenu;

namespace {

/// Reported for a command on a row of another type, by the type that it needs.
constexpr std::array kWrongRowChecks{
    "pLINTable && pLINTable->GetType() == kTable",
    "pEntry && pEntry->GetType() == kEntry",
    "pAssocFrame && pAssocFrame->GetType() == KLINTreeInterface::kFrameAssoc",
};

/// Without items for a row that has none.
KMenu LoadMenu(const KScheduleRow& row) {
    // A frame row carries its slot as well, so the frame has to be tested before the slot. Frames
    // of a sporadic slot get the frame menu. Those of an event-triggered slot get an empty one,
    // for which OnContextMenu pops up nothing.
    if (row.mpFrame != nullptr) {
        return row.mpSlot->GetSlotType() == KSlotType::kSporadic ? KResources<KMenu>::Load(kFrame) : KMenu{};
    }
    KMenu menu = KResources<KMenu>::Load(row.mpSlot != nullptr ? kSlot : kTable);
    // IsCommandEnabled has no case that enables kDeactivateTable or kEnableSlotOnce, so left in
    // the menu they could only appear greyed.
    menu.Remove(kDeactivateTable);
    menu.Remove(kEnableSlotOnce);
    // Sending once from the slot row is kept for event-triggered slots alone. A sporadic slot
    // offers it on the rows of its frames instead.
    if (row.mpSlot != nullptr && row.mpSlot->GetSlotType() != KSlotType::kEventTriggered) {
        menu.Remove(kSendSlotOnce);
    }
    return menu;
}

}  // namespace

// Binds each command to the one row type that it works on. The handlers can therefore use the
// row's pointers for that type without testing them, as HandleTreeCommand has checked the type
// before it calls them.
void KLinIMControlView::HandleTreeCommands() {
    using KRow = const KScheduleRow&;
    HandleTreeCommand(kActivateTable, KLINTreeInterface::kTable,
                      [this](ITreeItem& /*item*/, KRow row) { ActivateTable(*row.mpTable); });
    HandleTreeCommand(kRunTableOnWakeup, KLINTreeInterface::kTable,
                      [this](ITreeItem& /*item*/, KRow row) { ToggleWakeupTable(*row.mpTable); });
    // Sending once changes no stored state: the row is only highlighted and the request goes to
    // the block by table index.
    HandleTreeCommand(kSendTableOnce, KLINTreeInterface::kTable, [this](ITreeItem& item, KRow row) {
        Highlight(item);
        GetBlock().PerformSendTableOnce(row.mpTable->GetIndex());
    });

    // The state is copied into the handler because the list that the loop runs over is gone by the
    // time a command arrives.
    for (const auto& change : {std::pair{kEnableSlot, KSlotState::kEnabled},
                               {kEnableSlotOnce, KSlotState::kEnabledOnce},
                               {kDisableSlot, KSlotState::kDisabled}}) {
        HandleTreeCommand(change.first, KLINTreeInterface::kEntry,
                          [this, state = change.second](ITreeItem& item, KRow row) { SetSlotState(item, row, state); });
    }
    HandleTreeCommand(kSendSlotOnce, KLINTreeInterface::kEntry, [this](ITreeItem& item, KRow row) {
        Highlight(item);
        GetBlock().SchedulerModifyEntry(row.mpTable->GetIndex(), row.mpSlot->GetIndex(), KRTSlotAction::kSendOnce);
    });

    // The block is told the frame's bus id here, not its index within the slot.
    HandleTreeCommand(kSendFrameOnce, KLINTreeInterface::kFrameAssoc, [this](ITreeItem& item, KRow row) {
        Highlight(item);
        GetBlock().PerformSporadicEntryModify(KImLinConfiguration::KFrameAction::kSendOnce, row.mpFrame->GetFrameId());
    });
}

// Wraps the handler so that the row is looked up when the command arrives and not when it is
// registered. The handler is moved into the stored lambda and lives as long as that does.
void KLinIMControlView::HandleTreeCommand(KControlId command, KLINTreeInterface::KType type,
                                          std::function<void(ITreeItem&, const KScheduleRow&)> handler) {
    HandleCommand(command, [this, type, handler = std::move(handler)] {
        if (!HOST_CHECK(mScheduleTree)) {
            return;
        }
        // The tree may have been refilled while the menu was open.
        ITreeItem* pItem = mScheduleTree->GetSelection();
        const KScheduleRow row = pItem != nullptr ? mScheduleTree->Resolve(*pItem) : KScheduleRow{};
        // A missing selection gives an empty row, which must fail here since the handler call
        // dereferences pItem. The type doubles as the index into kWrongRowChecks, so those texts
        // have to keep the order of the KType values.
        if (HOST_CHECK_AS(row.GetItem() != nullptr && row.GetItem()->GetType() == type, kWrongRowChecks.at(type))) {
            handler(*pItem, row);
        }
    });
}

// Serves both the menu and the space key, so that they agree on what is allowed. The row must have
// its table set, whatever its type, because the table is dereferenced before the type is known.
bool KLinIMControlView::IsCommandEnabled(KControlId command, const KScheduleRow& row) const {
    const bool canSend = GetBlock().IsRunningOk();
    // Sleep mode blocks every command, but it is only asked about while the block is running.
    // Otherwise tables can still be activated and slots switched.
    if (canSend && GetData().RTIsInSleepMode()) {
        return false;
    }
    // Judged by what the tree shows, which need not be the state that the user has asked for in
    // KLinIMTable::GetState.
    const bool isTableRunning = mScheduleTree->GetShownState(*row.mpTable) == KTableState::kRunning;
    if (row.mpSlot == nullptr) {
        const bool hasOthers = mpDialog->GetSchedtableMgr().HasMoreThanOneTable();
        // A table that is running or has no slots allows nothing. For an idle one with slots while
        // nothing is running, kActivateTable is enabled and kSendTableOnce is not;
        // kRunTableOnWakeup also needs a second table.
        return !isTableRunning && row.mpTable->HasSlots() &&
               (command == kActivateTable || (command == kSendTableOnce && canSend) ||
                (command == kRunTableOnWakeup && hasOthers));
    }
    const KSlotState state = row.mpSlot->GetState();
    // A slot in kEnabledOnce does not count as on the bus. It cannot be sent once, but both
    // kEnableSlot and kDisableSlot are open to it, as its state equals neither target.
    const bool isSlotOnBus = canSend && isTableRunning && state == KSlotState::kEnabled;
    if (row.mpFrame != nullptr) {
        return command == kSendFrameOnce && isSlotOnBus && row.mpFrame->GetState() != KAssocFrameState::kAlways;
    }
    return (command == kEnableSlot && state != KSlotState::kEnabled) ||
           (command == kDisableSlot && state != KSlotState::kDisabled) || (command == kSendSlotOnce && isSlotOnBus);
}

void KLinIMControlView::OnContextMenu(const ITreeItem& item, KPoint position) {
    const KScheduleRow row = mScheduleTree->Resolve(item);
    if (!HOST_CHECK_AS(row.GetItem() != nullptr, "pMenu && pData")) {
        return;
    }
    KMenu menu = LoadMenu(row);
    for (KMenuItem& entry : menu.mItems) {
        entry.mIsEnabled = IsCommandEnabled(entry.mCommand, row);
        // Only the wakeup command is a toggle, so it alone can show a check mark; for all other
        // entries this clears it.
        entry.mIsChecked = entry.mCommand == kRunTableOnWakeup && row.mpTable->GetState() == KTableState::kOnWakeup;
    }
    if (!menu.mItems.empty()) {
        TrackPopupMenu(menu, position);
    }
}

// Toggles the selected slot or activates the selected table; it never stops a table. A table in
// kOnWakeup and a slot in kEnabledOnce match no branch and stay as they are.
void KLinIMControlView::OnSpaceKey() {
    ITreeItem* pItem = mScheduleTree->GetSelection();
    const KScheduleRow row = pItem != nullptr ? mScheduleTree->Resolve(*pItem) : KScheduleRow{};
    if (row.GetItem() == nullptr || row.mpFrame != nullptr) {
        return;
    }
    if (row.mpSlot == nullptr) {
        if (row.mpTable->GetState() == KTableState::kInactive && IsCommandEnabled(kActivateTable, row)) {
            ActivateTable(*row.mpTable);
        }
    } else if (row.mpSlot->GetState() == KSlotState::kEnabled && IsCommandEnabled(kDisableSlot, row)) {
        SetSlotState(*pItem, row, KSlotState::kDisabled);
    } else if (row.mpSlot->GetState() == KSlotState::kDisabled && IsCommandEnabled(kEnableSlot, row)) {
        SetSlotState(*pItem, row, KSlotState::kEnabled);
    }
}

// The old running table is cleared first. In the other order ClearTableState would find the new
// table in kRunning too and reset it at once.
void KLinIMControlView::ActivateTable(KLinIMTable& table) {
    ClearTableState(KTableState::kRunning);
    table.SetState(KTableState::kRunning);
    mScheduleTree->Redraw(table, true);
    GetBlock().SchedulerModeChange(table.GetIndex());
}

void KLinIMControlView::ToggleWakeupTable(KLinIMTable& table) {
    // Has to be read before the clearing, which resets this table as well if it was the marked
    // one. With table 2 marked, choosing 2 again unmarks it and sends kRTNoTable; choosing 3
    // resets 2, marks 3 and sends 3.
    const bool wasWakeupTable = table.GetState() == KTableState::kOnWakeup;
    ClearTableState(KTableState::kOnWakeup);
    if (!wasWakeupTable) {
        table.SetState(KTableState::kOnWakeup);
        mScheduleTree->Redraw(table, false);
    }
    GetBlock().SetTableToExecOnWakeup(wasWakeupTable ? kRTNoTable : table.GetIndex());
}

// Resets each table found in the given state, and redraws just those. The block is not told; that
// is left to the callers, which send the new choice afterwards.
void KLinIMControlView::ClearTableState(KTableState state) {
    for (KLinIMTable& table : mpDialog->GetSchedtableMgr().GetTables()) {
        if (table.GetState() == state) {
            table.SetState(KTableState::kInactive);
            mScheduleTree->Redraw(table, false);
        }
    }
}

void KLinIMControlView::SetSlotState(ITreeItem& item, const KScheduleRow& row, KSlotState state) {
    // Must come before SendSlotState, which is given the slot but not the new state and so can
    // learn it only from the slot.
    row.mpSlot->SetState(state);
    mScheduleTree->Redraw(item, item.GetParent()->IsEnabled());
    GetBlock().SendSlotState(*row.mpTable, *row.mpSlot);
}
