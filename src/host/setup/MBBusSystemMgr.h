#pragma once

#include <cstdint>
#include <map>

#include "host/base/Types.h"

/// The limits of one bus type.
struct KBusSpecification {
    std::uint32_t mMaxId;

    /// Whether a frame can have the identifier, and it has no bits outside `mask`.
    constexpr bool IsValidId(std::uint32_t id, std::uint32_t mask) const { return id <= mMaxId && (id & ~mask) == 0; }
};

/// Knows how many channels of each bus type the configuration uses.
class KMBBusSystemMgr {
public:
    static KMBBusSystemMgr& Instance();

    /// The channels are numbered from 1 to this.
    KChannel GetConfiguredChannels(KBusType type) const;

    /// Tells the application-channel sinks, also if the number stays the same.
    void SetConfiguredChannels(KBusType type, KChannel count);

    KBusSpecification GetBusSpecification(KBusType type) const;

private:
    KMBBusSystemMgr() = default;

    std::map<KBusType, KChannel> mChannelCounts;
};
