/*
 * Turns LIN events into the binary log's objects. An event's LogToRVF builds a body from its
 * getters and record; the helpers at the top put a header with size, type, version and time stamp
 * before it and pass the result to RVWriteObject, whose success travels back as the return value.
 * Bodies that share nested parts get them from the WriteRVF methods, where a level first lets the
 * one below fill its part. Two switches shared by the whole file decide whether an older form is
 * added or takes the current one's place, so ReadRVFLoggingSwitches has to run before the first
 * event is logged; until then just the current forms are written.
 */
#include "lin/log/BinaryLogging.h"

#include "host/base/IniFile.h"
#include "lin/event/LinEvents.h"
#include "lin/log/LogObjects.h"

namespace {

using enum KRVObjectType;

// Adds an older object in front of the current one for the types that go through WriteBothForms.
// For a short or slow response it selects the older form instead.
bool gWritesFormatBefore6_1 = false;
// Matters for KLinShortOrSlowResponse alone, where either switch is enough to select the older
// form.
bool gWritesFormatBefore8_2 = false;

/// Says that the time stamp is in ns.
constexpr std::uint32_t kObjectFlags = 2;

/// The version of the objects that end in the measured rates and offsets.
constexpr std::uint16_t kVersionWithTiming = 1;

/// The version of the scheduler's object that has the slots and the wake-up flag.
constexpr std::uint16_t kVersionWithSlots = 2;

// RVWriteObject is given a reference to the header alone, so the body has to lie directly behind
// it in the same object, and mObjectSize has to cover both.
template <typename Body>
struct KRVObject {
    KLinLogObjectHeader mHeader;
    Body mBody;
};

// Sizes come from the types, so a member added to a body changes mObjectSize and the layout in the
// file with it. The size counts header, body and any padding.
template <typename Body>
void InitRVFObjectHeader(KRVObject<Body>& object, KRVObjectType type, std::uint32_t flags, std::uint16_t version) {
    object.mHeader = {
        .mSignature = {'L', 'O', 'B', 'J'},
        .mHeaderSize = sizeof(KLinLogObjectHeader),
        .mHeaderVersion = 1,
        .mObjectSize = sizeof object,
        .mObjectType = static_cast<std::uint32_t>(type),
        .mObjectFlags = flags,
        .mClientIndex = 0,
        .mObjectVersion = version,
        .mTimeStamp = 0,
    };
}

// Copies the body behind an empty header, then fills the header. Types whose layout needs no mark
// of its own keep version 0. The result is that of RVWriteObject.
template <typename Body>
bool WriteRVFObject(IRVFFile& file, const KLinEvent& event, KRVObjectType type, const Body& body,
                    std::uint16_t version = 0) {
    KRVObject<Body> object{{}, body};
    InitRVFObjectHeader(object, type, kObjectFlags, version);
    // Has to come after InitRVFObjectHeader, which assigns the whole header and would set the time
    // stamp back to 0.
    object.mHeader.mTimeStamp = event.GetMsgTimeNS();
    return RVWriteObject(file, object.mHeader);
}

/// The older form first, if it is wanted. The current one is tried even if that fails.
template <typename OldBody, typename Body>
bool WriteBothForms(IRVFFile& file, const KLinEvent& event, KRVObjectType oldType, const OldBody& oldBody,
                    KRVObjectType type, const Body& body, std::uint16_t version = 0) {
    // With the switch off, the left side is already true, so nothing is written and the missing
    // older object doesn't count as a failure. The older object gets version 0, whatever version
    // the current one has.
    const bool isOldWritten = !gWritesFormatBefore6_1 || WriteRVFObject(file, event, oldType, oldBody);
    // The write stands left of the && on purpose: with the operands swapped, a failed older object
    // would keep the current one from being written. If the older write fails and this one
    // succeeds, the result is false although the current object was accepted.
    return WriteRVFObject(file, event, type, body, version) && isOldWritten;
}

// WriteRVFBusEvent fills an object that exists already; returning a copy lets the callers use the
// part directly inside a braced initializer.
KRVLINBusEvent_t BusPartOf(const KLinBusEvent& event) {
    KRVLINBusEvent_t part{};
    event.WriteRVFBusEvent(part);
    return part;
}

// One call fills all nested levels: byte time stamps, descriptor, sync field and bus part.
KRVLINDatabyteTimestampEvent_t FramePartOf(const KLinDatabyteTimestampEvent& event) {
    KRVLINDatabyteTimestampEvent_t part{};
    event.WriteRVFDatabyteTimestampEvent(part);
    return part;
}

// For events without a response. The offset is kept modulo 2^32, so an offset of -1 would be
// stored as 4294967295.
KRVHeaderTiming HeaderTimingOf(const KLinDatabyteTimestampEvent& event) {
    return {event.GetMeasuredHeaderBaudrate(), static_cast<std::uint32_t>(event.GetEarlyStopbitOffset())};
}

// A template because frames, checksum errors and receive errors all use it; it asks no more of
// them than these four getters. Both offsets are cut to 32 bits as in HeaderTimingOf.
template <typename Event>
KRVResponseTiming ResponseTimingOf(const Event& event) {
    return {.mResponseBaudrate = event.GetResponseBaudrate(),
            .mMeasuredHeaderBaudrate = event.GetMeasuredHeaderBaudrate(),
            .mHeaderOffset = static_cast<std::uint32_t>(event.GetEarlyStopbitOffset()),
            .mResponseOffset = static_cast<std::uint32_t>(event.GetEarlyStopbitOffsetResponse())};
}

// The values are matched by position, so their order has to follow the members of KRVFrameHead.
// The same holds for the two helpers below.
NBefore6_1::KRVFrameHead OldHeadOf(const KILinMessageDescriptor& record) {
    return {record.mChannel, record.mId, record.mDlc};
}

template <typename Record>
NBefore6_1::KRVFrameState OldStateOf(const Record& record) {
    return {record.mFSMId, record.mFSMState, record.mHeaderTime, record.mFullTime};
}

// Frames and checksum errors share this older layout but keep their checksum in different places,
// so the caller passes it in.
template <typename Record>
NBefore6_1::KRVMessage OldMessageOf(const Record& record, std::uint16_t checksum) {
    return {OldHeadOf(record), record.mData, OldStateOf(record), checksum, record.mDir};
}

}  // namespace

