/*
 * Decodes the data bytes of a LIN message into the sublines shown below its trace line.
 * GetDecodedSubline builds a context from the message, its bytes and its bus, and the message type
 * selects the decoder for the requested index. The helpers here serve such decoders: a table row
 * says where a field lies, how wide it is and what it means, and becomes a field with a raw value
 * and a readable one. An empty optional means that there is no such subline.
 */
#include "lin/trace/DecodedSublines.h"

#include <fmt/format.h>

#include "lin/channel/DatabaseLookup.h"
#include "lin/channel/LinServiceIdManager.h"

namespace NServiceDecoding {
namespace {

std::string_view VersionSourceText(std::uint8_t source) {
    constexpr std::uint8_t kLdf = 1;
    constexpr std::uint8_t kNcf = 2;
    return source == kLdf ? "LDF" : source == kNcf ? "NCF" : "Reserved";
}

// The undecoded value, in the width that the row asks for. kWidenedByte reads one byte but stores
// it as a 32-bit number, so the value has another type than with kByte.
KSublineValue RawOf(const KFrameBytes& d, const KFieldRow& row) {
    switch (row.mWidth) {
        case KWidth::kByte:
            return d[row.mByte];
        case KWidth::kWidenedByte:
            return std::uint32_t{d[row.mByte]};
        case KWidth::kWord:
            return d.Word(row.mByte);
        case KWidth::kLong:
            return d.Long(row.mByte);
    }
    return {};
}

// The readable form of a field. An empty text is a valid answer, which makes MakeField show the
// raw value instead.
std::string TextOf(const KContext& context, const KFieldRow& row) {
    const KFrameBytes& d = context.mBytes;
    switch (row.mMeaning) {
        case KMeaning::kNone:
            return {};
        case KMeaning::kSupplier:
            return KLinServiceIdManager::Instance().GetSupplierAsStr(static_cast<std::uint16_t>(d.Word(row.mByte)));
        case KMeaning::kNAD:
            return KLinDatabyteTimestampEvent::NADToString(context.mpBus, d[row.mByte], true);
        case KMeaning::kMessageId:
            return KLinDatabyteTimestampEvent::MessageIdToString(context.mpBus, d[0],
                                                                 static_cast<std::uint16_t>(d.Word(row.mByte)));
        case KMeaning::kProtectedId:
            return KLinMessage::ProtectedIdToString(d[row.mByte]);
        case KMeaning::kReadByIdIdentifier:
            return context.mFrame.ReadByIdIdentifierToString(d[row.mByte]);
        case KMeaning::kRejectCode:
            return std::string(RejectCodeText(d[row.mByte]));
        case KMeaning::kVersionSource:
            return std::string(VersionSourceText(d[row.mByte]));
    }
    return {};
}

}  // namespace

KSublineField MakeField(std::string_view name, std::string text, KSublineValue raw) {
    // `raw` is copied here and moved only in the next statement, so both members get it when there
    // is no text.
    KSublineValue value = text.empty() ? raw : KSublineValue(std::move(text));
    return {std::string(name), std::move(value), std::move(raw)};
}

std::optional<KSublineField> FieldOfRows(const KContext& context, KRows rows, int index) {
    // Wraps to a huge number for an index among the header sublines; the first test below rejects
    // that index. The index kHeaderSublines itself gives row 0.
    const std::size_t row = static_cast<std::size_t>(index) - kHeaderSublines;
    if (index < static_cast<int>(kHeaderSublines) || row >= rows.size()) {
        return std::nullopt;
    }
    return MakeField(rows[row].mName, TextOf(context, rows[row]), RawOf(context.mBytes, rows[row]));
}

// One undecoded byte, numbered from 1 at `first`: with `first` 3, index 5 takes byte 5 and puts 3
// after the prefix.
std::optional<KSublineField> PlainByte(const KContext& context, std::string_view prefix, int index, int first) {
    if (index < first || index >= kLinMaxDataBytes) {
        return std::nullopt;
    }
    const std::uint8_t byte = context.mBytes[static_cast<std::size_t>(index)];
    return KSublineField{fmt::format("{}{}", prefix, index - first + 1), byte, byte};
}

KSublineField NADField(const KContext& context) {
    const std::uint8_t nad = context.mBytes[0];
    return MakeField("NAD", KLinDatabyteTimestampEvent::NADToString(context.mpBus, nad, true), nad);
}

}  // namespace NServiceDecoding

std::optional<KSublineField> KLinMessage::GetDecodedSubline(int index) const {
    using namespace NServiceDecoding;
    // Must come before the decoders, since PlainByte and FieldOfRows convert the index to an
    // unsigned type.
    if (index < 0) {
        return std::nullopt;
    }
    const KContext context{*this, KFrameBytes(*this), GetLinBusForChannel(GetChannel()),
                           GetId() == kLinMasterRequestId};
    switch (GetMessageType()) {
        case KMessageType::kNodeConfiguration:
            return GetTraceSubLineItemForReconfigurationMessage(context, index);
        case KMessageType::kDiagnostic:
            return GetTraceSubLineItemForDiagnosticMessage(context, index);
        case KMessageType::kJ2602TargetedReset:
        case KMessageType::kJ2602BroadcastReset:
            return GetTraceSubLineItemForJ2602ResetMessage(context, index);
        // Other message types have no decoded sublines.
        default:
            return std::nullopt;
    }
}
