#pragma once

#include <cstdint>

#include "host/base/Types.h"
#include "host/trace/EventSpecificData.h"

struct KLINTraceExtenderRTBuffer;

/// What a trace line of a LIN bus event knows of its neighbours on the bus. Times are in ns; 0 is unknown.
class KLINTraceLineEventSpecificData final : public ITraceLineEventSpecificData {
public:
    KLINTraceLineEventSpecificData();
    /// Waits for the next event in the source's place too, if the source does.
    KLINTraceLineEventSpecificData(const KLINTraceLineEventSpecificData& other);
    KLINTraceLineEventSpecificData& operator=(const KLINTraceLineEventSpecificData&) = delete;
    ~KLINTraceLineEventSpecificData() override;

    /// Data of another bus system is not copied: the copy is empty then.
    ITraceLineEventSpecificData* Create(const ITraceLineEventSpecificData* pOther) const override;
    void Destroy() override { delete this; }
    /// Takes the newer event's times and keeps the line's previous gaps for the columns. Data of another bus system
    /// is ignored.
    int OnUpdate(ITraceLineEventSpecificData* pNew) override;
    bool IsReferencedFromTraceExtender() const override { return mIsReferencedFromTraceExtender; }
    void SetIsReferencedFromTrace(bool isReferenced) override { mIsReferencedFromTrace = isReferenced; }

    /// Whether the trace has updated the line in place.
    bool IsFixedBufferUsed() const { return mFixedBufferUsed == 1; }
    std::int64_t GetCurrentSofNS() const { return mCurrentSofNS; }
    void SetCurrentSofNS(std::int64_t time) { mCurrentSofNS = time; }
    std::int64_t GetCurrentEofNS() const { return mCurrentEofNS; }
    void SetCurrentEofNS(std::int64_t time) { mCurrentEofNS = time; }
    /// Of the previous LIN event on any channel, or after an update in place of the line's previous event.
    std::int64_t GetPreviousSofNS() const { return mPreviousSofNS; }
    void SetPreviousSofNS(std::int64_t time) { mPreviousSofNS = time; }
    /// Of the previous event on the same channel.
    std::int64_t GetPreviousEofNSChan() const { return mPreviousEofNSChan; }
    void SetPreviousEofNSChan(std::int64_t time) { mPreviousEofNSChan = time; }
    /// Of the next event on the same channel; 0 while it hasn't come.
    std::int64_t GetNextSofNSChan() const { return mNextSofNSChan; }
    void SetNextSofNSChan(std::int64_t time) { mNextSofNSChan = time; }
    /// These two belong to the event that the line showed before its update in place.
    std::int64_t GetPreviousInterframe() const { return mPreviousInterframe; }
    void SetPreviousInterframe(std::int64_t time) { mPreviousInterframe = time; }
    std::int64_t GetPreviousSlotDelay() const { return mPreviousSlotDelay; }
    KChannel GetChannel() const { return mChannel; }
    void SetChannel(KChannel channel) { mChannel = channel; }
    KLINTraceExtenderRTBuffer* GetReferencingTExtRTBuf() const { return mReferencingTExtRTBuf; }
    void SetReferencingTExtRTBuf(KLINTraceExtenderRTBuffer* pBuffer) { mReferencingTExtRTBuf = pBuffer; }
    void SetIsReferencedFromTraceExtender(bool isReferenced) { mIsReferencedFromTraceExtender = isReferenced; }
    bool IsReferencedFromTrace() const { return mIsReferencedFromTrace; }
    /// Whether the next event's start makes a slot delay and an interframe space of this one.
    bool IsSofForSlotDelay() const { return mIsSofForSlotDelay; }
    void IsSofForSlotDelay(bool isSof) { mIsSofForSlotDelay = isSof; }
    bool IsSofForInterframeSpace() const { return mIsSofForSlotDelay; }

    /// Marks the data as waiting no more, and forgets the gaps of the line's previous event.
    void ClearRegistration();
    /// Marks the data as waiting in the buffer's list of the channel, which the caller has put it in.
    void SetRegistrationInfo(KChannel channel, KLINTraceExtenderRTBuffer* pBuffer);
    /// Puts the data in the waiting list of its channel.
    void RegisterToTExtRTBuf();
    /// Takes the data out of its waiting list; whether it was found there.
    bool UnregisterFromTExtRTBuf();

private:
    std::int32_t mFixedBufferUsed = 0;
    std::int64_t mCurrentSofNS = 0;
    std::int64_t mCurrentEofNS = 0;
    std::int64_t mPreviousSofNS = 0;
    std::int64_t mPreviousEofNSChan = 0;
    std::int64_t mNextSofNSChan = 0;
    std::int64_t mPreviousInterframe = 0;
    std::int64_t mPreviousSlotDelay = 0;
    KChannel mChannel = 0;
    KLINTraceExtenderRTBuffer* mReferencingTExtRTBuf = nullptr;  ///< Borrowed; set while the data waits.
    bool mIsReferencedFromTraceExtender = false;
    bool mIsReferencedFromTrace = false;
    bool mIsSofForSlotDelay = true;
};
