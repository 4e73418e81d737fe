#include "lin/tester/settings/LinConfTesterManager.h"

#include <algorithm>

#include "host/base/Check.h"
#include "host/setup/LinConfTestNode.h"
#include "lin/base/Channel.h"
#include "lin/base/Initialization.h"
#include "lin/tester/settings/ITestSpecification.h"

namespace {

bool IsOnChannel(const KLinConfTestNode& tester, KChannel channel) {
    const std::vector<KAppChannel> channels = tester.GetChannels();
    return IsValidLinChannelNumber(channel) && !channels.empty() && channels.front().mChannel == channel;
}

bool IsEnabled(const KLinConfTestNode& tester) {
    const ISSBus* pNetwork = tester.GetNetwork();
    return pNetwork != nullptr && pNetwork->GetActive() && tester.GetActive(*pNetwork);
}

}  // namespace

KLinConfTesterManager::KLinConfTesterManager() {
    TQAssertInitializedLinDll();
}

KLinConfTesterManager& KLinConfTesterManager::Instance() {
    // Never destroyed: a node that goes at exit still unregisters.
    static auto& sManager = *new KLinConfTesterManager;
    return sManager;
}

void KLinConfTesterManager::Reset() {
    for (auto& [pNode, environment] : mTesters) {
        environment.mIsStarted = false;
    }
}

bool KLinConfTesterManager::RegisterTester(const KLinConfTestNode* pNode) {
    if (pNode != nullptr) {
        mTesters.try_emplace(pNode);
    }
    return pNode != nullptr;
}

bool KLinConfTesterManager::UnregisterTester(const KLinConfTestNode* pNode) {
    mTesters.erase(pNode);
    return pNode != nullptr;
}

void KLinConfTesterManager::ChangeTesterReference(const KLinConfTestNode* pOldNode, const KLinConfTestNode* pNewNode) {
    HOST_CHECK_AS(pOldNode != nullptr && pNewNode != nullptr, "oldNode && newNode");
    HOST_CHECK_AS(GetTesterEnvironment(pOldNode) != nullptr, "oldTesterEnv");
    UnregisterTester(pOldNode);
    RegisterTester(pNewNode);
}

void KLinConfTesterManager::OnTesterStart(const KLinConfTestNode* pNode) {
    if (KTesterEnv* pEnvironment = GetTesterEnvironment(pNode)) {
        pEnvironment->mIsStarted = true;
    }
}

void KLinConfTesterManager::OnTesterStop(const KLinConfTestNode* pNode) {
    if (KTesterEnv* pEnvironment = GetTesterEnvironment(pNode)) {
        pEnvironment->mIsStarted = false;
    }
}

bool KLinConfTesterManager::IsTesterEnabledOnLINChannel(KChannel channel) const {
    return std::ranges::any_of(mTesters, [channel](const auto& tester) {
        return IsEnabled(*tester.first) && IsOnChannel(*tester.first, channel);
    });
}

bool KLinConfTesterManager::IsTesterStartedOnLINChannel(KChannel channel) const {
    return std::ranges::any_of(mTesters, [channel](const auto& tester) {
        return tester.second.mIsStarted && IsOnChannel(*tester.first, channel);
    });
}

bool KLinConfTesterManager::IsXMLSpecNameInUse(const KBasedFileName& fileName) const {
    return std::ranges::any_of(mTesters,
                               [&](const auto& tester) { return tester.first->GetTestModuleFileName() == fileName; });
}

ISSBus* KLinConfTesterManager::GetLINNetworkForNewTester() const {
    const ISSCollection<ISSBus> networks = GetLINNetworksInSimSetup();
    for (ISSBus* pNetwork : networks) {
        if (std::ranges::none_of(mTesters,
                                 [&](const auto& tester) { return tester.first->GetNetwork() == pNetwork; })) {
            return pNetwork;
        }
    }
    return networks.empty() ? nullptr : networks.front();
}

IStorableTestSpecification& KLinConfTesterManager::AsStorable(
    SlaveConformanceTester::ITestSpecification& specification) const {
    return specification;
}

ISSCollection<ISSBus> KLinConfTesterManager::GetLINNetworksInSimSetup() {
    ISSCollection<ISSBus> buses;
    if (const ISSConfiguration* pConfiguration = SSGetConfiguration()) {
        buses = pConfiguration->GetBuses();
    }
    std::erase_if(buses, [](const ISSBus* pBus) { return pBus->GetBusType() != KBusType::kLin; });
    return buses;
}

KLinConfTesterManager::KTesterEnv* KLinConfTesterManager::GetTesterEnvironment(const KLinConfTestNode* pNode) {
    const auto found = mTesters.find(pNode);
    return found != mTesters.end() ? &found->second : nullptr;
}
