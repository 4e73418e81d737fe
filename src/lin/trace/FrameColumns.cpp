// The trace columns of frames and of frames with a wrong checksum, and the names and kinds of frames.

#include <array>

#include <fmt/format.h>

#include "host/trace/EventCounters.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/channel/LinEventTriggeredFrameManager.h"
#include "lin/channel/LinProtocolVersionManager.h"
#include "lin/event/DatabaseLinMessageId.h"
#include "lin/event/LinFrameErrors.h"
#include "lin/event/LinMessage.h"
#include "lin/trace/CellWriter.h"
#include "lin/trace/ServiceDecoding.h"
#include "lin/trace/TraceTexts.h"

using NLinCell::KColumnRow;
using enum KTraceControlColumn;
using KPublisherType = KLinDatabyteTimestampEvent::KPublisherType;
using KMessageType = KLinMessage::KMessageType;

namespace {

// The number behind the "-" of a placeholder's DLC cell. It lies outside the lengths from 0 to
// kLinMaxDataBytes, so a placeholder stays distinct from a frame with an empty response.
constexpr std::uint32_t kNoDlc = 0xFFFFFFFF;
// One above 0xFF, the largest value a checksum byte can have, so the number in a placeholder's
// cell never equals a real checksum.
constexpr std::uint32_t kNoChecksum = 256;

KPublisherType PublisherTypeOf(bool isSimulated) {
    return isSimulated ? KPublisherType::kSimulated : KPublisherType::kReal;
}

// Columns that frames and checksum errors fill alike.

template <typename Frame>
int FillDirection(const Frame& frame, KTraceControlLineItem& item) {
    return NLinCell::Text(item.mCell, KLinMessageDescriptor::GetDirString(frame.GetDir()));
}

// A placeholder has no bytes to show: the function returns 0 and leaves the cell untouched.
template <typename Frame>
int FillData(const Frame& frame, KTraceControlLineItem& item) {
    return frame.IsPlaceholder() ? 0 : NLinCell::Bytes(item.mCell, frame.GetValidBytes());
}

// Takes the same bytes as FillData and differs in the format flag alone, so a change to which
// bytes count as shown belongs in both.
template <typename Frame>
int FillDataSecondForm(const Frame& frame, KTraceControlLineItem& item) {
    return frame.IsPlaceholder() ? 0 : NLinCell::Bytes(item.mCell, frame.GetValidBytes(), NTraceFormat::kSecondForm);
}

// The call fills both the text and the number. It runs as the condition, so both are ready before
// Shown takes them; if it fails, the cell stays untouched.
template <typename Frame>
int FillFrameDuration(const Frame& frame, KTraceControlLineItem& item) {
    std::string text;
    std::int64_t duration = 0;
    return frame.GetFrameDurationAsString(text, duration) ? NLinCell::Shown(item.mCell, duration, std::move(text)) : 0;
}

// An ID above kMaxSlaveFSMId stands for no state machine that could be shown, and the column stays
// empty.
template <typename Frame>
int FillFSMId(const Frame& frame, KTraceControlLineItem& item) {
    return frame.GetFSMId() <= kMaxSlaveFSMId ? NLinCell::Plain(item.mCell, frame.GetFSMId()) : 0;
}

// Tests the ID and not the state, so that the columns for ID and state are filled or left empty
// together.
template <typename Frame>
int FillFSMState(const Frame& frame, KTraceControlLineItem& item) {
    return frame.GetFSMId() <= kMaxSlaveFSMId ? NLinCell::Plain(item.mCell, frame.GetFSMState()) : 0;
}

// The duration needs the end of the frame as well, which the frame passes to its own method. The
// number goes into the cell beside the text.
template <typename Frame>
int FillResponseDuration(const Frame& frame, KTraceControlLineItem& item) {
    std::string text;
    std::int64_t duration = 0;
    return frame.GetResponseDurationAsString(text, frame.GetEOF(), duration)
               ? NLinCell::Shown(item.mCell, duration, std::move(text))
               : 0;
}

// Works like FillResponseDuration, but the number behind the text is a double.
template <typename Frame>
int FillResponseTolerance(const Frame& frame, KTraceControlLineItem& item) {
    std::string text;
    double tolerance = 0;
    return frame.GetResponseToleranceAsString(text, frame.GetEOF(), tolerance)
               ? NLinCell::Shown(item.mCell, tolerance, std::move(text))
               : 0;
}

// The spaces between the bytes are several values in one text, so the cell gets no number with it.
template <typename Frame>
int FillResponseInterbytes(const Frame& frame, KTraceControlLineItem& item) {
    std::string text;
    return frame.GetResponseInterbytesAsString(text, frame.GetEOF()) ? NLinCell::Text(item.mCell, std::move(text)) : 0;
}

/// The bytes of the response as they went over the bus, with `checksum` last.
template <typename Frame>
int FillDataAndChecksum(const Frame& frame, KTraceControlLineItem& item, std::uint8_t checksum) {
    const int dlc = frame.GetDlc();
    // The length is checked before anything is copied, because the buffer below has a fixed size.
    // A length outside 0 to kLinMaxDataBytes leaves the column empty.
    if (dlc < 0 || dlc > kLinMaxDataBytes) {
        return 0;
    }
    // One place more than the longest response, so that the checksum still fits behind a full set
    // of data bytes.
    std::array<std::uint8_t, kLinMaxDataBytes + 1> bytes{};
    const auto data = frame.GetValidBytes();
    std::ranges::copy(data, bytes.begin());
    // The checksum follows the last valid byte directly. With the data 11 22 33 and the checksum
    // 99, index 3 gets 99, and the span below covers four bytes and leaves out the unused zeros.
    bytes[data.size()] = checksum;
    return NLinCell::Bytes(item.mCell, std::span(bytes).first(data.size() + 1));
}

template <typename Frame>
int FillInterframeSpace(const Frame& frame, KTraceControlLineItem& item) {
    // Gets the whole item and not just its cell, since the frame fills it by itself. The offset of
    // an early stop bit goes along with the end of the frame.
    return frame.GetInterframeSpaceAsStr(item, frame.GetEOF(), frame.GetEarlyStopbitOffsetResponse());
}

// Follows the global number format: 10 becomes "0A" in hexadecimal, always with two digits up to
// 255, and "10" in decimal.
std::string FormatChecksum(int checksum) {
    return gIsHex() ? fmt::format("{:02X}", checksum) : fmt::format("{}", checksum);
}

int FillChecksum(const KLinMessage& frame, KTraceControlLineItem& item) {
    if (frame.IsPlaceholder()) {
        return NLinCell::Shown(item.mCell, kNoChecksum, "-", NTraceFormat::kTypedText);
    }
    const int checksum = frame.GetChecksum();
    // The suffix for the checksum model goes into the text alone; the number in the cell remains
    // the bare checksum.
    return NLinCell::Shown(item.mCell, static_cast<std::uint32_t>(checksum),
                           FormatChecksum(checksum).append(frame.GetChecksumModelSuffix()), NTraceFormat::kTypedText);
}

// Finds the publisher in one of three ways: by the frame that answered an event-triggered one, by
// the NAD in a slave response, or else by the frame's own identifier. The order matters, as the
// first match decides.
int FillFrameSender(const KLinMessage& frame, KTraceControlLineItem& item) {
    const KPublisherType type = PublisherTypeOf(frame.GetSimulated());
    std::string sender;
    if (frame.IsEventTriggeredFrame()) {
        // Has to come before byte 0 is read as an identifier, because an illegal response names no
        // valid frame there. The column then stays empty.
        if (frame.IsETFIllegalResponse()) {
            return 0;
        }
        // The first data byte of such a response is the protected identifier of the frame that
        // answered. The mask drops the two parity bits: 0x50 gives the identifier 0x10, whose
        // publisher is the sender.
        sender = frame.GetPublisherAsString(frame.GetDataByte(0) & kLinMaxFrameId, type, KLinEvent::kNoNAD, false);
    } else if (frame.GetId() == kLinSlaveResponseId && frame.GetDlc() > 3) {
        // The answers to an assignment of a NAD come from the slave's initial NAD.
        sender = frame.GetPublisherAsString(kLinSlaveResponseId, type, frame.GetDataByte(0),
                                            frame.ReconfFrameHasInitialNAD());
    } else {
        sender = frame.GetPublisherAsString(frame.GetId(), type, KLinEvent::kNoNAD, false);
    }
    return NLinCell::Text(item.mCell, std::move(sender));
}

// Pairs each column with the function that fills it. KLinMessage::GetItem looks here first and
// hands over its base class as the fallback, so a column without a row isn't lost. Templates
// shared with checksum errors are instantiated for KLinMessage.
constexpr std::array kFrameColumns{
    KColumnRow<KLinMessage>{kName,
                            [](const KLinMessage& frame, KTraceControlLineItem& item) {
                                return NLinCell::Text(item.mCell, frame.GetNameAsString());
                            }},
    KColumnRow<KLinMessage>{kIdentifierShowingName,
                            [](const KLinMessage& frame, KTraceControlLineItem& item) {
                                // The cell holds the identifier as its number and shows the name
                                // as its text, so the two can differ in what they tell.
                                item.mCell.SetUInt32(frame.GetId());
                                item.mCell.SetDisplayText(frame.GetNameAsString());
                                return 1;
                            }},
    KColumnRow<KLinMessage>{kDirection, FillDirection<KLinMessage>},
    KColumnRow<KLinMessage>{kDlc,
                            [](const KLinMessage& frame, KTraceControlLineItem& item) {
                                if (frame.IsPlaceholder()) {
                                    return NLinCell::Shown(item.mCell, kNoDlc, "-",
                                                           NTraceFormat::kTypedText | NTraceFormat::kPlainNumber);
                                }
                                return NLinCell::Plain(item.mCell, static_cast<std::uint32_t>(frame.GetDlc()));
                            }},
    KColumnRow<KLinMessage>{kData, FillData<KLinMessage>},
    KColumnRow<KLinMessage>{kFrameDuration, FillFrameDuration<KLinMessage>},
    KColumnRow<KLinMessage>{kEventType,
                            [](const KLinMessage& frame, KTraceControlLineItem& item) {
                                return NLinCell::Text(item.mCell, frame.GetEventTypeAsString());
                            }},
    KColumnRow<KLinMessage>{kChecksum, FillChecksum},
    KColumnRow<KLinMessage>{kStateMachineId, FillFSMId<KLinMessage>},
    KColumnRow<KLinMessage>{kStateMachineState, FillFSMState<KLinMessage>},
    KColumnRow<KLinMessage>{kResponseDuration, FillResponseDuration<KLinMessage>},
    KColumnRow<KLinMessage>{kSender, FillFrameSender},
    KColumnRow<KLinMessage>{kResponseTolerance, FillResponseTolerance<KLinMessage>},
    KColumnRow<KLinMessage>{kResponseInterbyteSpaces, FillResponseInterbytes<KLinMessage>},
    KColumnRow<KLinMessage>{kResponseBaudrate, NLinCell::ResponseBaudrate<KLinMessage>},
    KColumnRow<KLinMessage>{kDataAndChecksumBytes,
                            [](const KLinMessage& frame, KTraceControlLineItem& item) {
                                // Narrowed to one byte, because here the checksum stands as a byte
                                // among the data and not as a number of its own.
                                return FillDataAndChecksum(frame, item, static_cast<std::uint8_t>(frame.GetChecksum()));
                            }},
    KColumnRow<KLinMessage>{kSlotDelay,
                            [](const KLinMessage& frame, KTraceControlLineItem& item) {
                                // A Go-to-Sleep frame leaves this column and the one for the
                                // interframe space empty. Checksum errors have no such exception
                                // in their table.
                                return frame.IsGoToSleepFrame() ? 0 : frame.GetSlotDelayAsStr(item);
                            }},
    KColumnRow<KLinMessage>{kInterframeSpace,
                            [](const KLinMessage& frame, KTraceControlLineItem& item) {
                                return frame.IsGoToSleepFrame() ? 0 : FillInterframeSpace(frame, item);
                            }},
    KColumnRow<KLinMessage>{kDataSecondForm, FillDataSecondForm<KLinMessage>},
};

/// The text of KLinCRCError::GetChecksumText, except that decimal numbers go unpadded, where the detail view pads them
/// to three places.
int FillExpectedChecksum(const KLinCRCError& error, KTraceControlLineItem& item) {
    // Calculated anew from the bytes received, so it is the checksum that would have matched them.
    // The model is passed as kUnknown, so this function doesn't settle which one applies.
    const int expected = KILinMessage::CalcChecksum(error.GetChannel(), error.GetId(), error.GetValidBytes(),
                                                    KLinChecksumModel::kUnknown);
    // The received checksum comes first, the expected one in parentheses: 10 received and 31
    // expected give "0A (1F)" in hexadecimal and "10 (31)" in decimal, followed by the model
    // suffix.
    std::string text = gIsHex() ? fmt::format("{:02X} ({:02X})", error.GetCRC(), expected)
                                : fmt::format("{} ({})", error.GetCRC(), expected);
    text += error.GetChecksumModelSuffix();
    // The number behind the text is the received checksum; the expected one exists in the text
    // alone.
    return NLinCell::Shown(item.mCell, std::uint32_t{error.GetCRC()}, std::move(text));
}

int FillErrorSender(const KLinCRCError& error, KTraceControlLineItem& item) {
    const KPublisherType type = PublisherTypeOf(error.GetSimulated());
    const KChannel channel = error.GetChannel();
    const std::uint8_t associatedId = error.GetDataByte(0) & kLinMaxFrameId;
    std::string sender;
    // The channel is checked first, so that the manager and the database are asked about valid
    // channels only. As the checksum was wrong, byte 0 may be damaged too: it counts as the
    // answering frame's identifier only if the database has a name for it. Otherwise the branches
    // below decide.
    if (IsValidLinChannelNumber(channel) &&
        KLinEventTriggeredFrameManager::Instance().IsEventTriggeredFrame(channel, error.GetId()) &&
        KDatabaseLinMessageId(associatedId, channel, {}, false).HasName()) {
        sender = error.GetPublisherAsString(associatedId, type, KLinEvent::kNoNAD, false);
    } else if (error.GetId() == kLinSlaveResponseId && error.GetDlc() > 1) {
        // The NAD comes from byte 0 as for frames, but it is never treated as an initial NAD here.
        sender = error.GetPublisherAsString(kLinSlaveResponseId, type, error.GetDataByte(0), false);
    } else {
        sender = error.GetPublisherAsString(error.GetId(), type, KLinEvent::kNoNAD, false);
    }
    return NLinCell::Text(item.mCell, std::move(sender));
}

// The counterpart of kFrameColumns for checksum errors. It has no rows for the name, the
// identifier or the DLC, so those requests go to the base class through the fallback in
// KLinCRCError::GetItem.
constexpr std::array kChecksumErrorColumns{
    KColumnRow<KLinCRCError>{kDirection, FillDirection<KLinCRCError>},
    KColumnRow<KLinCRCError>{kData,
                             [](const KLinCRCError& error, KTraceControlLineItem& item) {
                                 // Shows the bytes without the placeholder test that FillData
                                 // makes; the row for the second form does the same.
                                 return NLinCell::Bytes(item.mCell, error.GetValidBytes());
                             }},
    KColumnRow<KLinCRCError>{kFrameDuration, FillFrameDuration<KLinCRCError>},
    KColumnRow<KLinCRCError>{kEventType,
                             [](const KLinCRCError& /*error*/, KTraceControlLineItem& item) {
                                 return NLinCell::Text(item.mCell, "CSError (Invalid checksum)");
                             }},
    KColumnRow<KLinCRCError>{kChecksum, FillExpectedChecksum},
    KColumnRow<KLinCRCError>{kStateMachineId, FillFSMId<KLinCRCError>},
    KColumnRow<KLinCRCError>{kStateMachineState, FillFSMState<KLinCRCError>},
    KColumnRow<KLinCRCError>{kResponseDuration, FillResponseDuration<KLinCRCError>},
    KColumnRow<KLinCRCError>{kResponseTolerance, FillResponseTolerance<KLinCRCError>},
    KColumnRow<KLinCRCError>{kResponseInterbyteSpaces, FillResponseInterbytes<KLinCRCError>},
    KColumnRow<KLinCRCError>{kSender, FillErrorSender},
    KColumnRow<KLinCRCError>{kResponseBaudrate, NLinCell::ResponseBaudrate<KLinCRCError>},
    KColumnRow<KLinCRCError>{kDataAndChecksumBytes,
                             [](const KLinCRCError& error, KTraceControlLineItem& item) {
                                 // Uses the checksum that came over the bus, not the expected one,
                                 // so the column shows the response as it was received.
                                 return FillDataAndChecksum(error, item, static_cast<std::uint8_t>(error.GetCRC()));
                             }},
    KColumnRow<KLinCRCError>{kSlotDelay, [](const KLinCRCError& error,
                                            KTraceControlLineItem& item) { return error.GetSlotDelayAsStr(item); }},
    KColumnRow<KLinCRCError>{kInterframeSpace, FillInterframeSpace<KLinCRCError>},
    KColumnRow<KLinCRCError>{kDataSecondForm,
                             [](const KLinCRCError& error, KTraceControlLineItem& item) {
                                 return NLinCell::Bytes(item.mCell, error.GetValidBytes(), NTraceFormat::kSecondForm);
                             }},
};

/// The kind of frame that an identifier below 0x3C names.
std::string EventTypeOfOrdinaryFrame(const KLinMessage& frame) {
    // Byte 0 holds the protected identifier of the answering frame; without its parity bits, 0x50
    // is shown as "Id=0x10".
    if (frame.IsETFValidSingleResponse()) {
        return fmt::format("LIN Frame (ETF Single Response Id=0x{:02x})", frame.GetDataByte(0) & kLinMaxFrameId);
    }
    if (frame.IsETFIllegalResponse()) {
        return "LIN Frame (ETF Single Response Id=Invalid)";
    }
    return "LIN Frame (Unconditional)";
}

/// A quoted word in parentheses after a blank.
std::string InParentheses(std::string_view word) {
    // The blank is part of the result, so callers append it directly: "Sleep" gives a blank and
    // then ("Sleep").
    return fmt::format(" (\"{}\")", word);
}

}  // namespace

