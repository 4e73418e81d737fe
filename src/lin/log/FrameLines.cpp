// The text log's lines for frames and their errors.

#include "host/base/IniFile.h"
#include "host/base/Saturate.h"
#include "lin/base/Channel.h"
#include "lin/channel/LinBaudrateManager.h"
#include "lin/event/LinEvents.h"
#include "lin/log/AsciiLine.h"
#include "lin/log/LoggedFields.h"

using namespace NLoggedFields;

namespace {

// A duration in nanoseconds times a baud rate in bits per second has to be divided by this to give
// bits.
constexpr double kNanosecondsPerSecond = 1e9;
constexpr std::int64_t kNanosecondsPerMicrosecond = 1000;

/// Lengths and offsets are logged by their low 32 bits.
constexpr std::uint32_t Low32(std::int64_t value) {
    // The conversion wraps modulo 2^32, which for nanoseconds is about 4.29 seconds: 5000000000 is
    // logged as 705032704, and -1 as 4294967295.
    return static_cast<std::uint32_t>(value);
}

// The ini file is read at the first call and the answer kept, so a later change of the entry has
// no effect until the program is started again. Just the value 1 turns it on.
bool IsCompatibleWith5_2() {
    static const bool sIsOn = KGetPrivateProfileIntA("LIN", "ASCIILogging_5_2_Compatible", gTessaroIniPath) == 1;
    return sIsOn;
}

/// Takes the room of eight bytes, however many there are.
template <typename Event>
void PrintData(KAsciiLine& line, const Event& event) {
    // Has to agree with the two formats below: a hexadecimal byte takes three columns, a decimal
    // one four. A placeholder reserves three per byte in either base.
    const std::size_t byteWidth = line.IsHex() || event.IsPlaceholder() ? 3 : 4;
    // Reserves 8 * 3 = 24 columns or 8 * 4 = 32. Two hexadecimal bytes fill 6 of the 24, and
    // SkipTo bridges the other 18, so what follows starts in the same column whatever the frame's
    // length.
    const std::size_t end = line.GetColumn() + kLinMaxDataBytes * byteWidth;
    for (const std::uint8_t byte : event.GetValidBytes()) {
        line.PrintInBase<"%3.2x", "%4u">(byte);
    }
    line.SkipTo(end);
}

// Both counts are cut to eight bits, which keeps them within three digits: 124 stays 124, while
// 300 is shown as 44.
void PrintTimingInBits(KAsciiLine& line, std::int64_t headerBits, std::int64_t fullBits) {
    line.Print<kFieldFormat<"   ", kHeaderTime, "%3u">>(static_cast<std::uint8_t>(headerBits));
    line.Print<kFieldFormat<", ", kFullTime, "%3u">>(static_cast<std::uint8_t>(fullBits));
}

/// What the time stamps give, or else what the hardware has counted.
template <typename Event>
void PrintTiming(KAsciiLine& line, const Event& event) {
    const std::int64_t headerBits = event.GetHeaderDurationInBitTimes();
    // The two values always come from the same source and are never mixed. The hardware's counts
    // step in only if the time stamps give no whole header bit and the hardware did count
    // something; if both headers are 0, the full duration from the time stamps is still shown.
    if (headerBits == 0 && event.GetHeaderTime() != 0) {
        PrintTimingInBits(line, event.GetHeaderTime(), event.GetFullTime());
    } else {
        PrintTimingInBits(line, headerBits, event.GetFullDurationInBitTimes());
    }
}

void PrintCompatibleFields(KAsciiLine& line, const KLinMessage& frame) {
    const auto printLength = [&](std::string_view field, std::int64_t length) {
        // A length of 0 is left out with its label, so these fields can be missing one by one.
        if (length != 0) {
            const KChannel channel = frame.GetChannel();
            // The channel is checked before the baud rate manager is asked for it. Without a valid
            // channel the bit length stays 0, and the line shows 0 bits instead of dividing by it.
            // With a bit length of 50000 ns, a break of 650000 ns reads 650 us (13.000000 bits).
            const auto bitLength = IsValidLinChannelNumber(channel) ? GetLinBaudrateManager().GetBitLength(channel) : 0;
            line.Print<", %s = %3u us (%f bits)">(
                field, Low32(length / kNanosecondsPerMicrosecond),
                bitLength != 0 ? static_cast<float>(length) / static_cast<float>(bitLength) : 0.0F);
        }
    };
    if (frame.GetStartOfFrameNS() != 0) {
        line.PrintTime<", start of frame = ">(frame.GetStartOfFrameNS());
    }
    printLength("sync break", frame.GetSynchBreakLengthNS());
    printLength("sync delimiter", frame.GetSynchDelimiterLengthNS());
}

// The calls name their class because each level's version prints its own fields alone; an ordinary
// virtual call would reach a single level. Sub-identifiers follow for dynamic frames only.
void PrintBusTail(KAsciiLine& line, const KLinMessageDescriptor& event) {
    event.KLinBusEvent::FillOnAsciiLogging(line);
    event.KLinSynchFieldEvent::FillOnAsciiLogging(line);
    if (event.IsDynamicFrame()) {
        event.KLinMessageDescriptor::FillOnAsciiLogging(line);
    }
}

/// `count` is at most 8.
template <KPrintFormat label>
void PrintByteEnds(KAsciiLine& line, const KLinDatabyteTimestampEvent& event, std::size_t count) {
    line.Print<label>();
    // Entry 0 is skipped, so the end of data byte n is entry n: a count of 2 prints entries 1 and
    // 2. The array therefore needs count + 1 entries, nine for a full frame.
    for (const std::int64_t end : std::span(event.GetByteTimestamps()).subspan(1, count)) {
        line.PrintTime<"">(end);
        line.Print<" ">();
    }
}

void PrintHeaderRate(KAsciiLine& line, const KLinDatabyteTimestampEvent& event) {
    // Six decimals are always written, so the minimum width of 5 never pads: 19200 becomes
    // 19200.000000.
    line.Print<kFieldFormat<"  ", kHeaderBaudrate, "%-5.6f">>(event.GetMeasuredHeaderBaudrate());
    line.Print<kFieldFormat<"  ", kHeaderOffset, "%-8u">>(Low32(event.GetEarlyStopbitOffset()));
}

/// The last field of all these lines.
void PrintChecksumModel(KAsciiLine& line, const KLinMessageDescriptor& event) {
    // Ends the line as well, so callers have to print all their other fields first.
    line.Print<kFieldFormat<"  ", kChecksumModel, "%s">>(ChecksumModelToString(event.GetChecksumModel()));
    line.Terminate();
}

/// All from the start of frame on, for a frame that came to its end.
template <typename Event>
void PrintCompleteFrameTail(KAsciiLine& line, const Event& event) {
    PrintBusTail(line, event);
    // A placeholder has no end of header, byte ends or end of frame to show, and these fields are
    // left out together with their labels. The flag, the rates, the offsets and the checksum model
    // are printed for it all the same.
    if (!event.IsPlaceholder()) {
        line.PrintTime<kFieldFormat<"   ", kEndOfHeader>>(event.GetPIDByteTimestamp());
        // PrintByteEnds writes its label before it looks at the bytes, so without this check a
        // frame without data would get a label with nothing behind it.
        if (const std::size_t count = event.GetValidBytes().size(); count > 0) {
            PrintByteEnds<kFieldFormat<"   ", kByteEnds>>(line, event, count);
        }
    }
    line.Print<"  sim = %d ">(event.GetRecord().mSimulated);
    if (!event.IsPlaceholder()) {
        line.PrintTime<kFieldFormat<"   ", kEndOfFrame>>(event.GetEOF());
    }
    line.Print<kFieldFormat<"  ", kResponseBaudrate, "%-5u">>(event.GetResponseBaudrate());
    PrintHeaderRate(line, event);
    line.Print<kFieldFormat<"  ", kResponseOffset, "%-8u">>(Low32(event.GetEarlyStopbitOffsetResponse()));
    PrintChecksumModel(line, event);
}

void PrintDescription(KAsciiLine& line, const KLinReceiveError& error) {
    using KKind = KLinStateReason::KKind;
    constexpr std::size_t kDescriptionWidth = 48;
    // The text is filled up to 48 columns from here, so the details after it line up whichever
    // reason is named.
    const std::size_t end = line.GetColumn() + kDescriptionWidth;
    // A timeout while the length was being detected replaces the whole description: reason,
    // character and slave are not printed. The raw StateReason that the caller adds still shows
    // the stored value.
    if (error.IsTimeoutDuringDlcDetection()) {
        line.Print<"timeout ">();
        line.SkipTo(end);
        return;
    }
    const auto [kind, position] = error.GetReason();
    const bool isFollowUp = position == KLinStateReason::KPosition::kConsecutiveError;
    // For a consecutive error the general text replaces the specific one, but the kind still
    // decides below whether the offending character is shown.
    line.Print<"%s ">(isFollowUp ? "Followup error" : error.StateReason2String());
    line.SkipTo(end);

    const bool hasCharacter = kind == KKind::kIllegalCharacter || kind == KKind::kFramingError;
    if (hasCharacter) {
        line.PrintInBase<"char = %2.2x", "char = %3d">(error.GetOffendingByte());
    }
    if (!error.IsShortError() && error.GetFSMId() <= kMaxSlaveFSMId) {
        // The comma is needed only behind a character, as in "char = 3f, slave =  2, state =   5
        // ". Without one, the slave comes first in its field.
        line.Print<"%sslave = %2u, state = %3u ">(hasCharacter ? ", " : "", error.GetFSMId(), error.GetFSMState());
    }
}

}  // namespace

