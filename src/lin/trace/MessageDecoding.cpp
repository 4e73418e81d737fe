#include <fmt/format.h>

#include "host/base/GlobalParameters.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/channel/LinProtocolVersionManager.h"
#include "lin/event/LinMessage.h"
#include "lin/trace/DiagnosticServices.h"

namespace {

using namespace NDiagnosticServices;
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
    const bool hasNAD = data[0] != 0 && data[0] <= kBroadcastNAD;

    const std::uint8_t id = GetId();
    if (id < kLinMasterRequestId) {
        return id >= kFirstJ2602BroadcastId && isJ2602 ? KMessageType::kJ2602Broadcast : KMessageType::kStandard;
    }
    if (id == kLinMasterRequestId) {
        if (data[2] == kAssignNADViaSNPD && isJ2602 && data[1] == kJ2602ResetPCI && data[0] != 0) {
            return data[0] == kBroadcastNAD ? KMessageType::kJ2602BroadcastReset : KMessageType::kJ2602TargetedReset;
        }
        if (!hasNAD) {
            return KMessageType::kStandard;
        }
        if (isLin2 && isSingleFrame && data[2] >= kRequestBase && data[2] <= kAssignFrameIdRange) {
            return KMessageType::kNodeConfiguration;
        }
    } else if (id == kLinSlaveResponseId) {
        if (!hasNAD) {
            return KMessageType::kStandard;
        }
        if (data[1] == kJ2602ResetResponsePCI && isJ2602) {
            return KMessageType::kJ2602TargetedReset;
        }
        if (isLin2 && isSingleFrame &&
            (data[2] == kNegativeResponse || (data[2] >= kResponseBase && data[2] <= kLastResponse))) {
            return KMessageType::kNodeConfiguration;
        }
    } else {
        return KMessageType::kStandard;
    }
    return PCIType(data[1]) <= KPCI::kConsecutiveFrame ? KMessageType::kDiagnostic : KMessageType::kStandard;
}

std::string KLinMessage::GetReconfDescription() const {
    const KFrameBytes d(*this);
    if (GetId() == kLinMasterRequestId) {
        if (d[2] == kAssignFrameId && d[7] == kUnassignPID) {
            return "UnassignFrameId";
        }
        // Unlike the sub-line, which keeps to the short name of the service.
        if (d[2] == kReadByIdentifier) {
            return "Read-by-Identifier";
        }
        return d[2] >= kRequestBase && d[2] <= kAssignFrameIdRange ? std::string(ServiceName(d[2], kRequestBase))
                                                                   : std::string();
    }
    if (GetId() == kLinSlaveResponseId) {
        if (d[2] == kNegativeResponse) {
            return d[4] == kResponsePending ? "Response pending" : "Negative response";
        }
        return d[2] >= kResponseBase && d[2] <= kLastResponse ? "Positive response" : "";
    }
    return {};
}

std::string KLinMessage::GetDiagDescription() const {
    const unsigned type = static_cast<unsigned>(PCIType(KFrameBytes(*this)[1]));
    return type < kPCITexts.size() ? std::string(kPCITexts[type]) : std::string();
}

unsigned KLinMessage::GetReadByIdSigCount() const {
    const std::uint8_t identifier = GetReadByIdIdentifier();
    if (identifier != kUnknownIdentifier) {
        return sReadById2SigCount[identifier].mSublines;
    }
    const KFrameBytes d(*this);
    if (d[7] != kUnusedByte) {
        return sReadById2SigCount[0].mSublines;
    }
    return d[6] == kUnusedByte ? sReadById2SigCount[kFirstMessageIdentifier].mSublines
                               : sReadById2SigCount[1].mSublines;
}

int KLinMessage::GetReconfSublineCount() const {
    const KFrameBytes d(*this);
    const std::uint8_t service = d[2];
    if (GetId() == kLinMasterRequestId) {
        switch (service) {
            case kAssignNAD:
            case kReadByIdentifier:
                return 6;
            case kAssignFrameId:
                return GetDlc() >= kLinMaxDataBytes && d[7] == kUnassignPID ? 5 : 6;
            case kConditionalChangeNAD:
            case kDataDump:
                return 8;
            case kSaveConfiguration:
                return 3;
            case kAssignFrameIdRange:
                // Unused positions at the end are 0xFF; a byte that the DLC doesn't cover still counts.
                for (int index = kLinMaxDataBytes - 1; index >= 1; --index) {
                    if (index >= GetDlc() || d[index] != kUnusedByte) {
                        return index + 1;
                    }
                }
                return 0;
            default:
                return 0;
        }
    }
    if (GetId() == kLinSlaveResponseId) {
        switch (service) {
            case kNegativeResponse:
                return 4;
            case kReadByIdentifierResponse:
                return static_cast<int>(GetReadByIdSigCount());
            case kDataDumpResponse:
                return 8;
            case kResponseF5:
                return KLinProtocolVersionManager::GetInstance().GetProtocolType(GetChannel()) ==
                               KLinProtocolType::kJ2602
                           ? 6
                           : 8;
            case kResponseBase + 0:
            case kResponseBase + 1:
            case kResponseBase + 3:
            case kResponseBase + 6:
            case kResponseBase + 7:
                return 3;
            default:
                return 0;
        }
    }
    return 0;
}

std::string KLinMessage::ProtectedIdToString(std::uint8_t pid) {
    const std::uint8_t id = pid & kLinMaxFrameId;
    if (pid == kUnusedByte || AddIdParity(id) != pid) {
        return "FrameId: Invalid";
    }
    return gIsHex() ? fmt::format("FrameId: 0x{:X}", id) : fmt::format("FrameId: {}", id);
}

std::string KLinMessage::ReadByIdIdentifierToString(std::uint8_t identifier) const {
    constexpr std::uint8_t kFirstMessage = 16;
    constexpr std::uint8_t kFirstUserDefined = 32;
    constexpr std::uint8_t kFirstOther = 64;
    switch (identifier) {
        case 0:
            return "Node IDs";
        case 1:
            return "Serial number";
        case 3: {
            const TarnLib::ILINBus* pBus = GetLinBusForChannel(GetChannel());
            return pBus != nullptr && pBus->GetBaseProtocolVersion() == LINBaseProtocolVersion::k2_3 ? "LDF/NCF Version"
                                                                                                     : "Reserved";
        }
        default:
            break;
    }
    if (identifier >= kFirstMessage && identifier < kFirstUserDefined) {
        // From LIN 2.1 on, the message ids are gone.
        const auto version = NADToNodeProtocolVersion(GetLinBusForChannel(GetChannel()), KFrameBytes(*this)[0]);
        return version >= LINBaseProtocolVersion::k2_1 ? "Reserved"
                                                       : fmt::format("Message {}", identifier - (kFirstMessage - 1));
    }
    return identifier >= kFirstUserDefined && identifier < kFirstOther ? "User defined" : "Reserved";
}
