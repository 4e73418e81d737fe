// The interactive master as a part of the setup, and as the client of its window's box.

#include "lin/master/ImLinConfiguration.h"

#include <utility>

#include "host/base/texts/BlockTexts.h"
#include "host/base/texts/MasterTexts.h"
#include "host/setup/block/CommandEnablers.h"
#include "host/windows/Resources.h"
#include "host/windows/WindowSystem.h"
#include "host/windows/resources/MasterResources.h"
#include "lin/channel/LinMasterManager.h"
#include "lin/master/LinIMConfigFrame.h"
#include "lin/master/LinIMMgr.h"

namespace {

constexpr int kSmallBoxWidth = 15;
constexpr int kSmallBoxHeight = 13;
constexpr int kLargeBoxSize = 50;

/// A node mode with none but these bits is one of a block that is switched off.
constexpr std::uint32_t kInactiveModeBits = 0b110;

}  // namespace

KImLinConfiguration::KImLinConfiguration() : KLinBlockItem(static_cast<KConfigurationRoot&>(*this)), KCollection(this) {
    UpdateCollection();
    GetData().SetBlock(this);
    KLinIMMgr::Instance().Register(this);
}

// The delegated constructor has finished when reading starts, so the destructor runs and
// unregisters the block even if ReadBlock throws. What was read can change the answer of IsSmall,
// hence the second update.
KImLinConfiguration::KImLinConfiguration(KPersistentConstructor, int version) : KImLinConfiguration() {
    ReadBlock(version);
    UpdateCollection();
}

// Closes the box in the body, while mpFrame and the other members still exist.
KImLinConfiguration::~KImLinConfiguration() {
    KLinIMMgr::Instance().Unregister(this);
    mBox.Close();
}

void KImLinConfiguration::SetGrmn(KImLinGrmn grmn) {
    GetData().SetGrmn(grmn);
    UpdateCollection();
}

// Has to run after whatever may change IsSmall, as SetGrmn and the reading constructor do; the
// small form stays out of the collection.
void KImLinConfiguration::UpdateCollection() {
    if (IsSmall()) {
        RemoveFromCollection();
    } else {
        AddToCollection();
    }
}

// Another mode than these two is reported and leaves the node mode as it was.
void KImLinConfiguration::SetRuntimeMode(KImLinRuntimeMode mode) {
    GetData().SetRuntimeMode(mode);
    if (mode == KImLinRuntimeMode::kRealTime) {
        SetNodeMode(KNodeMode::kRealTime);
    } else if (mode == KImLinRuntimeMode::kAnalysis) {
        SetNodeMode(KNodeMode::kAnalysis);
    } else {
        HOST_REPORT("false");
    }
}

// The base class takes the mode first, because the window title is built from GetNodeMode.
void KImLinConfiguration::SetNodeMode(KNodeMode mode) {
    KConfigurationRoot::SetNodeMode(mode);
    UpdateWindowTitle(false);
    GetData().UpdateView(KImLinViewUpdate::kNodeModeChanged);
}

bool KImLinConfiguration::IsBlockActive() const {
    // Masks the inactive bits out: 0b010 leaves 0 and is inactive, as is a mode of 0, while 0b1010
    // leaves 0b1000 and is active.
    return (static_cast<std::uint32_t>(GetNodeMode()) & ~kInactiveModeBits) != 0;
}

std::string KImLinConfiguration::GetName() const {
    return mName.empty() ? std::string(LoadResourceText(NMasterText::kBlockName)) : mName;
}

// An empty name is allowed and brings back the default text through GetName.
void KImLinConfiguration::SetName(const std::string& name) {
    mName = name;
    mBox.SetTitle(GetWindowTitle());
}

bool KImLinConfiguration::GetInsertable(const ISSBus& bus) const {
    return KLinBlockItem::GetInsertable(bus) && bus.GetBusType() == KBusType::kLin &&
           EnableSSConfigurationInsertLinIM(bus);
}

HRESULT KImLinConfiguration::SetActive(ISSBus& bus, bool isActive) {
    SetNodeMode(isActive ? KNodeMode::kRealTime : KNodeMode::kInactive);
    return KLinBlockItem::SetActive(bus, isActive);
}

HRESULT KImLinConfiguration::Attach(ISSBus& bus) {
    const HRESULT result = KLinBlockItem::Attach(bus);
    // The exchange sets the flag and returns its old value, so the block below runs on the first
    // attach alone.
    if (!std::exchange(mWasAttached, true)) {
        ListenTo(bus.GetPropertyObject());
        ListenToBus(bus);
        // Covers the items already on the bus; for one that comes later, OnAttachItem decides.
        for (ISSBusItem* pItem : bus.GetItems()) {
            ListenTo(pItem->GetPropertyObject());
        }
        // The tables have to be rebuilt before the view hears of it, or it would be told of tables
        // that aren't there yet.
        GetData().GetSchedtableMgr().RebuildFromDatabase();
        GetData().UpdateView(KImLinViewUpdate::kTablesRebuilt);
    }
    return result;
}

HRESULT KImLinConfiguration::Detach(ISSBus& bus) {
    StopListening();
    return KLinBlockItem::Detach(bus);
}

