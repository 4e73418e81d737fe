// The layout of the event records, which the host relies on byte for byte.

#include <bit>
#include <cstddef>

#include "lin/record/StateRecords.h"
#include "lin/record/TransportRecord.h"

// Records with fields on several levels are not standard layout, but without virtual bases offsetof works on them.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

static_assert(std::endian::native == std::endian::little);

static_assert(sizeof(KILinEvent) == 32);
static_assert(offsetof(KILinEvent, mSecondaryTime) == 16);
static_assert(offsetof(KILinEvent, mFlags) == 24);
static_assert(offsetof(KILinEvent, mChannel) == 28);
static_assert(offsetof(KILinEvent, mChannelHostByte) == 30);

static_assert(sizeof(KILinBusEvent) == 48);
static_assert(offsetof(KILinBusEvent, mStartOfFrame) == 32);
static_assert(offsetof(KILinBusEvent, mChannelBaudrate) == 40);

static_assert(sizeof(KILinSynchFieldEvent) == 64);
static_assert(offsetof(KILinSynchFieldEvent, mSynchBreakLength) == 48);
static_assert(offsetof(KILinSynchFieldEvent, mSynchDelimiterLength) == 56);

static_assert(sizeof(KILinMessageDescriptor) == 88);
static_assert(offsetof(KILinMessageDescriptor, mSubIdentifier) == 64);
static_assert(offsetof(KILinMessageDescriptor, mId) == 70);
static_assert(offsetof(KILinMessageDescriptor, mDlc) == 71);
static_assert(offsetof(KILinMessageDescriptor, mMeasuredHeaderBaudrate) == 72);
static_assert(offsetof(KILinMessageDescriptor, mChecksumModel) == 80);

static_assert(sizeof(KILinDatabyteTimestampEvent) == 168);
static_assert(offsetof(KILinDatabyteTimestampEvent, mByteTimestamps) == 88);
static_assert(offsetof(KILinDatabyteTimestampEvent, mEarlyStopbitOffset) == 160);

static_assert(sizeof(KILinMessage) == 208);
static_assert(offsetof(KILinMessage, mData) == 168);
static_assert(offsetof(KILinMessage, mFSMId) == 176);
static_assert(offsetof(KILinMessage, mFSMState) == 177);
static_assert(offsetof(KILinMessage, mHeaderTime) == 178);
static_assert(offsetof(KILinMessage, mFullTime) == 179);
static_assert(offsetof(KILinMessage, mReserved) == 180);
static_assert(offsetof(KILinMessage, mChecksum) == 184);
static_assert(offsetof(KILinMessage, mDir) == 186);
static_assert(offsetof(KILinMessage, mRTR) == 187);
static_assert(offsetof(KILinMessage, mSimulated) == 188);
static_assert(offsetof(KILinMessage, mReadByIdIdentifier) == 189);
static_assert(offsetof(KILinMessage, mETF) == 190);
static_assert(offsetof(KILinMessage, mETFAssocIndex) == 191);
static_assert(offsetof(KILinMessage, mETFId) == 192);
static_assert(offsetof(KILinMessage, mMeasuredFlags) == 193);
static_assert(offsetof(KILinMessage, mResponseBaudrate) == 196);
static_assert(offsetof(KILinMessage, mEarlyStopbitOffsetResponse) == 200);

static_assert(sizeof(KILinCRCError) == 208);
static_assert(offsetof(KILinCRCError, mData) == 168);
static_assert(offsetof(KILinCRCError, mFSMId) == 176);
static_assert(offsetof(KILinCRCError, mFSMState) == 177);
static_assert(offsetof(KILinCRCError, mHeaderTime) == 178);
static_assert(offsetof(KILinCRCError, mFullTime) == 179);
static_assert(offsetof(KILinCRCError, mReserved) == 180);
static_assert(offsetof(KILinCRCError, mCRC) == 184);
static_assert(offsetof(KILinCRCError, mDir) == 186);
static_assert(offsetof(KILinCRCError, mSimulated) == 187);
static_assert(offsetof(KILinCRCError, mMeasuredFlags) == 188);
static_assert(offsetof(KILinCRCError, mResponseBaudrate) == 192);
static_assert(offsetof(KILinCRCError, mEarlyStopbitOffsetResponse) == 200);

