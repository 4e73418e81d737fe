// The text log's lines for the events that belong to no frame's transfer.

#include "host/base/Check.h"
#include "lin/channel/LinProtocolVersionManager.h"
#include "lin/event/LinEvents.h"
#include "lin/log/AsciiLine.h"

namespace {

// For lengths that the events hold in nanoseconds but the line shows in microseconds.
constexpr std::int64_t kNanosecondsPerMicrosecond = 1000;

}  // namespace

// The differences are 16-bit values of at most five digits, so each takes exactly six columns with
// its blank: 123 is padded to the same width as 65535. The number of differences thus fixes where
// the bus fields begin.
void KLinSyncError::CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const {
    KAsciiLine::Compose(buffer, format, time, *this, [this](KAsciiLine& line) {
        line.Print<"%s              SyncError ">(line.Channel());
        for (const std::uint16_t difference : GetTimeDiffs()) {
            line.Print<" %5u">(difference);
        }
        // Each level writes only its own part, so both are called.
        KLinBusEvent::FillOnAsciiLogging(line);  // NOLINT(bugprone-parent-virtual-call)
        KLinSynchFieldEvent::FillOnAsciiLogging(line);
        line.Terminate();
    });
}

void KLinSpikeEvent::CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const {
    KAsciiLine::Compose(buffer, format, time, *this, [this](KAsciiLine& line) {
        // An internal spike is shown as sent and any other as received. The width is printed as it
        // is, without conversion, and is the same number that the binary log stores.
        line.Print<"%s Spike  %s  %6d microseconds">(line.Channel(), IsInternal() ? "Tx" : "Rx", GetWidth());
        FillOnAsciiLogging(line);
        line.Terminate();
    });
}

void KLinLongDominantSignal::CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const {
    KAsciiLine::Compose(buffer, format, time, *this, [this](KAsciiLine& line) {
        // The division drops the fraction: 1234999 ns is shown as 1234 microseconds. The binary
        // object keeps the undivided length.
        line.Print<"%s Dominant signal %s  %8d microseconds">(line.Channel(), GetTypeString(),
                                                              GetLength() / kNanosecondsPerMicrosecond);
        FillOnAsciiLogging(line);
        line.Terminate();
    });
}

void KLinWakeupEvent::CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const {
    KAsciiLine::Compose(buffer, format, time, *this, [this](KAsciiLine& line) {
        // The first format is for hexadecimal lines, the second for decimal ones, and both take
        // the same arguments in the same order. Signal 128 appears as 80 or as 128; a signal of 5
        // is padded on the right in decimal, so the length code keeps its column.
        line.PrintInExactBase<"%s WakeupFrame     %s       %02x", "%s WakeupFrame     %s       %-3d">(
            line.Channel(), GetDirString(), GetSignal());
        FillOnAsciiLogging(line);
        // The enumeration's bare number, as in the binary object, so that the two logs can be
        // compared.
        line.Print<"  LengthCode = %d">(static_cast<std::uint32_t>(GetLengthInfo()));
        line.Terminate();
    });
}

// The protocol version is looked up when the line is written and isn't part of the event. The same
// event can therefore read differently once its channel's version has changed. Version 1.3 itself
// still belongs to the signal branch.
void KLinUnexpectedWakeupEvent::CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const {
    KAsciiLine::Compose(buffer, format, time, *this, [this](KAsciiLine& line) {
        line.Print<"%s Unexpected wakeup: ">(line.Channel());
        // LIN 1.x wakes the bus with a character, later versions with a pulse.
        if (KLinProtocolVersionManager::GetInstance().GetProtocolVersion(GetChannel()) <=
            TarnLib::LINBaseProtocolVersion::k1_3) {
            line.PrintInExactBase<"Signal = %02X", "Signal = %3d">(GetSignal());
        } else {
            line.Print<"approx. %lld us">(GetWidthInMicroseconds());
        }
        FillOnAsciiLogging(line);
        line.Terminate();
    });
}

void KLinBaudrateEvent::CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const {
    KAsciiLine::Compose(buffer, format, time, *this, [this](KAsciiLine& line) {
        // Padded to five digits, so 9600 and 19200 end in the same column.
        line.Print<"%s              Baudrate    %5u">(line.Channel(), static_cast<std::uint32_t>(GetBaudrate()));
    });
}

