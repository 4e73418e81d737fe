/*
 * Runs the interactive master's window: a header with the data of the line, the schedule tree, a
 * status text and the buttons for the scheduler. The constructor only registers handlers;
 * SetConfigDialog then connects the view to a block's data and creates mScheduleTree, which the
 * other methods need, hence the tests of IsConnected. Changes in the data arrive through
 * OnViewUpdate, which refreshes the parts concerned and then the controls. Commands go the other
 * way, from a button to the block. The destructor takes the view out of the dialog, so that later
 * updates find null there.
 */
#include "lin/master/LinIMControlView.h"

#include <fmt/format.h>

#include "host/base/ControlCallbacks.h"
#include "host/base/MessageBox.h"
#include "host/base/texts/MasterTexts.h"
#include "host/windows/Resources.h"
#include "host/windows/resources/MasterResources.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/channel/LINConfigDataAccess.h"
#include "lin/channel/LinProtocol.h"
#include "lin/master/LinIMOptionsDialog.h"

using namespace NMasterView;

namespace {

constexpr std::chrono::milliseconds kHighlightTime{900};

/// By how many percent a frame may exceed its nominal time. The protocol fixes it.
constexpr std::string_view kFrameTolerance = "40";

constexpr double kBaudPerKilobaud = 1000;

struct KLineSettings {
    std::string mProtocol;
    double mBaudrate;  ///< In bit/s.
};

std::string GetProtocolText(const KChipLINSettings& chip) {
    switch (chip.mProtocolType) {
        case KLinProtocolType::kStandard:
            // Only this version is shown by the name of its standard. The others appear as a
            // number with one decimal, such as "2.1".
            return chip.mProtocolVersion == TarnLib::LINBaseProtocolVersion::k2_3
                       ? "ISO17987:2015"
                       : fmt::format("{:.1f}", LinProtocolVersionToNumber(chip.mProtocolVersion));
        case KLinProtocolType::kOem:
            return "OEM variant";
        case KLinProtocolType::kJ2602:
            return "SAE-J2602";
        case KLinProtocolType::kVariant3:
            return "Cool-LIN";
        case KLinProtocolType::kVariant4:
            return "OEM variant 1";
    }
    // Reached only by a value outside the cases above, which gives an empty text.
    return {};
}

/// From the hardware's settings where they rule, else from the database.
KLineSettings GetLineSettings(KAppChannel appChannel) {
    const KChannel channel = appChannel.mChannel;
    const TarnLib::ILINBus* pBus = nullptr;
    // For a channel that is not allowed for measurement, neither the hardware nor the bus is
    // asked. The protocol stays empty then, and the baud rate comes from the channel's
    // configuration data.
    if (KImLinData::IsChannelAllowedForMeasurement(appChannel)) {
        const KChipLINConfiguration* pChips = TQModules::GetControlCallbacks().GetChipLINConfiguration();
        // Empty settings take the place of a missing chip configuration, so that the one test of
        // mHandlesChannel covers both cases.
        if (const auto chip = pChips != nullptr ? pChips->GetSettings(channel) : KChipLINSettings{};
            chip.mHandlesChannel) {
            return {GetProtocolText(chip), chip.mBaudrate};
        }
        pBus = GetLinBusForChannel(channel);
    }
    return {pBus != nullptr ? pBus->GetProtocolVersionString() : std::string(),
            static_cast<double>(KLINConfigDataAccess::GetChannelBaudrate(channel))};
}

std::string DescribeMaster(const KImLinData& data) {
    const std::string name = data.GetLDFMasterNodeName();
    // Simulating the node is not enough: it must also be the current master, or the text says that
    // it is not simulated.
    const bool isSimulated = data.IsMasterNodeSimulated() && data.IsLDFMasterCurrentMaster();
    return fmt::format("{} ({})", name.empty() ? LoadResourceText(NMasterText::kNoMasterNode) : name,
                       LoadResourceText(isSimulated ? NMasterText::kSimulated : NMasterText::kNotSimulated));
}

}  // namespace

KLinIMControlView::KLinIMControlView(const KFrameWindow& frame) : KWindow(kTemplate), mFrame(frame) {
    // Wraps a member function of the block into a handler. The block is fetched at the click and
    // not here, because the view has no data yet while it is being constructed.
    const auto handleButton = [this](KControlId button, auto command) {
        HandleCommand(button, [this, command] {
            if (IsConnected()) {
                (GetBlock().*command)();
            }
        });
    };
    handleButton(kStart, &KImLinConfiguration::StartScheduler);
    handleButton(kStop, &KImLinConfiguration::StopScheduler);
    handleButton(kSleep, &KImLinConfiguration::PerformSleepCommand);
    handleButton(kWakeup, &KImLinConfiguration::PerformWakeup);
    HandleCommand(kOptions, [this] { OnOptions(); });
    HandleCommand(kHelp, [this] { OnHelpInfo(); });
    Handle(kTree, KNotification::kSelectionChanged, [this] { UpdateStatusBar(); });
    HandleTreeCommands();
}

