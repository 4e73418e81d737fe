#pragma once

#include <bit>
#include <cstdint>

#include "host/base/LinTypes.h"

/// `id` with the two parity bits of its low six bits set on top.
constexpr std::uint8_t AddIdParity(std::uint8_t id) {
    constexpr unsigned kBitsOfP0 = 0b01'0111;
    constexpr unsigned kBitsOfP1 = 0b11'1010;
    const int p0 = std::popcount(id & kBitsOfP0) & 1;
    const int p1 = ~std::popcount(id & kBitsOfP1) & 1;
    return static_cast<std::uint8_t>(id | p0 << 6 | p1 << 7);
}

inline constexpr std::uint32_t kInvalidProtectedId = 0xFFFFFFFF;

/// kInvalidProtectedId for anything but an identifier 0..63.
std::uint32_t LINGetProtectedID(std::uint32_t id);
