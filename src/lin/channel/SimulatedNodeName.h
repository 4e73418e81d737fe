#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/base/Types.h"

namespace TarnLib {
class IDBNetwork;
}

// The host names a simulated node "Node" or "Network::Node".

inline constexpr std::string_view kNodeNameSeparator = "::";

/// What stands before the first colon; nothing for a plain name.
std::optional<std::string_view> NetworkPartOf(std::string_view nodeText);

/// The best there is: the named network if it has the node, any network that has it, the named network, the first
/// one. Null only while no LIN network is loaded.
const TarnLib::IDBNetwork* FindLinNetworkOfNode(std::string_view nodeText);

/// The channel of that network; kNoChannel without one, and for the empty text in the analysis edition.
KChannel GetChannelFromLinSimulatedNode(std::string_view nodeText);

/// Puts that network's name before a plain name.
std::string GetLinSimulatedNodeFullName(std::string_view nodeText);
