/*
 * Lays out the bodies of the binary log's LIN objects as plain structs whose bytes are the file
 * format, so moving, widening or dropping a member changes what stored files mean. The larger
 * events are nested: a bus event begins a synch field event, which begins a message descriptor,
 * which begins the event with the byte timestamps, so these common parts keep their offsets in the
 * objects that use them. Forms for older readers sit in namespaces of their own, and two of them
 * are also the first part of their successor. The asserts at the end hold the sizes, header
 * included.
 */
#pragma once

#include "host/log/Ravel.h"
#include "lin/record/FrameRecords.h"

// The objects of the binary log, byte for byte, without their headers. Times are in ns. Those in NBefore6_1 and
// NBefore8_2 are the forms that older readers know.

enum class KRVObjectType : std::uint32_t {
    // These numbers stand in stored files, so one that is in use can't be changed or given to
    // another type.
    kOldMessage = 11,
    kOldCRCError = 12,
    kDLCInfo = 13,
    kOldReceiveError = 14,
    kOldSendError = 15,
    kSlaveTimeout = 16,
    kSchedulerModeChange = 17,
    kOldSyncError = 18,
    kBaudrate = 19,
    kSleepMode = 20,
    kOldWakeup = 21,
    kChecksumInfo = 42,
    // To the compiler this is the same value as kChecksumInfo, so a switch can't have a case for
    // each.
    kOldSpike = 42,  ///< Stored files have both under one number.
    kStatistic = 54,
    kMessage = 57,
    kSendError = 58,
    kSyncError = 59,
    kCRCError = 60,
    kReceiveError = 61,
    kWakeup = 62,
    kSpike = 63,
    kOldLongDominantSignal = 64,
    kLongDominantSignal = 75,
    kUnexpectedWakeup = 87,
    kOldShortOrSlowResponse = 88,
    kBitDisturbance = 89,
    kShortOrSlowResponse = 105,
};

// 8 + 4 + 2 + 2 = 16 bytes. The reserved ones keep the size a multiple of eight, so the 64-bit
// length after it in KRVLINSynchFieldEvent_t follows without a hidden gap.
struct KRVLINBusEvent_t {
    std::int64_t mStartOfFrame;
    std::uint32_t mChannelBaudrate;
    KChannel mChannel;
    // The braces zero the bytes when an object is initialized, so no leftover memory ends up in a
    // log.
    KPadding<2> mReserved{};
};

struct KRVLINSynchFieldEvent_t {
    KRVLINBusEvent_t mBusEvent;
    std::int64_t mSynchBreakLength;
    std::int64_t mSynchDelimiterLength;
};

struct KRVLINMessageDescriptor_t {
    KRVLINSynchFieldEvent_t mSynchFieldEvent;
    std::uint16_t mSupplierId;
    std::uint16_t mMessageId;
    std::uint8_t mNAD;
    std::uint8_t mId;
    std::int8_t mDlc;
    std::int8_t mChecksumModel;
};

struct KRVLINDatabyteTimestampEvent_t {
    KRVLINMessageDescriptor_t mDescriptor;
    // Nine entries, one more than a frame has data bytes at most: 40 + 9 * 8 = 112, as asserted
    // below.
    std::array<std::int64_t, 1 + kLinMaxDataBytes> mByteTimestamps;
};

struct KRVMessage {
    KRVLINDatabyteTimestampEvent_t mFrame;
    KLinData mData;
    std::uint16_t mChecksum;
    KLinDirection mDir;
    std::uint8_t mSimulated;
    std::uint8_t mETF;
    std::uint8_t mETFAssocIndex;
    std::uint8_t mETFId;
    std::uint8_t mFSMId;
    std::uint8_t mFSMState;
    KPadding<3> mReserved{};
    // Stands at offset 132 and so fills the four bytes before the double at 136. KRVResponseTiming
    // has the same four values but pads after the rate, so using it here would shift the double to
    // 144.
    std::uint32_t mResponseBaudrate;
    double mMeasuredHeaderBaudrate;
    std::uint32_t mHeaderOffset;
    std::uint32_t mResponseOffset;
};

/// How the objects of the two errors in a response end.
struct KRVResponseTiming {
    std::uint32_t mResponseBaudrate;
    // Puts the double at offset 8, where its alignment wants it; without this member the compiler
    // would leave an unnamed gap.
    KPadding<4> mReserved{};
    double mMeasuredHeaderBaudrate;
    std::uint32_t mHeaderOffset;
    std::uint32_t mResponseOffset;
};

