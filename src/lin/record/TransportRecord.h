#pragma once

#include <span>

#include "lin/record/BusRecords.h"

/// A diagnostic message, put together from its frames. The payload follows it in memory, so it has to lie in a block
/// of SizeFor bytes.
struct KILinTPEvent : KIGeneralEvent {
    constexpr KILinTPEvent() : KIGeneralEvent(KEventType::kLinTransportMessage) {}

    static constexpr std::size_t SizeFor(std::size_t capacity) { return sizeof(KILinTPEvent) + 1 + capacity; }
    std::size_t GetSize() const { return SizeFor(static_cast<std::size_t>(mCapacity)); }

    /// Begins with the SID.
    std::span<const std::uint8_t> GetPayload() const {
        return {reinterpret_cast<const std::uint8_t*>(this + 1), static_cast<std::size_t>(mLength)};
    }

    KChannel mChannel = 1;
    std::uint8_t mNAD = 0;  ///< Of the slave that is addressed or that responds.
    std::uint8_t mSID = 0;
    std::uint8_t mIsRequest = 0;
    KPadding<3> mPadding{};
    std::int64_t mCapacity = 0;
    std::int64_t mLength = 0;
};