// A header of 1700000 ns at 20000 baud gives 34 bits. The product is formed in floating point, and
// the saturating cast limits a result that doesn't fit 64 bits.
std::int64_t KLinDatabyteTimestampEvent::GetHeaderDurationInBitTimes() const {
    const std::int64_t duration = TimeUntil(GetStartOfFrameNS(), GetEndOfHeader());
    return SaturatingCast<std::int64_t>(static_cast<double>(duration) * GetBestHeaderBaudrate() /
                                        kNanosecondsPerSecond);
}

// Unlike the header's, this product is formed in integers, where a long duration could overflow,
// hence the saturating multiplication. The fraction is dropped at the end: 5000000 ns at 19200
// baud gives 96 bits.
std::int64_t KLinDatabyteTimestampEvent::GetFullDurationInBitTimes() const {
    const std::int64_t product = SaturatingMultiply(GetEventDuration(), GetChannelBaudrate());
    return static_cast<std::int64_t>(static_cast<double>(product) / kNanosecondsPerSecond);
}

void KLinBusEvent::FillOnAsciiLogging(KAsciiLine& line) const {
    line.PrintTime<kFieldFormat<"  ", kStartOfFrame>>(GetStartOfFrameNS());
    line.Print<kFieldFormat<"  ", kBaudrate, "%-5u">>(GetChannelBaudrate());
}

