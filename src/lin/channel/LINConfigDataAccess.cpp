/*
 * Brings together what the simulation setup, the databases, the chip's settings and the global
 * parameters say about a LIN channel. Names and rates come from whichever of these counts in the
 * running edition. The question of the master builds on them: IsMasterModeActivated asks the chip
 * first and then IsMasterNodeSimulated, which takes the master's name from the database and looks
 * for it in the one simulated node of the analysis edition, or among the generators and nodes of
 * the channel's bus in the other. No state is kept here.
 */
#include "lin/channel/LINConfigDataAccess.h"

#include <fmt/printf.h>

#include "host/base/GlobalParameters.h"
#include "host/base/LINCallbacks.h"
#include "host/base/Saturate.h"
#include "host/database/DBLibManager.h"
#include "host/setup/LINMasterNode.h"
#include "host/setup/LinChannelInterfaces.h"
#include "host/setup/MBBusSystemMgr.h"
#include "host/setup/SimulationSetup.h"
#include "lin/base/Channel.h"
#include "lin/base/Initialization.h"
#include "lin/channel/ChannelSetup.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/channel/SimulatedNodeName.h"

namespace {

// Both special values have to be kept out before a lookup, as kAnyChannel would otherwise match
// the first network of any channel.
constexpr bool IsUnique(KChannel channel) {
    return channel != kNoChannel && channel != kAnyChannel;
}

const TarnLib::ILINBus* GetBusOfUniqueChannel(KChannel channel) {
    TQAssertInitializedLinDll();
    return IsUnique(channel) ? GetLinBusForChannel(channel) : nullptr;
}

ILINMasterNode* FindMasterNode(const ISSBus& bus, const std::string& name) {
    for (ISSNode* pNode : bus.GetNodes()) {
        auto* pMaster = dynamic_cast<ILINMasterNode*>(pNode);
        // A node counts only if it can act as a master, is attached to this very bus and bears
        // exactly this name.
        if (pMaster != nullptr && pNode->IsAttachedTo(bus) && pNode->GetName() == name) {
            return pMaster;
        }
    }
    return nullptr;
}

/// kNoChannel if no interactive scheduler plays a master.
KChannel FindChannelOfInteractiveScheduler() {
    auto* pCallbacks = TQModules::GetLINCallbacks();
    // Without callbacks the loop is not entered. If several channels have a simulated master, the
    // lowest number wins.
    for (KChannel channel = 1; pCallbacks != nullptr && channel <= kMaxLinChannels; ++channel) {
        if (pCallbacks->GetInteractiveSchedulerInstanceManager().IsMasterNodeSimulated(channel)) {
            return channel;
        }
    }
    return kNoChannel;
}

/// Goes by the network's name alone, where FindLinNetworkOfNode also looks for the node.
const TarnLib::IDBNetwork* FindNetworkNamedIn(std::string_view nodeText) {
    if (const auto networkName = NetworkPartOf(nodeText)) {
        return gDBLibManager->GetDBNetwork(*networkName);
    }
    // A text without a network part doesn't tell the network, so the LIN network of the lowest
    // channel that has one is taken.
    for (KChannel channel = 1; channel <= kMaxLinChannels; ++channel) {
        if (const auto* pBus = GetLinBusForChannel(channel)) {
            return pBus;
        }
    }
    return nullptr;
}

}  // namespace

bool KLINConfigDataAccess::IsUniqueAndValidChannel(KChannel channel) {
    TQAssertInitializedLinDll();
    // The upper limit is the host's configured count, not the cap of 64 that
    // GetHandledLinChannelCount applies.
    return IsUnique(channel) && channel <= KMBBusSystemMgr::Instance().GetConfiguredChannels(KBusType::kLin);
}

ISSBus* KLINConfigDataAccess::GetAttachedBus(KChannel channel) {
    TQAssertInitializedLinDll();
    return IsUnique(channel) ? GetSimulationSetupBusForLinChannelNumber(channel) : nullptr;
}

const ISSChannel* KLINConfigDataAccess::GetBusChannel(const ISSBus* pBus) {
    TQAssertInitializedLinDll();
    if (pBus == nullptr) {
        return nullptr;
    }
    const auto channels = pBus->GetChannels();
    return channels.empty() ? nullptr : channels.front();
}

