#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "host/base/Types.h"
#include "host/measurement/EventRecord.h"

// The records are shared with the host byte for byte; RecordLayout.cpp pins every offset. Padding is spelled out, or
// the compiler would put a derived record's first field into it. A fresh record holds the values of a new event.
// Times are in ns of measurement time unless a field says otherwise. A flag is set when its byte is not 0.

template <std::size_t size>
using KPadding = std::array<std::uint8_t, size>;

/// The part that all LIN records begin with.
struct KILinEvent : KIGeneralEvent {
    using KIGeneralEvent::KIGeneralEvent;

    std::int64_t mSecondaryTime = 0;
    std::uint8_t mFlags = 0;
    KPadding<3> mFlagsPadding{};
    KChannel mChannel = 1;
    std::uint8_t mChannelHostByte = 0;  ///< The host's; it stays with the channel when a script copies a frame.
    KPadding<1> mChannelPadding{};
};

/// Something that was seen on the wire.
struct KILinBusEvent : KILinEvent {
    using KILinEvent::KILinEvent;

    std::int64_t mStartOfFrame = 0;      ///< Unknown unless positive.
    std::uint32_t mChannelBaudrate = 0;  ///< In bit/s; 0 if unknown.
    KPadding<4> mBusPadding{};
};

struct KILinSynchFieldEvent : KILinBusEvent {
    using KILinBusEvent::KILinBusEvent;

    std::int64_t mSynchBreakLength = 0;
    std::int64_t mSynchDelimiterLength = 0;
};

struct KILinSyncError : KILinSynchFieldEvent {
    constexpr KILinSyncError() : KILinSynchFieldEvent(KEventType::kLinSyncError) {}

    std::array<std::uint16_t, 4> mTimeDiffs{};  ///< Between the edges of the sync field.
    std::int64_t mEndOfErrorTime = 0;
};

struct KILinWakeupEvent : KILinBusEvent {
    enum class KLengthInfo : std::uint32_t { kWithinLimits = 0, kTooShort = 1, kTooLong = 2 };

    constexpr KILinWakeupEvent() : KILinBusEvent(KEventType::kLinWakeup) {}

    std::uint32_t mWidth = 0;  ///< In µs.
    KLengthInfo mLengthInfo = KLengthInfo::kWithinLimits;
    std::uint8_t mSignal = 0;
    std::uint8_t mExternal = 0;
    KPadding<6> mPadding{};
};

struct KILinSpikeEvent : KILinBusEvent {
    constexpr KILinSpikeEvent() : KILinBusEvent(KEventType::kLinSpike) {}

    std::uint32_t mWidth = 0;  ///< In µs.
    std::uint8_t mInternal = 0;
    KPadding<3> mPadding{};
};

struct KILinLongDominantSignal : KILinBusEvent {
    enum class KType : std::uint32_t { kDetected = 0, kContinuing = 1, kFinished = 2 };

    constexpr KILinLongDominantSignal() : KILinBusEvent(KEventType::kLinLongDominantSignal) {}

    KType mDomSigType = KType::kDetected;
    KPadding<4> mPadding{};
    std::int64_t mLength = 0;
};

struct KILinUnexpectedWakeupEvent : KILinBusEvent {
    constexpr KILinUnexpectedWakeupEvent() : KILinBusEvent(KEventType::kLinUnexpectedWakeup) {}

    std::int64_t mWidth = 0;
    std::uint8_t mSignal = 0;
    KPadding<7> mPadding{};
};

/// The name under which scripts see the record.
using taslLinSpike = KILinSpikeEvent;
