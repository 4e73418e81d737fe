/*
 * Gives trace lines the times of their neighbouring frames. A line's data gets the previous times
 * at once, then waits in its channel's list until the next event there supplies the following
 * start of frame. While it waits, the buffer and the trace may both refer to it, so the extender
 * deletes it only if the trace doesn't.
 */
#include "lin/trace/LINTraceExtender.h"

#include <utility>

#include "host/base/Check.h"
#include "lin/base/Initialization.h"
#include "lin/trace/LINTraceLineEventSpecificData.h"

KLINTraceExtenderRTBuffer::~KLINTraceExtenderRTBuffer() {
    UnregisterAllESData();
}

void KLINTraceExtenderRTBuffer::UnregisterAllESData() {
    for (auto& waiting : mWaitingData) {
        // The list is taken first, so that a deletion can't reach back into it.
        for (KLINTraceLineEventSpecificData* pData : std::exchange(waiting, {})) {
            // Data that the trace still uses survives, but without its link to this buffer.
            pData->ClearRegistration();
            if (!pData->IsReferencedFromTrace()) {
                delete pData;
            }
        }
    }
}

KLINTraceExtender::KLINTraceExtender() : mBuffer(std::make_shared<KLINTraceExtenderRTBuffer>()) {
    TQAssertInitializedLinDll();
}

void KLINTraceExtender::Initialize() {
    if (!HOST_CHECK(mBuffer)) {
        return;
    }
    mBuffer->UnregisterAllESData();
    // Times from an earlier run would otherwise count as the previous frame's.
    mBuffer->mLastSofNS = 0;
    mBuffer->mLastEofNSChan.Fill(0);
}

void KLINTraceExtender::Deinitialize() {
    if (HOST_CHECK(mBuffer)) {
        mBuffer->UnregisterAllESData();
    }
}

KLINTraceLineEventSpecificData* KLINTraceExtender::ProcessNewESD(KLINTraceLineEventSpecificData* pData, int create,
                                                                 std::int64_t& startOfFrame, KChannel channel,
                                                                 bool isSofForSlotDelay, std::int64_t& endOfFrame) {
    if (!HOST_CHECK(IsValidLinChannelNumber(channel)) || !HOST_CHECK(mBuffer)) {
        return pData;
    }
    // With no data and create at 0, nothing is queued, yet waiting data is still completed and the
    // times recorded.
    if (pData == nullptr && create != 0) {
        pData = new KLINTraceLineEventSpecificData();
        pData->SetCurrentSofNS(startOfFrame);
        pData->SetChannel(channel);
    }
    KLINTraceExtenderRTBuffer& buffer = *mBuffer;
    if (pData != nullptr) {
        pData->SetCurrentEofNS(endOfFrame);
        // Read before the update at the end. The start is shared by all channels, the end kept per
        // channel.
        pData->SetPreviousSofNS(buffer.mLastSofNS);
        pData->SetPreviousEofNSChan(*buffer.mLastEofNSChan.Find(channel));
    }
    // Emptied before the new data is queued, which would otherwise receive its own start as the
    // next one.
    for (KLINTraceLineEventSpecificData* pWaiting : std::exchange(*buffer.mWaitingData.Find(channel), {})) {
        pWaiting->SetNextSofNSChan(startOfFrame);
        pWaiting->IsSofForSlotDelay(isSofForSlotDelay);
        pWaiting->SetIsReferencedFromTraceExtender(false);
        pWaiting->SetReferencingTExtRTBuf(nullptr);
        if (!pWaiting->IsReferencedFromTrace()) {
            delete pWaiting;
        }
    }
    // Data that is already registered must not enter a second list.
    if (pData != nullptr && HOST_CHECK_AS(pData->GetReferencingTExtRTBuf() == nullptr, "!mReferencingTExtRTBuf") &&
        HOST_CHECK_AS(!pData->IsReferencedFromTraceExtender(), "!mIsReferencedFromTraceExtender")) {
        buffer.mWaitingData.Find(channel)->push_back(pData);
        pData->SetRegistrationInfo(channel, &buffer);
    }
    buffer.mLastSofNS = startOfFrame;
    buffer.mLastEofNSChan.Set(channel, endOfFrame);
    return pData;
}
