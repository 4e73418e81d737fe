#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/base/DiagnosticIds.h"
#include "lin/event/LinBusEvents.h"
#include "lin/record/ProtectedId.h"

struct KRVLINDatabyteTimestampEvent_t;
struct KRVLINMessageDescriptor_t;

namespace TarnLib {
class ILINBus;
class ILINSlaveNode;
}  // namespace TarnLib

/// An event that belongs to a frame header.
class KLinMessageDescriptor : public KLinSynchFieldEvent {
public:
    KILinMessageDescriptor& GetRecord() { return static_cast<KILinMessageDescriptor&>(KLinEvent::GetRecord()); }
    const KILinMessageDescriptor& GetRecord() const {
        return static_cast<const KILinMessageDescriptor&>(KLinEvent::GetRecord());
    }

    std::uint8_t GetId() const { return GetRecord().mId; }
    std::uint8_t GetIdWithParity() const { return AddIdParity(GetId()); }
    /// Takes a protected identifier too, but ignores one whose parity is wrong.
    void SetId(std::uint8_t id) { GetRecord().SetIdWithParityCheck(id); }
    /// As recorded, so also kLinPlaceholderDlc or kLinUnknownDlc.
    int GetDlc() const { return GetRecord().mDlc; }
    KLinChecksumModel GetChecksumModel() const { return GetRecord().mChecksumModel; }
    void SetChecksumModel(KLinChecksumModel model) { GetRecord().mChecksumModel = model; }
    double GetMeasuredHeaderBaudrate() const { return GetRecord().mMeasuredHeaderBaudrate; }
    void SetMeasuredHeaderBaudrate(double baudrate) { GetRecord().mMeasuredHeaderBaudrate = baudrate; }
    double GetBestHeaderBaudrate() const { return GetRecord().GetBestHeaderBaudrate(); }

    const KLinSubIdentifier& GetSubIdentifier() const { return GetRecord().mSubIdentifier; }
    void SetSubIdentifier(const KLinSubIdentifier& subIdentifier) { GetRecord().mSubIdentifier = subIdentifier; }
    std::uint16_t GetSupplierId() const { return GetSubIdentifier().mSupplierId; }
    std::uint16_t GetMessageId() const { return GetSubIdentifier().mMessageId; }
    std::uint8_t GetNAD() const { return NadOf(GetSubIdentifier()); }
    bool IsDynamicFrame() const { return IsDynamic(GetSubIdentifier()); }

    /// Empty for anything but Rx and Tx.
    static std::string_view GetDirString(KLinDirection direction);

    std::uint32_t Hash() const override { return KGeneralEvent::Hash() << 6 | GetId(); }

    // Trace
    int GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const override;
    /// The frame's name in the database, or the name of a master request or slave response, or empty.
    std::string GetDBNameAsString() const;

    // Log
    void FillOnAsciiLogging(KAsciiLine& line) const override;
    void WriteRVFMessageDescriptor(KRVLINMessageDescriptor_t& object) const;

protected:
    using KLinSynchFieldEvent::KLinSynchFieldEvent;
};

/// Times are in ns.
class KLinDatabyteTimestampEvent : public KLinMessageDescriptor {
public:
    KILinDatabyteTimestampEvent& GetRecord() {
        return static_cast<KILinDatabyteTimestampEvent&>(KLinEvent::GetRecord());
    }
    const KILinDatabyteTimestampEvent& GetRecord() const {
        return static_cast<const KILinDatabyteTimestampEvent&>(KLinEvent::GetRecord());
    }

    const auto& GetByteTimestamps() const { return GetRecord().mByteTimestamps; }
    std::int64_t GetPIDByteTimestamp() const { return GetByteTimestamps().front(); }
    /// An index above 8 is reported, reads 0 and writes nothing.
    std::int64_t GetDatabyteTimestamp(std::size_t index) const;
    void SetDatabyteTimestamp(std::size_t index, std::int64_t time);
    std::int64_t GetEarlyStopbitOffset() const { return GetRecord().mEarlyStopbitOffset; }
    void SetEarlyStopbitOffset(std::int64_t offset) { GetRecord().mEarlyStopbitOffset = offset; }
    std::int64_t GetEndOfHeader() const { return SaturatingAdd(GetPIDByteTimestamp(), GetEarlyStopbitOffset()); }

    /// 0 if the start of the frame is unknown.
    virtual std::int64_t GetEventDuration() const {
        return DoGetEventDuration(GetMsgTimeNS(), GetEarlyStopbitOffset());
    }

    /// The first slave of the bus with that NAD. Null if there is none, or no bus.
    static const TarnLib::ILINSlaveNode* FindNode(const TarnLib::ILINBus* pBus, std::uint8_t nad);
    static const TarnLib::ILINSlaveNode* FindNodeByInitialNAD(const TarnLib::ILINBus* pBus, std::uint8_t nad);