static_assert(sizeof(KILinReceiveError) == 208);
static_assert(offsetof(KILinReceiveError, mData) == 168);
static_assert(offsetof(KILinReceiveError, mFSMId) == 176);
static_assert(offsetof(KILinReceiveError, mFSMState) == 177);
static_assert(offsetof(KILinReceiveError, mHeaderTime) == 178);
static_assert(offsetof(KILinReceiveError, mFullTime) == 179);
static_assert(offsetof(KILinReceiveError, mStateReason) == 180);
static_assert(offsetof(KILinReceiveError, mOffendingByte) == 181);
static_assert(offsetof(KILinReceiveError, mShortError) == 182);
static_assert(offsetof(KILinReceiveError, mTimeoutDuringDlcDetection) == 183);
static_assert(offsetof(KILinReceiveError, mHasDatabytes) == 184);
static_assert(offsetof(KILinReceiveError, mETF) == 185);
static_assert(offsetof(KILinReceiveError, mResponseBaudrate) == 188);
static_assert(offsetof(KILinReceiveError, mEarlyStopbitOffsetResponse) == 192);
static_assert(offsetof(KILinReceiveError, mEndOfErrorTime) == 200);

static_assert(sizeof(KILinSendError) == 176);
static_assert(offsetof(KILinSendError, mFSMId) == 168);
static_assert(offsetof(KILinSendError, mFSMState) == 169);
static_assert(offsetof(KILinSendError, mHeaderTime) == 170);
static_assert(offsetof(KILinSendError, mFullTime) == 171);
static_assert(offsetof(KILinSendError, mETF) == 172);

static_assert(sizeof(KILinShortOrSlowResponse) == 184);
static_assert(offsetof(KILinShortOrSlowResponse, mNumberOfRespBytes) == 168);
static_assert(offsetof(KILinShortOrSlowResponse, mRespBytes) == 172);
static_assert(offsetof(KILinShortOrSlowResponse, mSlowResponse) == 181);
static_assert(offsetof(KILinShortOrSlowResponse, mInterruptedByBreak) == 182);

static_assert(sizeof(KILinSyncError) == 80);
static_assert(offsetof(KILinSyncError, mTimeDiffs) == 64);
static_assert(offsetof(KILinSyncError, mEndOfErrorTime) == 72);

static_assert(sizeof(KILinWakeupEvent) == 64);
static_assert(offsetof(KILinWakeupEvent, mWidth) == 48);
static_assert(offsetof(KILinWakeupEvent, mLengthInfo) == 52);
static_assert(offsetof(KILinWakeupEvent, mSignal) == 56);
static_assert(offsetof(KILinWakeupEvent, mExternal) == 57);

static_assert(sizeof(KILinSpikeEvent) == 56);
static_assert(offsetof(KILinSpikeEvent, mWidth) == 48);
static_assert(offsetof(KILinSpikeEvent, mInternal) == 52);

static_assert(sizeof(KILinLongDominantSignal) == 64);
static_assert(offsetof(KILinLongDominantSignal, mDomSigType) == 48);
static_assert(offsetof(KILinLongDominantSignal, mLength) == 56);

static_assert(sizeof(KILinUnexpectedWakeupEvent) == 64);
static_assert(offsetof(KILinUnexpectedWakeupEvent, mWidth) == 48);
static_assert(offsetof(KILinUnexpectedWakeupEvent, mSignal) == 56);

static_assert(sizeof(KILinSlaveTimeout) == 40);
static_assert(offsetof(KILinSlaveTimeout, mSlaveId) == 32);
static_assert(offsetof(KILinSlaveTimeout, mState) == 33);
static_assert(offsetof(KILinSlaveTimeout, mFollowState) == 34);

static_assert(sizeof(KILinSchedulerModeChange) == 40);
static_assert(offsetof(KILinSchedulerModeChange, mOldMode) == 32);
static_assert(offsetof(KILinSchedulerModeChange, mNewMode) == 33);
static_assert(offsetof(KILinSchedulerModeChange, mOldSlot) == 34);
static_assert(offsetof(KILinSchedulerModeChange, mNewSlot) == 35);
static_assert(offsetof(KILinSchedulerModeChange, mFirstEventAfterWakeUp) == 36);