/// How the objects end that have the timing of the header only.
struct KRVHeaderTiming {
    double mMeasuredHeaderBaudrate;
    std::uint32_t mHeaderOffset;
    KPadding<4> mPadding{};
};

// The eight bytes from the checksum to the reserved ones end at offset 128, a multiple of eight,
// so the timing follows directly.
struct KRVCRCError {
    KRVLINDatabyteTimestampEvent_t mFrame;
    KLinData mData;
    std::uint16_t mCRC;
    KLinDirection mDir;
    std::uint8_t mFSMId;
    std::uint8_t mFSMState;
    std::uint8_t mSimulated;
    KPadding<2> mReserved{};
    KRVResponseTiming mTiming;
};

// Part of both the present receive error and the one in NBefore6_1, so a change here alters both
// objects.
struct KRVReceiveErrorCause {
    std::uint8_t mStateReason;
    std::uint8_t mOffendingByte;
    std::uint8_t mShortError;
    std::uint8_t mTimeoutDuringDlcDetection;
};

struct KRVReceiveError {
    KRVLINDatabyteTimestampEvent_t mFrame;
    KLinData mData;
    std::uint8_t mFSMId;
    std::uint8_t mFSMState;
    KRVReceiveErrorCause mCause;
    std::uint8_t mETF;
    std::uint8_t mHasDatabytes;
    KRVResponseTiming mTiming;
};

struct KRVSendError {
    KRVLINMessageDescriptor_t mDescriptor;
    std::int64_t mEndOfHeader;
    std::uint8_t mETF;
    std::uint8_t mFSMId;
    std::uint8_t mFSMState;
    KPadding<5> mReserved{};
    KRVHeaderTiming mTiming;
};

namespace NBefore8_2 {

struct KRVShortOrSlowResponse {
    KRVLINDatabyteTimestampEvent_t mFrame;
    std::uint32_t mNumberOfRespBytes;
    // Room for eight data bytes and one more. Zeroed, so entries that the writer doesn't fill have
    // a fixed value.
    std::array<std::uint8_t, kLinMaxDataBytes + 1> mRespBytes{};
    std::uint8_t mSlowResponse;
    std::uint8_t mInterruptedByBreak;
    KPadding<1> mReserved{};
};

}  // namespace NBefore8_2

// The older body stays whole in front and 16 bytes of timing follow, so the object grows from 160
// to 176 bytes while the older offsets hold. A member added to the older form would move the
// timing too.
struct KRVShortOrSlowResponse {
    NBefore8_2::KRVShortOrSlowResponse mResponse;
    KRVHeaderTiming mTiming;
};

struct KRVSyncError {
    KRVLINSynchFieldEvent_t mSynchFieldEvent;
    std::array<std::uint16_t, 4> mTimeDiffs;
};

struct KRVSpike {
    KRVLINBusEvent_t mBusEvent;
    std::uint32_t mWidth;  ///< In µs.
    std::uint8_t mInternal;
    KPadding<3> mReserved{};
};

struct KRVWakeup {
    KRVLINBusEvent_t mBusEvent;
    std::uint8_t mLengthInfo;
    std::uint8_t mSignal;
    std::uint8_t mExternal;
    KPadding<5> mReserved{};
};

struct KRVUnexpectedWakeup {
    KRVLINBusEvent_t mBusEvent;
    std::int64_t mWidth;
    std::uint8_t mSignal;
    KPadding<7> mReserved{};
};

/// A channel and up to six single bytes, whose meaning goes with the type.
struct KRVChannelAndBytes {
    KChannel mChannel;
    std::array<std::uint8_t, 6> mBytes;
};

/// A channel and a rate in bit/s, or the older spike's width in µs.
struct KRVChannelAndNumber {
    KChannel mChannel;
    KPadding<2> mReserved{};
    // The unit goes with the object's type, so a reader has to know the type before it can use the
    // number.
    std::uint32_t mNumber;
};

struct KRVSlaveTimeout {
    KChannel mChannel;
    std::uint8_t mSlaveId;
    std::uint8_t mState;
    std::uint32_t mFollowState;
};

struct KRVStatistic {
    KChannel mChannel;
    KPadding<6> mReserved{};
    double mBusload;
    std::uint32_t mBurstsTotal;
    std::uint32_t mBurstsOverrun;
    std::uint32_t mFramesSent;
    std::uint32_t mFramesReceived;
    std::uint32_t mFramesUnanswered;
    // The five counters end at offset 36; these bytes fill the body up to 40, as the double's
    // alignment requires.
    KPadding<4> mPadding{};
};