    // Trace
    enum class KPublisherType : std::int32_t { kReal = 0, kSimulated = 1, kNone = 2 };

    int GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const override;
    // Each gives false, and leaves the text as it is, when the times don't make a duration.
    bool GetFrameDurationAsString(std::string& text, std::int64_t& duration) const;
    /// `duration` is written also when the answer is false.
    bool GetResponseDurationAsString(std::string& text, std::int64_t endOfFrame, std::int64_t& duration) const;
    /// In percent.
    bool GetResponseToleranceAsString(std::string& text, std::int64_t endOfFrame, double& tolerance) const;
    /// The spaces between the response bytes, in bit times; a single blank when there are none.
    bool GetResponseInterbytesAsString(std::string& text, std::int64_t endOfFrame) const;
    bool GetResponseBaudrateAsString(std::string& text, std::uint32_t baudrate) const;
    /// These use the line's data; 1 when the cell was filled.
    int GetSlotDelayAsStr(KTraceControlLineItem& item) const;
    int GetInterframeSpaceAsStr(KTraceControlLineItem& item, std::int64_t endOfFrame, std::int64_t offset) const;
    /// The node that sends the frame `id`, or for a slave response the node of `nad`, with the kind of sender.
    /// Empty for a frame that the database doesn't know.
    std::string GetPublisherAsString(std::uint8_t id, KPublisherType type, std::uint8_t nad, bool useInitialNad) const;

    // The node texts of diagnostic frames. Each takes a null bus and then answers empty, or the neutral value.
    /// 0x7F is "Broadcast" where `isBroadcast` is set, else "Wildcard"; an unknown NAD is "Unknown node".
    static std::string NADToString(const TarnLib::ILINBus* pBus, std::uint8_t nad, bool isBroadcast);
    static std::string InitialNADToString(const TarnLib::ILINBus* pBus, std::uint8_t nad);
    /// The protocol of the node with that configured NAD; 2.2 where there is none.
    static TarnLib::LINBaseProtocolVersion NADToNodeProtocolVersion(const TarnLib::ILINBus* pBus, std::uint8_t nad);
    /// The configurable frame of the node that the message id (or the position) names.
    static std::string MessageIdToString(const TarnLib::ILINBus* pBus, std::uint8_t nad, std::uint16_t messageId);
    static std::string PositionIndexToString(const TarnLib::ILINBus* pBus, std::uint8_t nad, int position);
    /// " \"Enhanced\"" or " \"Classic\"", as the channel's protocol and the event's checksum model have it.
    std::string_view GetChecksumModelSuffix() const;

    // Log
    /// Both are truncated. The header goes by its measured rate, the whole frame by the channel's.
    std::int64_t GetHeaderDurationInBitTimes() const;
    std::int64_t GetFullDurationInBitTimes() const;
    void WriteRVFDatabyteTimestampEvent(KRVLINDatabyteTimestampEvent_t& object) const;

protected:
    using KLinMessageDescriptor::KLinMessageDescriptor;

    std::int64_t DoGetEventDuration(std::int64_t end, std::int64_t offset) const;
};

// A frame's state machine: ids up to kMaxSlaveFSMId name the slave that answered, the next is the checksum error's own
// machine, and a higher id means that the record names none. Stored logs rely on these values.
inline constexpr std::uint8_t kMaxSlaveFSMId = 0x3F;
inline constexpr std::uint8_t kCRCErrorFSMId = kMaxSlaveFSMId + 1;

// The frame records have many fields in common, but not at common offsets, so what reads them is a template. Each of
// the three builds on the one before.

/// For the records that name the slave's state machine and the frame's length in bit times.
template <typename Event, typename Record>
class KLinFrameEventImpl : public KLinEventImpl<Event, Record, KLinDatabyteTimestampEvent> {
public:
    using KLinEventImpl<Event, Record, KLinDatabyteTimestampEvent>::KLinEventImpl;

    bool HasFSMData() const { return GetFSMId() <= kCRCErrorFSMId; }
    std::uint8_t GetFSMId() const { return this->GetRecord().mFSMId; }
    void SetFSMId(std::uint8_t id) { this->GetRecord().mFSMId = id; }
    std::uint8_t GetFSMState() const { return this->GetRecord().mFSMState; }
    void SetFSMState(std::uint8_t state) { this->GetRecord().mFSMState = state; }
    std::uint8_t GetHeaderTime() const { return this->GetRecord().mHeaderTime; }
    void SetHeaderTime(std::uint8_t bits) { this->GetRecord().mHeaderTime = bits; }
    std::uint8_t GetFullTime() const { return this->GetRecord().mFullTime; }
    void SetFullTime(std::uint8_t bits) { this->GetRecord().mFullTime = bits; }
};

