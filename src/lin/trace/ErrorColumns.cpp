// The trace columns of frames that went wrong: receive, transmission, sync and response errors.

#include <array>

#include <fmt/format.h>

#include "host/base/Check.h"
#include "lin/event/LinBusEvents.h"
#include "lin/event/LinFrameErrors.h"
#include "lin/trace/CellWriter.h"
#include "lin/trace/TraceTexts.h"

using NLinCell::KColumnRow;
using enum KTraceControlColumn;
using KKind = KLinStateReason::KKind;
using KPosition = KLinStateReason::KPosition;
using KPublisherType = KLinDatabyteTimestampEvent::KPublisherType;

namespace {

using NLinTrace::kSyncByte;
/// An invalid character in the identifier byte: the byte that came is the offending one.
constexpr KLinStateReason kIdentifierParityError{KKind::kIllegalCharacter, KPosition::kIdentifier};

// Kind and position must both match. An illegal character in another place, or another kind of
// error in the identifier, is not a parity error.
bool IsIdentifierParityError(const KLinReceiveError& error) {
    return error.GetReason() == kIdentifierParityError;
}

/// The bytes received before the error, 1..8; 0 for none or where the error lies outside the response.
int GetReceivedBytes(const KLinReceiveError& error) {
    return static_cast<int>(error.GetReason().GetNumBytes());
}

std::string DescribeReceiveError(const KLinReceiveError& error) {
    // Tested before the reason, so that a timeout without a determined length is not described by
    // it. Once the DLC is known, the error falls through to the descriptions below.
    if (error.IsTimeoutDuringDlcDetection() && error.GetDlc() < 0) {
        return "timeout";
    }
    if (IsIdentifierParityError(error)) {
        const std::uint8_t byte = error.GetOffendingByte();
        // The byte is split as it came, without correcting it: 0x90 gives ID 0x10, P0 = 0 from bit
        // 6 and P1 = 1 from bit 7. The right parity for ID 0x10 would have made it 0x50. The
        // shifts bind tighter than the masks, so no parentheses are needed.
        return fmt::format("ID/parity error, PID: 0x{:02X}, ID: 0x{:02X}, P0: {}, P1: {}", byte, byte & kLinMaxFrameId,
                           byte >> 6 & 1, byte >> 7 & 1);
    }
    return error.StateReason2String();
}

int FillReceiveErrorDuration(const KLinReceiveError& error, KTraceControlLineItem& item) {
    std::string text;
    std::int64_t duration = 0;
    // A header error has no complete frame to measure, so the getter is not even called. Otherwise
    // the condition fills `text` and `duration` before the chosen branch reads them. A result of 0
    // means that the cell was left alone, here as in the other handlers.
    return !error.IsHeaderError() && error.GetFrameDurationAsString(text, duration)
               ? NLinCell::Shown(item.mCell, duration, std::move(text))
               : 0;
}

int FillReceiveErrorStartOfFrame(const KLinReceiveError& error, KTraceControlLineItem& item) {
    // An illegal character on an idle or sleeping bus, or following another error, belongs to no
    // frame. Its own start then takes the place of a start of frame. Other kinds of error at these
    // positions do not count as stray bytes.
    const auto [kind, position] = error.GetReason();
    const bool isStrayByte = kind == KKind::kIllegalCharacter &&
                             (position == KPosition::kBusIdle || position == KPosition::kConsecutiveError ||
                              position == KPosition::kSleepMode);
    // The base class is named explicitly. A plain GetItem() would come back through the table to
    // this function and never end.
    return isStrayByte ? error.GetStartOfFrameAsStr(item, error.GetStartOfByte())
                       : error.KLinDatabyteTimestampEvent::GetItem(kStartOfFrame, item);
}

int FillReceiveErrorInterbytes(const KLinReceiveError& error, KTraceControlLineItem& item) {
    const int received = GetReceivedBytes(error);
    std::string text;
    // The order of the tests matters: the timestamp is asked for only once at least one byte is
    // known to have come. After 3 received bytes the spaces are measured up to
    // GetDatabyteTimestamp(3), so the time until the error was noticed does not count.
    return !error.IsHeaderError() && received >= 1 &&
                   error.GetResponseInterbytesAsString(text, error.GetDatabyteTimestamp(received))
               ? NLinCell::Text(item.mCell, std::move(text))
               : 0;
}

int FillReceiveErrorHeaderBytes(const KLinReceiveError& error, KTraceControlLineItem& item) {
    // Must come before the test of the identifier. On a parity error the byte that was on the bus
    // is shown, such as 0x90, and not a protected identifier computed from an ID, which would hide
    // the wrong parity bits.
    if (IsIdentifierParityError(error)) {
        const std::array bytes{kSyncByte, error.GetOffendingByte()};
        return NLinCell::Bytes(item.mCell, bytes);
    }
    // Here the second byte is recomputed from the identifier, which is the same as the received
    // one because its parity was not in error.
    if (error.GetId() <= kLinMaxFrameId) {
        const std::array bytes{kSyncByte, error.GetIdWithParity()};
        return NLinCell::Bytes(item.mCell, bytes);
    }
    // Without a valid identifier there is nothing to rebuild the header from, so the column stays
    // empty.
    return 0;
}

/// Only the frame's own columns tell of an identifier that was never received.
int FillKnownFrameColumn(const KLinReceiveError& error, KTraceControlColumn column, KTraceControlLineItem& item) {
    // Identifiers from kLinNoFrameId on stand for none received. For these the base class is not
    // asked, and ID, name and DLC stay empty together.
    return error.GetId() < kLinNoFrameId ? error.KLinDatabyteTimestampEvent::GetItem(column, item) : 0;
}

// Each row pairs a column with a function that gets only the event and the item. A handler is not
// told its column, which is why the first four rows pass theirs on by name. The table is a
// template argument of FillFromTable, so it has to stay a constant at namespace scope.
constexpr std::array kReceiveErrorColumns{
    KColumnRow<KLinReceiveError>{kIdentifier,
                                 [](const KLinReceiveError& error, KTraceControlLineItem& item) {
                                     return FillKnownFrameColumn(error, kIdentifier, item);
                                 }},
    KColumnRow<KLinReceiveError>{kName,
                                 [](const KLinReceiveError& error, KTraceControlLineItem& item) {
                                     return FillKnownFrameColumn(error, kName, item);
                                 }},
    KColumnRow<KLinReceiveError>{kIdentifierShowingName,
                                 [](const KLinReceiveError& error, KTraceControlLineItem& item) {
                                     return FillKnownFrameColumn(error, kIdentifierShowingName, item);
                                 }},
    KColumnRow<KLinReceiveError>{kDlc,
                                 [](const KLinReceiveError& error, KTraceControlLineItem& item) {
                                     return FillKnownFrameColumn(error, kDlc, item);
                                 }},
    KColumnRow<KLinReceiveError>{kData,
                                 [](const KLinReceiveError& error, KTraceControlLineItem& item) {
                                     // This column explains the error in words. The bytes that did
                                     // arrive are found under kDataAndChecksumBytes.
                                     return NLinCell::Text(item.mCell, DescribeReceiveError(error));
                                 }},
    KColumnRow<KLinReceiveError>{kFrameDuration, FillReceiveErrorDuration},
    KColumnRow<KLinReceiveError>{kEventType,
                                 [](const KLinReceiveError& error, KTraceControlLineItem& item) {
                                     return NLinCell::Text(item.mCell, error.GetEventTypeAsString());
                                 }},
    KColumnRow<KLinReceiveError>{kStateMachineId,
                                 [](const KLinReceiveError& error, KTraceControlLineItem& item) {
                                     // Identifiers above kMaxSlaveFSMId name no slave state
                                     // machine. The state column below repeats this condition, so
                                     // that a number and its state appear or vanish together;
                                     // change both or neither.
                                     return !error.IsShortError() && error.GetFSMId() <= kMaxSlaveFSMId
                                                ? NLinCell::Plain(item.mCell, error.GetFSMId())
                                                : 0;
                                 }},
    KColumnRow<KLinReceiveError>{kStateMachineState,
                                 [](const KLinReceiveError& error, KTraceControlLineItem& item) {
                                     return !error.IsShortError() && error.GetFSMId() <= kMaxSlaveFSMId
                                                ? NLinCell::Plain(item.mCell, error.GetFSMState())
                                                : 0;
                                 }},
    KColumnRow<KLinReceiveError>{kEventByte2,
                                 [](const KLinReceiveError& error, KTraceControlLineItem& item) {
                                     // Framing errors and illegal characters are the kinds that
                                     // point to one byte. A timeout in DLC detection is excluded
                                     // as well, whatever its reason says.
                                     const KKind kind = error.GetReason().mKind;
                                     const bool hasOffendingByte =
                                         kind == KKind::kIllegalCharacter || kind == KKind::kFramingError;
                                     return !error.IsTimeoutDuringDlcDetection() && hasOffendingByte
                                                ? NLinCell::Byte(item.mCell, error.GetOffendingByte())
                                                : 0;
                                 }},
    KColumnRow<KLinReceiveError>{kSender,
                                 [](const KLinReceiveError& error, KTraceControlLineItem& item) {
                                     const std::uint8_t id = error.GetId();
                                     // In these cases the identifier does not settle who sent:
                                     // several slaves may answer an event-triggered frame, the
                                     // slave response comes from whichever node was addressed, and
                                     // from kLinNoFrameId on there is no identifier to look up.
                                     if (error.IsETF() || id == kLinSlaveResponseId || id >= kLinNoFrameId) {
                                         return 0;
                                     }
                                     // The publisher is looked up by identifier alone, with
                                     // neither a publisher type nor a node address to narrow it
                                     // down.
                                     return NLinCell::Text(item.mCell,
                                                           error.GetPublisherAsString(id, KPublisherType::kNone,
                                                                                      KLinEvent::kNoNAD, false));
                                 }},
    KColumnRow<KLinReceiveError>{kStartOfFrame, FillReceiveErrorStartOfFrame},
    KColumnRow<KLinReceiveError>{kResponseInterbyteSpaces, FillReceiveErrorInterbytes},
    KColumnRow<KLinReceiveError>{kResponseBaudrate, NLinCell::ResponseBaudrate<KLinReceiveError>},
    KColumnRow<KLinReceiveError>{kHeaderBytes, FillReceiveErrorHeaderBytes},
    KColumnRow<KLinReceiveError>{kDataAndChecksumBytes,
                                 [](const KLinReceiveError& error, KTraceControlLineItem& item) {
                                     // Shows what came of the response before the error. An error
                                     // in the header, or one before the first response byte,
                                     // leaves the column empty.
                                     return !error.IsHeaderError() && GetReceivedBytes(error) >= 1
                                                ? NLinCell::Bytes(item.mCell, error.GetValidBytes())
                                                : 0;
                                 }},
    KColumnRow<KLinReceiveError>{kSlotDelay,
                                 [](const KLinReceiveError& error, KTraceControlLineItem& item) {
                                     // The delay is not asked for when the header itself was at
                                     // fault.
                                     return error.IsHeaderError() ? 0 : error.GetSlotDelayAsStr(item);
                                 }},
};

// Lists only the columns in which a missing response needs its own treatment. There are no rows
// for bytes or durations, and GetItem() below names the base class as the fallback.
constexpr std::array kSendErrorColumns{
    KColumnRow<KLinSendError>{kEventType,
                              [](const KLinSendError& error, KTraceControlLineItem& item) {
                                  return NLinCell::Text(item.mCell, error.GetEventTypeAsString());
                              }},
    KColumnRow<KLinSendError>{kStateMachineId,
                              [](const KLinSendError& error, KTraceControlLineItem& item) {
                                  // The same limit as for the state in the next row, so that the
                                  // two columns are filled or empty together.
                                  return error.GetFSMId() <= kMaxSlaveFSMId
                                             ? NLinCell::Plain(item.mCell, error.GetFSMId())
                                             : 0;
                              }},
    KColumnRow<KLinSendError>{kStateMachineState,
                              [](const KLinSendError& error, KTraceControlLineItem& item) {
                                  return error.GetFSMId() <= kMaxSlaveFSMId
                                             ? NLinCell::Plain(item.mCell, error.GetFSMState())
                                             : 0;
                              }},
    KColumnRow<KLinSendError>{kSender,
                              [](const KLinSendError& error, KTraceControlLineItem& item) {
                                  // The node that should have answered.
                                  if (error.IsETF() || error.GetId() == kLinSlaveResponseId) {
                                      // For these two the identifier alone does not tell which
                                      // node stayed silent: an event-triggered frame has several
                                      // possible publishers, and a slave response depends on the
                                      // node addressed before.
                                      return 0;
                                  }
                                  return NLinCell::Text(item.mCell,
                                                        error.GetPublisherAsString(error.GetId(), KPublisherType::kNone,
                                                                                   KLinEvent::kNoNAD, false));
                              }},
    KColumnRow<KLinSendError>{kSlotDelay, [](const KLinSendError& error,
                                             KTraceControlLineItem& item) { return error.GetSlotDelayAsStr(item); }},
};

// Splits the event into its two cases for the texts and the tolerance. Use it instead of testing
// IsShortResponse() alone, because it also checks the other half.
bool IsSlow(const KLinShortOrSlowResponse& response) {
    if (response.IsShortResponse()) {
        return false;
    }
    // An event that is not short has to be slow. The check states this assumption before the event
    // is reported as slow.
    HOST_CHECK_AS(response.IsSlowResponse(), "IsSlowResponse()");
    return true;
}

std::span<const std::uint8_t> GetDataBytes(const KLinShortOrSlowResponse& response) {
    // Cuts off what lies beyond the DLC, such as the checksum: with DLC 2 and 3 bytes received the
    // first 2 remain. With DLC 8 and 3 received all 3 remain, as first() must not go past the end.
    // The result is a view into the event's bytes and must not outlive them.
    return response.GetValidBytes().first(
        std::min<std::size_t>(response.GetValidBytes().size(), ValidByteCount(response.GetDlc())));
}

constexpr std::array kShortOrSlowResponseColumns{
    KColumnRow<KLinShortOrSlowResponse>{kData,
                                        [](const KLinShortOrSlowResponse& response, KTraceControlLineItem& item) {
                                            return NLinCell::Bytes(item.mCell, GetDataBytes(response));
                                        }},
    KColumnRow<KLinShortOrSlowResponse>{kFrameDuration,
                                        [](const KLinShortOrSlowResponse& response, KTraceControlLineItem& item) {
                                            std::string text;
                                            std::int64_t duration = 0;
                                            // The getter reports whether there is a duration at
                                            // all. Without one the column stays empty instead of
                                            // showing the initial 0.
                                            return response.GetFrameDurationAsString(text, duration)
                                                       ? NLinCell::Shown(item.mCell, duration, std::move(text))
                                                       : 0;
                                        }},
    KColumnRow<KLinShortOrSlowResponse>{
        kEventType,
        [](const KLinShortOrSlowResponse& response, KTraceControlLineItem& item) {
            return NLinCell::Text(item.mCell, IsSlow(response) ? "LIN Error Interpretation (slow response)"
                                                               : "LIN Error Interpretation (short response)");
        }},
    KColumnRow<KLinShortOrSlowResponse>{kChecksum,
                                        [](const KLinShortOrSlowResponse& response, KTraceControlLineItem& item) {
                                            // The checksum follows the data directly, so the
                                            // number of data bytes is also its index: with DLC 4
                                            // and 5 bytes received it is received[4].
                                            const std::size_t dataBytes = ValidByteCount(response.GetDlc());
                                            const auto received = response.GetValidBytes();
                                            // Both conditions protect the index. Without a known
                                            // length a data byte could pass for the checksum, and
                                            // with DLC 4 and only 3 bytes received, received[4]
                                            // would lie beyond the end.
                                            if (response.GetDlc() >= 0 && dataBytes < received.size()) {
                                                return NLinCell::Unsigned(item.mCell, received[dataBytes]);
                                            }
                                            // Too few bytes for a checksum, or no known length:
                                            // the base class decides what to show. Naming it
                                            // avoids a return to this table.
                                            return response.KLinDatabyteTimestampEvent::GetItem(kChecksum, item);
                                        }},
    KColumnRow<KLinShortOrSlowResponse>{kResponseDuration,
                                        [](const KLinShortOrSlowResponse& response, KTraceControlLineItem& item) {
                                            std::string text;
                                            std::int64_t duration = 0;
                                            // Measured up to the end of the response, as are the
                                            // interbyte spaces below, and not up to the time of
                                            // the event.
                                            return response.GetResponseDurationAsString(
                                                       text, response.GetEndOfResponse(), duration)
                                                       ? NLinCell::Shown(item.mCell, duration, std::move(text))
                                                       : 0;
                                        }},
    KColumnRow<KLinShortOrSlowResponse>{
        kSender,
        [](const KLinShortOrSlowResponse& response, KTraceControlLineItem& item) {
            // The slave response is answered by the node that was addressed, which its identifier
            // does not name.
            if (response.GetId() == kLinSlaveResponseId) {
                return 0;
            }
            return NLinCell::Text(item.mCell, response.GetPublisherAsString(response.GetId(), KPublisherType::kNone,
                                                                            KLinEvent::kNoNAD, false));
        }},
    KColumnRow<KLinShortOrSlowResponse>{kResponseTolerance,
                                        [](const KLinShortOrSlowResponse& response, KTraceControlLineItem& item) {
                                            std::string text;
                                            double tolerance = 0;
                                            // Tolerance is a matter of slow responses only; for a
                                            // short one IsSlow() stops the evaluation before the
                                            // getter. This one takes the time of the event itself,
                                            // unlike the duration and the interbyte spaces.
                                            return IsSlow(response) && response.GetResponseToleranceAsString(
                                                                           text, response.GetMsgTimeNS(), tolerance)
                                                       ? NLinCell::Shown(item.mCell, tolerance, std::move(text))
                                                       : 0;
                                        }},
    KColumnRow<KLinShortOrSlowResponse>{kResponseInterbyteSpaces,
                                        [](const KLinShortOrSlowResponse& response, KTraceControlLineItem& item) {
                                            std::string text;
                                            return response.GetResponseInterbytesAsString(text,
                                                                                          response.GetEndOfResponse())
                                                       ? NLinCell::Text(item.mCell, std::move(text))
                                                       : 0;
                                        }},
    KColumnRow<KLinShortOrSlowResponse>{kDataAndChecksumBytes,
                                        [](const KLinShortOrSlowResponse& response, KTraceControlLineItem& item) {
                                            // Not cut at the DLC, in contrast to kData: with DLC 4
                                            // and 5 bytes received this column has 5 and kData 4.
                                            // Anything beyond the announced length can be seen
                                            // here.
                                            return NLinCell::Bytes(item.mCell, response.GetValidBytes());
                                        }},
    KColumnRow<KLinShortOrSlowResponse>{kDataSecondForm,
                                        [](const KLinShortOrSlowResponse& response, KTraceControlLineItem& item) {
                                            // The same bytes as in kData with a different format
                                            // flag. Both go through GetDataBytes(), so the two
                                            // columns cannot disagree on the length.
                                            return NLinCell::Bytes(item.mCell, GetDataBytes(response),
                                                                   NTraceFormat::kSecondForm);
                                        }},
};

constexpr std::array kSyncErrorColumns{
    KColumnRow<KLinSyncError>{kData,
                              [](const KLinSyncError& error, KTraceControlLineItem& item) {
                                  // Starts out as zeros, so a place that gets no timing shows 0.
                                  std::array<std::int32_t, 4> timings{};
                                  // The copy does not check the size of its target, so the event
                                  // may hold at most four timings. If it ever holds more, this
                                  // array has to grow first.
                                  std::ranges::copy(error.GetTimeDiffs(), timings.begin());
                                  item.mCell.SetLongArray(timings);
                                  item.mCell.AddFormatFlags(NTraceFormat::kPlainNumber | NTraceFormat::kNumberBase);
                                  item.mCell.SetNumberBase(KNumberBase::kHexadecimal);
                                  // The cell is filled directly here and not by one of the
                                  // NLinCell functions, whose result the other handlers return, so
                                  // the success has to be reported by hand.
                                  return 1;
                              }},
    KColumnRow<KLinSyncError>{kEventType,
                              [](const KLinSyncError& /*error*/, KTraceControlLineItem& item) {
                                  return NLinCell::Text(item.mCell, "SyncError (Invalid Sync Byte)");
                              }},
};

}  // namespace

