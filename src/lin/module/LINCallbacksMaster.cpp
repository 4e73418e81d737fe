#include "host/base/GlobalParameters.h"
#include "lin/channel/SimulatedNodeName.h"
#include "lin/master/ImLinConfiguration.h"
#include "lin/master/LINSleepModeObserver.h"
#include "lin/master/LinIMMgr.h"
#include "lin/module/LINCallbacks.h"

KImLinConfiguration* KLINCallbacks::CreateImLinConfiguration(KConfigurationRoot* pBlock, bool isRealTime,
                                                             bool isLarge) {
    auto* pMaster = pBlock != nullptr ? dynamic_cast<KImLinConfiguration*>(pBlock) : new KImLinConfiguration;
    if (pMaster != nullptr) {
        pMaster->SetGrmn(isLarge ? KImLinGrmn::kLarge : KImLinGrmn::kSmall);
        pMaster->SetRuntimeMode(isRealTime ? KImLinRuntimeMode::kRealTime : KImLinRuntimeMode::kAnalysis);
    }
    return pMaster;
}

std::optional<KAppChannel> KLINCallbacks::GetSimulatedMasterAppChannel(const KConfigurationRoot* pBlock) {
    if (dynamic_cast<const KImLinConfiguration*>(pBlock) == nullptr) {
        return std::nullopt;
    }
    const KChannel channel = GetChannelFromLinSimulatedNode(GetGlobalParametersData().mSimulatedLinNode);
    return channel != kNoChannel ? std::optional(LinAppChannel(channel)) : std::nullopt;
}

ILINSleepModeObserver& KLINCallbacks::GetSleepModeObserver() {
    return KLINSleepModeObserver::Instance();
}

ILinIMManager& KLINCallbacks::GetIMMgr() {
    return KLinIMMgr::Instance();
}
