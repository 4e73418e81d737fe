/*
 * Describes frames that went wrong: a bad checksum, a reception error, a header without a
 * response, and a response that was short or slow. The classes read and write their record
 * directly and leave the shared frame handling to their base classes. GetIdForPublisher names the
 * frame whose publisher is charged, which takes event-triggered frames into account. Where a
 * duration is computed here, it comes from the end of the response and the early stop bit offset
 * through DoGetEventDuration.
 */
#pragma once

#include <string>

#include "lin/event/LinFrameEvent.h"

// Built on the complete-frame base because the frame arrived to its end and only the checksum
// didn't fit.
class KLinCRCError : public KLinCompleteFrameImpl<KLinCRCError, KILinCRCError> {
public:
    using KLinCompleteFrameImpl::KLinCompleteFrameImpl;

    /// The checksum that was received.
    std::uint16_t GetCRC() const { return GetRecord().mCRC; }
    void SetCRC(std::uint16_t checksum) { GetRecord().mCRC = checksum; }

    // For an event-triggered frame this is the associated identifier, since the identifier in the
    // header doesn't tell which slave answered.
    std::uint8_t GetIdForPublisher() const override;

    // Statistics
    void OnUpdateLinStatistics(NLIN::NStatisticsMonitor::ILINNetworkStatistic& statistic) const override;

    // Trace
    /// The received and the expected checksum, then the checksum model.
    std::string GetChecksumText() const;
    int GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const override;
    void GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const override;
    int ShallBeShown(ITraceRuntime* pRuntime) const override;
    void GetDetailViewContent(ITraceDetailViewContent& content) const override;
    ITraceLineEventSpecificData* CreateEventSpecificData(ITraceLineEventSpecificDataExtender* pExtender,
                                                         ITraceLineEventSpecificData* pData, int create) const override;
    int ColumnSupportsByteColoring(KTraceControlColumn column) const override;

    // Log
    void CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const override;
    bool LogToRVF(IRVFFile& file) const override;

    // Configured events
    std::unique_ptr<KConfigEvent> GetConfigEvent() const override;

private:
    // Called by UniqEq once class and channel have matched, to compare what is particular to this
    // error.
    bool HasSameSubject(const KRecord& other) const override;
};

// Covers errors in the header, in the response and outside any frame. The reason in the record
// tells these apart, and most of the questions below are answered from it.
class KLinReceiveError : public KLinResponseEventImpl<KLinReceiveError, KILinReceiveError> {
public:
    using KLinResponseEventImpl::KLinResponseEventImpl;

    // The encoded form, as the record stores it. Use GetReason for the kind and the position.
    std::uint8_t GetStateReason() const { return GetRecord().mStateReason; }
    void SetStateReason(std::uint8_t stateReason) { GetRecord().mStateReason = stateReason; }
    // The record does the decoding on each call and nothing is cached here, so the answers below
    // follow a change to the record at once.
    KLinStateReason GetReason() const { return GetRecord().GetReason(); }
    /// What went wrong and where, in the words of the trace and the log.
    std::string StateReason2String() const;
    int GetNumBytes() const { return static_cast<int>(GetReason().GetNumBytes()); }
    bool IsHeaderError() const { return GetReason().IsHeaderError(); }
    bool IsInvalidResponse() const { return GetReason().IsInResponse(); }
    // The sync break and field come before the identifier and the response. An error in either of
    // those parts means that both had already been received properly.
    bool IsValidSyncBreakAndField() const {
        return IsInvalidResponse() || GetReason().mPosition == KLinStateReason::KPosition::kIdentifier;
    }
    /// When a stray byte outside any frame began, in ns; 0 for every other error.
    std::int64_t GetStartOfByte() const;

    // Just the stored byte; it doesn't tell whether the error has an offending byte at all.
    std::uint8_t GetOffendingByte() const { return GetRecord().mOffendingByte; }
    void SetOffendingByte(std::uint8_t byte) { GetRecord().mOffendingByte = byte; }
    bool IsShortError() const { return GetRecord().mShortError != 0; }
    bool IsTimeoutDuringDlcDetection() const { return GetRecord().mTimeoutDuringDlcDetection != 0; }
    // Kept apart from the number of bytes that GetNumBytes takes from the reason, so setting one
    // doesn't adjust the other.
    bool HasDatabytes() const { return GetRecord().mHasDatabytes != 0; }
    void SetHasDatabytes(bool hasDatabytes) { GetRecord().mHasDatabytes = hasDatabytes; }
    // Event-triggered frame. If it is set, GetIdForPublisher names nobody, because several slaves
    // may have answered.
    bool IsETF() const { return GetRecord().mETF != 0; }
    void SetETF(bool isETF) { GetRecord().mETF = isETF; }
    std::int64_t GetEndOfErrorTime() const { return GetRecord().mEndOfErrorTime; }
    void SetEndOfErrorTime(std::int64_t time) { GetRecord().mEndOfErrorTime = time; }

    std::uint8_t GetIdForPublisher() const override;
    // Measured up to the last byte that the reason counts, not up to the event's own time.
    std::int64_t GetEventDuration() const override;

    // Statistics
    void OnUpdateLinStatistics(NLIN::NStatisticsMonitor::ILINNetworkStatistic& statistic) const override;

