#pragma once

#include <algorithm>
#include <span>

#include "host/base/LinTypes.h"
#include "lin/record/BusRecords.h"
#include "lin/record/StateReason.h"

/// The DLC of a frame that was configured and not observed.
inline constexpr std::int8_t kLinPlaceholderDlc = 99;
inline constexpr std::int8_t kLinUnknownDlc = -1;
/// In place of an identifier that was not received or can't be told.
inline constexpr std::uint8_t kLinNoFrameId = 0x40;
/// An identifier, an index or a state in a record that is not filled in.
inline constexpr std::uint8_t kLinUnsetByte = 0xFF;

using KLinData = std::array<std::uint8_t, kLinMaxDataBytes>;

enum class KLinDirection : std::uint8_t { kRx = 0, kTx = 1, kAny = 4 };

/// How many data bytes a DLC vouches for: none for a placeholder or a negative one, and never more than 8.
constexpr std::size_t ValidByteCount(int dlc) {
    return dlc == kLinPlaceholderDlc ? 0 : static_cast<std::size_t>(std::clamp(dlc, 0, kLinMaxDataBytes));
}

/// The length that LIN 1.x codes in bits 4 and 5 of the identifier.
constexpr std::int8_t DefaultDlcForId(std::uint8_t id) {
    constexpr std::array<std::int8_t, 4> kLengths{2, 2, 4, 8};
    return kLengths[id >> 4 & 3U];
}

constexpr std::uint8_t NadOf(const KLinSubIdentifier& subIdentifier) {
    return subIdentifier.mNad & 0x7F;
}

/// A NAD byte with its top bit set names a node too, but leaves the frame an ordinary one.
constexpr bool IsDynamic(const KLinSubIdentifier& subIdentifier) {
    return static_cast<std::int8_t>(subIdentifier.mNad) > 0;
}

/// Equal but for the reserved byte.
constexpr bool IsSameSubIdentifier(const KLinSubIdentifier& left, const KLinSubIdentifier& right) {
    return left.mSupplierId == right.mSupplierId && left.mMessageId == right.mMessageId && left.mNad == right.mNad;
}

struct KILinMessageDescriptor : KILinSynchFieldEvent {
    constexpr explicit KILinMessageDescriptor(KEventType type, std::uint8_t id = 0)
        : KILinSynchFieldEvent(type), mId(id), mDlc(DefaultDlcForId(id)) {}

    /// Takes an identifier, or a protected one if its parity is right. False if it is not, and the record stays.
    bool SetIdWithParityCheck(std::uint8_t value);

    /// The measured rate, or else the channel's.
    double GetBestHeaderBaudrate() const {
        return mMeasuredHeaderBaudrate != 0.0 ? mMeasuredHeaderBaudrate : mChannelBaudrate;
    }

    KLinSubIdentifier mSubIdentifier;
    std::uint8_t mId;
    std::int8_t mDlc;                      ///< Not a length until it has been through ValidByteCount.
    double mMeasuredHeaderBaudrate = 0.0;  ///< In bit/s; 0 if not measured.
    KLinChecksumModel mChecksumModel = KLinChecksumModel::kUnknown;
    KPadding<4> mDescriptorPadding{};
};

struct KILinDatabyteTimestampEvent : KILinMessageDescriptor {
    using KILinMessageDescriptor::KILinMessageDescriptor;

    /// The ends of the identifier byte, of the data bytes and, if there is room, of the checksum byte.
    std::array<std::int64_t, 1 + kLinMaxDataBytes> mByteTimestamps{};
    std::int64_t mEarlyStopbitOffset = 0;
};

/// Bits of a frame's mMeasuredFlags.
inline constexpr std::uint8_t kLinMeasuredDlc = 0x01;
inline constexpr std::uint8_t kLinMeasuredChecksumModel = 0x02;

struct KILinMessage : KILinDatabyteTimestampEvent {
    /// Set in mChecksum when its low byte was fixed by the user.
    static constexpr std::uint16_t kManualChecksum = 0x8000;
    // Values of mETFAssocIndex.
    static constexpr std::uint8_t kETFSingleResponse = 0;
    static constexpr std::uint8_t kETFCollision = 0xFF;

    constexpr KILinMessage() : KILinDatabyteTimestampEvent(KEventType::kLinMessage) {}

    /// The checksum of `data`, 0..255. An unknown model is settled by the identifier, then by what this thread has
    /// learnt about the frame, then by the channel's protocol.
    static int CalcChecksum(KChannel channel, std::uint8_t id, std::span<const std::uint8_t> data,
                            KLinChecksumModel model);

    /// For replay: teaches this thread the frame's checksum model if it is the first, and completes the record's own.
    void SetOfflineModeCSM();

    std::span<const std::uint8_t> GetValidBytes() const { return {mData.data(), ValidByteCount(mDlc)}; }

