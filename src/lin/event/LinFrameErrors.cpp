/*
 * Works out which frame identifier is charged with a frame error and when the faulty part began or
 * ended.
 */
#include "lin/event/LinFrameErrors.h"

#include "lin/channel/LinEventTriggeredFrameManager.h"

namespace {

/// Any of several slaves may answer an event-triggered or a diagnostic header, so none of them is to blame.
std::uint8_t IdOfSolePublisher(std::uint8_t id, bool isETF) {
    // With the identifier 0x10, an ordinary frame yields 0x10 and an event-triggered one
    // kLinNoFrameId.
    return isETF || id == kLinSlaveResponseId ? kLinNoFrameId : id;
}

}  // namespace

std::uint8_t KLinCRCError::GetIdForPublisher() const {
    // The mask serves the lookup only; the identifier returned below is unmasked.
    const bool isETF =
        KLinEventTriggeredFrameManager::Instance().IsEventTriggeredFrame(GetChannel(), GetId() & kLinMaxFrameId);
    return isETF ? GetAssociatedId() : GetId();
}

std::int64_t KLinReceiveError::GetStartOfByte() const {
    using KPosition = KLinStateReason::KPosition;
    constexpr int kBitTimesPerByte = 10;  // With the start and the stop bit.
    const auto [kind, position] = GetReason();
    // Relies on the order of the enumerators: those from kConsecutiveError on count as outside a
    // frame.
    const bool isOutsideFrame = position == KPosition::kBusIdle || position >= KPosition::kConsecutiveError;
    if (kind != KLinStateReason::KKind::kIllegalCharacter || !isOutsideFrame) {
        return 0;
    }
    // Goes back one byte from its end: with a bit time of 52083 ns that is 520830 ns. Saturation
    // keeps extreme recorded times from overflowing.
    return SaturatingSubtract(SaturatingAdd(GetMsgTimeNS(), GetEarlyStopbitOffsetResponse()),
                              SaturatingMultiply(GetBitTimeNs(), kBitTimesPerByte));
}

std::uint8_t KLinReceiveError::GetIdForPublisher() const {
    return IdOfSolePublisher(GetId(), IsETF());
}

std::int64_t KLinReceiveError::GetEventDuration() const {
    // The response ends with the last byte that the reason counts as received.
    return DoGetEventDuration(GetDatabyteTimestamp(GetReason().GetNumBytes()), GetEarlyStopbitOffsetResponse());
}

std::uint8_t KLinSendError::GetIdForPublisher() const {
    return IdOfSolePublisher(GetId(), IsETF());
}

std::int64_t KLinShortOrSlowResponse::GetEndOfResponse() const {
    return IsShortResponse() ? GetDatabyteTimestamp(GetNumberOfRespBytes()) : GetMsgTimeNS();
}
