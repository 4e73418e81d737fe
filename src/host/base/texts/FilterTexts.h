#pragma once

#include "host/base/ResourceTexts.h"

/// The switches of the trace's LIN capture filter.
namespace NFilterText {

inline constexpr KTextId kLinFilter{10411};
inline constexpr KTextId kLinFrames{10412};
inline constexpr KTextId kLinErrors{10413};
inline constexpr KTextId kLinSleepAndWakeup{10414};
inline constexpr KTextId kLinStateEvents{10415};

}  // namespace NFilterText