KLinIMControlView::~KLinIMControlView() {
    // The window goes first: while it does, its controls may still call the handlers.
    Destroy();
    // The pointer is null if the window was closed without ever having been connected.
    if (mpDialog != nullptr) {
        mpDialog->SetView(nullptr);
    }
}

bool KLinIMControlView::OnCreate() {
    // Nothing here can work before there is data. The update at the end of SetConfigDialog enables
    // what the state permits. Help is left out, as it needs no data.
    for (const KControlId control : {kTree, kStart, kStop, kSleep, kWakeup, kOptions}) {
        Enable(control, false);
    }
    return true;
}

void KLinIMControlView::SetConfigDialog(KLinIMConfigDialog& dialog) {
    mpDialog = &dialog;
    dialog.SetView(this);

    auto& tree = Get<ITree>(kTree);
    mScheduleTree.emplace(tree, dialog.GetSchedtableMgr());
    // A window that is opened during a measurement has missed kMeasurementStart, so the state is
    // fetched here. It has to be set before the first fill, which draws the tables by it.
    mScheduleTree->SetMeasurementRunning(gIsRTRunning == KRTState::kRunning);
    tree.SetHandlers({
        .mExpanded =
            [this](ITreeItem& item, bool isExpanded) {
                // The item remembers whether its row is expanded, and Refill restores that from it
                // when the rows are created anew.
                if (KLINTreeInterface* pData = mScheduleTree->Resolve(item).GetItem()) {
                    pData->SetExpanded(isExpanded);
                }
            },
        .mKeyDown =
            [this](KKey key) {
                if (key == KKey::kSpace) {
                    OnSpaceKey();
                }
            },
        .mContextMenu = [this](ITreeItem& item, KPoint position) { OnContextMenu(item, position); },
    });

    GetBlock().UpdateWindowTitle(false);
    // The first fill takes the same path as a rebuild: header, tree, status text, then the
    // controls. It needs both mpDialog and mScheduleTree, so it can't move further up.
    OnViewUpdate(KImLinViewUpdate::kTablesRebuilt);
    tree.SetFocus();
}

void KLinIMControlView::OnViewUpdate(KImLinViewUpdate type) {
    if (!IsConnected()) {
        return;
    }
    switch (type) {
        case KImLinViewUpdate::kTablesRebuilt:
            UpdateHeader();
            RefillTree();
            break;
        case KImLinViewUpdate::kChannelChanged:
            UpdateHeader();
            break;
        case KImLinViewUpdate::kRefill:
            RefillTree();
            break;
        case KImLinViewUpdate::kRunningTableChanged:
            mScheduleTree->RefreshTables();
            break;
        case KImLinViewUpdate::kMeasurementStart:
            mScheduleTree->SetMeasurementRunning(true);
            GetBlock().UpdateWindowTitle(false);
            break;
        case KImLinViewUpdate::kMeasurementEnd:
            // The flag has to change before RefreshTables, which reads it through GetShownState.
            // In the other order the tables would still be drawn as last reported.
            mScheduleTree->SetMeasurementRunning(false);
            EndHighlight();
            mScheduleTree->RefreshTables();
            break;
        case KImLinViewUpdate::kNodeModeChanged:
        case KImLinViewUpdate::kNodeModeAboutToChange:
            GetBlock().UpdateWindowTitle(type == KImLinViewUpdate::kNodeModeAboutToChange);
            break;
        case KImLinViewUpdate::kMasterChanged:
            UpdateHeader();
            GetBlock().UpdateWindowTitle(false);
            break;
        case KImLinViewUpdate::kSleep:
        case KImLinViewUpdate::kWakeup:
        case KImLinViewUpdate::kSchedulerStarted:
        case KImLinViewUpdate::kSchedulerStopped:
            // Only the buttons change.
            break;
    }
    // Runs after every type, since each of these changes can affect which buttons are available.
    UpdateControls();
}

void KLinIMControlView::RefillTree() {
    // Must precede Refill, which destroys the rows: the pointer to the highlighted one would
    // dangle, and the timer would later use it.
    EndHighlight();
    mScheduleTree->Refill();
    // The old selection went with its row, and Refill may have selected the running table.
    UpdateStatusBar();
}

void KLinIMControlView::UpdateHeader() const {
    std::string databaseName;
    const KAppChannel appChannel = GetData().GetAppChannel(&databaseName);
    const auto [protocol, baudrate] = GetLineSettings(appChannel);
    SetText(kDatabase, databaseName);
    SetText(kChannel, KLINConfigDataAccess::GetChannelName(appChannel.mChannel));
    SetText(kMasterNode, DescribeMaster(GetData()));
    SetText(kProtocol, protocol);
    // Shown in kbit/s with two decimals: 19200 bit/s becomes "19.20".
    SetText(kBaudrate, fmt::format("{:.2f}", baudrate / kBaudPerKilobaud));
    SetText(kTolerance, kFrameTolerance);
}

