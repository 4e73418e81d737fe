/*
 * Resolves the text that names a simulated node to a LIN network, and from there to a channel or a
 * full node name. FindLinNetworkOfNode does the search; the last two functions reach it through a
 * helper that first deals with the empty text, so they agree on the network.
 */
#include "lin/channel/SimulatedNodeName.h"

#include <algorithm>

#include "host/base/GlobalParameters.h"
#include "host/database/DBLibManager.h"
#include "lin/base/Initialization.h"
#include "lin/channel/DatabaseLookup.h"

namespace {

/// In the analysis edition the empty text says that no node is simulated.
const TarnLib::IDBNetwork* FindNetworkOfSimulatedNode(std::string_view nodeText) {
    TQAssertInitializedLinDll();
    return gApplicationIsQuillon && nodeText.empty() ? nullptr : FindLinNetworkOfNode(nodeText);
}

}  // namespace

std::optional<std::string_view> NetworkPartOf(std::string_view nodeText) {
    // For "Body::Door" this is "Body". A text that starts with a colon gives an empty name, which
    // is not the same as none.
    const auto colon = nodeText.find(':');
    return colon != std::string_view::npos ? std::optional(nodeText.substr(0, colon)) : std::nullopt;
}

const TarnLib::IDBNetwork* FindLinNetworkOfNode(std::string_view nodeText) {
    auto candidates = GetLinBuses();
    if (const auto networkName = NetworkPartOf(nodeText)) {
        if (const TarnLib::ILINBus* pNamed = GetLinBusByName(*networkName)) {
            // Put in front, the named network is both searched first and the fallback if no
            // network has the node. That it now occurs twice does no harm.
            candidates.insert(candidates.begin(), pNamed);
        }
    }
    const auto found = std::ranges::find_if(candidates, [node = SymbolPartOf(nodeText)](const TarnLib::ILINBus* pBus) {
        return pBus->GetNodes().Find(node) != nullptr;
    });
    if (found != candidates.end()) {
        return *found;
    }
    return candidates.empty() ? nullptr : candidates.front();
}

KChannel GetChannelFromLinSimulatedNode(std::string_view nodeText) {
    const TarnLib::IDBNetwork* pNetwork = FindNetworkOfSimulatedNode(nodeText);
    return pNetwork != nullptr ? GetChannelOfNetwork(*pNetwork) : kNoChannel;
}

std::string GetLinSimulatedNodeFullName(std::string_view nodeText) {
    const TarnLib::IDBNetwork* pNetwork = FindNetworkOfSimulatedNode(nodeText);
    // A text with a network part is returned as it is, even if the search settled on another
    // network. A plain "Door" found in "Body" becomes "Body::Door".
    if (pNetwork == nullptr || NetworkPartOf(nodeText)) {
        return std::string(nodeText);
    }
    return std::string(pNetwork->GetName()).append(kNodeNameSeparator).append(nodeText);
}
