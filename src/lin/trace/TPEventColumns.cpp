// The trace columns of the messages that the transport layer puts together from diagnostic frames.

#include <fmt/format.h>

#include "lin/event/LinTPEvent.h"
#include "lin/record/FrameRecords.h"
#include "lin/trace/CellWriter.h"
#include "lin/trace/TraceTexts.h"

using enum KTraceControlColumn;

namespace {

constexpr std::string_view kMaster = "(Master)";

}  // namespace

// The direction decides three columns. A request has the master request identifier, the master as
// source and the NAD as destination; a response has the slave response identifier and the other
// two swapped. Columns without a case go to the general event.
int KLinTPEventBase::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    const KILinTPEvent& message = GetTPData();
    switch (column) {
        case kChannel: {
            const KChannel channel = GetChannel();
            return NLinCell::Shown(item.mCell, std::uint32_t{channel}, NLinTrace::ChannelText(channel),
                                   NLinCell::kShown | NTraceFormat::kPlainNumber);
        }
        case kIdentifier:
            return NLinCell::Unsigned(item.mCell, IsRequest() ? kLinMasterRequestId : kLinSlaveResponseId);
        // The length of the whole transport message takes the place of a single frame's DLC, and
        // the data column likewise shows the message's payload.
        case kDlc:
            return NLinCell::Plain(item.mCell, static_cast<std::uint32_t>(message.mLength));
        case kData:
            return NLinCell::Bytes(item.mCell, message.GetPayload());
        case kSource:
            return IsRequest() ? NLinCell::Text(item.mCell, kMaster) : NLinCell::Byte(item.mCell, GetNAD());
        case kDestination:
            return IsRequest() ? NLinCell::Byte(item.mCell, GetNAD()) : NLinCell::Text(item.mCell, kMaster);
        case kBus:
            // A bus name that the trace has already put in stays.
            return std::holds_alternative<std::string>(item.mCell.GetValue()) ? 1
                                                                              : KGeneralEvent::GetItem(column, item);
        default:
            return KGeneralEvent::GetItem(column, item);
    }
}

// The flag is added with OR, so flags already set in the attributes stay. The index is set along
// with it, as the flag is what announces it.
void KLinTPEventBase::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    attributes.mFlags |= KTraceControlLineDisplayAttributes::kHasColorIndex;
    attributes.mColorIndex = NLinTrace::kPlainColor;
}

// Calls no other version of this method, so it has to set the flag itself as well as the colour.
void KLinTPEvent::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    constexpr std::int32_t kTransportColor = 125;
    attributes.mFlags |= KTraceControlLineDisplayAttributes::kHasColorIndex;
    attributes.mColorIndex = kTransportColor;
}
