#pragma once

#include <cstdint>

#include "host/base/Types.h"

// The parts of the analysis to which an event hands itself when it is asked to act.

class KGeneralEvent;
class KLinEvent;

/// The input of a data or graphics window.
class IWindowBox {
public:
    virtual void ProcessEvent(const KGeneralEvent& event) = 0;

protected:
    ~IWindowBox() = default;
};

/// The input of the frame histogram. Times are in ticks.
class IStatisticConsumer {
public:
    enum class KEventCode : std::int32_t {
        kSendError = 1,
        kChecksumError = 2,
        kSchedulerModeChange = 3,
        kBaudrate = 4,
        kSleepMode = 5,
        kWakeup = 6,
    };

    virtual void CountFrame(KAppChannel channel, std::uint32_t id, std::uint8_t direction, std::int64_t time) = 0;
    virtual void CountEvent(KAppChannel channel, KEventCode code, std::int64_t time) = 0;

protected:
    ~IStatisticConsumer() = default;
};

/// A hook of the managed layer in the node chain.
class IRuntimeEventHook {
public:
    /// Whether the hook accepts the event.
    virtual bool ProcessEvent(KLinEvent& event) = 0;

protected:
    ~IRuntimeEventHook() = default;
};
