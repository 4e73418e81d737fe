#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "host/base/DiagnosticIds.h"
#include "lin/event/LinFrameEvent.h"
#include "lin/event/SublineField.h"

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
    /// What a frame carries beyond signals. It chooses the frame's type text, name suffix, sub-lines and colour.
    enum class KMessageType : std::int32_t {
        kStandard = 0,
        kNodeConfiguration = 1,
        kDiagnostic = 2,
        kJ2602Broadcast = 3,
        kJ2602TargetedReset = 4,
        kJ2602BroadcastReset = 5,
    };
    KMessageType GetMessageType() const;
    /// The service of a node-configuration frame; empty for any other.
    std::string GetReconfDescription() const;
    /// The kind of transport frame; empty unless the PCI names one.
    std::string GetDiagDescription() const;
    /// The sub-lines of a read-by-identifier response.
    unsigned GetReadByIdSigCount() const;
    /// The sub-lines of a node-configuration frame.
    int GetReconfSublineCount() const;
    /// Sub-line `index` of a node-configuration, diagnostic or J2602 reset frame; empty for one that it hasn't.
    std::optional<KSublineField> GetDecodedSubline(int index) const;
    /// The names of the node-configuration services by SID - 0xB0 or RSID - 0xF0, one for each service from assign NAD
    /// to assign frame id range; the last one stands for every other service.
    static const std::array<std::string_view,
                            NDiagnosticServices::kAssignFrameIdRange - NDiagnosticServices::kRequestBase + 2>
        sSIDStrings;

    /// "FrameId: Invalid" unless the parity bits are right.
    static std::string ProtectedIdToString(std::uint8_t pid);
    /// The meaning of an identifier of the read-by-identifier service for the channel and the addressed node.
    std::string ReadByIdIdentifierToString(std::uint8_t identifier) const;

    /// The name with what the frame is for.
    std::string GetNameAsString() const;
    std::string GetEventTypeAsString() const;
    /// The flag of the capture filter that governs the frame.
    int GetFilterFlag() const;

    int GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const override;
    void GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const override;
    int GetSingleLineValue(KTraceCell& /*value*/) const override { return 0; }
    int ShallBeShown(ITraceRuntime* pRuntime) const override;
    int ColumnSupportsByteColoring(KTraceControlColumn column) const override;
    ITraceLineEventSpecificData* CreateEventSpecificData(ITraceLineEventSpecificDataExtender* pExtender,
                                                         ITraceLineEventSpecificData* pData, int create) const override;
    int GetSymbolicEvent(KSymbolListItem& item) const override;
    int GetSymbolicSignal(int index, KTraceControlSignalSortCriteria criteria, KSymbolListItem& item) const override;

    void GetDetailViewContent(ITraceDetailViewContent& content) const override;
    int HasSublines(int level) const override;
    int GetSublineCount(int level) const override;
    KTraceControlSublineLayoutIdentifier SublineGetLayout(const KTraceControlSublineInformation& info) const override;
    int SublineGetItem(const KTraceControlSublineInformation& info, KTraceSublineColumn column,
                       KTraceViewLineItem& item) const override;
    int SublineHasSublines(const KTraceControlSublineInformation& /*info*/) const override { return 0; }
    int SublineGetSublineCount(const KTraceControlSublineInformation& /*info*/) const override { return 0; }
    int SublineGetName(const KTraceControlSublineInformation& /*info*/, std::string& /*name*/) const override {
        return 0;
    }
    int SublineGetPhysicalValue(const KTraceControlSublineInformation& /*info*/, double& /*value*/) const override {
        return 0;
    }
    int GetDataHighlightingInformation(const std::vector<KTraceSublineIdentifier>& sublines,
                                       KTraceControlSignalSortCriteria criteria,
                                       KTraceDataHighlighting& highlighting) const override;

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
