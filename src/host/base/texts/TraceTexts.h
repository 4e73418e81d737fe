#pragma once

#include "host/base/ResourceTexts.h"

/// The kinds of bus events that the trace names in its own words.
namespace NTraceText {

inline constexpr KTextId kScheduleChange{10404};
inline constexpr KTextId kSleepMode{10405};
inline constexpr KTextId kWakeup{10406};
inline constexpr KTextId kSpike{10409};
inline constexpr KTextId kLongDominantSignal{10410};

}  // namespace NTraceText