struct KRVBitDisturbance {
    KChannel mChannel;
    std::uint8_t mId;
    std::uint8_t mDisturbingFrameId;
    std::uint32_t mDisturbanceType;
    std::uint32_t mByteIndex;
    std::uint32_t mBitIndex;
    // In sixteenths of a bit, so 24 stands for one and a half bits.
    std::uint32_t mBitOffsetInSixteenthBits;
    std::uint32_t mDisturbanceLengthInSixteenthBits;
};

namespace NBefore6_1 {

// Within this namespace an unqualified KRVMessage or KRVSendError is the old form, elsewhere the
// present one. A forgotten qualifier may still compile and yield the other layout.
struct KRVFrameHead {
    KChannel mChannel;
    std::uint8_t mId;
    std::int8_t mDlc;
};

struct KRVFrameState {
    std::uint8_t mFSMId;
    std::uint8_t mFSMState;
    std::uint8_t mHeaderTime;
    std::uint8_t mFullTime;
};

/// A frame or a checksum error.
struct KRVMessage {
    KRVFrameHead mHead;
    KLinData mData;
    KRVFrameState mState;
    std::uint16_t mChecksum;
    KLinDirection mDir;
    KPadding<5> mReserved{};
};

struct KRVSendError {
    KRVFrameHead mHead;
    KRVFrameState mState;
};

struct KRVReceiveError {
    KRVFrameHead mHead;
    KRVFrameState mState;
    KRVReceiveErrorCause mCause;
    KPadding<4> mPadding{};
};

struct KRVSyncError {
    KChannel mChannel;
    KPadding<2> mReserved{};
    std::array<std::uint16_t, 4> mTimeDiffs;
    KPadding<4> mPadding{};
};

struct KRVLongDominantSignal {
    KRVLINBusEvent_t mBusEvent;
    std::uint8_t mDomSigType;
    KPadding<7> mReserved{};
};

}  // namespace NBefore6_1

struct KRVLongDominantSignal {
    NBefore6_1::KRVLongDominantSignal mSignal;
    std::int64_t mLength;
};

/// Whether the object has this size with its header. All padding is spelled out, so that pins every offset.
template <typename Body, std::size_t size>
inline constexpr bool kHasObjectSize = sizeof(KLinLogObjectHeader) + sizeof(Body) == size;

// A size doesn't reveal two swapped members of equal width, so the order needs checking by eye
// when a struct is edited.
static_assert(sizeof(KRVLINBusEvent_t) == 16 && sizeof(KRVLINSynchFieldEvent_t) == 32);
static_assert(sizeof(KRVLINMessageDescriptor_t) == 40 && sizeof(KRVLINDatabyteTimestampEvent_t) == 112);
// The header takes 32 bytes: the present message has a body of 152 and makes 184, the old one has
// 24 and makes 56.
static_assert(kHasObjectSize<KRVMessage, 184> && kHasObjectSize<NBefore6_1::KRVMessage, 56>);
static_assert(kHasObjectSize<KRVCRCError, 184>);
static_assert(kHasObjectSize<KRVReceiveError, 184> && kHasObjectSize<NBefore6_1::KRVReceiveError, 48>);
static_assert(kHasObjectSize<KRVSendError, 104> && kHasObjectSize<NBefore6_1::KRVSendError, 40>);
static_assert(kHasObjectSize<KRVShortOrSlowResponse, 176> && kHasObjectSize<NBefore8_2::KRVShortOrSlowResponse, 160>);
static_assert(kHasObjectSize<KRVSyncError, 72> && kHasObjectSize<NBefore6_1::KRVSyncError, 48>);
static_assert(kHasObjectSize<KRVLongDominantSignal, 64> && kHasObjectSize<NBefore6_1::KRVLongDominantSignal, 56>);
static_assert(kHasObjectSize<KRVSpike, 56> && kHasObjectSize<KRVWakeup, 56> && kHasObjectSize<KRVUnexpectedWakeup, 64>);
static_assert(kHasObjectSize<KRVChannelAndBytes, 40> && kHasObjectSize<KRVChannelAndNumber, 40>);
static_assert(kHasObjectSize<KRVSlaveTimeout, 40> && kHasObjectSize<KRVStatistic, 72>);
static_assert(kHasObjectSize<KRVBitDisturbance, 56>);
