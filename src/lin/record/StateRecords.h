#pragma once

#include "lin/record/FrameRecords.h"

// Records in which the interface hardware tells of its own state and of what it has found out.

struct KILinSlaveTimeout : KILinEvent {
    constexpr KILinSlaveTimeout() : KILinEvent(KEventType::kLinSlaveTimeout) {}

    std::uint8_t mSlaveId = 0;
    std::uint8_t mState = 0;
    std::uint8_t mFollowState = 0;
    KPadding<5> mPadding{};
};

/// A mode is the index of a schedule table.
struct KILinSchedulerModeChange : KILinEvent {
    constexpr KILinSchedulerModeChange() : KILinEvent(KEventType::kLinSchedulerModeChange) {}

    std::uint8_t mOldMode = 0;
    std::uint8_t mNewMode = 0;
    std::uint8_t mOldSlot = 0;
    std::uint8_t mNewSlot = 0;
    std::uint8_t mFirstEventAfterWakeUp = 0;
    KPadding<3> mPadding{};
};

struct KILinBaudrateEvent : KILinEvent {
    constexpr KILinBaudrateEvent() : KILinEvent(KEventType::kLinBaudrate) {}

    std::int32_t mBaudrate = 0;  ///< In bit/s.
    KPadding<4> mPadding{};
};

struct KILinDLCInfo : KILinEvent {
    constexpr KILinDLCInfo() : KILinEvent(KEventType::kLinDLCInfo) {}

    std::uint8_t mId = 0;
    std::uint8_t mDlc = 0;
    KPadding<6> mPadding{};
};

struct KILinSleepModeEvent : KILinEvent {
    enum class KReason : std::uint8_t {
        kStartState = 0,
        kSleepFrame = 1,
        kBusIdleTimeout = 2,
        kSilentSleepCommand = 3,
        kExternalWakeup = 9,
        kInternalWakeup = 10,
        kBusTraffic = 11,
        kSilentWakeupCommand = 12,
        kEndOfDominantSignal = 15,
    };

    constexpr KILinSleepModeEvent() : KILinEvent(KEventType::kLinSleepMode) {}

    std::uint8_t mWasAwake = 1;
    std::uint8_t mIsAwake = 1;
    std::uint8_t mExternal = 0;
    KReason mReason = KReason::kStartState;
    KPadding<4> mPadding{};
};

struct KILinStatisticEvent : KILinEvent {
    constexpr KILinStatisticEvent() : KILinEvent(KEventType::kLinStatistic) {}

    double mBusload = 0.0;
    std::uint32_t mBurstsTotal = 0;
    std::uint32_t mBurstsOverrun = 0;
    std::uint32_t mFramesSent = 0;
    std::uint32_t mFramesReceived = 0;
    std::uint32_t mFramesUnanswered = 0;
    KPadding<4> mPadding{};
};

struct KILinOsciTriggerEvent : KILinEvent {
    constexpr KILinOsciTriggerEvent() : KILinEvent(KEventType::kLinOsciTrigger) {}

    std::int64_t mTriggerTime = 0;
    std::uint32_t mTriggerCondition = 0;
    std::uint32_t mDataByteIndex = 0;
    std::uint8_t mLinID = kLinUnsetByte;
    KPadding<7> mPadding{};
};

struct KILinChecksumInfo : KILinEvent {
    constexpr KILinChecksumInfo() : KILinEvent(KEventType::kLinChecksumInfo) {}

    std::uint8_t mId = 0;
    KPadding<3> mPadding{};
    KLinChecksumModel mModel = KLinChecksumModel::kUnknown;
};

struct KILinCyclicStatusReport : KILinEvent {
    /// A set of bits, of which the module knows one.
    enum class KBusState : std::uint32_t { kNone = 0, kLateEvaluation = 0x80 };

    constexpr KILinCyclicStatusReport() : KILinEvent(KEventType::kLinCyclicStatusReport) {}

    KBusState mBusState = KBusState::kNone;
    KPadding<4> mPadding{};
};

struct KILinBitDisturbanceEvent : KILinEvent {
    enum class KDisturbanceType : std::uint32_t { kDominant, kRecessive, kHeader, kBitstream, kVariableBitstream };

    constexpr KILinBitDisturbanceEvent() : KILinEvent(KEventType::kLinBitDisturbance) {}

    std::uint32_t mByteIndex = 0;
    std::uint32_t mBitIndex = 0;
    KDisturbanceType mDisturbanceType = KDisturbanceType::kDominant;
    std::uint32_t mBitOffsetInSixteenthBits = 0;
    std::uint32_t mDisturbanceLengthInSixteenthBits = 16;
    std::uint8_t mId = kLinUnsetByte;  ///< Above 63 when the header is disturbed.
    std::uint8_t mDisturbingFrameId = kLinUnsetByte;
    std::uint8_t mReplayed = 0;
    KPadding<1> mPadding{};
};

struct KILinCSModelUpdate : KILinEvent {
    constexpr KILinCSModelUpdate() : KILinEvent(KEventType::kLinCSModelUpdate) {}

    static constexpr std::uint8_t IdOf(std::uint8_t update) { return update & kLinMaxFrameId; }
    /// The top two bits as a signed number, so -2 occurs besides the three models.
    static constexpr KLinChecksumModel ModelOf(std::uint8_t update) {
        return static_cast<KLinChecksumModel>(static_cast<std::int8_t>(update) >> 6);
    }

    std::span<const std::uint8_t> GetValidUpdates() const {
        return {mUpdates.data(), std::min<std::size_t>(mNumUpdates, mUpdates.size())};
    }

    std::array<std::uint8_t, 64> mUpdates{};
    std::uint32_t mNumUpdates = 0;
    KPadding<4> mPadding{};
};

struct KILinHardwareInfo : KILinEvent {
    constexpr KILinHardwareInfo() : KILinEvent(KEventType::kLinHardwareInfo) {}

    double mUARTSamplePoint = 0.0;
    std::uint32_t mBaudrateBaseTx = 0;
    std::uint32_t mBaudrateBaseRx = 0;
};
