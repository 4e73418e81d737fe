#include <fmt/format.h>

#include "host/base/GlobalParameters.h"
#include "host/trace/SignalDecoder.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/event/DatabaseLinMessageId.h"
#include "lin/event/LinEvents.h"
#include "lin/trace/ServiceDecoding.h"

namespace {

using KMessageType = KLinMessage::KMessageType;

/// The one cell writer of the decoded sub-lines. 0 for a column that the field leaves empty.
int WriteSublineValue(const KSublineValue& value, KTraceCell& cell) {
    struct KWriter {
        KTraceCell& mCell;
        int operator()(std::monostate /*empty*/) const { return 0; }
        int operator()(std::uint8_t byte) const { return mCell.SetByte(byte) ? 1 : 0; }
        int operator()(std::uint32_t number) const { return mCell.SetUInt32(number) ? 1 : 0; }
        int operator()(const std::string& text) const {
            mCell.SetText(text);
            return 1;
        }
    };
    return std::visit(KWriter{cell}, value);
}

int WriteSublineField(const KSublineField& field, KTraceSublineColumn column, KTraceCell& cell) {
    switch (column) {
        case KTraceSublineColumn::kName:
            cell.SetText(field.mName);
            return 1;
        case KTraceSublineColumn::kValue:
            return WriteSublineValue(field.mValue, cell);
        case KTraceSublineColumn::kRawValue:
            return WriteSublineValue(field.mRaw, cell);
    }
    return 0;
}

int SublineIndex(const KTraceControlSublineInformation& info) {
    return info.mSublineIdentifier.empty() ? -1 : info.mSublineIdentifier.front();
}

/// The same request for the sub-line before: the line of an associated frame comes first. Never below 0.
KTraceControlSublineInformation PreviousSubline(const KTraceControlSublineInformation& info) {
    KTraceControlSublineInformation previous = info;
    if (!previous.mSublineIdentifier.empty()) {
        previous.mSublineIdentifier.front() = std::max(previous.mSublineIdentifier.front() - 1, 0);
    }
    return previous;
}

/// The bytes that the signals are read from: all eight where the DLC isn't a length.
std::size_t SublineByteCount(int dlc) {
    return dlc >= 0 && dlc <= kLinMaxDataBytes ? static_cast<std::size_t>(dlc) : kLinMaxDataBytes;
}

/// The frame that the channel's database has under the name that `messageId` resolved to.
const TarnLib::ILINFrame* FindByName(const TarnLib::ILINBus* pBus, const KDatabaseLinMessageId& messageId) {
    if (pBus == nullptr || !messageId.HasName()) {
        return nullptr;
    }
    return pBus->GetFrames().Find(messageId.GetDBLookupName());
}

/// The frame whose signals a standard frame carries: the one that a slave's configuration put under its identifier,
/// as counted, else the one of the identifier.
const TarnLib::IFrameOrPDU* FindSignalFrame(const KLinMessage& frame) {
    const KDatabaseLinMessageId messageId(frame.GetId(), frame.GetChannel(), frame.GetSubIdentifier(), false);
    if (const TarnLib::ILINFrame* pNamed = FindByName(GetLinBusForChannel(frame.GetChannel()), messageId)) {
        return pNamed;
    }
    return FindLinFrameById(frame.GetId(), frame.GetAppChannel());
}

/// Of an event-triggered header, the frame that the response belongs to; null without one.
const TarnLib::ILINFrame* FindAssociatedFrame(const KLinMessage& frame) {
    const KDatabaseLinMessageId messageId(frame.GetDataBytes()[0] & kLinMaxFrameId, frame.GetChannel(), {}, false);
    return FindByName(GetLinBusForChannel(frame.GetChannel()), messageId);
}

}  // namespace

int KLinMessage::HasSublines(int /*level*/) const {
    if (GetMessageType() != KMessageType::kStandard || IsETFValidSingleResponse()) {
        return 1;
    }
    const KDatabaseLinMessageId messageId(GetId(), GetChannel(), GetSubIdentifier(), false);
    const TarnLib::ILINFrame* pFrame = FindByName(GetLinBusForChannel(GetChannel()), messageId);
    return pFrame != nullptr && !pFrame->GetMappedSignals().empty() ? 1 : 0;
}

int KLinMessage::GetSublineCount(int /*level*/) const {
    constexpr int kJ2602BroadcastSublines = 8;
    const KMessageType type = GetMessageType();
    switch (type) {
        case KMessageType::kNodeConfiguration:
            return GetReconfSublineCount();
        case KMessageType::kDiagnostic:
            return NServiceDecoding::kDiagnosticSublines;
        case KMessageType::kJ2602TargetedReset:
        case KMessageType::kJ2602BroadcastReset:
            return NServiceDecoding::J2602ResetSublineCount(*this);
        case KMessageType::kStandard:
        case KMessageType::kJ2602Broadcast:
            break;
    }

    const int start = type == KMessageType::kJ2602Broadcast ? kJ2602BroadcastSublines : 0;
    // Without a bus the lookups below find no frame and give `start`; only an illegal response asks for the buses.
    if (IsETF()) {
        if (IsETFIllegalResponse()) {
            return GetLinBuses().empty() ? start : 0;
        }
        // The first sub-line names the associated frame.
        const TarnLib::ILINFrame* pAssociated = IsETFValidSingleResponse() ? FindAssociatedFrame(*this) : nullptr;
        return pAssociated != nullptr ? static_cast<int>(pAssociated->GetMappedSignals().size()) + 1 : start;
    }
    const TarnLib::ILINBus* pBus = GetLinBusForChannel(GetChannel());
    const KDatabaseLinMessageId messageId(GetId(), GetChannel(), GetSubIdentifier(), false);
    if (pBus == nullptr || !messageId.HasName()) {
        return start;
    }
    // A name that a slave's configuration gave the frame is "Node::Frame".
    const std::string& name = messageId.GetMessageName();
    const std::size_t colon = name.rfind(':');
    const TarnLib::ILINFrame* pFrame =
        pBus->GetFrames().Find(colon == std::string::npos ? name : name.substr(colon + 1));
    return pFrame != nullptr ? static_cast<int>(pFrame->GetMappedSignals().size()) : start;
}