// Just the value 1 turns a switch on; a 2 leaves it off, as a 0 does. The switches are looked at
// again for each object, so a call between two events changes the form of those that follow.
void ReadRVFLoggingSwitches() {
    gWritesFormatBefore6_1 = KGetPrivateProfileIntA("LIN", "RVFLogging_Format_Before_6_1", gTessaroIniPath) == 1;
    gWritesFormatBefore8_2 = KGetPrivateProfileIntA("LIN", "RVFLogging_Format_Before_8_2", gTessaroIniPath) == 1;
}

// Assigns the whole part at once, by position: start of frame, baud rate, channel. The lowest step
// of the chain that the next three methods build on.
void KLinBusEvent::WriteRVFBusEvent(KRVLINBusEvent_t& object) const {
    object = {GetStartOfFrameNS(), GetChannelBaudrate(), GetChannel()};
}

void KLinSynchFieldEvent::WriteRVFSyncFieldEvent(KRVLINSynchFieldEvent_t& object) const {
    WriteRVFBusEvent(object.mBusEvent);
    object.mSynchBreakLength = GetSynchBreakLengthNS();
    object.mSynchDelimiterLength = GetSynchDelimiterLengthNS();
}

void KLinMessageDescriptor::WriteRVFMessageDescriptor(KRVLINMessageDescriptor_t& object) const {
    WriteRVFSyncFieldEvent(object.mSynchFieldEvent);
    object.mSupplierId = GetSupplierId();
    object.mMessageId = GetMessageId();
    object.mNAD = GetNAD();
    object.mId = GetId();
    object.mDlc = GetRecord().mDlc;
    object.mChecksumModel = static_cast<std::int8_t>(GetChecksumModel());
}