void KImLinConfiguration::OnAttachItem(ISSBusItem& item) {
    if (dynamic_cast<ISSNode*>(&item) != nullptr) {
        ListenTo(item.GetPropertyObject());
    }
}

void KImLinConfiguration::OnDetachItem(ISSBusItem& item) {
    // Not only nodes: Attach has taken every item that was there, and this one may be destroyed next.
    StopListeningTo(item.GetPropertyObject());
}

void KImLinConfiguration::OnConfigurationOpened() {
    GetData().OnMasterNodeHasChanged();
    UpdateWindowTitle(false);
}

KCMCommandList KImLinConfiguration::GetCommands() {
    return SetUpCommands(
        {.mIsEnabled = EnableSSInteractiveGeneratorConfiguration(), .mIsEmphasized = true, .mIsDefault = true});
}

// Tests the condition that GetCommands enables the command by, so a call that doesn't come through
// the menu is refused too, with a beep and E_FAIL.
HRESULT KImLinConfiguration::CmConfigure() {
    if (!EnableSSInteractiveGeneratorConfiguration()) {
        MessageBeep();
        return E_FAIL;
    }
    UserMsg0();
    return S_OK;
}

HRESULT KImLinConfiguration::CmActivate() {
    // Runs before Activate switches the block, so the title is computed for the state that is
    // about to come.
    UpdateWindowTitle(true);
    return Activate();
}

int KImLinConfiguration::GetGeneralBoxSizeX() const {
    return IsSmall() ? kSmallBoxWidth : kLargeBoxSize;
}

int KImLinConfiguration::GetGeneralBoxSizeY() const {
    return IsSmall() ? kSmallBoxHeight : kLargeBoxSize;
}

std::string KImLinConfiguration::GetGeneralBoxText1() const {
    return std::string(IsSmall() ? "IM" : LoadResourceText(NMasterText::kBlockName));
}

std::string KImLinConfiguration::GetWindowTitle() const {
    const std::string name = GetName();
    return name.empty() ? std::string(LoadResourceText(NMasterText::kWindowTitle)) : name;
}

// Builds the title anew each time, so notes from an earlier state don't pile up. The channel is
// tested first, as the master manager can be asked about an assigned one alone.
void KImLinConfiguration::UpdateWindowTitle(bool isTogglePending) {
    std::string title = GetWindowTitle();
    if (const KChannel channel = GetChannel(); channel == kNoChannel) {
        title += " (" + KResStr(NMasterText::kNoChannelAssigned) + " )";
    } else if (!KLinMasterManager::GetInstance().IsChannelMasterModeEnabled(channel)) {
        title += " (" + KResStr(NMasterText::kMasterModeOff) + " )";
    }
    // True when the block is or is about to be inactive: inactive with no toggle pending, or
    // active with one pending. In the other two cases it is or becomes active and gets no note.
    if (IsBlockActive() == isTogglePending) {
        title += " --- " + KResStr(NBlockText::kInactive);
    }
    mBox.SetTitle(std::move(title));
}

void KImLinConfiguration::ShowHelpForBlock(std::optional<KHelpId> context) const {
    // An absent context doesn't equal kAnyBlockMenu and so falls through to the block's general
    // help.
    GUIShowHelpContext(context == NMasterHelp::kAnyBlockMenu ? NMasterHelp::kBlockMenu
                                                             : context.value_or(NMasterHelp::kBlock));
}

bool KImLinConfiguration::IsWindowEnabled() const {
    return CanCutOrCopy() && EnableSSInteractiveGeneratorConfiguration();
}

bool KImLinConfiguration::IsWindowTypeEnabled(KWindowType type) const {
    return type == KWindowType::kStandard || type == KWindowType::kFloating;
}

// A type that the window doesn't support becomes the standard one, so the result is always
// enabled.
KWindowType KImLinConfiguration::GetLegacyWindowType(KWindowType type) const {
    return IsWindowTypeEnabled(type) ? type : KWindowType::kStandard;
}

std::optional<KWindowPlacement> KImLinConfiguration::GetInitialPlacement() const {
    const KWindowPlacement& placement = GetData().GetConfigDialog().GetDialogData().mPlacement;
    // An empty rectangle stands for a placement that was never stored.
    return placement.mNormalPosition.IsEmpty() ? std::nullopt : std::optional(placement);
}

bool KImLinConfiguration::GetInitialState() const {
    return GetData().GetConfigDialog().GetDialogData().mIsWindowOpen;
}

KWindowType KImLinConfiguration::GetInitialWindowType() const {
    // A stored placement makes the window start as a floating one; without it there is no position
    // to restore.
    return GetInitialPlacement() ? KWindowType::kFloating : KWindowType::kStandard;
}

HRESULT KImLinConfiguration::CreateControl(KWindow& parent) {
    auto pFrame = std::make_unique<KLinIMConfigFrame>();
    // mpFrame takes the frame over after Create has succeeded. On failure the local pointer
    // deletes it and mpFrame stays as it was.
    if (!pFrame->Create(&parent)) {
        return E_FAIL;
    }
    mpFrame = std::move(pFrame);
    mpFrame->GetView().SetConfigDialog(GetData().GetConfigDialog());
    return S_OK;
}

void KImLinConfiguration::DestroyControl() {
    // Does nothing if no frame was created, so it may follow a failed CreateControl.
    mpFrame.reset();
}
