#include "host/managed/NETStandaloneComponent.h"

#include "host/base/WriteWindow.h"
#include "host/managed/LINInteractiveScheduler.h"

namespace {

KNETComponentLoader gLoader;

const KPersistency::KRegisterPersistentClass kRegistration(
    get_type_info_name(typeid(KNETStandaloneComponent)),
    [](int version) -> std::unique_ptr<KPersistentBase> {
        return std::make_unique<KNETStandaloneComponent>(KPersistency::KPersistentConstructor{}, version);
    },
    KPersistency::kModulePhase);

}  // namespace

KNETStandaloneComponent::KNETStandaloneComponent(KPersistentConstructor /*tag*/, int /*version*/) {
    ReadEntry(mAssemblyName);
}

KNETStandaloneComponent::~KNETStandaloneComponent() {
    HalvNet::KLINInteractiveScheduler::Instance().OnComponentDestroyed(mId);
}

void KNETStandaloneComponent::InitializeComponent() const {
    HalvNet::KLINInteractiveScheduler::Instance().OnComponentInitialized(mId);
}

bool KNETStandaloneComponent::UserMsg0() const {
    WriteOutput(KOutputPage::kSystem, KSeverity::kWarning,
                mBox.GetTitle() + ": this host can't show the window of " + mAssemblyName + '.');
    return false;
}

KNETComponentId KNETStandaloneComponent::AllocateId() {
    static std::uint32_t sLastId = 0;
    return KNETComponentId{++sLastId};
}

std::unique_ptr<KNETStandaloneComponent> NETLoadStandaloneComponent(const NPathUtils::KPath& assembly) {
    return gLoader ? gLoader(assembly) : std::make_unique<KNETStandaloneComponent>(assembly.GetFileName());
}

void SetNETComponentLoader(KNETComponentLoader loader) {
    gLoader = std::move(loader);
}