// The top of the chain. Each level writes its own members and leaves the nested part to the level
// below, so a new member needs filling in one place to reach all objects that contain that part.
void KLinDatabyteTimestampEvent::WriteRVFDatabyteTimestampEvent(KRVLINDatabyteTimestampEvent_t& object) const {
    WriteRVFMessageDescriptor(object.mDescriptor);
    object.mByteTimestamps = GetByteTimestamps();
}

// KRVMessage holds the four timing values as direct members, not as a nested mTiming like the
// error bodies, so they are copied one by one.
bool KLinMessage::LogToRVF(IRVFFile& file) const {
    const KRecord& record = GetRecord();
    // Narrowed once and used for both forms, so the two objects can't disagree about the checksum.
    const auto checksum = static_cast<std::uint16_t>(GetChecksum());
    const KRVResponseTiming timing = ResponseTimingOf(*this);
    const KRVMessage body{
        .mFrame = FramePartOf(*this),
        .mData = record.mData,
        .mChecksum = checksum,
        .mDir = record.mDir,
        .mSimulated = record.mSimulated,
        .mETF = record.mETF,
        .mETFAssocIndex = record.mETFAssocIndex,
        .mETFId = record.mETFId,
        .mFSMId = record.mFSMId,
        .mFSMState = record.mFSMState,
        .mResponseBaudrate = timing.mResponseBaudrate,
        .mMeasuredHeaderBaudrate = timing.mMeasuredHeaderBaudrate,
        .mHeaderOffset = timing.mHeaderOffset,
        .mResponseOffset = timing.mResponseOffset,
    };
    return WriteBothForms(file, *this, kOldMessage, OldMessageOf(record, checksum), kMessage, body, kVersionWithTiming);
}

// Here the checksum comes from the record's mCRC, in the older form as well as in the current one.
bool KLinCRCError::LogToRVF(IRVFFile& file) const {
    const KRecord& record = GetRecord();
    const KRVCRCError body{
        .mFrame = FramePartOf(*this),
        .mData = record.mData,
        .mCRC = record.mCRC,
        .mDir = record.mDir,
        .mFSMId = record.mFSMId,
        .mFSMState = record.mFSMState,
        .mSimulated = record.mSimulated,
        .mTiming = ResponseTimingOf(*this),
    };
    return WriteBothForms(file, *this, kOldCRCError, OldMessageOf(record, record.mCRC), kCRCError, body,
                          kVersionWithTiming);
}

bool KLinReceiveError::LogToRVF(IRVFFile& file) const {
    const KRecord& record = GetRecord();
    // Built once because both forms contain the same cause. The older form has neither data bytes
    // nor timing.
    const KRVReceiveErrorCause cause{record.mStateReason, record.mOffendingByte, record.mShortError,
                                     record.mTimeoutDuringDlcDetection};
    const NBefore6_1::KRVReceiveError oldBody{OldHeadOf(record), OldStateOf(record), cause};
    const KRVReceiveError body{
        .mFrame = FramePartOf(*this),
        .mData = record.mData,
        .mFSMId = record.mFSMId,
        .mFSMState = record.mFSMState,
        .mCause = cause,
        .mETF = record.mETF,
        .mHasDatabytes = record.mHasDatabytes,
        .mTiming = ResponseTimingOf(*this),
    };
    return WriteBothForms(file, *this, kOldReceiveError, oldBody, kReceiveError, body, kVersionWithTiming);
}