    KLinData mData{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    std::uint8_t mFSMId = kLinUnsetByte;  ///< The state machine of the slave that answered.
    std::uint8_t mFSMState = kLinUnsetByte;
    std::uint8_t mHeaderTime = 0;  ///< In bit times; 0 if not given.
    std::uint8_t mFullTime = 0;    ///< In bit times; 0 if not given.
    std::int32_t mReserved = -1;
    std::uint16_t mChecksum = 0;
    KLinDirection mDir = KLinDirection::kRx;
    std::uint8_t mRTR = 0;
    std::uint8_t mSimulated = 1;
    std::uint8_t mReadByIdIdentifier = kLinUnsetByte;  ///< Of the request that the frame answers.
    std::uint8_t mETF = 0;                             ///< Received in the slot of an event-triggered frame.
    std::uint8_t mETFAssocIndex = kETFSingleResponse;
    std::uint8_t mETFId = kLinUnsetByte;
    std::uint8_t mMeasuredFlags = 0;
    KPadding<2> mPadding{};
    std::uint32_t mResponseBaudrate = 0;           ///< In bit/s; 0 if not measured.
    std::int64_t mEarlyStopbitOffsetResponse = 0;  ///< 0 if the header's holds for the response too.
};

/// A complete frame whose checksum is wrong. The fields that KILinMessage has too mean the same.
struct KILinCRCError : KILinDatabyteTimestampEvent {
    constexpr explicit KILinCRCError(std::uint8_t id = 0) : KILinDatabyteTimestampEvent(KEventType::kLinCRCError, id) {}

    std::span<const std::uint8_t> GetValidBytes() const { return {mData.data(), ValidByteCount(mDlc)}; }

    KLinData mData{};
    std::uint8_t mFSMId = kLinUnsetByte;
    std::uint8_t mFSMState = kLinUnsetByte;
    std::uint8_t mHeaderTime = 0;
    std::uint8_t mFullTime = 0;
    std::int32_t mReserved = -1;
    std::uint16_t mCRC = 0;  ///< As received.
    KLinDirection mDir = KLinDirection::kRx;
    std::uint8_t mSimulated = 1;
    std::uint8_t mMeasuredFlags = 0;
    KPadding<3> mReservedBytes{};
    std::uint32_t mResponseBaudrate = 0;
    KPadding<4> mPadding{};
    std::int64_t mEarlyStopbitOffsetResponse = 0;
};

struct KILinReceiveError : KILinDatabyteTimestampEvent {
    constexpr explicit KILinReceiveError(std::uint8_t id = kLinNoFrameId, bool isShortError = false)
        : KILinDatabyteTimestampEvent(KEventType::kLinReceiveError, id), mShortError(isShortError) {}

    constexpr KLinStateReason GetReason() const { return KLinStateReason::FromByte(mStateReason); }
    /// The bytes that were received before the error.
    std::span<const std::uint8_t> GetValidBytes() const { return {mData.data(), GetReason().GetNumBytes()}; }

    KLinData mData{};
    std::uint8_t mFSMId = kLinUnsetByte;
    std::uint8_t mFSMState = kLinUnsetByte;
    std::uint8_t mHeaderTime = 0;
    std::uint8_t mFullTime = 0;
    std::uint8_t mStateReason = 0;
    std::uint8_t mOffendingByte = 0;
    std::uint8_t mShortError;
    std::uint8_t mTimeoutDuringDlcDetection = 0;
    std::uint8_t mHasDatabytes = 0;
    std::uint8_t mETF = 0;
    KPadding<2> mReservedBytes{};
    std::uint32_t mResponseBaudrate = 0;
    std::int64_t mEarlyStopbitOffsetResponse = 0;
    std::int64_t mEndOfErrorTime = 0;
};

/// A header that got no response.
struct KILinSendError : KILinDatabyteTimestampEvent {
    constexpr explicit KILinSendError(std::uint8_t id = 0)
        : KILinDatabyteTimestampEvent(KEventType::kLinSendError, id) {}

    std::uint8_t mFSMId = kLinUnsetByte;
    std::uint8_t mFSMState = 0;
    std::uint8_t mHeaderTime = 0;
    std::uint8_t mFullTime = 0;
    std::uint8_t mETF = 0;
    KPadding<3> mPadding{};
};

struct KILinShortOrSlowResponse : KILinDatabyteTimestampEvent {
    constexpr KILinShortOrSlowResponse() : KILinDatabyteTimestampEvent(KEventType::kLinShortOrSlowResponse) {}

    /// Data and checksum, as far as they came.
    std::span<const std::uint8_t> GetValidBytes() const {
        return {mRespBytes.data(), std::min<std::size_t>(mNumberOfRespBytes, mRespBytes.size())};
    }

    std::uint32_t mNumberOfRespBytes = 0;
    std::array<std::uint8_t, kLinMaxDataBytes + 1> mRespBytes{};
    std::uint8_t mSlowResponse = 0;
    std::uint8_t mInterruptedByBreak = 0;
    KPadding<1> mPadding{};
};

// The names under which scripts see the records.
using taslLinMessage = KILinMessage;
using taslLinCSError = KILinCRCError;
