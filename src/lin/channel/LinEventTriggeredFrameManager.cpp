/*
 * Holds a 64-bit mask for each channel in which a set bit marks an event-triggered frame; bits
 * accumulate until Reset() clears all channels.
 */
#include "lin/channel/LinEventTriggeredFrameManager.h"

#include "lin/base/Initialization.h"
#include "lin/channel/FrameIdMask.h"

KLinEventTriggeredFrameManager::KLinEventTriggeredFrameManager() {
    TQAssertInitializedLinDll();
}

KLinEventTriggeredFrameManager& KLinEventTriggeredFrameManager::Instance() {
    static KLinEventTriggeredFrameManager sInstance;
    return sInstance;
}

bool KLinEventTriggeredFrameManager::IsEventTriggeredFrame(KChannel channel, std::uint8_t id) const {
    // A channel without a mask counts as having no event-triggered frames.
    return (mMasks.ValueOr(channel, 0) & FrameIdBit(id)) != 0;
}

void KLinEventTriggeredFrameManager::SetEventTriggeredFrame(KChannel channel, std::uint8_t id) {
    if (std::uint64_t* pMask = mMasks.Find(channel)) {
        *pMask |= FrameIdBit(id);
    }
}

void KLinEventTriggeredFrameManager::Reset() {
    mMasks.Fill(0);
}