int KLinMessage::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    // Event counters have their own source and are answered before the table and its fallback are
    // consulted.
    if (column == kEventCounter) {
        return KEventCountersProtocol::GetTraceViewItem(*this, column, item);
    }
    return NLinCell::FillFromTable<kFrameColumns>(*this, column, item,
                                                  [&] { return KLinDatabyteTimestampEvent::GetItem(column, item); });
}

std::string KLinMessage::GetNameAsString() const {
    const KMessageType type = GetMessageType();
    // An event-triggered frame takes its name from the database frame with its own identifier. If
    // the channel has no bus or the bus no such frame, control drops to the general lookup below.
    if (type == KMessageType::kStandard && IsEventTriggeredFrame()) {
        if (const auto* pBus = GetLinBusForChannel(GetChannel())) {
            if (const auto* pFrame = pBus->FindFrame(GetId())) {
                return pFrame->GetName();
            }
        }
    }
    std::string name = GetDBNameAsString();
    // Without a name there is nothing to append to; returning here keeps a description from
    // standing alone.
    if (name.empty()) {
        return name;
    }
    switch (type) {
        case KMessageType::kStandard:
            return IsGoToSleepFrame() ? name + InParentheses("Go-to-Sleep") : name;
        case KMessageType::kNodeConfiguration:
            return name + InParentheses(GetReconfDescription());
        case KMessageType::kDiagnostic:
            return name + InParentheses(GetDiagDescription());
        case KMessageType::kJ2602Broadcast:
            return name + InParentheses("Broadcast Message");
        case KMessageType::kJ2602TargetedReset:
        case KMessageType::kJ2602BroadcastReset: {
            // The description can be empty, for example for a slave's answer that is neither
            // positive nor negative. The name then goes out bare, without a pair of empty quotes.
            const std::string_view description = NServiceDecoding::J2602ResetDescription(*this);
            return description.empty() ? name : name + InParentheses(description);
        }
    }
    // Reached by message types that have no case above; they show the plain name.
    return name;
}

