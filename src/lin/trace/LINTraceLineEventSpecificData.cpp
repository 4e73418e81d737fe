/*
 * Keeps a trace line's view of its neighbours on the channel right while the line is copied,
 * updated in place or deleted. Data whose successor hasn't come stands as a raw pointer in its
 * channel's waiting list in the extender's buffer, and a flag and a buffer pointer in the data
 * mirror that. Copying joins the list, OnUpdate moves the newer data's place to the line, and the
 * destructor leaves the list. The channel and the buffer pointer must be set before registering,
 * and the channel must not change until the data is out again.
 */
#include "lin/trace/LINTraceLineEventSpecificData.h"

#include <algorithm>

#include "host/base/Check.h"
#include "host/base/Saturate.h"
#include "lin/base/Channel.h"
#include "lin/base/Initialization.h"
#include "lin/trace/LINTraceExtender.h"

KLINTraceLineEventSpecificData::KLINTraceLineEventSpecificData() {
    TQAssertInitializedLinDll();
}

KLINTraceLineEventSpecificData::KLINTraceLineEventSpecificData(const KLINTraceLineEventSpecificData& other)
    : ITraceLineEventSpecificData(),
      mFixedBufferUsed(other.mFixedBufferUsed),
      mCurrentSofNS(other.mCurrentSofNS),
      mCurrentEofNS(other.mCurrentEofNS),
      mPreviousSofNS(other.mPreviousSofNS),
      mPreviousEofNSChan(other.mPreviousEofNSChan),
      mNextSofNSChan(other.mNextSofNSChan),
      mPreviousInterframe(other.mPreviousInterframe),
      mPreviousSlotDelay(other.mPreviousSlotDelay),
      mChannel(other.mChannel),
      mReferencingTExtRTBuf(other.mReferencingTExtRTBuf),
      mIsSofForSlotDelay(other.mIsSofForSlotDelay) {
    // The flag is not among the initialisers, so it is still false here, as RegisterToTExtRTBuf
    // demands. The channel and the buffer that it needs are already copied.
    if (other.mIsReferencedFromTraceExtender) {
        RegisterToTExtRTBuf();
    }
}

KLINTraceLineEventSpecificData::~KLINTraceLineEventSpecificData() {
    // The list holds raw pointers, so data that dies while it waits has to leave the list, or a
    // dangling pointer would stay there.
    if (mIsReferencedFromTraceExtender) {
        UnregisterFromTExtRTBuf();
    }
}

ITraceLineEventSpecificData* KLINTraceLineEventSpecificData::Create(const ITraceLineEventSpecificData* pOther) const {
    if (pOther == nullptr) {
        return new KLINTraceLineEventSpecificData();
    }
    const auto* pLinData = dynamic_cast<const KLINTraceLineEventSpecificData*>(pOther);
    if (!HOST_CHECK(pLinData)) {
        return new KLINTraceLineEventSpecificData();
    }
    return new KLINTraceLineEventSpecificData(*pLinData);
}

int KLINTraceLineEventSpecificData::OnUpdate(ITraceLineEventSpecificData* pNew) {
    // Must come before the channel is overwritten, because the channel picks the list to search.
    if (mIsReferencedFromTraceExtender) {
        UnregisterFromTExtRTBuf();
    }
    mFixedBufferUsed = 1;
    if (pNew == nullptr) {
        mCurrentSofNS = mCurrentEofNS = mPreviousSofNS = mPreviousEofNSChan = mNextSofNSChan = 0;
        mPreviousInterframe = mPreviousSlotDelay = 0;
        mChannel = 0;
        mIsSofForSlotDelay = true;
        return 0;
    }
    auto* pNewLinData = dynamic_cast<KLINTraceLineEventSpecificData*>(pNew);
    if (!HOST_CHECK(pNewLinData)) {
        return 0;
    }
    mPreviousEofNSChan = pNewLinData->mPreviousEofNSChan;
    mChannel = pNewLinData->mChannel;
    mReferencingTExtRTBuf = pNewLinData->mReferencingTExtRTBuf;
    // The gaps come from the line's old times, so they are taken before those are replaced below.
    // With a start of 1000, an end of 5000 and a next start of 9000, they run from 5000 to 9000
    // and from 1000 to 9000.
    if (pNewLinData->mIsReferencedFromTraceExtender) {
        // Until the newer event learns its successor, the line goes on showing the gaps after the one before.
        mPreviousInterframe = TimeBetween(mCurrentEofNS, mNextSofNSChan);
        mPreviousSlotDelay = TimeBetween(mCurrentSofNS, mNextSofNSChan);
        mNextSofNSChan = 0;
        // This line waits in the newer event's place; the buffer is the one copied above.
        pNewLinData->UnregisterFromTExtRTBuf();
        RegisterToTExtRTBuf();
        mIsSofForSlotDelay = true;
    } else {
        mNextSofNSChan = pNewLinData->mNextSofNSChan;
        mIsSofForSlotDelay = pNewLinData->mIsSofForSlotDelay;
        mPreviousInterframe = mPreviousSlotDelay = 0;
    }
    // Takes the line's own old start, not the newer data's previous one, so it has to run before
    // the next assignment.
    mPreviousSofNS = mCurrentSofNS;
    mCurrentSofNS = pNewLinData->mCurrentSofNS;
    mCurrentEofNS = pNewLinData->mCurrentEofNS;
    return 0;
}

void KLINTraceLineEventSpecificData::ClearRegistration() {
    // Leaves the list itself alone: the caller has to remove the pointer, since the destructor
    // won't do so once the flag is false.
    mIsReferencedFromTraceExtender = false;
    mReferencingTExtRTBuf = nullptr;
    mPreviousInterframe = mPreviousSlotDelay = 0;
}

void KLINTraceLineEventSpecificData::SetRegistrationInfo(KChannel channel, KLINTraceExtenderRTBuffer* pBuffer) {
    mChannel = channel;
    mReferencingTExtRTBuf = pBuffer;
    mIsReferencedFromTraceExtender = true;
}

void KLINTraceLineEventSpecificData::RegisterToTExtRTBuf() {
    if (!HOST_CHECK(mReferencingTExtRTBuf) || !HOST_CHECK(!mIsReferencedFromTraceExtender)) {
        return;
    }
    auto* pList = mReferencingTExtRTBuf->mWaitingData.Find(mChannel);
    if (!HOST_CHECK_AS(pList != nullptr, "IsValidLinChannelNumber(channel)")) {
        return;
    }
    pList->push_back(this);
    mIsReferencedFromTraceExtender = true;
}

bool KLINTraceLineEventSpecificData::UnregisterFromTExtRTBuf() {
    if (!HOST_CHECK(mReferencingTExtRTBuf) || !HOST_CHECK(mIsReferencedFromTraceExtender)) {
        return false;
    }
    bool isRemoved = false;
    if (auto* pList = mReferencingTExtRTBuf->mWaitingData.Find(mChannel);
        HOST_CHECK_AS(pList != nullptr, "IsValidLinChannelNumber(channel)")) {
        isRemoved = std::erase(*pList, this) != 0;
    }
    // Cleared even if the list didn't hold the data. To wait again, the data needs its buffer
    // pointer set anew.
    mIsReferencedFromTraceExtender = false;
    mReferencingTExtRTBuf = nullptr;
    return isRemoved;
}
