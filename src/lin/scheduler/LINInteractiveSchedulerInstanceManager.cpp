/*
 * Keeps a list of the existing blocks, as plain pointers that it doesn't own, and answers
 * questions about them for a bus or a channel. Blocks enter it when they are set up or read, and
 * leave it in their destructor. In the analysis edition the list also steers the global name of
 * the simulated node; when a new block claims that name, the blocks are told first and KLinIMMgr
 * after them.
 */
#include "lin/scheduler/LINInteractiveSchedulerInstanceManager.h"

#include <algorithm>

#include "host/base/GlobalParameters.h"
#include "host/setup/ConfigurationEvents.h"
#include "lin/channel/LINConfigDataAccess.h"
#include "lin/master/LinIMMgr.h"
#include "lin/scheduler/LINInteractiveSchedulerConfiguration.h"

KLINInteractiveSchedulerInstanceManager& KLINInteractiveSchedulerInstanceManager::Instance() {
    static KLINInteractiveSchedulerInstanceManager sManager;
    return sManager;
}

bool KLINInteractiveSchedulerInstanceManager::RegisterInstance(KLINInteractiveSchedulerConfiguration* pBlock) {
    if (pBlock == nullptr || std::ranges::find(mBlocks, pBlock) != mBlocks.end()) {
        return false;
    }
    mBlocks.push_back(pBlock);
    // A configuration file names its own simulated node.
    if (gApplicationIsQuillon && !IsOpeningConfiguration()) {
        GetGlobalParametersData().mSimulatedLinNode = kInteractiveSchedulerNodeName;
        NotifySimulatedLINNodeHasChanged();
        KLinIMMgr::Instance().NotifyMasterNodeHasChanged();
    }
    return true;
}

bool KLINInteractiveSchedulerInstanceManager::UnregisterInstance(const KLINInteractiveSchedulerConfiguration* pBlock) {
    if (std::erase(mBlocks, pBlock) == 0) {
        return false;
    }
    std::string& simulatedNode = GetGlobalParametersData().mSimulatedLinNode;
    // A name that has meanwhile been set to another node is left alone, and so is the scheduler's
    // own while a block remains.
    if (gApplicationIsQuillon && mBlocks.empty() && simulatedNode == kInteractiveSchedulerNodeName) {
        simulatedNode.clear();
        KLinIMMgr::Instance().NotifyMasterNodeHasChanged();
    }
    return true;
}

std::size_t KLINInteractiveSchedulerInstanceManager::GetInstanceCount(const ISSBus* pBus) const {
    // The analysis edition ignores the bus: of three blocks with one attached to pBus, it counts
    // 3, the simulation edition 1.
    if (pBus == nullptr || gApplicationIsQuillon) {
        return mBlocks.size();
    }
    return std::ranges::count_if(mBlocks, [pBus](const auto* pBlock) { return pBlock->IsAttachedTo(*pBus); });
}

bool KLINInteractiveSchedulerInstanceManager::IsMasterNodeSimulated(KChannel channel) const {
    return std::ranges::any_of(mBlocks, [channel](const auto* pBlock) {
        return pBlock->IsBlockActive() && pBlock->GetMasterSimulationChannel() == channel;
    });
}

void KLINInteractiveSchedulerInstanceManager::NotifySimulatedLINNodeHasChanged() const {
    for (KLINInteractiveSchedulerConfiguration* pBlock : mBlocks) {
        pBlock->NotifySimulatedLINNodeHasChanged();
    }
}
