// The texts of times, bit counts, rates and gaps that the LIN events share in the trace.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "host/base/Saturate.h"
#include "host/trace/TraceControlGlobalOptions.h"
#include "lin/base/Initialization.h"
#include "lin/event/LinFrameEvent.h"
#include "lin/trace/CellWriter.h"
#include "lin/trace/LINTraceLineEventSpecificData.h"
#include "lin/trace/TraceTexts.h"

namespace {

constexpr double kNanosecondsPerMillisecond = 1e6;
constexpr double kNanosecondsPerMicrosecond = 1e3;
constexpr double kNanosecondsPerSecond = 1e9;
/// A gap to the next event beyond this, in ns, is not shown: the events have nothing to do with each other.
constexpr std::int64_t kMaxShownGap = 10'000'000'000;
// A byte on the LIN bus takes ten bit times: a start bit, eight data bits and a stop bit.
constexpr std::int64_t kBitsPerByte = 10;

// Null both when the line has no event data and when its data is of another kind, so each caller
// tests the result before using it.
const KLINTraceLineEventSpecificData* GetLinData(const KTraceControlLineItem& item) {
    return dynamic_cast<const KLINTraceLineEventSpecificData*>(item.mpEventSpecificData);
}

/// "%.3f ms" with the milliseconds as the value.
int FillMilliseconds(KTraceCell& cell, std::int64_t time) {
    const double milliseconds = static_cast<double>(time) / kNanosecondsPerMillisecond;
    cell.SetDouble(milliseconds);
    cell.SetDisplayText(fmt::format("{:.3f} ms", milliseconds));
    return 1;
}

/// To the nearest whole bit per second, from 0 up to the largest that the text holds.
std::uint32_t RoundBaudrate(double baudrate) {
    // The half turns cutting off into rounding: 19199.6 becomes 19200.1 and then 19200.
    return SaturatingCast<std::uint32_t>(baudrate + 0.5);
}

// Both limits are shown: a gap of 0 gives "0.000 ms". A negative or longer gap leaves the cell
// untouched and returns 0.
int FillGap(KTraceCell& cell, std::int64_t gap) {
    return gap >= 0 && gap <= kMaxShownGap ? FillMilliseconds(cell, gap) : 0;
}

}  // namespace

double NLinTrace::RoundToHundredths(double value) {
    // The half takes the sign of the value because trunc cuts towards 0. 1.236 gives 124.1, then
    // 124 and 1.24; -1.236 gives -124.1, then -124 and -1.24.
    const double rounded = std::trunc(value * 100 + (value < 0 ? -0.5 : 0.5)) / 100;
    // Less than half a hundredth below 0 truncates to -0, which would print as "-0.00".
    return rounded == 0 ? 0.0 : rounded;
}

std::string KLinBusEvent::PrintBaudrate(double baudrate) {
    TQAssertInitializedLinDll();
    // Padded to five places, so 9600 lines up with 19200.
    return fmt::format("{:5} bits/s", RoundBaudrate(baudrate));
}

// Both forms give the deviation at least five places, so that "(+2.00%)" and "( 0.00%)" have the
// same width.
std::string KLinBusEvent::PrintBaudrateWithDeviation(double baudrate, double deviation) {
    TQAssertInitializedLinDll();
    const std::uint32_t rounded = RoundBaudrate(baudrate);
    // A deviation of -0 is no deviation either, and is printed without its sign.
    return deviation != 0.0 ? fmt::format("{:5} bits/s ({:+5.2f}%)", rounded, deviation)
                            : fmt::format("{:5} bits/s ({:5.2f}%)", rounded, 0.0);
}

std::string KLinBusEvent::PrintMilliseconds(std::int64_t time) {
    TQAssertInitializedLinDll();
    return fmt::format("{:7.3f} ms", static_cast<double>(time) / kNanosecondsPerMillisecond);
}

// The bit count needs a bit time and is left out when that is 0, which also avoids the division.
// With a bit time of 50000 ns, 1000000 ns gives "1.000 ms (20.0 bits)".
std::string KLinBusEvent::PrintMillisecondsAndBits(std::int64_t time) const {
    const std::int64_t bitTime = GetBitTimeNs();
    const double milliseconds = static_cast<double>(time) / kNanosecondsPerMillisecond;
    return bitTime != 0 ? fmt::format("{:.3f} ms ({:.1f} bits)", milliseconds,
                                      static_cast<double>(time) / static_cast<double>(bitTime))
                        : fmt::format("{:.3f} ms", milliseconds);
}

// The same rule as for milliseconds: no bit time, no bit count. With 50000 ns per bit, 125000 ns
// gives "125.000 us (2.5 bits)".
std::string KLinBusEvent::PrintMicrosecondsAndBits(std::int64_t time) const {
    const std::int64_t bitTime = GetBitTimeNs();
    const double microseconds = static_cast<double>(time) / kNanosecondsPerMicrosecond;
    return bitTime != 0 ? fmt::format("{:.3f} us ({:.1f} bits)", microseconds,
                                      static_cast<double>(time) / static_cast<double>(bitTime))
                        : fmt::format("{:.3f} us", microseconds);
}

