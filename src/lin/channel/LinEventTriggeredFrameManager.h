#pragma once

#include <cstdint>

#include "lin/base/Channel.h"

/// Which identifiers are event-triggered frames on each channel. The host fills it before a measurement; the module
/// only reads it, from any thread.
class KLinEventTriggeredFrameManager {
public:
    static KLinEventTriggeredFrameManager& Instance();

    bool IsEventTriggeredFrame(KChannel channel, std::uint8_t id) const;

    /// Ignores a channel outside 1..64 and an identifier above 63.
    void SetEventTriggeredFrame(KChannel channel, std::uint8_t id);

    void Reset();

private:
    KLinEventTriggeredFrameManager();

    KChannelTable<std::uint64_t> mMasks;  ///< Bit n stands for identifier n.
};
