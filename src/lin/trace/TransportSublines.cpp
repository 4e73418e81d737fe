// The sub-lines of diagnostic transport frames: single, first and consecutive frames.

#include <fmt/format.h>

#include "host/base/Check.h"
#include "host/base/GlobalParameters.h"
#include "lin/trace/DecodedSublines.h"

namespace NServiceDecoding {

// The index is also the position of the byte in the frame: 0 is the NAD, 1 the PCI, and the
// meaning of the rest depends on the frame type that the PCI gives.
std::optional<KSublineField> GetTraceSubLineItemForDiagnosticMessage(const KContext& context, int index) {
    const KFrameBytes& d = context.mBytes;
    if (!HOST_CHECK_AS(index < kDiagnosticSublines, "sublineInformation.mSublineIdentifier[0] < 8")) {
        return std::nullopt;
    }
    const std::string_view service = context.mIsRequest ? "SID" : "RSID";
    const KPCI type = PCIType(d[1]);
    switch (index) {
        case 0:
            return NADField(context);
        case 1: {
            KSublineValue text;
            if (type == KPCI::kConsecutiveFrame) {
                // The low four bits count the consecutive frames: 0x2A has the sequence number 10,
                // shown as "A" in hex mode and as "10" otherwise.
                const unsigned sequence = d[1] & 0x0FU;
                text = gIsHex() ? fmt::format("consecutive frame ({:X})", sequence)
                                : fmt::format("consecutive frame ({:2d})", sequence);
            } else if (type <= KPCI::kConsecutiveFrame) {
                // The comparison above keeps the type inside the text table. A type beyond it
                // leaves the text empty, and the line still shows the raw byte.
                text = std::string(kPCITexts[static_cast<std::size_t>(type)]);
            }
            return KSublineField{"PCI", std::move(text), d[1]};
        }
        default:
            break;
    }
    const std::uint8_t byte = d[static_cast<std::size_t>(index)];
    // A single frame has its length in the PCI, so the service follows at once. A first frame has
    // a further length byte at 2, which moves the service to 3.
    if (type == KPCI::kSingleFrame && index == 2) {
        return KSublineField{std::string(service), byte, byte};
    }
    if (type == KPCI::kFirstFrame && index <= 3) {
        return KSublineField{std::string(index == 2 ? "LEN" : service), byte, byte};
    }
    // Data starts after the service: at 3 in a single frame and at 4 in a first frame. Consecutive
    // frames carry no service, so they start at 2, as do frames of an unknown type.
    const int firstData = type == KPCI::kSingleFrame ? 3 : type == KPCI::kFirstFrame ? 4 : 2;
    return PlainByte(context, "DATA", index, firstData);
}

}  // namespace NServiceDecoding