bool KLinSendError::LogToRVF(IRVFFile& file) const {
    const KRecord& record = GetRecord();
    const NBefore6_1::KRVSendError oldBody{OldHeadOf(record), OldStateOf(record)};
    // Of the frame part just the descriptor is kept: the body has the end of the header in place
    // of the byte time stamps, and timing for the header but none for a response.
    const KRVSendError body{
        .mDescriptor = FramePartOf(*this).mDescriptor,
        .mEndOfHeader = GetPIDByteTimestamp(),
        .mETF = record.mETF,
        .mFSMId = record.mFSMId,
        .mFSMState = record.mFSMState,
        .mTiming = HeaderTimingOf(*this),
    };
    return WriteBothForms(file, *this, kOldSendError, oldBody, kSendError, body, kVersionWithTiming);
}

bool KLinShortOrSlowResponse::LogToRVF(IRVFFile& file) const {
    NBefore8_2::KRVShortOrSlowResponse oldBody{
        .mFrame = FramePartOf(*this),
        .mNumberOfRespBytes = static_cast<std::uint32_t>(GetValidBytes().size()),
        .mSlowResponse = GetRecord().mSlowResponse,
        .mInterruptedByBreak = GetRecord().mInterruptedByBreak,
    };
    // mRespBytes needs room for all valid bytes. Readers have to go by mNumberOfRespBytes to tell
    // how many entries count.
    std::ranges::copy(GetValidBytes(), oldBody.mRespBytes.begin());
    // Unlike the other older forms, this one takes the place of the current one.
    if (gWritesFormatBefore6_1 || gWritesFormatBefore8_2) {
        return WriteRVFObject(file, *this, kOldShortOrSlowResponse, oldBody);
    }
    // The current body is the older one with the header's timing behind it, which is why the older
    // one is built whatever the switches say.
    return WriteRVFObject(file, *this, kShortOrSlowResponse, KRVShortOrSlowResponse{oldBody, HeaderTimingOf(*this)});
}

bool KLinSyncError::LogToRVF(IRVFFile& file) const {
    const NBefore6_1::KRVSyncError oldBody{.mChannel = GetChannel(), .mTimeDiffs = GetTimeDiffs()};
    KRVSyncError body{{}, GetTimeDiffs()};
    // Fills the part left empty in the line above. The older form does without it and identifies
    // the bus by the channel number alone.
    WriteRVFSyncFieldEvent(body.mSynchFieldEvent);
    return WriteBothForms(file, *this, kOldSyncError, oldBody, kSyncError, body);
}

bool KLinSpikeEvent::LogToRVF(IRVFFile& file) const {
    const KRVChannelAndNumber oldBody{.mChannel = GetChannel(), .mNumber = GetWidth()};
    const KRVSpike body{BusPartOf(*this), GetWidth(), GetRecord().mInternal};
    return WriteBothForms(file, *this, kOldSpike, oldBody, kSpike, body);
}

bool KLinWakeupEvent::LogToRVF(IRVFFile& file) const {
    const std::uint8_t external = GetRecord().mExternal;
    // The older form squeezes signal and origin into two bytes, in this order; the bus part and
    // the length code exist in the current form only.
    const KRVChannelAndBytes oldBody{GetChannel(), {GetSignal(), external}};
    const KRVWakeup body{BusPartOf(*this), static_cast<std::uint8_t>(GetLengthInfo()), GetSignal(), external};
    return WriteBothForms(file, *this, kOldWakeup, oldBody, kWakeup, body);
}

bool KLinLongDominantSignal::LogToRVF(IRVFFile& file) const {
    const NBefore6_1::KRVLongDominantSignal oldBody{BusPartOf(*this), static_cast<std::uint8_t>(GetDomSigType())};
    // As with the short response, the current body contains the older one and adds a single value,
    // the length.
    return WriteBothForms(file, *this, kOldLongDominantSignal, oldBody, kLongDominantSignal,
                          KRVLongDominantSignal{oldBody, GetLength()});
}

bool KLinUnexpectedWakeupEvent::LogToRVF(IRVFFile& file) const {
    const KRVUnexpectedWakeup body{BusPartOf(*this), GetWidth(), GetSignal()};
    // Has one form, so the switches have no effect here or in the methods that follow.
    return WriteRVFObject(file, *this, kUnexpectedWakeup, body);
}

