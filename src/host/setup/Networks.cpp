#include "host/setup/Networks.h"

#include <algorithm>

#include "host/base/GlobalParameters.h"
#include "host/database/DBLibManager.h"
#include "host/database/DatabaseReader.h"
#include "host/database/VellumEventMgr.h"
#include "host/setup/ConfigurationEvents.h"
#include "host/setup/MBBusSystemMgr.h"
#include "host/setup/Setup.h"
#include "host/setup/SimulatedNode.h"

using NPathUtils::KPath;

namespace {

/// The networks that are assigned to exactly one LIN channel.
std::map<KChannel, const TarnLib::IDBNetwork*> GetNetworksByChannel() {
    std::map<KChannel, const TarnLib::IDBNetwork*> networks;
    for (const auto& [pNetwork, filter] : gDBLibManager->GetDatabases()) {
        const auto [channel, busType] = gDBLibManager->GetAppChannelMapping(pNetwork.get());
        if (busType == KBusType::kLin && channel != kAnyChannel) {
            networks.emplace(channel, pNetwork.get());
        }
    }
    return networks;
}

const TarnLib::ILINBus& LoadDescription(KChannel channel, const KPath& file, const TarnLib::IDBNetwork* pOutgoing) {
    try {
        const TarnLib::ILINBus& network = gDBLibManager->Load(file, KChannelFilter::ForLinChannel(channel), pOutgoing);
        if (network.GetMasterNode() == nullptr) {
            gDBLibManager->Unload(network);
            throw KFileError(file.ToStdString() + ":1: a node capability file describes no network; an LDF is needed");
        }
        return network;
    } catch (const TarnLib::KDatabaseError& error) {
        throw KFileError(error.what());
    }
}

void PopulateBus(KSSBus& bus, const TarnLib::ILINBus& network) {
    KSetup& setup = KSetup::Instance();
    for (KSimulatedNode* pNode : setup.GetItems<KSimulatedNode>()) {
        if (pNode->IsAttachedTo(bus)) {
            setup.Remove(*pNode);
        }
    }
    bus.SetDatabase(KSSLinLDF(network.GetName(), network.GetFile().GetAbsolute()));
    bus.SetName(network.GetName());
    for (const TarnLib::ILINNode* pNode : network.GetNodes()) {
        const bool isMaster = pNode == network.GetMasterNode();
        // Attached by hand, since this is not the user's doing and must not change the current bus.
        setup.Insert(std::make_unique<KSimulatedNode>(pNode->GetName(), isMaster), nullptr).Attach(bus);
    }
}

void UseChannel(KChannel channel) {
    KMBBusSystemMgr& manager = KMBBusSystemMgr::Instance();
    manager.SetConfiguredChannels(KBusType::kLin, std::max(channel, manager.GetConfiguredChannels(KBusType::kLin)));
}

}  // namespace

KSSBus* ProvideLinBus(KChannel channel) {
    if (gApplicationIsQuillon) {
        return nullptr;
    }
    KSSBus* pBus = KSetup::Instance().FindBus({channel, KBusType::kLin});
    if (pBus == nullptr) {
        pBus = &KSetup::Instance().AddBus("LIN " + std::to_string(channel));
        pBus->AttachChannel(channel);
        UseChannel(channel);
    }
    return pBus;
}

void AttachNetwork(KChannel channel, const KPath& ldfFile) {
    if (channel == kNoChannel || channel > kMaxNetworkChannel) {
        throw std::out_of_range("There is no LIN channel " + std::to_string(channel) + '.');
    }
    const TarnLib::IDBNetwork* pOutgoing = GetNetworksByChannel()[channel];
    const TarnLib::ILINBus& network = LoadDescription(channel, ldfFile, pOutgoing);
    if (KSSBus* pBus = ProvideLinBus(channel)) {
        PopulateBus(*pBus, network);
    }
    // Either way the database's listeners hear once more, now that the bus names the new network.
    if (pOutgoing != nullptr) {
        gDBLibManager->Unload(*pOutgoing);
    } else {
        KVellumEventMgr::GetInstance().NotifyChanged();
    }
    UseChannel(channel);
}

KNetworkFiles GetAttachedNetworks() {
    KNetworkFiles files;
    for (const auto& [channel, pNetwork] : GetNetworksByChannel()) {
        files.emplace(channel, pNetwork->GetFile().GetAbsolute());
    }
    return files;
}

void CloseConfiguration() {
    KSetup::Instance().Clear();
    GetGlobalParametersData().mSimulatedLinNode.clear();
    gDBLibManager->UnloadAll();
    KMBBusSystemMgr::Instance().SetConfiguredChannels(KBusType::kLin, 0);
    KConfigurationEvents::NotifyAll(&IConfigurationEvents::OnConfigurationChanged);
}