void KLinChecksumInfo::CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const {
    KAsciiLine::Compose(buffer, format, time, *this, [this](KAsciiLine& line) {
        // Two texts cover all models: whatever isn't kEnhanced is reported as classic, so a
        // further model would need a case of its own here.
        const bool isEnhanced = GetModel() == KLinChecksumModel::kEnhanced;
        // The three formats are for hexadecimal, decimal and symbolic identifiers. PrintHead
        // supplies the channel for the first %s itself. The empty braces stand where the frame
        // lines pass a sub-identifier. An identifier of 60 is shown as 3c or 60, filled up with
        // blanks to twelve columns.
        line.PrintHead<"%s %-12.1x CSInfo    %s", "%s %-12.1d CSInfo    %s", "%s %s CSInfo    %s">(
            GetId(), {}, isEnhanced ? "Using enhanced checksum" : "Using classic checksum");
    });
}

void KLinDLCInfo::CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const {
    KAsciiLine::Compose(buffer, format, time, *this, [this](KAsciiLine& line) {
        // Same head as the checksum line, so identifier and tag line up between the two.
        line.PrintHead<"%s %-12.1x DlcInfo   %d", "%s %-12.1d DlcInfo   %d", "%s %s DlcInfo   %d">(GetId(), {},
                                                                                                   GetDlc());
    });
}

void KLinSlaveTimeout::CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const {
    KAsciiLine::Compose(buffer, format, time, *this, [this](KAsciiLine& line) {
        line.Print<"%s SlaveTimeout  slave-id = %d, current state = %d, following state = %d">(
            line.Channel(), GetSlaveId(), GetState(), GetFollowState());
    });
}

void KLinSchedulerModeChange::CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const {
    KAsciiLine::Compose(buffer, format, time, *this, [this](KAsciiLine& line) {
        // Two calls make up one line: this text ends with a comma and a blank so that the slots
        // can follow directly.
        line.Print<"%s SchedModChng    prior scheduler mode = %d, next scheduler mode = %d, ">(
            line.Channel(), GetOldMode(), GetNewMode());
        line.Print<"prior scheduler slot = %d, next scheduler slot = %d, first after wake-up = %d">(
            GetOldSlot(), GetNewSlot(), GetFirstEventAfterWakeUp() ? 1 : 0);
    });
}

void KLinSleepModeEvent::CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const {
    const std::string_view explanation = GetExplanationString();
    // At least one side of the change has to be awake: falling asleep, waking up and staying awake
    // pass, staying asleep doesn't. Both checks stand before Compose, so they come before any text
    // is put together.
    HOST_CHECK_AS(WasAwake() || IsAwake(), "IsAwake()");
    // A reason without a text of its own would leave the line without an explanation, so a new
    // reason needs an entry in GetExplanationString too.
    HOST_CHECK_AS(explanation != kNoExplanation, "false");
    KAsciiLine::Compose(buffer, format, time, *this, [&](KAsciiLine& line) {
        line.Print<"%s SleepModeEvent %d %s">(line.Channel(), GetRecord().mExternal, explanation);
    });
}

// The format is passed by value, so the new number base ends with this call. It has to be set
// before Compose, which receives the format.
void KLinBitDisturbanceEvent::CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const {
    // This line alone follows the host's global switch.
    format.mNumberBase = gIsHex() ? KNumberBase::kHexadecimal : KNumberBase::kDecimal;
    KAsciiLine::Compose(buffer, format, time, *this, [this](KAsciiLine& line) {
        line.Print<"%s DisturbanceEvent Type = %s ByteIndex = %d BitIndex = %d BitOffset = %d Length = %d ">(
            line.Channel(), DisturbanceType2String(GetDisturbanceType()), GetByteIndex(), GetBitIndex(),
            GetBitOffsetInSixteenthBits(), GetDisturbanceLengthInSixteenthBits());
        // The chosen base affects the two identifiers only: 60 appears as 3C or as 60 with a blank
        // before it. The indexes, offset and length above stay decimal in both cases.
        line.PrintInBase<"Header = %02X Disturbing header = %02X", "Header = %3d Disturbing header = %3d">(
            GetId(), GetDisturbingFrameId());
        line.Terminate();
    });
}

// The numbers have no labels, so readers depend on their order. It matches the order in which the
// binary object is filled: channel, bus load, bursts, then frames. %g drops trailing zeros, so a
// load of 50.0 is written as 50.
void KLinStatisticEvent::CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const {
    KAsciiLine::Compose(buffer, format, time, *this, [this](KAsciiLine& line) {
        // "Li" is a mere tag here; the channel is the first number.
        line.Print<"Li              Statistic %u %g %u %u %u %u %u ">(GetChannel(), GetBusload(), GetBurstsTotal(),
                                                                      GetBurstsOverrun(), GetFramesSent(),
                                                                      GetFramesReceived(), GetFramesUnanswered());
        line.Terminate();
    });
}
