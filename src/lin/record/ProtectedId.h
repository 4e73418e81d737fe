#pragma once

#include <cstdint>

#include "host/base/LinTypes.h"

inline constexpr std::uint32_t kInvalidProtectedId = 0xFFFFFFFF;

/// kInvalidProtectedId for anything but an identifier 0..63.
std::uint32_t LINGetProtectedID(std::uint32_t id);
