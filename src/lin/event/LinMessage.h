#pragma once

#include "lin/event/LinFrameEvent.h"

/// A frame that was transferred without an error.
class KLinMessage : public KLinCompleteFrameImpl<KLinMessage, KILinMessage> {
public:
    using KLinCompleteFrameImpl::KLinCompleteFrameImpl;
    KLinMessage() = default;
    /// Without a record.
    explicit KLinMessage(int unused) : KLinCompleteFrameImpl(unused) {}

    /// The one that the user has fixed, or else the computed one.
    int GetChecksum() const;
    void SetManualChecksum(int checksum) { GetRecord().mChecksum = (checksum & 0xFF) | KRecord::kManualChecksum; }
    void ResetManualChecksum() { GetRecord().mChecksum &= ~KRecord::kManualChecksum; }
    bool HasMeasuredChecksumModel() const { return HasMeasuredFlag(kLinMeasuredChecksumModel); }
    void SetHasMeasuredChecksumModel(bool isMeasured) { SetMeasuredFlag(kLinMeasuredChecksumModel, isMeasured); }

    bool GetRTR() const { return GetRecord().mRTR != 0; }
    void SetRTR(bool isRemoteRequest) { GetRecord().mRTR = isRemoteRequest; }
    std::uint8_t GetReadByIdIdentifier() const { return GetRecord().mReadByIdIdentifier; }
    void SetReadByIdIdentifier(std::uint8_t identifier) { GetRecord().mReadByIdIdentifier = identifier; }
    /// Looks at the first data byte whatever the DLC, so that a placeholder can stand for such a frame.
    bool IsGoToSleepFrame() const { return GetId() == kLinMasterRequestId && GetDataBytes().front() == 0; }

    bool IsETF() const { return GetRecord().mETF != 0; }
    void SetETF(bool isETF) { GetRecord().mETF = isETF; }
    std::uint32_t GetETFAssocIndex() const { return GetRecord().mETFAssocIndex; }
    std::uint8_t GetETFId() const { return GetRecord().mETFId; }
    void SetETFAssocData(std::uint8_t index, std::uint8_t etfId);
    void SetETFIllegalResponse() { SetETFAssocData(KRecord::kETFCollision, kLinUnsetByte); }
    void ResetETFData();
    bool IsETFIllegalResponse() const { return IsETF() && GetETFAssocIndex() == KRecord::kETFCollision; }
    bool IsETFValidSingleResponse() const { return IsETF() && GetETFAssocIndex() == KRecord::kETFSingleResponse; }
    /// False for a frame that only resolves a collision: that one counts under its own identifier.
    bool IsEventTriggeredFrame() const { return IsETFValidSingleResponse() || IsETFIllegalResponse(); }

    bool IsIgnorableError() const override { return false; }
    bool IsPlaceholder() const override { return GetDlc() == kLinPlaceholderDlc; }

    void GatherAction(const KGatherer& gatherer) const override;
    void StatisticAction(IStatisticConsumer& consumer) const override;
    std::optional<std::span<const std::uint8_t>> SignalObjectAction() const override { return GetValidBytes(); }
    HRESULT GetCountOfEvents(std::uint64_t& count) const override;

    std::uint8_t GetIdForPublisher() const override;
    /// The NAD that a master request addresses. `isInitialNAD` is written only along with a NAD.
    std::uint8_t GetNADForSubscriber(bool& isInitialNAD) const {
        return GetDiagnosticNAD(kLinMasterRequestId, isInitialNAD);
    }

    // Trace

    // Log
    // The head of the line: channel, identifier or name, direction, DLC. No line cuts a name as the last one does.
    static constexpr char sHexFormatString[] = "%s %-12.1x    %s     %d";
    static constexpr char sDecFormatString[] = "%s %-12.1d    %s     %d";
    static constexpr char sSymLongFormatString[] = "%s %s    %s     %d";
    static constexpr char sSymFormatString[] = "%s %-12.12s    %s     %d";
    void CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const override;
    bool LogToRVF(IRVFFile& file) const override;

    // Configured events
    std::unique_ptr<KConfigEvent> GetConfigEvent() const override;

private:
    bool HasSameSubject(const KRecord& other) const override;
};