bool KLINConfigDataAccess::GetAppChannelFromBus(const ISSBus* pBus, KAppChannel& appChannel) {
    const ISSChannel* pChannel = GetBusChannel(pBus);
    // The output is written in both cases, so that no value from an earlier call survives a
    // failure.
    appChannel = pChannel != nullptr ? KAppChannel{pChannel->GetNumber(), pChannel->GetBusType()} : KAppChannel{};
    return pChannel != nullptr;
}

bool KLINConfigDataAccess::GetChannelNameFromBus(const ISSBus* pBus, std::string& name) {
    const ISSChannel* pChannel = GetBusChannel(pBus);
    name = pChannel != nullptr ? pChannel->GetName() : std::string();
    return pChannel != nullptr;
}

std::string KLINConfigDataAccess::GetBusDbName(const ISSBus* pBus) {
    TQAssertInitializedLinDll();
    if (pBus != nullptr) {
        for (const std::string& name : pBus->GetDatabaseNames()) {
            // The bus may also list databases that are not loaded or not LIN; these are skipped.
            if (GetLinBusByName(name) != nullptr) {
                return name;
            }
        }
    }
    return {};
}

std::string KLINConfigDataAccess::GetChannelName(KChannel channel) {
    TQAssertInitializedLinDll();
    if (!gApplicationIsQuillon) {
        std::string name;
        // The result can be ignored: without a bus or a channel the name comes back empty, which
        // is the answer wanted here.
        GetChannelNameFromBus(GetAttachedBus(channel), name);
        return name;
    }
    if (channel == kNoChannel) {
        return "Invalid";
    }
    // Channel 3 gives "LIN 3".
    return channel == kAnyChannel ? "LIN All" : fmt::sprintf("LIN %i", channel);
}

std::string KLINConfigDataAccess::GetNetworkName(KChannel channel, std::string_view defaultText) {
    TQAssertInitializedLinDll();
    if (gApplicationIsQuillon) {
        return std::string(defaultText);
    }
    const ISSBus* pBus = GetAttachedBus(channel);
    return pBus != nullptr ? pBus->GetName() : std::string();
}

std::string KLINConfigDataAccess::GetChannelDbName(KChannel channel) {
    return KDBLibManagerBase::GetDBNetworkName(GetBusOfUniqueChannel(channel));
}

std::uint32_t KLINConfigDataAccess::GetChannelBaudrate(KChannel channel) {
    TQAssertInitializedLinDll();
    if (const auto chip = GetRulingChipSettings(channel)) {
        // The chip's settings also rule where no database matches, which can include kNoChannel,
        // so that value needs its own test to give 0.
        return channel != kNoChannel ? SaturatingCast<std::uint32_t>(chip->mBaudrate) : 0;
    }
    // The channel is not tested with IsUnique here, so kAnyChannel gives the rate of the first LIN
    // network found.
    const TarnLib::ILINBus* pBus = GetLinBusForChannel(channel);
    return pBus != nullptr ? GetBusBaudrate(*pBus) : 0;
}

bool KLINConfigDataAccess::GetMasterNodeName(KChannel channel, std::string& name) {
    const TarnLib::ILINBus* pBus = GetBusOfUniqueChannel(channel);
    if (pBus == nullptr || pBus->GetMasterNode() == nullptr) {
        return false;
    }
    name = pBus->GetMasterNode()->GetName();
    return true;
}

ILINMasterNode* KLINConfigDataAccess::GetConfiguredMasterNode(KChannel channel, std::string masterNodeName) {
    const ISSBus* pBus = GetAttachedBus(channel);
    if (pBus == nullptr) {
        return nullptr;
    }
    // Generators come before nodes, and their names are not compared: the first attached one that
    // can be a master wins, even if the caller has asked for a node by name.
    for (ISSInteractiveGenerator* pGenerator : pBus->GetInteractiveGenerators()) {
        auto* pMaster = dynamic_cast<ILINMasterNode*>(pGenerator);
        if (pMaster != nullptr && pGenerator->IsAttachedTo(*pBus)) {
            return pMaster;
        }
    }
    // The parameter is a copy, so it can take the database's name without touching the caller's
    // text. If the database has no master, it stays empty and the next step gives null instead of
    // searching for a nameless node.
    if (masterNodeName.empty()) {
        GetMasterNodeName(channel, masterNodeName);
    }
    return masterNodeName.empty() ? nullptr : FindMasterNode(*pBus, masterNodeName);
}

