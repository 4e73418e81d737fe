#pragma once

#include <algorithm>
#include <array>

#include "host/trace/TraceColumn.h"

namespace NLinTrace {

/// The columns of the gaps from an event to the start of the next one on its channel. Their cells stay empty until that
/// event has come, and a trace that shows them waits for it before the line is complete.
inline constexpr std::array kColumnsOfNextEvent{KTraceControlColumn::kSlotDelay, KTraceControlColumn::kInterframeSpace};

constexpr bool IsFilledAtNextEvent(KTraceControlColumn column) {
    return std::ranges::find(kColumnsOfNextEvent, column) != kColumnsOfNextEvent.end();
}

}  // namespace NLinTrace