// Both lengths are in nanoseconds, whereas PrintCompatibleFields shows the same ones in
// microseconds. KLinSyncError's line uses this method as well, so a change here reaches beyond the
// frame lines.
void KLinSynchFieldEvent::FillOnAsciiLogging(KAsciiLine& line) const {
    line.Print<kFieldFormat<"  ", kSyncBreak, "%-6u %-6u">>(Low32(GetSynchBreakLengthNS()),
                                                            Low32(GetSynchDelimiterLengthNS()));
}

// The order is NAD, message, supplier, in both bases. The hexadecimal widths are filled with
// zeros, the decimal ones with blanks on the right.
void KLinMessageDescriptor::FillOnAsciiLogging(KAsciiLine& line) const {
    line.PrintInBase<kFieldFormat<"  ", kSubIdentifier, "%2.2x %4.4x %4.4x">,
                     kFieldFormat<"  ", kSubIdentifier, "%-3u %-5u %-5u">>(GetNAD(), GetMessageId(), GetSupplierId());
}

void KLinMessage::CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const {
    KAsciiLine::Compose(buffer, format, time, *this, [this](KAsciiLine& line) {
        line.PrintHead<sHexFormatString, sDecFormatString, sSymLongFormatString>(GetId(), GetSubIdentifier(),
                                                                                 GetDirString(GetDir()), GetDlc());
        PrintData(line, *this);
        // Frames whose FSM number is above the limit have no slave to name, so the field is left
        // out and the checksum moves forward.
        if (GetFSMId() <= kMaxSlaveFSMId) {
            line.Print<"  slave = %2u, state = %3u,">(GetFSMId(), GetFSMState());
        }
        line.PrintInBase<"  checksum = %2.2x", "  checksum = %3u">(static_cast<std::uint8_t>(GetChecksum()));
        PrintTiming(line, *this);
        // The extra fields go between the timing and the common tail, so with the switch off the
        // rest of the line is unchanged.
        if (IsCompatibleWith5_2()) {
            PrintCompatibleFields(line, *this);
        }
        PrintCompleteFrameTail(line, *this);
    });
}

void KLinCRCError::CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const {
    KAsciiLine::Compose(buffer, format, time, *this, [this](KAsciiLine& line) {
        line.PrintHead<"%s %-12.1x CSErr %s  %d", "%s %-12.1d CSErr %s  %d", "%s %s CSErr %s  %d">(
            GetId(), GetSubIdentifier(), GetDirString(GetDir()), GetDlc());
        PrintData(line, *this);
        // The limit here is kCRCErrorFSMId, not kMaxSlaveFSMId as in the other lines. The checksum
        // follows with one blank after the slave's comma and with two after the data.
        if (GetFSMId() <= kCRCErrorFSMId) {
            line.Print<"  slave = %2u, state = %3u,">(GetFSMId(), GetFSMState());
            line.PrintInBase<" checksum = %2.2x", " checksum = %3u">(GetCRC());
        } else {
            line.PrintInBase<"  checksum = %2.2x", "  checksum = %3u">(GetCRC());
        }
        PrintTiming(line, *this);
        PrintCompleteFrameTail(line, *this);
    });
}

