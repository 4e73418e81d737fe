#pragma once

#include <cstdint>

#include "host/base/LinTypes.h"

/// The bit that stands for an identifier in a 64-bit set of frames; none for an identifier above 63.
constexpr std::uint64_t FrameIdBit(std::uint32_t id) {
    return id <= kLinMaxFrameId ? std::uint64_t{1} << id : 0;
}
