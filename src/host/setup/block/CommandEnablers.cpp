#include "host/setup/block/CommandEnablers.h"

#include "host/base/LINCallbacks.h"
#include "host/measurement/MeasurementEvents.h"
#include "host/setup/InteractiveMasterInterfaces.h"
#include "host/setup/LinChannelInterfaces.h"

namespace {

bool CanSetupChange() {
    return gIsRTRunning == KRTState::kStopped;
}

}  // namespace

bool EnableSSItemActivate() {
    return CanSetupChange();
}

bool EnableSSItemCut() {
    return CanSetupChange();
}

bool EnableSSGeneratorRemove() {
    return CanSetupChange();
}

bool EnableSSInteractiveGeneratorConfiguration() {
    return CanSetupChange() || gIsOnlineModeImplementationFlag;
}

bool EnableSSConfigurationInsertLinIM(const ISSBus& bus) {
    TQModules::ILINCallbacks* pLin = TQModules::GetLINCallbacks();
    return CanSetupChange() && pLin != nullptr && !pLin->GetIMMgr().IsRegistered(&bus);
}

bool EnableSSConfigurationInsertLinInteractiveScheduler(const ISSBus& bus) {
    TQModules::ILINCallbacks* pLin = TQModules::GetLINCallbacks();
    return CanSetupChange() && pLin != nullptr &&
           pLin->GetInteractiveSchedulerInstanceManager().GetInstanceCount(&bus) == 0;
}