std::string KLinBusEvent::PrintPercentage(double value) {
    TQAssertInitializedLinDll();
    // -0 counts as negative, so that it can't print as "-0.00".
    return fmt::format("{:.2f} %", value <= 0 ? 0.0 : value);
}

int KLinBusEvent::GetStartOfFrameAsStr(KTraceControlLineItem& item, std::int64_t startOfFrame) const {
    // An argument of 0 stands for the event's own start of frame. If that is 0 too, no time is
    // known and the cell stays as it is.
    std::int64_t start = startOfFrame != 0 ? startOfFrame : GetStartOfFrameNS();
    if (start == 0) {
        return 0;
    }
    // Relative mode shows the distance from the previous start of frame. Without a previous one
    // nothing is shown, rather than an absolute time that would pass for a distance.
    if (item.mTimeMode == KTraceTimeMode::kRelative) {
        const auto* pData = GetLinData(item);
        if (pData == nullptr || pData->GetPreviousSofNS() == 0) {
            return 0;
        }
        start = SaturatingSubtract(start, pData->GetPreviousSofNS());
    }
    // The value is stored in seconds, and the time format from the global options goes with it.
    item.mCell.SetDouble(static_cast<double>(start) / kNanosecondsPerSecond);
    item.mCell.SetTimeFormat(KTraceControlGlobalOptions::GetInstance().GetTimeFormat());
    item.mCell.AddFormatFlags(NTraceFormat::kTimeFormat);
    return 1;
}

int KLinBusEvent::GetBusIdleAsStr(KTraceControlLineItem& item, std::int64_t startOfFrame) const {
    const std::int64_t start = startOfFrame != 0 ? startOfFrame : GetStartOfFrameNS();
    const auto* pData = GetLinData(item);
    if (start <= 0 || pData == nullptr) {
        return 0;
    }
    // Not TimeBetween: a frame that starts right at the end of the one before shows an idle time of 0.
    const std::int64_t previousEnd = pData->GetPreviousEofNSChan();
    // A previous end of 0 or less counts as unknown, and one after this start would give a
    // negative idle time; both show nothing.
    return previousEnd > 0 && previousEnd <= start
               ? FillMilliseconds(item.mCell, SaturatingSubtract(start, previousEnd))
               : 0;
}

bool KLinDatabyteTimestampEvent::GetFrameDurationAsString(std::string& text, std::int64_t& duration) const {
    const std::int64_t length = GetEventDuration();
    // On failure neither output is written, so the caller's text and duration keep their values.
    if (length < 1) {
        return false;
    }
    text = PrintMillisecondsAndBits(length);
    duration = length;
    return true;
}

bool KLinDatabyteTimestampEvent::GetResponseDurationAsString(std::string& text, std::int64_t endOfFrame,
                                                             std::int64_t& duration) const {
    // The response is measured from the time stamp of the PID byte, the last byte of the header,
    // to the end of the frame.
    const std::int64_t start = GetPIDByteTimestamp();
    // The caller is given the difference even where it is no duration.
    duration = SaturatingSubtract(endOfFrame, start);
    // Equal stamps count as no duration here. The text is left alone in that case, although the
    // duration above has been written.
    if (TimeBetween(start, endOfFrame) == 0) {
        return false;
    }
    text = PrintMillisecondsAndBits(duration);
    return true;
}

bool KLinDatabyteTimestampEvent::GetResponseToleranceAsString(std::string& text, std::int64_t endOfFrame,
                                                              double& tolerance) const {
    const std::int64_t start = GetPIDByteTimestamp();
    const std::int64_t bitTime = GetBitTimeNs();
    const std::int64_t duration = TimeBetween(start, endOfFrame);
    // Without a bit time or a known length there is nothing to compare the response with.
    if (duration == 0 || bitTime <= 0 || GetDlc() < 0) {
        return false;
    }
    // The shortest response is the data bytes plus one checksum byte, sent without spaces. With 8
    // valid bytes and 50000 ns per bit that is 9 * 10 * 50000 = 4500000 ns, so a response of
    // 4950000 ns takes 110 % of it and gives "10.00 %".
    const auto nominal =
        static_cast<double>(bitTime) * static_cast<double>(ValidByteCount(GetDlc()) + 1) * kBitsPerByte;
    const double excess = static_cast<double>(duration) / nominal * 100 - 100;
    // A response that is faster than nominal counts as 0 and not as a negative tolerance.
    tolerance = excess > 0 ? excess : 0;
    text = PrintPercentage(tolerance);
    return true;
}

