/*
 * Turns the numbers carried by LIN diagnostic frames into names from the bus database. Node texts
 * come from a lookup by current or initial NAD, while message ids and positions share one search
 * over configurable frames and differ only in the predicate they pass. A node that isn't found
 * reads "Unknown node"; a frame that isn't found gives an empty string.
 */
#include "host/base/DiagnosticIds.h"
#include "host/database/Bus.h"
#include "lin/event/LinFrameEvent.h"

namespace {

constexpr char kUnknownNode[] = "Unknown node";

std::string NameOrUnknown(const TarnLib::ILINSlaveNode* pNode) {
    return pNode != nullptr ? pNode->GetName() : kUnknownNode;
}

/// The name of the first configurable frame of a node with that NAD that `matches`.
template <typename Matches>
std::string FindConfigurableFrame(const TarnLib::ILINBus* pBus, std::uint8_t nad, Matches matches) {
    if (pBus == nullptr) {
        return {};
    }
    for (const TarnLib::ILINSlaveNode* pSlave : pBus->GetSlaveNodes()) {
        // Several nodes may carry the same NAD: if the first has no matching frame, the search
        // goes on to the next one.
        if (pSlave->GetNAD() != nad) {
            continue;
        }
        for (const TarnLib::ILINConfigurableFrame* pFrame : pSlave->GetConfigurableFrames()) {
            if (matches(*pFrame)) {
                return pFrame->GetName();
            }
        }
    }
    return {};
}

}  // namespace

std::string KLinDatabyteTimestampEvent::NADToString(const TarnLib::ILINBus* pBus, std::uint8_t nad, bool isBroadcast) {
    // Tested before the bus, so this NAD gets its text even without a database.
    if (nad == NDiagnosticServices::kBroadcastNAD) {
        return isBroadcast ? "Broadcast" : "Wildcard";
    }
    return pBus != nullptr ? NameOrUnknown(FindNode(pBus, nad)) : std::string();
}

std::string KLinDatabyteTimestampEvent::InitialNADToString(const TarnLib::ILINBus* pBus, std::uint8_t nad) {
    return pBus != nullptr ? NameOrUnknown(FindNodeByInitialNAD(pBus, nad)) : std::string();
}

TarnLib::LINBaseProtocolVersion KLinDatabyteTimestampEvent::NADToNodeProtocolVersion(const TarnLib::ILINBus* pBus,
                                                                                     std::uint8_t nad) {
    const TarnLib::ILINSlaveNode* pNode = FindNode(pBus, nad);
    // A NAD that no node has counts as protocol 2.2, so callers get a usable version without a
    // null check.
    return pNode != nullptr ? pNode->GetBaseProtocolVersion() : TarnLib::LINBaseProtocolVersion::k2_2;
}

std::string KLinDatabyteTimestampEvent::MessageIdToString(const TarnLib::ILINBus* pBus, std::uint8_t nad,
                                                          std::uint16_t messageId) {
    return FindConfigurableFrame(pBus, nad, [messageId](const TarnLib::ILINConfigurableFrame& frame) {
        // Message ids are compared only within nodes of the given NAD; the same id on another node
        // doesn't match.
        return frame.GetMessageId() == messageId;
    });
}

std::string KLinDatabyteTimestampEvent::PositionIndexToString(const TarnLib::ILINBus* pBus, std::uint8_t nad,
                                                              int position) {
    return FindConfigurableFrame(
        pBus, nad, [position](const TarnLib::ILINConfigurableFrame& frame) { return frame.GetPosition() == position; });
}
