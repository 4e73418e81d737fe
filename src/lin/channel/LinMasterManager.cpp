/*
 * Tracks the master node of each LIN channel and keeps the nodes' own master flags in step.
 * Initialisation fills the table from the database and the start gives those nodes the master
 * role. In between and afterwards, reports arrive through Execute(), which updates the node before
 * it tells the adapter and then the registered handlers. The stop hands the role back to the
 * configured nodes and empties the table.
 */
#include "lin/channel/LinMasterManager.h"

#include <array>

#include "host/base/GlobalParameters.h"
#include "host/measurement/LINAdapter.h"
#include "host/measurement/RTStub.h"
#include "host/setup/SimulationSetup.h"
#include "lin/channel/ChannelSetup.h"
#include "lin/channel/LINConfigDataAccess.h"

namespace {

constexpr std::array kDeferredCalls{KDeferredCallId::kLinMasterMode, KDeferredCallId::kLinMasterNode};

void SetLinMaster(ILINMasterNode* pNode, bool isMaster) {
    // Channels without a master node hold null, so callers pass it on unchecked.
    if (pNode != nullptr) {
        pNode->SetLinMaster(isMaster);
    }
}

template <typename Item>
ILINMasterNode* FindByClientIndex(const ISSCollection<Item>& items, std::uint32_t clientIndex) {
    for (Item* pItem : items) {
        // Items that can't act as a master fail the cast and are skipped.
        auto* pNode = dynamic_cast<ILINMasterNode*>(pItem);
        if (pNode != nullptr && pNode->GetClientIndex() == clientIndex) {
            return pNode;
        }
    }
    return nullptr;
}

}  // namespace

ILINMasterNode* KLinMasterManager::GetCurrentMasterNode(KChannel channel) const {
    return channel <= GetHandledLinChannelCount() ? mMasterNodes.ValueOr(channel, nullptr) : nullptr;
}

bool KLinMasterManager::IsChannelMasterModeEnabled(KChannel channel) const {
    // The mode can change during a measurement, so the configuration answers only outside one.
    return mIsMeasurementRunning ? RTLinIsMasterMode(channel) : KLINConfigDataAccess::IsMasterModeActivated(channel);
}

bool KLinMasterManager::IsMasterNodeSimulated(KChannel channel) const {
    if (gApplicationIsQuillon || !mIsMeasurementRunning) {
        return KLINConfigDataAccess::IsMasterNodeSimulated(channel);
    }
    return mMasterNodes.ValueOr(channel, nullptr) != nullptr;
}

void KLinMasterManager::OnMeasurementInit() {
    RegisterDeferredCalls(kDeferredCalls, *this);
    // The loop below covers only the handled channels; this clears the rest.
    mMasterNodes.Fill(nullptr);
    for (KChannel channel = 1; channel <= GetHandledLinChannelCount(); ++channel) {
        mMasterNodes.Set(channel, KLINConfigDataAccess::GetLDFMasterNode(channel));
    }
    // From here on, IsChannelMasterModeEnabled() asks the real-time layer.
    mIsMeasurementRunning = true;
}

void KLinMasterManager::OnMeasurementStart() {
    for (KChannel channel = 1; channel <= GetHandledLinChannelCount(); ++channel) {
        SetLinMaster(GetCurrentMasterNode(channel), true);
    }
    mIsMeasurementRunning = true;
}

void KLinMasterManager::OnMeasurementStop() {
    UnregisterDeferredCalls(kDeferredCalls, *this);
    mIsMeasurementRunning = false;
    for (KChannel channel = 1; channel <= GetHandledLinChannelCount(); ++channel) {
        // The current node gives up the role before the configured one gets it. If both are the
        // same node, the later call wins and it remains master.
        SetLinMaster(GetCurrentMasterNode(channel), false);
        ILINMasterNode* pConfigured = KLINConfigDataAccess::GetConfiguredMasterNode(channel, {});
        SetLinMaster(pConfigured, true);
        // Without the comparison, a database node that is also the configured one would lose the
        // role it has just been given.
        if (ILINMasterNode* pOfDatabase = KLINConfigDataAccess::GetLDFMasterNode(channel); pOfDatabase != pConfigured) {
            SetLinMaster(pOfDatabase, false);
        }
    }
    // Has to wait until the loop is done, since GetCurrentMasterNode() reads this table.
    mMasterNodes.Fill(nullptr);
}

void KLinMasterManager::Execute(const KDeferredCall& call) {
    // Checked before the cast, so that a channel without a table entry goes no further.
    if (mMasterNodes.Find(call.mChannel) == nullptr) {
        return;
    }
    const auto channel = static_cast<KChannel>(call.mChannel);
    if (call.mId == KDeferredCallId::kLinMasterMode) {
        if (const auto mode = call.PayloadAs<std::uint8_t>()) {
            ChangeMasterMode(channel, *mode != 0);
        }
    } else if (call.mId == KDeferredCallId::kLinMasterNode) {
        if (const auto clientIndex = call.PayloadAs<std::uint32_t>()) {
            ChangeMasterNode(channel, *clientIndex);
        }
    }
}

void KLinMasterManager::ChangeMasterMode(KChannel channel, bool isMasterMode) {
    SetLinMaster(mMasterNodes.ValueOr(channel, nullptr), isMasterMode);
    HalvNet::GetLINAdapter().OnMasterModeChanged(channel, isMasterMode);
    mHandlers.Notify(&ILinMasterChangedHandler::OnChannelMasterModeChanged, channel, isMasterMode);
}

void KLinMasterManager::ChangeMasterNode(KChannel channel, std::uint32_t clientIndex) {
    // The old node must give up the role before the table forgets it.
    SetLinMaster(mMasterNodes.ValueOr(channel, nullptr), false);
    ILINMasterNode* pNode = GetSimNodeFromClientIndex(channel, clientIndex);
    // Null if the index belongs to no simulated item. The channel then counts as having no
    // simulated master, and the adapter and handlers are told all the same.
    mMasterNodes.Set(channel, pNode);
    // The new node becomes master only if the channel is in master mode at this moment.
    SetLinMaster(pNode, IsChannelMasterModeEnabled(channel));
    HalvNet::GetLINAdapter().OnMasterNodeChanged(channel, clientIndex);
    mHandlers.Notify(&ILinMasterChangedHandler::OnMasterNodeChanged, channel, clientIndex);
}

ILINMasterNode* KLinMasterManager::GetSimNodeFromClientIndex(KChannel channel, std::uint32_t clientIndex) {
    const ISSBus* pBus = KLINConfigDataAccess::GetAttachedBus(channel);
    if (pBus == nullptr) {
        return nullptr;
    }
    // Nodes take precedence over interactive generators, and those over replay blocks, should an
    // index occur more than once.
    if (ILINMasterNode* pNode = FindByClientIndex(pBus->GetNodes(), clientIndex)) {
        return pNode;
    }
    if (ILINMasterNode* pGenerator = FindByClientIndex(pBus->GetInteractiveGenerators(), clientIndex)) {
        return pGenerator;
    }
    return FindByClientIndex(pBus->GetReplayBlocks(), clientIndex);
}