std::string KLinReceiveError::GetEventTypeAsString() const {
    // The header is tested first, as the later texts all presume a valid one. Data bytes after a
    // broken header show that some slave answered it nevertheless.
    if (IsHeaderError()) {
        return HasDatabytes() ? "RcvError (Responded invalid header)" : "RcvError (Not responded invalid header)";
    }
    // Comes before the test of the position. An error within the response of an event-triggered
    // frame is therefore reported as a collision and not as an invalid response.
    if (IsETF()) {
        return "RcvError (ETF collision)";
    }
    return GetReason().IsInResponse() ? "RcvError (Invalid response)" : "RcvError (Unknown or consecutive error)";
}

int KLinReceiveError::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    // The table goes first, and the lambda hands the column to the base class. It captures by
    // reference, which is enough as long as it is used only during this call.
    return NLinCell::FillFromTable<kReceiveErrorColumns>(
        *this, column, item, [&] { return KLinDatabyteTimestampEvent::GetItem(column, item); });
}

std::string KLinSendError::GetEventTypeAsString() const {
    // The diagnostic response is told by its identifier before the ETF test, so it has precedence
    // over both other texts.
    if (GetId() == kLinSlaveResponseId) {
        return "TransmError (Diagnostic no response)";
    }
    return IsETF() ? "TransmError (ETF no response)" : "TransmError (Slave not responding)";
}

int KLinSendError::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return NLinCell::FillFromTable<kSendErrorColumns>(
        *this, column, item, [&] { return KLinDatabyteTimestampEvent::GetItem(column, item); });
}

int KLinShortOrSlowResponse::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    // The fallback covers the columns in which these responses do not differ from other events
    // with byte timestamps. A column that needs special treatment gets a row in the table, not a
    // branch here.
    return NLinCell::FillFromTable<kShortOrSlowResponseColumns>(
        *this, column, item, [&] { return KLinDatabyteTimestampEvent::GetItem(column, item); });
}

int KLinSyncError::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    // Falls back to KLinSynchFieldEvent, while the other three classes use
    // KLinDatabyteTimestampEvent. A row copied from their tables must not call that base.
    return NLinCell::FillFromTable<kSyncErrorColumns>(*this, column, item,
                                                      [&] { return KLinSynchFieldEvent::GetItem(column, item); });
}
