#pragma once

#include "host/windows/Tree.h"
#include "lin/master/LinIMSchedtableMgr.h"

/// What a row of the tree stands for, with what its parents do. It holds until the tables are rebuilt.
struct KScheduleRow {
    /// The row's own item: the innermost of the three. Null for a row that stands for nothing.
    KLINTreeInterface* GetItem() const;

    KLinIMTable* mpTable = nullptr;
    KLinIMEntry* mpSlot = nullptr;
    KLinIMAssocFrame* mpFrame = nullptr;
};

/// Draws the schedule tables into a tree control. A row knows its item only by its index, so it can't outlive it.
class KLINIM_Tree {
public:
    /// Sets up the control's columns and images.
    KLINIM_Tree(ITree& control, KLinIMSchedtableMgr& manager);

    ITreeItem* GetSelection() const { return mControl.GetSelection(); }
    KScheduleRow Resolve(const ITreeItem& item) const;

    /// During a measurement a table is drawn as the real-time side reports it, else as the user has set it.
    bool IsMeasurementRunning() const { return mIsMeasurementRunning; }
    void SetMeasurementRunning(bool isRunning) { mIsMeasurementRunning = isRunning; }

    /// The state in which the table is drawn. Between measurements the real-time side runs nothing, so what it last
    /// reported counts no more.
    KTableState GetShownState(const KLinIMTable& table) const;

    /// Ends all references to rows, and selects the running table.
    void Refill();

    /// Sets the images of the row and of all below it, in colour or greyed.
    void Redraw(ITreeItem& item, bool isEnabled) const;
    void Redraw(const KLinIMTable& table, bool isEnabled) const;

    /// Greys all tables but the running one.
    void RefreshTables() const;

    void RefreshTexts() const;

private:
    void AddSlot(ITreeItem& tableItem, const KLinIMEntry& slot) const;
    std::optional<int> GetImage(const KScheduleRow& row, bool isEnabled) const;

    ITree& mControl;
    KLinIMSchedtableMgr& mManager;
    bool mIsMeasurementRunning = false;
};
