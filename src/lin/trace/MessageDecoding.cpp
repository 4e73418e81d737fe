/*
 * Classifies a LIN frame by its identifier, its first three bytes and the protocol of its channel,
 * and puts identifiers and transport types into words for the trace. GetMessageType goes from the
 * special to the general: J2602 resets, then node configuration, then plain diagnostics, with
 * standard as what is left. The text methods read the frame's bytes and, where the meaning depends
 * on the LIN version, the channel's database. They change nothing in the frame.
 */
#include <fmt/format.h>

#include "host/base/GlobalParameters.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/channel/LinProtocolVersionManager.h"
#include "lin/event/LinMessage.h"
#include "lin/trace/ServiceDecoding.h"

namespace {

using namespace NDiagnosticServices;
using namespace NServiceDecoding;
using TarnLib::LINBaseProtocolVersion;

/// On SAE J2602 the identifiers from here to 0x3B carry broadcasts.
constexpr std::uint8_t kFirstJ2602BroadcastId = 0x38;

}  // namespace

// The classification reads the first three bytes as stored: a DLC below 3 doesn't make a frame standard.
KLinMessage::KMessageType KLinMessage::GetMessageType() const {
    const KLinData& data = GetDataBytes();
    const auto& protocols = KLinProtocolVersionManager::GetInstance();
    const LINBaseProtocolVersion version = protocols.GetProtocolVersion(GetChannel());
    const bool isJ2602 = protocols.GetProtocolType(GetChannel()) == KLinProtocolType::kJ2602;
    const bool isLin2 = version >= LINBaseProtocolVersion::k2_0;
    const bool isSingleFrame = PCIType(data[1]) == KPCI::kSingleFrame;
    // A NAD of 0 marks the go-to-sleep command, and values above the broadcast NAD are not taken
    // as node addresses; both make the frame standard below.
    const bool hasNAD = data[0] != 0 && data[0] <= kBroadcastNAD;

    const std::uint8_t id = GetId();
    if (id < kLinMasterRequestId) {
        // On J2602, 0x3A is a broadcast and 0x37 standard; on other protocols both are standard.
        return id >= kFirstJ2602BroadcastId && isJ2602 ? KMessageType::kJ2602Broadcast : KMessageType::kStandard;
    }
    if (id == kLinMasterRequestId) {
        // A J2602 reset request is its SID alone.
        if (data[2] == kAssignNADViaSNPD && isJ2602 && data[1] == kSingleFrameOfOne && data[0] != 0) {
            return data[0] == kBroadcastNAD ? KMessageType::kJ2602BroadcastReset : KMessageType::kJ2602TargetedReset;
        }
        if (!hasNAD) {
            return KMessageType::kStandard;
        }
        // Below LIN 2.0 the same bytes are no configuration request; they fall through to the last
        // test, where a single frame counts as diagnostic.
        if (isLin2 && isSingleFrame && data[2] >= kRequestBase && data[2] <= kAssignFrameIdRange) {
            return KMessageType::kNodeConfiguration;
        }
    } else if (id == kLinSlaveResponseId) {
        if (!hasNAD) {
            return KMessageType::kStandard;
        }
        // The response to a J2602 reset fills the frame with the RSID and the product identification.
        if (data[1] == kSingleFrameOfSix && isJ2602) {
            return KMessageType::kJ2602TargetedReset;
        }
        if (isLin2 && isSingleFrame &&
            (data[2] == kNegativeResponse || (data[2] >= kResponseBase && data[2] <= kLastResponse))) {
            return KMessageType::kNodeConfiguration;
        }
    } else {
        return KMessageType::kStandard;
    }
    // Reached by frames with a valid NAD that no special case has claimed. Single, first and
    // consecutive frames are diagnostic; a higher PCI type makes the frame standard.
    return PCIType(data[1]) <= KPCI::kConsecutiveFrame ? KMessageType::kDiagnostic : KMessageType::kStandard;
}

std::string KLinMessage::GetDiagDescription() const {
    // As the type is unsigned, one comparison guards the table, and a type without a text gives an
    // empty string.
    const unsigned type = static_cast<unsigned>(PCIType(KFrameBytes(*this)[1]));
    return type < kPCITexts.size() ? std::string(kPCITexts[type]) : std::string();
}

std::string KLinMessage::ProtectedIdToString(std::uint8_t pid) {
    const std::uint8_t id = pid & kLinMaxFrameId;
    // Works the parity out again from the bare identifier and compares. 0x7D holds 0x3D with the
    // right parity and gives 0x3D, or 61 in decimal; a bare 0x3D is invalid.
    if (pid == kUnusedByte || AddIdParity(id) != pid) {
        return "FrameId: Invalid";
    }
    return gIsHex() ? fmt::format("FrameId: 0x{:X}", id) : fmt::format("FrameId: {}", id);
}

std::string KLinMessage::ReadByIdIdentifierToString(std::uint8_t identifier) const {
    switch (identifier) {
        case kProductIdentifier:
            return "Node IDs";
        case kSerialNumberIdentifier:
            return "Serial number";
        case kVersionIdentifier: {
            const TarnLib::ILINBus* pBus = GetLinBusForChannel(GetChannel());
            // Needs exactly 2.3, so a channel without a database gives "Reserved" too.
            return pBus != nullptr && pBus->GetBaseProtocolVersion() == LINBaseProtocolVersion::k2_3 ? "LDF/NCF Version"
                                                                                                     : "Reserved";
        }
        default:
            break;
    }
    if (identifier >= kFirstMessageIdentifier && identifier < kFirstUserDefinedIdentifier) {
        // From LIN 2.1 on, the message ids are gone.
        const auto version = NADToNodeProtocolVersion(GetLinBusForChannel(GetChannel()), KFrameBytes(*this)[0]);
        // Goes by the version of the node that the NAD in byte 0 names, not by that of the bus.
        // The numbers start at 1: the first message identifier gives "Message 1".
        return version >= LINBaseProtocolVersion::k2_1
                   ? "Reserved"
                   : fmt::format("Message {}", identifier - (kFirstMessageIdentifier - 1));
    }
    return identifier >= kFirstUserDefinedIdentifier && identifier < kFirstOtherIdentifier ? "User defined"
                                                                                           : "Reserved";
}