std::string KLinMessage::GetEventTypeAsString() const {
    switch (GetId()) {
        case kLinMasterRequestId:
            // The length is tested first, so byte 0 is read only if it exists. A request that is
            // empty or starts with 0, as the Go-to-Sleep command does, counts as network
            // management.
            if (GetDlc() > 0 && GetDataByte(0) != 0) {
                return NLinTrace::IsConfigurationType(GetMessageType()) ? "LIN Frame (Configuration Request)"
                                                                        : "LIN Frame (Diagnostic Request)";
            }
            return "LIN Frame (Network Management)";
        case kLinSlaveResponseId:
            return NLinTrace::IsConfigurationType(GetMessageType()) ? "LIN Frame (Configuration Response)"
                                                                    : "LIN Frame (Diagnostic Response)";
        case kLinUserDefinedId: {
            using TarnLib::LINBaseProtocolVersion;
            const auto version = KLinProtocolVersionManager::GetInstance().GetProtocolVersion(GetChannel());
            // The range includes both ends and relies on the enumerators being in ascending order.
            // Versions before 2.1 and after 2.3 give "User-defined".
            return version >= LINBaseProtocolVersion::k2_1 && version <= LINBaseProtocolVersion::k2_3
                       ? "LIN Frame (Reserved)"
                       : "LIN Frame (User-defined)";
        }
        case kLinReservedId:
            return "LIN Frame (Reserved)";
        default:
            return EventTypeOfOrdinaryFrame(*this);
    }
}

int KLinCRCError::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    // Unlike KLinMessage::GetItem, this has no branch for the event counter: such a request takes
    // the same path as other columns.
    return NLinCell::FillFromTable<kChecksumErrorColumns>(
        *this, column, item, [&] { return KLinDatabyteTimestampEvent::GetItem(column, item); });
}
