#pragma once

#include <optional>

#include "host/base/GlobalOptionChanged.h"
#include "host/windows/FrameWindow.h"
#include "lin/master/ImLinConfiguration.h"
#include "lin/master/LINIM_Tree.h"

/// What the interactive master's window shows: the channel's facts, its schedule tables, and the scheduler's buttons.
class KLinIMControlView final : public KWindow, public ILinIMView, public KGlobalOptionChanged {
public:
    static constexpr KTimerId kHighlightTimer{1};

    /// The frame's status bar describes the selected row.
    explicit KLinIMControlView(const KFrameWindow& frame);
    ~KLinIMControlView() override;

    /// Connects the created view to a block, which has to outlive it. Until then everything is disabled.
    void SetConfigDialog(KLinIMConfigDialog& dialog);

    void OnViewUpdate(KImLinViewUpdate type) override;

private:
    KImLinData& GetData() const { return mpDialog->GetData(); }
    KImLinConfiguration& GetBlock() const { return *GetData().GetBlock(); }

    /// Whether there is a block to work on, and a window to show it in.
    bool IsConnected() const { return mpDialog != nullptr && Exists(); }

    bool OnCreate() override;
    void OnTimer(KTimerId id) override;
    bool OnHelpInfo() override;
    void OnGlobalOptionChanged() override;
    void OnOptions();

    void RefillTree();
    void UpdateHeader() const;
    void UpdateControls() const;
    void UpdateStatusBar() const;

    /// Marks a row for a moment, to show that it has been sent.
    void Highlight(ITreeItem& item);
    void EndHighlight();

    // The commands of the schedule tree

    void HandleTreeCommands();

    /// The handler gets the selected row if that is of the type.
    void HandleTreeCommand(KControlId command, KLINTreeInterface::KType type,
                           std::function<void(ITreeItem&, const KScheduleRow&)> handler);

    bool IsCommandEnabled(KControlId command, const KScheduleRow& row) const;
    void OnContextMenu(const ITreeItem& item, KPoint position);
    void OnSpaceKey();

    void ActivateTable(KLinIMTable& table);
    void ToggleWakeupTable(KLinIMTable& table);
    void ClearTableState(KTableState state);
    void SetSlotState(ITreeItem& item, const KScheduleRow& row, KSlotState state);

    const KFrameWindow& mFrame;
    KLinIMConfigDialog* mpDialog = nullptr;
    std::optional<KLINIM_Tree> mScheduleTree;
    ITreeItem* m_hBlinkingItem = nullptr;
};
