/*
 * Converts between bit times and durations at a channel's baud rate. The tick functions rely on
 * the nanosecond ones.
 */
#include "lin/channel/BitTimes.h"

#include <algorithm>
#include <limits>

#include "host/base/Saturate.h"
#include "host/measurement/EventRecord.h"
#include "lin/channel/LinBaudrateManager.h"

namespace {

constexpr double kNanosecondsPerSecond = 1e9;

}  // namespace

std::uint32_t LINBits2TimeAnlyz(KChannel channel, std::uint32_t bits) {
    const std::int64_t ticks = NanosecondsToTicks(LINBits2TimeAnlyzNS(channel, bits));
    // Limits the result, as a plain cast would wrap a long time to a short one.
    return static_cast<std::uint32_t>(std::min<std::int64_t>(ticks, std::numeric_limits<std::uint32_t>::max()));
}

std::int64_t LINBits2TimeAnlyzNS(KChannel channel, std::uint32_t bits) {
    const std::uint32_t baudrate = GetLinBaudrateManager().GetBaudrate(channel);
    // Without a baud rate the result is 0 and nothing is divided.
    return baudrate != 0 ? static_cast<std::int64_t>(static_cast<double>(bits) / baudrate * kNanosecondsPerSecond) : 0;
}

std::uint32_t LINTime2BitsAnlyz(KChannel channel, std::uint32_t ticks) {
    return LINTime2BitsAnlyzNS(channel, ticks * kNanosecondsPerTick);
}

std::uint32_t LINTime2BitsAnlyzNS(KChannel channel, std::int64_t time) {
    // A product that saturates stands for more bits than the result can hold anyway.
    const std::int64_t product = SaturatingMultiply(time, GetLinBaudrateManager().GetBaudrate(channel));
    // Adding 0.5 rounds to the nearest bit. At 19200 baud one bit becomes 52083 ns, which converts
    // back to 0.99999 and would otherwise be cut to 0.
    return SaturatingCast<std::uint32_t>(static_cast<double>(product) / kNanosecondsPerSecond + 0.5);
}
