#pragma once

#include <cstdint>

#include "host/base/Types.h"

// Between bit counts and times at the rate that the calling thread knows for the channel. Times are in ticks of 10 µs
// unless the name ends in NS. Each gives 0 while the rate is unknown, and the nearest limit where the result doesn't
// fit.

std::uint32_t LINBits2TimeAnlyz(KChannel channel, std::uint32_t bits);

/// Truncates, where the others round.
std::int64_t LINBits2TimeAnlyzNS(KChannel channel, std::uint32_t bits);

std::uint32_t LINTime2BitsAnlyz(KChannel channel, std::uint32_t ticks);
std::uint32_t LINTime2BitsAnlyzNS(KChannel channel, std::int64_t time);
