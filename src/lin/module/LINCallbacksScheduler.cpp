#include "lin/module/LINCallbacks.h"
#include "lin/scheduler/LINInteractiveSchedulerConfiguration.h"
#include "lin/scheduler/LINInteractiveSchedulerInstanceManager.h"

KLINInteractiveSchedulerConfiguration* KLINCallbacks::CreateInteractiveSchedulerConfiguration(
    KConfigurationRoot* pBlock, bool isRealTime, bool isLarge) {
    using KGrmn = KLINInteractiveSchedulerGrmn;
    using KMode = KLINInteractiveSchedulerRuntimeMode;
    auto* pScheduler = pBlock != nullptr ? dynamic_cast<KLINInteractiveSchedulerConfiguration*>(pBlock)
                                         : new KLINInteractiveSchedulerConfiguration;
    if (pScheduler != nullptr) {
        pScheduler->SetGrmn(isLarge ? KGrmn::kLargeBox : KGrmn::kSmallBox);
        pScheduler->SetRuntimeMode(isRealTime ? KMode::kRealTime : KMode::kAnalysis);
    }
    return pScheduler;
}

ILINInteractiveSchedulerInstanceManager& KLINCallbacks::GetInteractiveSchedulerInstanceManager() {
    return KLINInteractiveSchedulerInstanceManager::Instance();
}
