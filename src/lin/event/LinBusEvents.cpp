/*
 * Supplies what the bus events can't do with a plain field access: a bit time with a fallback,
 * bounds-checked time differences, the rounding of a width, and constructors that put values into
 * a new record.
 */
#include "lin/event/LinBusEvents.h"

#include "host/base/Saturate.h"
#include "lin/channel/LinBaudrateManager.h"

std::int64_t KLinBusEvent::GetBitTimeNs() const {
    constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
    const std::uint32_t baudrate = GetChannelBaudrate();
    // At 19200 bits/s the division gives 52083 ns. The test for 0 also keeps a division by zero
    // out.
    return baudrate != 0 ? kNanosecondsPerSecond / baudrate : GetLinBaudrateManager().GetBitLength(GetChannel());
}

std::size_t KLinBusEvent::GetMemoryUsage() const {
    // The trace keeps the links to the neighbouring events for each line.
    constexpr std::size_t kTraceLineData = 96;
    return KLinEvent::GetMemoryUsage() + kTraceLineData;
}

// Adding half a unit before the division does the rounding: 1499 ns gives 1 and 1500 ns gives 2.
// The saturating sum can't overflow for a width near the top of the range.
std::int64_t KLinUnexpectedWakeupEvent::GetWidthInMicroseconds() const {
    constexpr std::int64_t kNanosecondsPerMicrosecond = 1000;
    // A logged width may be anything.
    return SaturatingAdd(GetWidth(), kNanosecondsPerMicrosecond / 2) / kNanosecondsPerMicrosecond;
}

std::uint16_t KLinSyncError::GetTimeDiff(int index) const {
    return index >= 0 && index < std::ssize(GetTimeDiffs()) ? GetTimeDiffs()[index] : 0;
}

void KLinSyncError::SetTimeDiff(int index, std::uint16_t difference) {
    if (index >= 0 && index < std::ssize(GetTimeDiffs())) {
        GetRecord().mTimeDiffs[index] = difference;
    }
}

KLinWakeupEvent::KLinWakeupEvent(std::uint8_t signal, bool isExternal) {
    // The inherited default constructor has run by now, so the values go into the record that it
    // made.
    if (HasRecord()) {
        GetRecord().mSignal = signal;
        GetRecord().mExternal = isExternal;
    }
}

KLinLongDominantSignal::KLinLongDominantSignal(KType type) {
    if (HasRecord()) {
        SetDomSigType(type);
    }
}

std::string_view KLinLongDominantSignal::GetTypeString() const {
    constexpr std::array<std::string_view, 3> kTexts{"detected  ", "continuing", "finished  "};
    // A value beyond 2 gets the blank text, which is as wide as the others and keeps columns
    // aligned.
    const auto index = static_cast<std::size_t>(GetDomSigType());
    return index < kTexts.size() ? kTexts[index] : "          ";
}
