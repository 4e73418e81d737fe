#pragma once

#include <cstdint>

#include "host/base/Saturate.h"
#include "host/measurement/MeasurementEvents.h"
#include "lin/event/LinEvents.h"

// What several statistics ask about an event.

namespace NLIN::NStatisticsMonitor {

/// With its start and stop bit.
inline constexpr int kBitsPerByte = 10;

/// An unanswered header is no fault where an answer is optional.
inline bool IsMissingResponse(const KLinSendError& error) {
    return !error.IsETF() && error.GetId() != kLinSlaveResponseId;
}

inline bool HasValidLength(const KLinWakeupEvent& wakeup) {
    return !wakeup.TooShort() && !wakeup.TooLong();
}

/// Not positive if it is unknown. Older logs lack it, so in replay it is counted back from `end`.
inline std::int64_t EstimateStartOfFrame(const KLinMessage& frame, std::int64_t end) {
    if (frame.GetStartOfFrameNS() > 0 || gIsOnlineModeImplementationFlag) {
        return frame.GetStartOfFrameNS();
    }
    return SaturatingSubtract(end, SaturatingMultiply(frame.GetBitTimeNs(), frame.GetFullTime()));
}

}  // namespace NLIN::NStatisticsMonitor