    // Trace
    std::string GetEventTypeAsString() const;
    int GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const override;
    void GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const override;
    int ShallBeShown(ITraceRuntime* pRuntime) const override;
    void GetDetailViewContent(ITraceDetailViewContent& content) const override;
    ITraceLineEventSpecificData* CreateEventSpecificData(ITraceLineEventSpecificDataExtender* pExtender,
                                                         ITraceLineEventSpecificData* pData, int create) const override;
    // Returns 0 and leaves the value unwritten, so a caller must not read it afterwards.
    int GetSingleLineValue(KTraceCell& /*value*/) const override { return 0; }
    int HasSublines(int level) const override;
    int GetSublineCount(int level) const override;
    KTraceControlSublineLayoutIdentifier SublineGetLayout(const KTraceControlSublineInformation& info) const override;
    int SublineGetItem(const KTraceControlSublineInformation& info, KTraceSublineColumn column,
                       KTraceViewLineItem& item) const override;
    // Sublines have no name and no physical value here. Both functions return 0 without touching
    // their output argument, while SublineGetItem supplies the cells.
    int SublineGetName(const KTraceControlSublineInformation& /*info*/, std::string& /*name*/) const override {
        return 0;
    }
    int SublineGetPhysicalValue(const KTraceControlSublineInformation& /*info*/, double& /*value*/) const override {
        return 0;
    }

    // Log
    void CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const override;
    bool LogToRVF(IRVFFile& file) const override;

    // Configured events
    std::unique_ptr<KConfigEvent> GetConfigEvent() const override;

private:
    // Narrows UniqEq beyond class and channel, so two receive errors on one channel aren't equal
    // merely for being receive errors.
    bool HasSameSubject(const KRecord& other) const override;
};

/// A header that got no response.
class KLinSendError : public KLinFrameEventImpl<KLinSendError, KILinSendError> {
public:
    using KLinFrameEventImpl::KLinFrameEventImpl;

    // Any value but 0 in the record means that the header was for an event-triggered frame.
    bool IsETF() const { return GetRecord().mETF != 0; }
    void SetETF(bool isETF) { GetRecord().mETF = isETF; }

    // The identifier alone. Send errors for the same identifier on different channels share a key,
    // so the key doesn't replace a look at the channel.
    std::uint32_t GetEventKey() const override { return GetId(); }
    // Yields kLinNoFrameId for event-triggered frames and for the slave response identifier, where
    // a missing answer can't be pinned on one slave.
    std::uint8_t GetIdForPublisher() const override;

    // Statistics
    void OnUpdateLinStatistics(NLIN::NStatisticsMonitor::ILINNetworkStatistic& statistic) const override;

    // Trace
    std::string GetEventTypeAsString() const;
    int GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const override;
    void GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const override;
    int ShallBeShown(ITraceRuntime* pRuntime) const override;
    void GetDetailViewContent(ITraceDetailViewContent& content) const override;
    ITraceLineEventSpecificData* CreateEventSpecificData(ITraceLineEventSpecificDataExtender* pExtender,
                                                         ITraceLineEventSpecificData* pData, int create) const override;

    // Log
    void CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const override;
    bool LogToRVF(IRVFFile& file) const override;

private:
    // Reached through UniqEq, which has already made sure that the other record belongs to a send
    // error.
    bool HasSameSubject(const KRecord& other) const override;
};

// Combines two conditions that are found in different ways: short follows from the byte count,
// slow is a flag in the record. Neither rules out the other, so code that handles one must not
// infer the other from it.
class KLinShortOrSlowResponse
    : public KLinEventImpl<KLinShortOrSlowResponse, KILinShortOrSlowResponse, KLinDatabyteTimestampEvent> {
public:
    using KLinEventImpl::KLinEventImpl;

    /// As recorded, checksum included. GetValidBytes is safe to walk.
    std::uint32_t GetNumberOfRespBytes() const { return GetRecord().mNumberOfRespBytes; }
    // A reference to the record's own storage. It doesn't show how many entries were received, so
    // pair it with a count or use GetValidBytes.
    const auto& GetRespBytes() const { return GetRecord().mRespBytes; }
    std::span<const std::uint8_t> GetValidBytes() const { return GetRecord().GetValidBytes(); }
    // The recorded count includes the checksum and the length on the right doesn't, hence <= and
    // not <. For 8 data bytes a full response has 9: 8 recorded bytes are short, 9 are not.
    bool IsShortResponse() const { return GetNumberOfRespBytes() <= ValidByteCount(GetDlc()); }
    bool IsSlowResponse() const { return GetRecord().mSlowResponse != 0; }
    // Read from the record and not considered by IsShortResponse or GetEndOfResponse.
    bool IsInterruptedByBreak() const { return GetRecord().mInterruptedByBreak != 0; }
    /// In ns: the end of the last byte of a short response, else the event's time.
    std::int64_t GetEndOfResponse() const;

    // The identifier alone, as for a send error.
    std::uint32_t GetEventKey() const override { return GetId(); }
    // GetEndOfResponse picks the end, so a short response lasts until its last recorded byte and
    // any other until the event's time.
    std::int64_t GetEventDuration() const override {
        return DoGetEventDuration(GetEndOfResponse(), GetEarlyStopbitOffset());
    }

    // Trace
    int GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const override;
    void GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const override;
    int ShallBeShown(ITraceRuntime* pRuntime) const override;
    void GetDetailViewContent(ITraceDetailViewContent& content) const override;
    int ColumnSupportsByteColoring(KTraceControlColumn column) const override;

    // Log
    void CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const override;
    bool LogToRVF(IRVFFile& file) const override;

private:
    // Lets UniqEq compare the responses themselves after class and channel have matched.
    bool HasSameSubject(const KRecord& other) const override;
};