bool KLinBaudrateEvent::LogToRVF(IRVFFile& file) const {
    const KRVChannelAndNumber body{.mChannel = GetChannel(), .mNumber = static_cast<std::uint32_t>(GetBaudrate())};
    return WriteRVFObject(file, *this, kBaudrate, body);
}

bool KLinDLCInfo::LogToRVF(IRVFFile& file) const {
    // The bytes have no names in the object, so their order is the format: first the identifier,
    // then the length. KLinChecksumInfo uses the same shape with the checksum model as its second
    // byte.
    return WriteRVFObject(file, *this, kDLCInfo, KRVChannelAndBytes{GetChannel(), {GetId(), GetRecord().mDlc}});
}

bool KLinChecksumInfo::LogToRVF(IRVFFile& file) const {
    const KRVChannelAndBytes body{GetChannel(), {GetId(), static_cast<std::uint8_t>(GetModel())}};
    return WriteRVFObject(file, *this, kChecksumInfo, body);
}

bool KLinSlaveTimeout::LogToRVF(IRVFFile& file) const {
    const KRVSlaveTimeout body{GetChannel(), GetRecord().mSlaveId, GetState(), GetFollowState()};
    return WriteRVFObject(file, *this, kSlaveTimeout, body);
}

bool KLinSchedulerModeChange::LogToRVF(IRVFFile& file) const {
    const KRVChannelAndBytes body{
        GetChannel(), {GetOldMode(), GetNewMode(), GetOldSlot(), GetNewSlot(), GetRecord().mFirstEventAfterWakeUp}};
    // The version tells a reader that the bytes after the two modes, the slots and the wake-up
    // flag, carry values.
    return WriteRVFObject(file, *this, kSchedulerModeChange, body, kVersionWithSlots);
}

bool KLinSleepModeEvent::LogToRVF(IRVFFile& file) const {
    constexpr int kWasAwake = 0x01;
    constexpr int kIsAwake = 0x02;
    constexpr int kExternal = 0x04;
    // Packs three yes-or-no answers into one byte. Going to sleep on an external cause gives 0x01
    // | 0x04 = 0x05; an internal wake-up gives 0x02. The byte with the reason goes before it.
    const auto flags = static_cast<std::uint8_t>((WasAwake() ? kWasAwake : 0) | (IsAwake() ? kIsAwake : 0) |
                                                 (IsExternal() ? kExternal : 0));
    const KRVChannelAndBytes body{GetChannel(), {static_cast<std::uint8_t>(GetReason()), flags}};
    return WriteRVFObject(file, *this, kSleepMode, body);
}

bool KLinStatisticEvent::LogToRVF(IRVFFile& file) const {
    const KRVStatistic body{
        .mChannel = GetChannel(),
        .mBusload = GetBusload(),
        .mBurstsTotal = GetBurstsTotal(),
        .mBurstsOverrun = GetBurstsOverrun(),
        .mFramesSent = GetFramesSent(),
        .mFramesReceived = GetFramesReceived(),
        .mFramesUnanswered = GetFramesUnanswered(),
    };
    return WriteRVFObject(file, *this, kStatistic, body);
}

bool KLinBitDisturbanceEvent::LogToRVF(IRVFFile& file) const {
    // Offset and length count sixteenths of a bit, so a length of 24 means one and a half bits.
    const KRVBitDisturbance body{
        .mChannel = GetChannel(),
        .mId = GetId(),
        .mDisturbingFrameId = GetDisturbingFrameId(),
        .mDisturbanceType = static_cast<std::uint32_t>(GetDisturbanceType()),
        .mByteIndex = GetByteIndex(),
        .mBitIndex = GetBitIndex(),
        .mBitOffsetInSixteenthBits = GetBitOffsetInSixteenthBits(),
        .mDisturbanceLengthInSixteenthBits = GetDisturbanceLengthInSixteenthBits(),
    };
    return WriteRVFObject(file, *this, kBitDisturbance, body);
}
