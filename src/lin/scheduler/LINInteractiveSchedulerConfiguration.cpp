// The block's life, its box, and its place on a bus.

#include "lin/scheduler/LINInteractiveSchedulerConfiguration.h"

#include <algorithm>
#include <array>

#include "host/setup/block/CommandEnablers.h"
#include "lin/scheduler/LINInteractiveSchedulerInstanceManager.h"

namespace {

struct KBoxForm {
    int mWidth;
    int mHeight;
};

constexpr KBoxForm kSmallBox{30, 13};
constexpr KBoxForm kLargeBox{50, 50};

constexpr std::array kInsertionAreas{2, 4};
constexpr int kRegisterAttribute = 3;

}  // namespace

// The set-up runs in the constructor's body because it uses mComponent and mName, which exist only
// once the bases and members are built.
KLINInteractiveSchedulerConfiguration::KLINInteractiveSchedulerConfiguration()
    : KCollection(this), KLinBlockItem(static_cast<KConfigurationRoot&>(*this)) {
    SetUpAsNewBlock();
}

// The instance manager keeps plain pointers, so the block has to leave its list before it is gone.
KLINInteractiveSchedulerConfiguration::~KLINInteractiveSchedulerConfiguration() {
    StopListening();
    RemoveFromBoxManager();
}

// The component is loaded before the block registers, because registering can already change the
// selection and with it the window title, which goes to the component. While a configuration is
// being opened the manager sends no notice, so the last call does the comparison then; otherwise
// it finds nothing changed and fires nothing.
void KLINInteractiveSchedulerConfiguration::SetUpAsNewBlock() {
    UpdateCollection();
    mComponent.Load();
    AddToBoxManager();
    UpdateWindowTitle();
    NotifySimulatedLINNodeHasChanged();
}

void KLINInteractiveSchedulerConfiguration::SetGrmn(KLINInteractiveSchedulerGrmn grmn) {
    GetData().SetGrmn(grmn);
    UpdateCollection();
}

void KLINInteractiveSchedulerConfiguration::UpdateCollection() {
    if (HasSmallBox()) {
        RemoveFromCollection();
    } else {
        AddToCollection();
    }
}

int KLINInteractiveSchedulerConfiguration::GetGeneralBoxSizeX() const {
    return (HasSmallBox() ? kSmallBox : kLargeBox).mWidth;
}

int KLINInteractiveSchedulerConfiguration::GetGeneralBoxSizeY() const {
    return (HasSmallBox() ? kSmallBox : kLargeBox).mHeight;
}

std::string KLINInteractiveSchedulerConfiguration::GetGeneralBoxText1() const {
    return HasSmallBox() ? kShortName : "LIN Interactive Scheduler";
}

bool KLINInteractiveSchedulerConfiguration::IsAllowedInsertionArea(int area) {
    return std::ranges::find(kInsertionAreas, area) != kInsertionAreas.end();
}

int KLINInteractiveSchedulerConfiguration::GetRegCanalAttribute() {
    return kRegisterAttribute;
}

bool KLINInteractiveSchedulerConfiguration::UserMsg0() {
    mComponent.UserMsg0();
    return true;
}

void KLINInteractiveSchedulerConfiguration::AddToBoxManager() {
    KLINInteractiveSchedulerInstanceManager::Instance().RegisterInstance(this);
}

void KLINInteractiveSchedulerConfiguration::RemoveFromBoxManager() {
    KLINInteractiveSchedulerInstanceManager::Instance().UnregisterInstance(this);
}

void KLINInteractiveSchedulerConfiguration::SetName(const std::string& name) {
    if (!name.empty()) {
        mName = name;
        UpdateWindowTitle();
        // A runtime node that is registered later gets the name from InitializeRuntimeNode.
        mCommunicator.SetRuntimeNodeName(mName);
    }
}

HRESULT KLINInteractiveSchedulerConfiguration::CmConfigure() {
    UserMsg0();
    return S_OK;
}

HRESULT KLINInteractiveSchedulerConfiguration::CmActivate() {
    const HRESULT result = Activate();
    // Sets the mode the block already has, so that the component's active flag and the title are
    // brought in line with it.
    SetNodeMode(GetNodeMode());
    return result;
}

bool KLINInteractiveSchedulerConfiguration::GetInsertable(const ISSBus& bus) const {
    return KLinBlockItem::GetInsertable(bus) && bus.GetBusType() == KBusType::kLin &&
           EnableSSConfigurationInsertLinInteractiveScheduler(bus);
}

HRESULT KLINInteractiveSchedulerConfiguration::Attach(ISSBus& bus) {
    const HRESULT result = KLinBlockItem::Attach(bus);
    // Attaching the same bus again must not listen to its nodes twice or announce a change.
    if (&bus == mpAttachedBus) {
        return result;
    }
    StopListening();
    // Has to be set before SetActive, as IsActivatable accepts only the attached bus.
    mpAttachedBus = &bus;
    ListenToBus(bus);
    // Nodes that were on the bus before the block have to be listened to as well.
    for (ISSBusItem* pItem : bus.GetItems()) {
        OnAttachItem(*pItem);
    }
    // Only a block in real-time mode on a bus that is switched on stays active; one in analysis
    // mode becomes inactive here.
    SetActive(bus, GetNodeMode() == KNodeMode::kRealTime);
    mAssignedNetworkChanged.Fire();
    return result;
}

HRESULT KLINInteractiveSchedulerConfiguration::Detach(ISSBus& bus) {
    const HRESULT result = KLinBlockItem::Detach(bus);
    if (&bus == mpAttachedBus) {
        StopListening();
        // Cleared before the signal fires, so that a handler asking for the network name gets an
        // empty string.
        mpAttachedBus = nullptr;
        mAssignedNetworkChanged.Fire();
    }
    return result;
}

bool KLINInteractiveSchedulerConfiguration::GetActive(const ISSBus& bus) const {
    return GetNodeMode() == KNodeMode::kRealTime && IsActivatable(bus);
}

// A request to activate on a bus that is not attached or is switched off turns into a
// deactivation: isActive drops from true to false, and the node mode becomes kInactive.
HRESULT KLINInteractiveSchedulerConfiguration::SetActive(ISSBus& bus, bool isActive) {
    isActive = isActive && IsActivatable(bus);
    const HRESULT result = KLinBlockItem::SetActive(bus, isActive);
    SetNodeMode(isActive ? KNodeMode::kRealTime : KNodeMode::kInactive);
    return result;
}

void KLINInteractiveSchedulerConfiguration::OnAttachItem(ISSBusItem& item) {
    if (dynamic_cast<ISSNode*>(&item) != nullptr) {
        ListenTo(item.GetPropertyObject());
        OnChange();
    }
}

void KLINInteractiveSchedulerConfiguration::OnDetachItem(ISSBusItem& item) {
    if (dynamic_cast<ISSNode*>(&item) != nullptr) {
        StopListeningTo(item.GetPropertyObject());
        OnChange();
    }
}