// Has neither data nor response fields: after the bus part come the end of the header, the
// header's rate and offset, and the checksum model.
void KLinSendError::CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const {
    KAsciiLine::Compose(buffer, format, time, *this, [this](KAsciiLine& line) {
        line.PrintHead<"%s %-12.1x TransmErr ", "%s %-12.1d TransmErr ", "%s %s TransmErr ">(GetId(),
                                                                                             GetSubIdentifier());
        if (GetFSMId() <= kMaxSlaveFSMId) {
            line.Print<"slave = %2u, state = %3u">(GetFSMId(), GetFSMState());
        }
        PrintTiming(line, *this);
        PrintBusTail(line, *this);
        line.PrintTime<kFieldFormat<"   ", kEndOfHeader>>(GetPIDByteTimestamp());
        PrintHeaderRate(line, *this);
        PrintChecksumModel(line, *this);
    });
}

void KLinReceiveError::CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const {
    KAsciiLine::Compose(buffer, format, time, *this, [this](KAsciiLine& line) {
        const KRecord& record = GetRecord();
        // An identifier above kLinMaxFrameId names no frame, so the head shows the channel alone,
        // without sub-identifier or length. The blanks keep the place of the identifier.
        if (GetId() > kLinMaxFrameId) {
            line.Print<"%s              RcvError: ">(line.Channel());
        } else {
            line.PrintHead<"%s %-12.1x %d RcvError: ", "%s %-12.1d %d RcvError: ", "%s %s %d RcvError: ">(
                GetId(), GetSubIdentifier(), GetDlc());
        }
        PrintDescription(line, *this);
        line.PrintInBase<"  StateReason = %2.2x", "  StateReason = %-3d">(GetStateReason());
        line.Print<"  ShortError = %d  DlcTimeout = %d  HasDatabytes = %d">(
            record.mShortError, record.mTimeoutDuringDlcDetection, record.mHasDatabytes);
        // first() requires that CountLoggedBytes is never larger than the number of valid bytes; a
        // change to either has to keep this.
        for (const std::uint8_t byte : GetValidBytes().first(CountLoggedBytes(record))) {
            line.PrintInBase<" %2.2x", " %3u">(byte);
        }
        PrintBusTail(line, *this);
        // The byte ends depend on the end of the header: without it they are left out too, even if
        // the record would have some.
        if (HasLoggedEndOfHeader(record)) {
            line.PrintTime<kFieldFormat<"  ", kEndOfHeader>>(GetPIDByteTimestamp());
            if (const std::size_t count = CountLoggedByteEnds(record); count > 0) {
                PrintByteEnds<kFieldFormat<"  ", kByteEnds>>(line, *this, count);
            }
        }
        // The response's rate and offset come before the header's here, while
        // PrintCompleteFrameTail puts the header's values between them. Readers that go by
        // position have to tell the two lines apart.
        line.Print<kFieldFormat<"  ", kResponseBaudrate, "%-5u">>(GetResponseBaudrate());
        line.Print<kFieldFormat<"  ", kResponseOffset, "%-8u">>(Low32(GetEarlyStopbitOffsetResponse()));
        PrintHeaderRate(line, *this);
        PrintChecksumModel(line, *this);
    });
}

void KLinShortOrSlowResponse::CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const {
    KAsciiLine::Compose(buffer, format, time, *this, [this](KAsciiLine& line) {
        const KRecord& record = GetRecord();
        line.PrintHead<"%s %-12.1x %d ShortOrSlowResponse: ", "%s %-12.1d %d ShortOrSlowResponse: ",
                       "%s %s %d ShortOrSlowResponse: ">(GetId(), GetSubIdentifier(), GetDlc());
        line.Print<"NumRespBytes = %d  ">(GetValidBytes().size());
        // The bytes are not filled up to eight places as in PrintData, so the columns after them
        // shift with the number printed in NumRespBytes.
        for (const std::uint8_t byte : GetValidBytes()) {
            line.PrintInExactBase<" %02X", " %3d">(byte);
        }
        line.Print<" SlowResponse = %d InterruptedByBreak = %d">(record.mSlowResponse, record.mInterruptedByBreak);
        PrintBusTail(line, *this);
        line.PrintTime<kFieldFormat<"   ", kEndOfHeader>>(GetPIDByteTimestamp());
        // Keeps the label from being printed without values when no byte arrived. The number of
        // ends comes from the record through CountLoggedByteEnds, not from the number of valid
        // bytes.
        if (!GetValidBytes().empty()) {
            PrintByteEnds<kFieldFormat<"   ", kByteEnds>>(line, *this, CountLoggedByteEnds(record));
        }
        PrintHeaderRate(line, *this);
        PrintChecksumModel(line, *this);
    });
}
