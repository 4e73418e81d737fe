#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/base/LinTypes.h"
#include "host/base/Types.h"

// What the host asks the LIN module about its channels.

class ISSBus;

namespace TarnLib {
class ILINBus;
class ILINFrame;
}  // namespace TarnLib

class ILinProtocolVersionManager {
public:
    /// LIN 2.2 for a channel outside 1..64.
    virtual TarnLib::LINBaseProtocolVersion GetProtocolVersion(KChannel channel) const = 0;

    /// The standard protocol for a channel outside 1..64.
    virtual KLinProtocolType GetProtocolType(KChannel channel) const = 0;

protected:
    ~ILinProtocolVersionManager() = default;
};

/// Tells dynamic frames apart. Every argument may be null, and every result holds until the next database change.
class KILinDbAbstraction {
public:
    /// Only the first slave with this NAD and supplier is searched. Null if it configures no such frame.
    virtual const TarnLib::ILINFrame* GetLINDynamicFrame(std::uint8_t id, std::uint8_t nad, std::uint16_t messageId,
                                                         std::uint16_t supplierId,
                                                         const TarnLib::ILINBus* pBus) const = 0;

    /// One for each slave's entry that configures the frame, in database order; null in place of an empty list.
    virtual const std::vector<KLinSubIdentifier>* GetDynamicFrameSubIdentifiers(const TarnLib::ILINFrame* pFrame) = 0;

    /// The first of those, or null.
    virtual const KLinSubIdentifier* GetStdDynamicFrameSubIdentifier(const TarnLib::ILINFrame* pFrame) = 0;

protected:
    ~KILinDbAbstraction() = default;
};

/// The register of the interactive scheduler's blocks.
class ILINInteractiveSchedulerInstanceManager {
public:
    /// The blocks on the bus; all blocks for null, and in the analysis edition.
    virtual std::size_t GetInstanceCount(const ISSBus* pBus) const = 0;

    /// Whether one of the blocks plays the channel's master.
    virtual bool IsMasterNodeSimulated(KChannel channel) const = 0;

protected:
    ~ILINInteractiveSchedulerInstanceManager() = default;
};