/// For the records with data bytes.
template <typename Event, typename Record>
class KLinResponseEventImpl : public KLinFrameEventImpl<Event, Record> {
public:
    using KLinFrameEventImpl<Event, Record>::KLinFrameEventImpl;

    /// All eight, valid or not.
    const KLinData& GetDataBytes() const { return this->GetRecord().mData; }
    std::span<const std::uint8_t> GetValidBytes() const { return this->GetRecord().GetValidBytes(); }
    /// An index outside the valid bytes reads 0 and writes nothing.
    std::uint8_t GetDataByte(int index) const { return HasDataByte(index) ? GetDataBytes()[index] : 0; }
    void SetDataByte(int index, std::uint8_t byte) {
        if (HasDataByte(index)) {
            this->GetRecord().mData[index] = byte;
        }
    }

    std::uint32_t GetResponseBaudrate() const { return this->GetRecord().mResponseBaudrate; }
    void SetResponseBaudrate(std::uint32_t baudrate) { this->GetRecord().mResponseBaudrate = baudrate; }
    /// The header's offset unless the response has one of its own.
    std::int64_t GetEarlyStopbitOffsetResponse() const {
        const std::int64_t offset = this->GetRecord().mEarlyStopbitOffsetResponse;
        return offset != 0 ? offset : this->GetEarlyStopbitOffset();
    }
    void SetEarlyStopbitOffsetResponse(std::int64_t offset) { this->GetRecord().mEarlyStopbitOffsetResponse = offset; }

private:
    bool HasDataByte(int index) const { return index >= 0 && index < std::ssize(GetValidBytes()); }
};

/// For the records of frames that came to their end, with the right checksum or not.
template <typename Event, typename Record>
class KLinCompleteFrameImpl : public KLinResponseEventImpl<Event, Record> {
public:
    using KLinResponseEventImpl<Event, Record>::KLinResponseEventImpl;

    KLinDirection GetDir() const { return this->GetRecord().mDir; }
    void SetDir(KLinDirection direction) { this->GetRecord().mDir = direction; }
    bool GetSimulated() const { return this->GetRecord().mSimulated != 0; }
    void SetSimulated(bool isSimulated) { this->GetRecord().mSimulated = isSimulated; }
    bool HasMeasuredDlc() const { return HasMeasuredFlag(kLinMeasuredDlc); }
    void SetHasMeasuredDlc(bool isMeasured) { SetMeasuredFlag(kLinMeasuredDlc, isMeasured); }

    /// The end of the frame. A measured length is known only some time after the checksum byte, and so is the event.
    std::int64_t GetEOF() const {
        const int dlc = this->GetDlc();
        return dlc < kLinMaxDataBytes && HasMeasuredDlc() ? this->GetByteTimestamps()[std::max(dlc + 1, 0)]
                                                          : this->GetMsgTimeNS();
    }

    /// Whether it is a request to assign a NAD, or a response to one: both go by the slave's initial NAD.
    bool ReconfFrameHasInitialNAD() const {
        namespace NIds = NDiagnosticServices;
        const std::uint8_t service = this->GetDataByte(2);
        if (this->GetId() == kLinSlaveResponseId) {
            return service == NIds::kAssignNADResponse ||
                   (service == NIds::kNegativeResponse && this->GetDataByte(3) == NIds::kAssignNAD);
        }
        return this->GetId() == kLinMasterRequestId && service == NIds::kAssignNAD;
    }

    std::uint32_t GetEventKey() const override { return this->GetId(); }
    std::uint8_t GetNADForPublisher(bool& isInitialNAD) const override {
        return GetDiagnosticNAD(kLinSlaveResponseId, isInitialNAD);
    }
    std::int64_t GetEventDuration() const override {
        return this->DoGetEventDuration(GetEOF(), this->GetEarlyStopbitOffsetResponse());
    }

protected:
    bool HasMeasuredFlag(std::uint8_t flag) const { return (this->GetRecord().mMeasuredFlags & flag) != 0; }
    void SetMeasuredFlag(std::uint8_t flag, bool isSet) {
        std::uint8_t& flags = this->GetRecord().mMeasuredFlags;
        flags = isSet ? flags | flag : flags & ~flag;
    }

    /// The NAD in a full-length frame with the identifier `id`.
    std::uint8_t GetDiagnosticNAD(std::uint8_t id, bool& isInitialNAD) const {
        if (this->GetId() != id || this->GetDlc() != kLinMaxDataBytes) {
            return KLinEvent::kNoNAD;
        }
        isInitialNAD = ReconfFrameHasInitialNAD();
        return this->GetDataByte(0);
    }

    /// A response to an event-triggered header begins with the protected identifier of the frame that it really is.
    std::uint8_t GetAssociatedId() const { return this->GetDataByte(0) & kLinMaxFrameId; }
};
