/*
 * Owns the managed component and passes the block's calls on to it. Load or ReadObject supplies
 * the component; Initialize later ties it to the block and its communicator under the component's
 * id, and the same id addresses its runtime node. Operations that go through CheckComponent report
 * a missing component, while CreateRuntimeNode and SetNodeActive pass over it silently.
 */
#include "lin/scheduler/LINInteractiveSchedulerNETComponentWrapper.h"

#include <utility>

#include "host/base/BasedFileManager.h"
#include "host/base/Check.h"

using HalvNet::GetLINInteractiveScheduler;

namespace {

constexpr const char* kAssemblyName = "Korvan.Quillon.LIN.InteractiveScheduler.dll";

}  // namespace

void KLINInteractiveSchedulerNETComponentWrapper::Load() {
    mpManagedComponentWrapper = NETLoadStandaloneComponent(KBasedFileManager::GetInstance().GetApplicationDir() /
                                                           NPathUtils::KPath(kAssemblyName));
}

void KLINInteractiveSchedulerNETComponentWrapper::ReadObject() {
    std::unique_ptr<KPersistentBase> pObject = KPersistency::Read();
    // The type is tested before release() gives up ownership, so an object of another type is
    // still deleted by pObject after the report. A null object leaves the member as it was.
    if (dynamic_cast<KNETStandaloneComponent*>(pObject.get()) != nullptr) {
        mpManagedComponentWrapper.reset(static_cast<KNETStandaloneComponent*>(pObject.release()));
    } else if (pObject != nullptr) {
        PersistencyAssertFail("(genericObject == NULL) || (arg!=NULL)", __FILE__, __LINE__);
    }
}

KBool KLINInteractiveSchedulerNETComponentWrapper::WriteObject() const {
    // Without a component the left side is true and Write is not reached, so saving goes on after
    // the report.
    return !CheckComponent() || mpManagedComponentWrapper->Write();
}

void KLINInteractiveSchedulerNETComponentWrapper::Initialize(
    HalvNet::ILINInteractiveSchedulerNativeConfiguration* pConfiguration, RTCommunicator* pCommandInterface) {
    if (!CheckComponent()) {
        return;
    }
    mpManagedComponentWrapper->Initialize();
    mpManagedComponentWrapper->InitializeComponent();
    const KNETComponentId id = mpManagedComponentWrapper->GetId();
    // Each argument is checked on its own: a null one is reported and skips only its own step.
    if (HOST_CHECK(pConfiguration != nullptr)) {
        GetLINInteractiveScheduler().RegisterNativeConfiguration(id, *pConfiguration);
    }
    if (HOST_CHECK(pCommandInterface != nullptr)) {
        GetLINInteractiveScheduler().SetCommandInterface(id, *pCommandInterface);
    }
}

bool KLINInteractiveSchedulerNETComponentWrapper::UserMsg0() const {
    return CheckComponent() && mpManagedComponentWrapper->UserMsg0();
}

void KLINInteractiveSchedulerNETComponentWrapper::SetWindowTitle(std::string title) {
    if (CheckComponent()) {
        mpManagedComponentWrapper->GetBox().SetTitle(std::move(title));
    }
}

std::shared_ptr<IRTNode> KLINInteractiveSchedulerNETComponentWrapper::CreateRuntimeNode() const {
    return mpManagedComponentWrapper != nullptr
               ? GetLINInteractiveScheduler().CreateRuntimeNode(mpManagedComponentWrapper->GetId())
               : nullptr;
}

void KLINInteractiveSchedulerNETComponentWrapper::SetNodeActive(bool isActive) const {
    if (mpManagedComponentWrapper != nullptr) {
        GetLINInteractiveScheduler().SetNodeActive(mpManagedComponentWrapper->GetId(), isActive);
    }
}

bool KLINInteractiveSchedulerNETComponentWrapper::CheckComponent() const {
    return HOST_CHECK(mpManagedComponentWrapper != nullptr);
}
