#pragma once

#include "host/base/Types.h"

// What the host asks the LIN module about its interactive masters, and tells it for them.

class ISSBus;
class KGeneralEvent;
struct KIGeneralEvent;

/// The register of the interactive master's blocks.
class ILinIMManager {
public:
    /// Acts on the stop of a measurement, scheduler mode changes and sleep-mode events.
    virtual void DispatchEvent(const KIGeneralEvent& record) = 0;

    /// Whether a block is on the bus's first channel.
    virtual bool IsRegistered(const ISSBus* pBus) const = 0;
    virtual bool IsRegisteredAtLeastOne() const = 0;

protected:
    ~ILinIMManager() = default;
};

class ILINSleepModeObserver {
public:
    /// Any other event than a LIN sleep-mode event is ignored.
    virtual void OnSleepModeEvent(const KGeneralEvent& event) = 0;

    /// False outside 1..64.
    virtual bool IsInSleepMode(KChannel channel) const = 0;

protected:
    ~ILINSleepModeObserver() = default;
};
