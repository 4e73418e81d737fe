#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/base/Types.h"

class ILINMasterNode;
class ISSBus;
class ISSChannel;

/// In place of the analysis edition's simulated node: the interactive scheduler plays the master.
inline constexpr std::string_view kInteractiveSchedulerNodeName = "<< LIN ISC >>";

/// What the host's simulation setup and databases say about a channel. Whatever is missing, a null bus included,
/// gives null, false, 0 or the empty text.
class KLINConfigDataAccess {
public:
    KLINConfigDataAccess() = delete;

    /// Whether it is one of the configured channels.
    static bool IsUniqueAndValidChannel(KChannel channel);

    // The simulation setup's buses. The analysis edition has none.

    static ISSBus* GetAttachedBus(KChannel channel);

    /// The bus's first channel.
    static const ISSChannel* GetBusChannel(const ISSBus* pBus);

    /// These two clear their second argument when they give false.
    static bool GetAppChannelFromBus(const ISSBus* pBus, KAppChannel& appChannel);
    static bool GetChannelNameFromBus(const ISSBus* pBus, std::string& name);

    /// The first of the bus's databases that is a loaded LIN network.
    static std::string GetBusDbName(const ISSBus* pBus);

    // Names and rates

    static std::string GetChannelName(KChannel channel);

    /// The name of the channel's bus; `defaultText` in the analysis edition.
    static std::string GetNetworkName(KChannel channel, std::string_view defaultText);

    static std::string GetChannelDbName(KChannel channel);

    /// The configured rate in bit/s, from the chip's settings or from the database.
    static std::uint32_t GetChannelBaudrate(KChannel channel);

    // The master

    /// The name that the database gives the master. Leaves `name` alone when it gives false.
    static bool GetMasterNodeName(KChannel channel, std::string& name);

    /// An interactive generator that can be the master, or else the node of this name. An empty name stands for the
    /// database's master.
    static ILINMasterNode* GetConfiguredMasterNode(KChannel channel, std::string masterNodeName);

    /// The node that plays the database's master, whatever generators there are.
    static ILINMasterNode* GetLDFMasterNode(KChannel channel);

    static bool IsMasterModeActivated(KChannel channel);
    static bool IsMasterNodeSimulated(KChannel channel);
    static bool IsMasterNodeSimulatedInQuillon(KChannel channel, const std::string& masterNodeName);
    static bool IsMasterNodeSimulatedInTessaro(KChannel channel, const std::string& masterNodeName);

    /// Where the analysis edition's simulated node belongs.
    static bool GetChannelAndDbNameFromLinSimulatedNode(KChannel& channel, std::string& dbName);
};
