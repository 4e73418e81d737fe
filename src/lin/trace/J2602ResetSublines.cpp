// The SAE J2602 resets. The master resets one slave or all of them with the SID of assign-NAD-via-SNPD alone, and
// the slave answers with its product identification.

#include "lin/trace/DecodedSublines.h"

namespace NServiceDecoding {
namespace {

using namespace NDiagnosticServices;

constexpr KServiceSide kResetRequest = kHeaderOnly;
constexpr KServiceSide kResetResponse = RowsSide(kProductIdentificationRows);

const KServiceSide& ResetSide(bool isRequest) {
    return isRequest ? kResetRequest : kResetResponse;
}

}  // namespace

std::string_view J2602ResetName(const KFrameBytes& d, bool isRequest) {
    return isRequest && d[0] == kBroadcastNAD ? "Broadcast Reset" : "Targeted Reset";
}

int J2602ResetSublineCount(const KLinMessage& frame) {
    return ResetSide(frame.GetId() == kLinMasterRequestId).Count(frame);
}

// Bytes beyond the DLC read 0, which names no answer.
std::string_view J2602ResetDescription(const KLinMessage& frame) {
    const KFrameBytes d(frame);
    if (frame.GetId() == kLinMasterRequestId) {
        return J2602ResetName(d, true);
    }
    switch (d[2]) {
        case kAssignNADViaSNPDResponse:
            return "Positive Response";
        case kNegativeResponse:
            return RefusalText(d, "Negative Response");
        default:
            return {};
    }
}

std::optional<KSublineField> GetTraceSubLineItemForJ2602ResetMessage(const KContext& context, int index) {
    const KFrameBytes& d = context.mBytes;
    switch (index) {
        case 0:
            return NADField(context);
        case 1:
            return KSublineField{"PCI", d[1], d[1]};
        case 2:
            return MakeField(context.mIsRequest ? "SID" : "RSID", std::string(J2602ResetName(d, context.mIsRequest)),
                             d[2]);
        default:
            return ResetSide(context.mIsRequest).Field(context, index);
    }
}

}  // namespace NServiceDecoding