ILINMasterNode* KLINConfigDataAccess::GetLDFMasterNode(KChannel channel) {
    const ISSBus* pBus = GetAttachedBus(channel);
    std::string name;
    // The name is fetched before the search and only if there is a bus, since FindMasterNode needs
    // both.
    return pBus != nullptr && GetMasterNodeName(channel, name) ? FindMasterNode(*pBus, name) : nullptr;
}

bool KLINConfigDataAccess::IsMasterModeActivated(KChannel channel) {
    if (!IsUniqueAndValidChannel(channel)) {
        return false;
    }
    // In simulated mode each valid channel of this edition counts as master, whatever the chip or
    // the database says.
    if (!gApplicationIsQuillon && gIsSimulatedMode) {
        return true;
    }
    const auto chip = GetRulingChipSettings(channel);
    // Ruling chip settings decide alone, even when they say slave; the simulated nodes are asked
    // only where the database describes the channel.
    return chip ? chip->mIsMasterMode : IsMasterNodeSimulated(channel);
}

bool KLINConfigDataAccess::IsMasterNodeSimulated(KChannel channel) {
    std::string name;
    // A master with an empty name counts as none. Passed on, the empty name would make
    // GetConfiguredMasterNode look up a default.
    if (!GetMasterNodeName(channel, name) || name.empty()) {
        return false;
    }
    return gApplicationIsQuillon ? IsMasterNodeSimulatedInQuillon(channel, name)
                                 : IsMasterNodeSimulatedInTessaro(channel, name);
}

bool KLINConfigDataAccess::IsMasterNodeSimulatedInQuillon(KChannel channel, const std::string& masterNodeName) {
    KChannel nodeChannel = kNoChannel;
    std::string dbName;
    // There is only one simulated node, so at most one channel can get true. For a network shared
    // by channels that is channel 1, as GetChannelOfNetwork reports it.
    if (!GetChannelAndDbNameFromLinSimulatedNode(nodeChannel, dbName) || nodeChannel != channel ||
        masterNodeName.empty()) {
        return false;
    }
    std::string_view node = GetGlobalParametersData().mSimulatedLinNode;
    // The scheduler's entry is no node name and can't equal the master's. Its channel has already
    // been matched above, which is enough.
    if (node == kInteractiveSchedulerNodeName) {
        return true;
    }
    if (const auto separator = node.find(kNodeNameSeparator); separator != std::string_view::npos) {
        // Drops the network part, so that only the node's own name is compared. Only the view is
        // shortened; the global parameter stays as it is.
        node.remove_prefix(separator + kNodeNameSeparator.size());
    }
    return node == masterNodeName;
}

bool KLINConfigDataAccess::IsMasterNodeSimulatedInTessaro(KChannel channel, const std::string& masterNodeName) {
    return GetConfiguredMasterNode(channel, masterNodeName) != nullptr;
}

bool KLINConfigDataAccess::GetChannelAndDbNameFromLinSimulatedNode(KChannel& channel, std::string& dbName) {
    TQAssertInitializedLinDll();
    const std::string& node = GetGlobalParametersData().mSimulatedLinNode;
    if (node == kInteractiveSchedulerNodeName) {
        // This branch overwrites both outputs even when it gives false: the channel is kNoChannel
        // if no scheduler plays a master. The failure further down leaves both as they were.
        channel = FindChannelOfInteractiveScheduler();
        dbName = GetChannelDbName(channel);
        return !dbName.empty();
    }
    // An empty text means that no node is simulated. It must not reach FindNetworkNamedIn, which
    // could settle on the first LIN network for it.
    const TarnLib::IDBNetwork* pNetwork = node.empty() ? nullptr : FindNetworkNamedIn(node);
    if (pNetwork == nullptr) {
        return false;
    }
    channel = GetChannelOfNetwork(*pNetwork);
    dbName = pNetwork->GetName();
    return true;
}