void KLinIMControlView::UpdateControls() const {
    const KImLinData& data = GetData();
    const KImLinConfiguration& block = GetBlock();
    // The conditions build on each other. A block that is active on a channel in master mode may
    // start, stop and send to sleep; the tree and the options also need the database's master to
    // be the current one and simulated.
    const bool isMaster = block.IsBlockActive() && data.IsChannelMasterMode();
    const bool isInControl = isMaster && data.IsLDFMasterCurrentMaster() && data.IsMasterNodeSimulated();
    const bool isMeasuring = mScheduleTree->IsMeasurementRunning();

    Enable(kTree, isInControl);
    // Disabling the control does not change the rows' images. The running table is therefore
    // redrawn, in colour while the block is in control and greyed when it is not.
    for (const KLinIMTable& table : mpDialog->GetSchedtableMgr().GetTables()) {
        if (table.GetState() == KTableState::kRunning) {
            mScheduleTree->Redraw(table, isInControl);
        }
    }
    Enable(kStart, isMaster && isMeasuring && block.IsSchedulerStopped());
    Enable(kStop, isMaster && isMeasuring && block.IsSchedulerRunning());
    Enable(kSleep, isMaster && !data.RTIsInSleepMode());
    // Needs no master mode, unlike the sleep command: in LIN any node may wake the bus. The
    // opposite tests of the sleep state keep the two buttons from being enabled together.
    Enable(kWakeup, block.IsBlockActive() && data.RTIsInSleepMode());
    Enable(kOptions, isInControl);
}

void KLinIMControlView::UpdateStatusBar() const {
    // An unconnected view, an empty selection and a row without an item all end in null, which
    // clears the status text.
    const ITreeItem* pSelection = IsConnected() ? mScheduleTree->GetSelection() : nullptr;
    const KLINTreeInterface* pData = pSelection != nullptr ? mScheduleTree->Resolve(*pSelection).GetItem() : nullptr;
    mFrame.SetStatusText(pData != nullptr ? pData->GetInfoText() : std::string());
}

void KLinIMControlView::Highlight(ITreeItem& item) {
    // Only one row is highlighted at a time. The previous one must lose its overlay before the
    // pointer to it is overwritten.
    EndHighlight();
    m_hBlinkingItem = &item;
    item.SetOverlay(NMasterImage::kHighlight);
    SetTimer(kHighlightTimer, kHighlightTime);
}

void KLinIMControlView::EndHighlight() {
    // Clearing the pointer along with the test makes further calls harmless, so callers needn't
    // know whether a highlight is on.
    if (ITreeItem* pItem = std::exchange(m_hBlinkingItem, nullptr)) {
        KillTimer(kHighlightTimer);
        pItem->SetOverlay(std::nullopt);
    }
}

void KLinIMControlView::OnTimer(KTimerId id) {
    if (id == kHighlightTimer) {
        // Stops the timer as well, so it fires once for each highlight.
        EndHighlight();
    }
}

bool KLinIMControlView::OnHelpInfo() {
    GUIShowHelpContext(NMasterHelp::kWindow);
    return true;
}

void KLinIMControlView::OnGlobalOptionChanged() {
    if (IsConnected()) {
        // Only the texts are renewed. The rows stay, and with them the selection and what is
        // expanded, which a refill would have to rebuild.
        mScheduleTree->RefreshTexts();
        UpdateStatusBar();
    }
}

void KLinIMControlView::OnOptions() {
    if (!IsConnected()) {
        return;
    }
    KImLinAPIFilter& filter = mpDialog->GetAPIFilter();
    KLinIMOptionsDialog dialog;
    // The dialog works on copies. They are written back only on kOk, so cancelling leaves the
    // filter and the start option as they were.
    dialog.mAllowsTableChanges = filter.mAllowsTableChanges;
    dialog.mAllowsSchedulerControl = filter.mAllowsSchedulerControl;
    dialog.mStartsStopped = GetData().GetShouldStartWithStoppedScheduler();

    const KDialogResult result = dialog.DoModal();
    Show();
    if (result == KDialogResult::kNotCreated) {
        PopupAppMsgBox("Dialog box could not be created!");
    } else if (result == KDialogResult::kOk) {
        filter.mAllowsTableChanges = dialog.mAllowsTableChanges;
        filter.mAllowsSchedulerControl = dialog.mAllowsSchedulerControl;
        GetData().SetShouldStartWithStoppedScheduler(dialog.mStartsStopped);
    }
}