bool KLinDatabyteTimestampEvent::GetResponseInterbytesAsString(std::string& text, std::int64_t endOfFrame) const {
    const int dlc = GetDlc();
    const std::int64_t bitTime = GetBitTimeNs();
    // The DLC is used as an index into the time stamps below, so it must be from 1 to
    // kLinMaxDataBytes. The bit time is a divisor and must be above 0.
    if (dlc < 1 || dlc > kLinMaxDataBytes || bitTime <= 0) {
        return false;
    }
    const auto& stamps = GetByteTimestamps();
    // The distance between the ends of two neighbouring bytes holds the later byte itself, so its
    // ten bit times are taken off. With 50000 ns per bit, ends 600000 ns apart leave 100000 ns,
    // which is 2.0 bits. A byte that came faster than nominal counts as a space of 0.
    const auto spaceInBits = [bitTime](std::int64_t end, std::int64_t previousEnd) {
        const std::int64_t space =
            SaturatingSubtract(SaturatingSubtract(end, previousEnd), SaturatingMultiply(kBitsPerByte, bitTime));
        return static_cast<double>(std::max<std::int64_t>(space, 0)) / static_cast<double>(bitTime);
    };
    std::string spaces;
    // Starts at 2 since each space needs the data byte before it; with a DLC of 1 the loop does
    // nothing. The first stamp that is missing or runs backwards ends the list, as the spaces are
    // told apart only by their position.
    for (int index = 2; index <= dlc; ++index) {
        const std::int64_t end = stamps[index];
        const std::int64_t previousEnd = stamps[index - 1];
        if (end < 1 || previousEnd < 1 || end < previousEnd) {
            break;
        }
        fmt::format_to(std::back_inserter(spaces), "{}{:.1f}", index > 2 ? " | " : "", spaceInBits(end, previousEnd));
    }
    // The last space lies between the last data byte and the checksum, which ends the frame. It is
    // tested separately, so it can be shown even where the loop stopped early.
    if (const std::int64_t lastEnd = stamps[dlc]; endOfFrame > 0 && lastEnd > 0 && endOfFrame >= lastEnd) {
        fmt::format_to(std::back_inserter(spaces), "{}{:.1f}", dlc > 1 ? " | " : "", spaceInBits(endOfFrame, lastEnd));
    }
    // Without a single space the text is one blank, and the method still reports success.
    text = spaces.empty() ? " " : spaces + " bits";
    return true;
}

bool KLinDatabyteTimestampEvent::GetResponseBaudrateAsString(std::string& text, std::uint32_t baudrate) const {
    if (baudrate == 0) {
        return false;
    }
    // The deviation is relative to the header's rate: 19584 against 19200 is 102 %, printed as
    // "19584 bits/s (+2.00%)". It is rounded before printing, so that a deviation below half a
    // hundredth becomes exactly 0 and gets no sign. Without a header rate only the response's own
    // rate is shown.
    const double reference = GetBestHeaderBaudrate();
    text = reference > 0
               ? PrintBaudrateWithDeviation(baudrate, NLinTrace::RoundToHundredths(baudrate / reference * 100 - 100))
               : PrintBaudrate(baudrate);
    return true;
}

int KLinDatabyteTimestampEvent::GetSlotDelayAsStr(KTraceControlLineItem& item) const {
    const std::int64_t start = GetStartOfFrameNS();
    const auto* pData = GetLinData(item);
    if (start <= 0 || pData == nullptr || !pData->IsSofForSlotDelay()) {
        return 0;
    }
    // A next start of 0 means that no successor is known yet, which the fallback below relies on.
    // A successor that lies before this start is known but gives no delay, so nothing is shown for
    // it.
    const std::int64_t next = pData->GetNextSofNSChan();
    if (const std::int64_t delay = TimeBetween(start, next); delay > 0) {
        return FillGap(item.mCell, delay);
    }
    // A line updated in place shows the delay after the event before, until its own successor comes.
    if (next == 0 && pData->IsFixedBufferUsed() && pData->IsReferencedFromTraceExtender() &&
        pData->GetPreviousSlotDelay() >= 1) {
        return FillGap(item.mCell, pData->GetPreviousSlotDelay());
    }
    return 0;
}

int KLinDatabyteTimestampEvent::GetInterframeSpaceAsStr(KTraceControlLineItem& item, std::int64_t endOfFrame,
                                                        std::int64_t offset) const {
    const auto* pData = GetLinData(item);
    if (endOfFrame <= 0 || pData == nullptr || !pData->IsSofForInterframeSpace()) {
        return 0;
    }
    // Not TimeBetween: a frame that the next one follows at once has a space of 0, less the offset.
    const std::int64_t next = pData->GetNextSofNSChan();
    // With the end at 5000000 ns, the next start at 7000000 ns and an offset of 500000 ns, the
    // space is "1.500 ms". An offset larger than the distance makes the gap negative, and FillGap
    // then shows nothing.
    if (next >= 1 && next >= endOfFrame) {
        return FillGap(item.mCell, SaturatingSubtract(SaturatingSubtract(next, endOfFrame), offset));
    }
    // As with the slot delay, the stored space stands in only while no successor is known. The
    // offset isn't taken off here: the stored value is shown as it is.
    if (next == 0 && pData->IsFixedBufferUsed() && pData->IsReferencedFromTraceExtender() &&
        pData->GetPreviousInterframe() >= 1) {
        return FillGap(item.mCell, pData->GetPreviousInterframe());
    }
    return 0;
}