static_assert(sizeof(KILinBaudrateEvent) == 40);
static_assert(offsetof(KILinBaudrateEvent, mBaudrate) == 32);

static_assert(sizeof(KILinDLCInfo) == 40);
static_assert(offsetof(KILinDLCInfo, mId) == 32);
static_assert(offsetof(KILinDLCInfo, mDlc) == 33);

static_assert(sizeof(KILinSleepModeEvent) == 40);
static_assert(offsetof(KILinSleepModeEvent, mWasAwake) == 32);
static_assert(offsetof(KILinSleepModeEvent, mIsAwake) == 33);
static_assert(offsetof(KILinSleepModeEvent, mExternal) == 34);
static_assert(offsetof(KILinSleepModeEvent, mReason) == 35);

static_assert(sizeof(KILinStatisticEvent) == 64);
static_assert(offsetof(KILinStatisticEvent, mBusload) == 32);
static_assert(offsetof(KILinStatisticEvent, mBurstsTotal) == 40);
static_assert(offsetof(KILinStatisticEvent, mBurstsOverrun) == 44);
static_assert(offsetof(KILinStatisticEvent, mFramesSent) == 48);
static_assert(offsetof(KILinStatisticEvent, mFramesReceived) == 52);
static_assert(offsetof(KILinStatisticEvent, mFramesUnanswered) == 56);

static_assert(sizeof(KILinOsciTriggerEvent) == 56);
static_assert(offsetof(KILinOsciTriggerEvent, mTriggerTime) == 32);
static_assert(offsetof(KILinOsciTriggerEvent, mTriggerCondition) == 40);
static_assert(offsetof(KILinOsciTriggerEvent, mDataByteIndex) == 44);
static_assert(offsetof(KILinOsciTriggerEvent, mLinID) == 48);

static_assert(sizeof(KILinChecksumInfo) == 40);
static_assert(offsetof(KILinChecksumInfo, mId) == 32);
static_assert(offsetof(KILinChecksumInfo, mModel) == 36);

static_assert(sizeof(KILinCyclicStatusReport) == 40);
static_assert(offsetof(KILinCyclicStatusReport, mBusState) == 32);

static_assert(sizeof(KILinBitDisturbanceEvent) == 56);
static_assert(offsetof(KILinBitDisturbanceEvent, mByteIndex) == 32);
static_assert(offsetof(KILinBitDisturbanceEvent, mBitIndex) == 36);
static_assert(offsetof(KILinBitDisturbanceEvent, mDisturbanceType) == 40);
static_assert(offsetof(KILinBitDisturbanceEvent, mBitOffsetInSixteenthBits) == 44);
static_assert(offsetof(KILinBitDisturbanceEvent, mDisturbanceLengthInSixteenthBits) == 48);
static_assert(offsetof(KILinBitDisturbanceEvent, mId) == 52);
static_assert(offsetof(KILinBitDisturbanceEvent, mDisturbingFrameId) == 53);
static_assert(offsetof(KILinBitDisturbanceEvent, mReplayed) == 54);

static_assert(sizeof(KILinCSModelUpdate) == 104);
static_assert(offsetof(KILinCSModelUpdate, mUpdates) == 32);
static_assert(offsetof(KILinCSModelUpdate, mNumUpdates) == 96);

static_assert(sizeof(KILinHardwareInfo) == 48);
static_assert(offsetof(KILinHardwareInfo, mUARTSamplePoint) == 32);
static_assert(offsetof(KILinHardwareInfo, mBaudrateBaseTx) == 40);
static_assert(offsetof(KILinHardwareInfo, mBaudrateBaseRx) == 44);

static_assert(sizeof(KILinTPEvent) == 40);
static_assert(offsetof(KILinTPEvent, mChannel) == 16);
static_assert(offsetof(KILinTPEvent, mNAD) == 18);
static_assert(offsetof(KILinTPEvent, mSID) == 19);
static_assert(offsetof(KILinTPEvent, mIsRequest) == 20);
static_assert(offsetof(KILinTPEvent, mCapacity) == 24);
static_assert(offsetof(KILinTPEvent, mLength) == 32);