KTraceControlSublineLayoutIdentifier KLinMessage::SublineGetLayout(
    const KTraceControlSublineInformation& /*info*/) const {
    return KTraceControlSublineLayoutIdentifier::kNameAndValue;
}

int KLinMessage::SublineGetItem(const KTraceControlSublineInformation& info, KTraceSublineColumn column,
                                KTraceViewLineItem& item) const {
    const std::span<const std::uint8_t> data = GetDataBytes();
    const std::size_t byteCount = SublineByteCount(GetDlc());
    const KMessageType type = GetMessageType();
    if (type != KMessageType::kStandard && type != KMessageType::kJ2602Broadcast) {
        const auto field = GetDecodedSubline(SublineIndex(info));
        return field ? WriteSublineField(*field, column, item.mCell) : 0;
    }
    if (type == KMessageType::kJ2602Broadcast || !IsETFValidSingleResponse()) {
        // No signal comes before the first: the frame isn't looked up for such a sub-line.
        if (SublineIndex(info) < 0) {
            return 0;
        }
        const TarnLib::IFrameOrPDU* pFrame =
            type == KMessageType::kJ2602Broadcast ? FindLinFrameById(GetId(), GetAppChannel()) : FindSignalFrame(*this);
        return pFrame != nullptr ? NTraceLineDatabaseUtility::GetSubline(info, column, item, *pFrame, data, byteCount)
                                 : 0;
    }

    const TarnLib::ILINFrame* pAssociated = FindAssociatedFrame(*this);
    if (pAssociated == nullptr || SublineIndex(info) < 0) {
        return 0;
    }
    if (SublineIndex(info) > 0) {
        return NTraceLineDatabaseUtility::GetSubline(PreviousSubline(info), column, item, *pAssociated, data,
                                                     byteCount);
    }
    const std::uint8_t associatedId = data[0] & kLinMaxFrameId;
    const KSublineField associated{"Associated frame",
                                   gIsHex() ? fmt::format("{} (0x{:02X})", pAssociated->GetName(), associatedId)
                                            : fmt::format("{} ({:2d})", pAssociated->GetName(), associatedId),
                                   data[0]};
    return WriteSublineField(associated, column, item.mCell);
}

int KLinMessage::GetDataHighlightingInformation(const std::vector<KTraceSublineIdentifier>& sublines,
                                                KTraceControlSignalSortCriteria criteria,
                                                KTraceDataHighlighting& highlighting) const {
    if (GetMessageType() != KMessageType::kStandard) {
        return 0;
    }
    const std::size_t byteCount = SublineByteCount(GetDlc());
    if (!IsETFValidSingleResponse()) {
        const TarnLib::IFrameOrPDU* pFrame = FindSignalFrame(*this);
        return pFrame != nullptr ? NTraceLineDatabaseUtility::GetDataHighlightingInformation(
                                       sublines, criteria, *pFrame, byteCount, highlighting)
                                 : 0;
    }
    const TarnLib::ILINFrame* pAssociated = FindAssociatedFrame(*this);
    if (pAssociated == nullptr) {
        return 0;
    }
    // The associated frame's own line has no signal.
    std::vector<KTraceSublineIdentifier> signalSublines;
    for (const KTraceSublineIdentifier& identifier : sublines) {
        if (!identifier.empty() && identifier.front() > 0) {
            signalSublines.push_back(identifier);
            --signalSublines.back().front();
        }
    }
    return NTraceLineDatabaseUtility::GetDataHighlightingInformation(signalSublines, criteria, *pAssociated, byteCount,
                                                                     highlighting);
}

int KLinReceiveError::HasSublines(int /*level*/) const {
    return HasDatabytes() ? 1 : 0;
}

int KLinReceiveError::GetSublineCount(int /*level*/) const {
    return HasDatabytes() ? GetNumBytes() : 0;
}

KTraceControlSublineLayoutIdentifier KLinReceiveError::SublineGetLayout(
    const KTraceControlSublineInformation& /*info*/) const {
    return KTraceControlSublineLayoutIdentifier::kNameAndValue;
}

int KLinReceiveError::SublineGetItem(const KTraceControlSublineInformation& info, KTraceSublineColumn column,
                                     KTraceViewLineItem& item) const {
    const int index = SublineIndex(info);
    if (index < 0) {
        return 0;
    }
    const auto bytes = GetValidBytes();
    // Without a known DLC no byte can be told for the checksum. A byte has no interpretation.
    const KSublineField received{GetDlc() < 0 || index < GetDlc() ? fmt::format("Byte{}", index) : "Checksum",
                                 {},
                                 index < std::ssize(bytes) ? bytes[static_cast<std::size_t>(index)] : std::uint8_t{0}};
    return WriteSublineField(received, column, item.mCell);
}
