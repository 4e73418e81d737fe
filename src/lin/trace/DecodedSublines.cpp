#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "host/base/Check.h"
#include "host/base/GlobalParameters.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/channel/LinProtocolVersionManager.h"
#include "lin/channel/LinServiceIdManager.h"
#include "lin/event/LinMessage.h"
#include "lin/trace/ServiceDecoding.h"

namespace {

using namespace NDiagnosticServices;
using namespace NServiceDecoding;

// A sub-line of a service is a row: its name, where its value lies, and what explains it.
enum class KWidth : std::uint8_t {
    kByte,         ///< D[j] as a byte.
    kWidenedByte,  ///< D[j] as a 32-bit integer, which shows as a number rather than as a byte.
    kWord,         ///< D[j+1]:D[j].
    kLong,         ///< D[j+3]:D[j+2]:D[j+1]:D[j].
};
enum class KMeaning : std::uint8_t {
    kNone,
    kSupplier,
    kNAD,
    kMessageId,
    kProtectedId,
    kReadByIdIdentifier,
    kRejectCode,
    kVersionSource,
};
struct KFieldRow {
    std::string_view mName;
    std::uint8_t mByte;
    KWidth mWidth = KWidth::kByte;
    KMeaning mMeaning = KMeaning::kNone;
};
using KRows = std::span<const KFieldRow>;

// From sub-line 3 on.
constexpr std::array kAssignNADRows{
    KFieldRow{"Supplier ID", 3, KWidth::kWord, KMeaning::kSupplier},
    KFieldRow{"Function ID", 5, KWidth::kWord},
    KFieldRow{"New NAD", 7, KWidth::kByte, KMeaning::kNAD},
};
constexpr std::array kAssignFrameIdRows{
    KFieldRow{"Supplier ID", 3, KWidth::kWord, KMeaning::kSupplier},
    // The bytes hold the message id of the frame, not a function id.
    KFieldRow{"Message ID", 5, KWidth::kWord, KMeaning::kMessageId},
    KFieldRow{"Protected ID", 7, KWidth::kByte, KMeaning::kProtectedId},
};
constexpr std::array kReadByIdentifierRows{
    KFieldRow{"Identifier", 3, KWidth::kByte, KMeaning::kReadByIdIdentifier},
    KFieldRow{"Supplier ID", 4, KWidth::kWord, KMeaning::kSupplier},
    KFieldRow{"Function ID", 6, KWidth::kWord},
};
constexpr std::array kConditionalChangeNADRows{
    KFieldRow{"Identifier", 3, KWidth::kByte, KMeaning::kReadByIdIdentifier},
    KFieldRow{"Byte", 4},
    KFieldRow{"Mask", 5},
    KFieldRow{"Invert", 6},
    KFieldRow{"New NAD", 7, KWidth::kByte, KMeaning::kNAD},
};
constexpr std::array kAssignFrameIdRangeRows{KFieldRow{"Start index", 3}};
constexpr std::array kNegativeResponseRows{KFieldRow{"Error code", 4, KWidth::kByte, KMeaning::kRejectCode}};
/// Product identification, in a response to read-by-identifier, to assign-NAD-via-SNPD or to a J2602 reset.
constexpr std::array kProductIdentificationRows{
    KFieldRow{"Supplier ID", 3, KWidth::kWord, KMeaning::kSupplier},
    KFieldRow{"Function ID", 5, KWidth::kWord},
    KFieldRow{"Variant", 7},
};
constexpr std::array kSerialNumberRows{KFieldRow{"Serial number", 3, KWidth::kLong}};
constexpr std::array kVersionRows{
    KFieldRow{"Major Version", 3, KWidth::kWidenedByte},
    KFieldRow{"Minor Version", 4, KWidth::kWidenedByte},
    KFieldRow{"Sub Version", 5, KWidth::kWidenedByte},
    KFieldRow{"Source", 6, KWidth::kWidenedByte, KMeaning::kVersionSource},
};
constexpr std::array kMessageIdentifierRows{
    KFieldRow{"Message ID", 3, KWidth::kWord, KMeaning::kMessageId},
    KFieldRow{"Protected ID", 5, KWidth::kByte, KMeaning::kProtectedId},
};

std::string_view RejectCodeText(std::uint8_t code) {
    for (const KRejectCode& reject : sRejectErrorCodeStrings) {
        if (reject.mCode == code) {
            return reject.mText;
        }
    }
    return kUnknownRejectCode;
}

std::string_view VersionSourceText(std::uint8_t source) {
    constexpr std::uint8_t kLdf = 1;
    constexpr std::uint8_t kNcf = 2;
    return source == kLdf ? "LDF" : source == kNcf ? "NCF" : "Reserved";
}

/// The interpretation if there is one, else the raw value.
KSublineField MakeField(std::string_view name, std::string text, KSublineValue raw) {
    KSublineValue value = text.empty() ? raw : KSublineValue(std::move(text));
    return {std::string(name), std::move(value), std::move(raw)};
}

/// What sub-lines of one frame need beyond its bytes.
struct KContext {
    const KLinMessage& mFrame;
    KFrameBytes mBytes;
    const TarnLib::ILINBus* mpBus;
    bool mIsRequest;
};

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

/// Row `index` - 3 of `rows`.
std::optional<KSublineField> FieldOfRows(const KContext& context, KRows rows, int index) {
    const std::size_t row = static_cast<std::size_t>(index) - kHeaderSublines;
    if (index < static_cast<int>(kHeaderSublines) || row >= rows.size()) {
        return std::nullopt;
    }
    return MakeField(rows[row].mName, TextOf(context, rows[row]), RawOf(context.mBytes, rows[row]));
}

/// A data byte in its place: `prefix` with its number from 1, as D1 or DATA1.
std::optional<KSublineField> PlainByte(const KContext& context, std::string_view prefix, int index, int first) {
    if (index < first || index >= kLinMaxDataBytes) {
        return std::nullopt;
    }
    const std::uint8_t byte = context.mBytes[static_cast<std::size_t>(index)];
    return KSublineField{fmt::format("{}{}", prefix, index - first + 1), byte, byte};
}

std::optional<KSublineField> DataDumpByte(const KContext& context, int index) {
    return PlainByte(context, "D", index, static_cast<int>(kHeaderSublines));
}

/// An assign-frame-id request that takes the frame away, which leaves its protected id out.
bool IsUnassignFrameId(const KFrameBytes& d) {
    return d[2] == kAssignFrameId && d[7] == kUnassignPID;
}

/// The positions of an assign-frame-id-range request, each with the frame that it gives a protected id.
std::optional<KSublineField> GetTraceSubLineItemForAssignFrameIdRangeRequest(const KContext& context, int index) {
    constexpr int kFirstPID = 4;
    if (index < kFirstPID) {
        return FieldOfRows(context, kAssignFrameIdRangeRows, index);
    }
    if (index >= kLinMaxDataBytes) {
        return std::nullopt;
    }
    const KFrameBytes& d = context.mBytes;
    const int position = d[3] + index - kFirstPID;
    return MakeField(fmt::format("PID ({})", position),
                     KLinDatabyteTimestampEvent::PositionIndexToString(context.mpBus, d[0], position),
                     d[static_cast<std::size_t>(index)]);
}

std::optional<KSublineField> GetTraceSubLineItemForGeneralReadByIdentifierSlaveResponse(const KContext& context,
                                                                                        std::uint8_t identifier,
                                                                                        int index) {
    switch (sReadById2SigCount[identifier].mLayout) {
        case KReadByIdLayout::kProductIdentification:
            return FieldOfRows(context, kProductIdentificationRows, index);
        case KReadByIdLayout::kSerialNumber:
            return FieldOfRows(context, kSerialNumberRows, index);
        case KReadByIdLayout::kVersion:
            return FieldOfRows(context, kVersionRows, index);
        case KReadByIdLayout::kMessageIdentifier:
            return FieldOfRows(context, kMessageIdentifierRows, index);
        case KReadByIdLayout::kReservedBytes:
        case KReadByIdLayout::kUserDefinedBytes:
        case KReadByIdLayout::kOtherBytes:
            return DataDumpByte(context, index);
    }
    return std::nullopt;
}

std::optional<KSublineField> GetTraceSubLineItemForReadMessageIdSlaveResponse(const KContext& context, int index) {
    return FieldOfRows(context, kMessageIdentifierRows, index);
}

/// Without the request's identifier the unused bytes at the end tell the layout.
std::optional<KSublineField> GetTraceSubLineItemForReadByIdentifierSlaveResponse(const KContext& context, int index) {
    const std::uint8_t identifier = context.mFrame.GetReadByIdIdentifier();
    if (identifier != kUnknownIdentifier) {
        return GetTraceSubLineItemForGeneralReadByIdentifierSlaveResponse(context, identifier, index);
    }
    const KFrameBytes& d = context.mBytes;
    // A message id leaves both last bytes unused; where only D[6] is 0xFF it is a product's function id.
    if (d[6] == kUnusedByte && d[7] == kUnusedByte) {
        return GetTraceSubLineItemForReadMessageIdSlaveResponse(context, index);
    }
    if (d[7] == kUnusedByte) {
        return FieldOfRows(context, kSerialNumberRows, index);
    }
    return FieldOfRows(context, kProductIdentificationRows, index);
}

/// Unassigning leaves out the protected id, the last of six.
int AssignFrameIdSublines(const KLinMessage& frame) {
    constexpr int kSublines = 6;
    return IsUnassignFrameId(KFrameBytes(frame)) ? kSublines - 1 : kSublines;
}

/// Unused positions at the end are 0xFF; a byte that the DLC doesn't cover still counts.
int AssignFrameIdRangeSublines(const KLinMessage& frame) {
    const KFrameBytes d(frame);
    for (int index = kLinMaxDataBytes - 1; index >= 1; --index) {
        if (index >= frame.GetDlc() || d[static_cast<std::size_t>(index)] != kUnusedByte) {
            return index + 1;
        }
    }
    return 0;
}

int ReadByIdentifierResponseSublines(const KLinMessage& frame) {
    return static_cast<int>(frame.GetReadByIdSigCount());
}

/// Six on SAE J2602, where it answers a targeted reset; elsewhere eight, as a data dump has, though the product
/// identification fills only the first six.
int AssignNADViaSNPDResponseSublines(const KLinMessage& frame) {
    constexpr int kJ2602ResetResponse = 6;
    const bool isJ2602 =
        KLinProtocolVersionManager::GetInstance().GetProtocolType(frame.GetChannel()) == KLinProtocolType::kJ2602;
    return isJ2602 ? kJ2602ResetResponse : kLinMaxDataBytes;
}

using KDecoder = std::optional<KSublineField> (*)(const KContext& context, int index);

/// A request or its positive response: how many sub-lines it has, and what they show from sub-line 3 on.
struct KServiceSide {
    int mSublines = 0;
    /// Counts the sub-lines in place of `mSublines` where the bytes decide.
    int (*mpCount)(const KLinMessage& frame) = nullptr;
    KRows mRows{};
    /// Decodes the sub-lines in place of `mRows` where they are not fixed fields.
    KDecoder mpDecode = nullptr;

    int Count(const KLinMessage& frame) const { return mpCount != nullptr ? mpCount(frame) : mSublines; }
    std::optional<KSublineField> Field(const KContext& context, int index) const {
        return mpDecode != nullptr ? mpDecode(context, index) : FieldOfRows(context, mRows, index);
    }
};

/// A service of node configuration, in both directions.
struct KService {
    std::uint8_t mId;  ///< The SID of the request; its positive response answers `PositiveResponse(mId)`.
    std::string_view mName;
    /// The service in the frame's name where it differs from `mName`.
    std::string_view mLongName{};
    KServiceSide mRequest{};
    KServiceSide mResponse{};
};

/// NAD, PCI and RSID, and no more.
constexpr KServiceSide kHeaderOnly{.mSublines = static_cast<int>(kHeaderSublines)};
constexpr KServiceSide kDataDumpSide{.mSublines = kLinMaxDataBytes, .mpDecode = DataDumpByte};

// In the order of their SIDs.
constexpr std::array kServices{
    KService{.mId = kAssignNAD,
             .mName = "AssignNAD",
             .mRequest = {.mSublines = 6, .mRows = kAssignNADRows},
             .mResponse = kHeaderOnly},
    KService{.mId = kAssignFrameId,
             .mName = "AssignFrameId",
             .mRequest = {.mpCount = AssignFrameIdSublines, .mRows = kAssignFrameIdRows},
             .mResponse = kHeaderOnly},
    KService{.mId = kReadByIdentifier,
             .mName = "Read-by-Id",
             .mLongName = "Read-by-Identifier",
             .mRequest = {.mSublines = 6, .mRows = kReadByIdentifierRows},
             .mResponse = {.mpCount = ReadByIdentifierResponseSublines,
                           .mpDecode = GetTraceSubLineItemForReadByIdentifierSlaveResponse}},
    KService{.mId = kConditionalChangeNAD,
             .mName = "Cond-change-NAD",
             .mRequest = {.mSublines = 8, .mRows = kConditionalChangeNADRows},
             .mResponse = kHeaderOnly},
    KService{.mId = kDataDump, .mName = "Data dump", .mRequest = kDataDumpSide, .mResponse = kDataDumpSide},
    // The request has no sub-lines at all.
    KService{.mId = kAssignNADViaSNPD,
             .mName = "AssignNAD via SNPD",
             .mResponse = {.mpCount = AssignNADViaSNPDResponseSublines, .mRows = kProductIdentificationRows}},
    KService{
        .mId = kSaveConfiguration, .mName = "SaveConfiguration", .mRequest = kHeaderOnly, .mResponse = kHeaderOnly},
    KService{.mId = kAssignFrameIdRange,
             .mName = "AssignFrameIdRange",
             .mRequest = {.mpCount = AssignFrameIdRangeSublines,
                          .mpDecode = GetTraceSubLineItemForAssignFrameIdRangeRequest},
             .mResponse = kHeaderOnly},
};
consteval bool IsInOrderOfSIDs() {
    for (std::size_t index = 0; index < kServices.size(); ++index) {
        if (kServices[index].mId != kRequestBase + index) {
            return false;
        }
    }
    return true;
}
static_assert(IsInOrderOfSIDs(), "FindService indexes the table by SID");
static_assert(PositiveResponse(kServices.back().mId) == kLastResponse);

}  // namespace

// The names come from the table, so that a service is named in one place.
constinit const std::array<std::string_view, kServices.size() + 1> KLinMessage::sSIDStrings = [] {
    std::array<std::string_view, kServices.size() + 1> names{};
    std::ranges::transform(kServices, names.begin(), &KService::mName);
    names.back() = "unknown";
    return names;
}();

namespace {

/// Whatever service it refuses.
constexpr KServiceSide kNegativeResponseSide{.mSublines = 4, .mRows = kNegativeResponseRows};

/// The service of a SID from `kRequestBase` on, or of an RSID from `kResponseBase` on; none beyond the table.
const KService* FindService(std::uint8_t service, std::uint8_t base) {
    const unsigned index = static_cast<std::uint8_t>(service - base);
    return index < kServices.size() ? &kServices[index] : nullptr;
}

std::string_view ServiceName(std::uint8_t service, std::uint8_t base) {
    const unsigned index = static_cast<std::uint8_t>(service - base);
    return index < kServices.size() ? KLinMessage::sSIDStrings[index] : KLinMessage::sSIDStrings.back();
}

const KServiceSide* FindRequestSide(std::uint8_t service) {
    const KService* pService = FindService(service, kRequestBase);
    return pService != nullptr ? &pService->mRequest : nullptr;
}

const KServiceSide* FindResponseSide(std::uint8_t service) {
    if (service == kNegativeResponse) {
        return &kNegativeResponseSide;
    }
    const KService* pService = FindService(service, kResponseBase);
    return pService != nullptr ? &pService->mResponse : nullptr;
}

/// What the service byte D[2] of a master request or slave response names; none for another frame or service.
const KServiceSide* FindSide(const KLinMessage& frame) {
    const std::uint8_t service = KFrameBytes(frame)[2];
    if (frame.GetId() == kLinMasterRequestId) {
        return FindRequestSide(service);
    }
    return frame.GetId() == kLinSlaveResponseId ? FindResponseSide(service) : nullptr;
}

// Sub-lines from 3 on, by the service byte D[2]. Services without sub-lines of their own, such as a save-configuration
// request, have nothing there.
std::optional<KSublineField> GetTraceSubLineItemForOtherReconfigurationMasterRequest(const KContext& context,
                                                                                     int index) {
    const KServiceSide* pSide = FindRequestSide(context.mBytes[2]);
    return pSide != nullptr ? pSide->Field(context, index) : std::nullopt;
}

std::optional<KSublineField> GetTraceSubLineItemForOtherReconfigurationSlaveResponse(const KContext& context,
                                                                                     int index) {
    const KServiceSide* pSide = FindResponseSide(context.mBytes[2]);
    return pSide != nullptr ? pSide->Field(context, index) : std::nullopt;
}

std::optional<KSublineField> GetTraceSubLineItemForReconfigurationMessage(const KContext& context, int index) {
    const KFrameBytes& d = context.mBytes;
    const KLinMessage& frame = context.mFrame;
    switch (index) {
        case 0: {
            const bool isInitial = frame.ReconfFrameHasInitialNAD();
            std::string text;
            if (context.mpBus != nullptr) {
                text = isInitial ? KLinDatabyteTimestampEvent::InitialNADToString(context.mpBus, d[0])
                                 : KLinDatabyteTimestampEvent::NADToString(context.mpBus, d[0], true);
            }
            return MakeField(isInitial ? "Initial NAD" : "NAD", std::move(text), d[0]);
        }
        case 1:
            return KSublineField{"PCI", d[1], d[1]};
        case 2: {
            const bool isNegative = !context.mIsRequest && frame.GetDlc() > 2 && d[2] == kNegativeResponse;
            const std::uint8_t service = isNegative ? d[3] : d[2];
            const std::uint8_t base = context.mIsRequest || isNegative ? kRequestBase : kResponseBase;
            std::string text;
            if (context.mIsRequest && IsUnassignFrameId(d)) {
                text = "UnassignFrameId";
            } else if (!context.mIsRequest && d[2] == kAssignNADViaSNPDResponse &&
                       KLinProtocolVersionManager::GetInstance().GetProtocolType(frame.GetChannel()) ==
                           KLinProtocolType::kJ2602) {
                text = "Targeted Reset";
            } else {
                text = ServiceName(service, base);
            }
            return MakeField(context.mIsRequest || isNegative ? "SID" : "RSID", std::move(text), service);
        }
        default:
            break;
    }
    return context.mIsRequest ? GetTraceSubLineItemForOtherReconfigurationMasterRequest(context, index)
                              : GetTraceSubLineItemForOtherReconfigurationSlaveResponse(context, index);
}

std::optional<KSublineField> GetTraceSubLineItemForDiagnosticMessage(const KContext& context, int index) {
    const KFrameBytes& d = context.mBytes;
    if (!HOST_CHECK_AS(index < kDiagnosticSublines, "sublineInformation.mSublineIdentifier[0] < 8")) {
        return std::nullopt;
    }
    const std::string_view service = context.mIsRequest ? "SID" : "RSID";
    const KPCI type = PCIType(d[1]);
    switch (index) {
        case 0:
            return MakeField("NAD", KLinDatabyteTimestampEvent::NADToString(context.mpBus, d[0], true), d[0]);
        case 1: {
            KSublineValue text;
            if (type == KPCI::kConsecutiveFrame) {
                const unsigned sequence = d[1] & 0x0FU;
                text = gIsHex() ? fmt::format("consecutive frame ({:X})", sequence)
                                : fmt::format("consecutive frame ({:2d})", sequence);
            } else if (type <= KPCI::kConsecutiveFrame) {
                text = std::string(kPCITexts[static_cast<std::size_t>(type)]);
            }
            return KSublineField{"PCI", std::move(text), d[1]};
        }
        default:
            break;
    }
    const std::uint8_t byte = d[static_cast<std::size_t>(index)];
    if (type == KPCI::kSingleFrame && index == 2) {
        return KSublineField{std::string(service), byte, byte};
    }
    if (type == KPCI::kFirstFrame && index <= 3) {
        return KSublineField{std::string(index == 2 ? "LEN" : service), byte, byte};
    }
    const int firstData = type == KPCI::kSingleFrame ? 3 : type == KPCI::kFirstFrame ? 4 : 2;
    return PlainByte(context, "DATA", index, firstData);
}

std::optional<KSublineField> GetTraceSubLineItemForJ2602ResetMessage(const KContext& context, int index) {
    const KFrameBytes& d = context.mBytes;
    switch (index) {
        case 0:
            return MakeField("NAD", KLinDatabyteTimestampEvent::NADToString(context.mpBus, d[0], true), d[0]);
        case 1:
            return KSublineField{"PCI", d[1], d[1]};
        case 2:
            return KSublineField{
                context.mIsRequest ? "SID" : "RSID",
                std::string(context.mIsRequest && d[0] == kBroadcastNAD ? "Broadcast Reset" : "Targeted Reset"), d[2]};
        default:
            return FieldOfRows(context, kProductIdentificationRows, index);
    }
}

}  // namespace

std::optional<KSublineField> KLinMessage::GetDecodedSubline(int index) const {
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
        default:
            return std::nullopt;
    }
}

std::string KLinMessage::GetReconfDescription() const {
    const KFrameBytes d(*this);
    if (GetId() == kLinMasterRequestId) {
        if (IsUnassignFrameId(d)) {
            return "UnassignFrameId";
        }
        const KService* pService = FindService(d[2], kRequestBase);
        if (pService == nullptr) {
            return {};
        }
        return std::string(pService->mLongName.empty() ? pService->mName : pService->mLongName);
    }
    if (GetId() == kLinSlaveResponseId) {
        if (d[2] == kNegativeResponse) {
            return d[4] == kResponsePending ? "Response pending" : "Negative response";
        }
        return FindService(d[2], kResponseBase) != nullptr ? "Positive response" : "";
    }
    return {};
}

unsigned KLinMessage::GetReadByIdSigCount() const {
    const std::uint8_t identifier = GetReadByIdIdentifier();
    if (identifier != kUnknownIdentifier) {
        return sReadById2SigCount[identifier].mSublines;
    }
    const KFrameBytes d(*this);
    if (d[7] != kUnusedByte) {
        return sReadById2SigCount[kProductIdentifier].mSublines;
    }
    return d[6] == kUnusedByte ? sReadById2SigCount[kFirstMessageIdentifier].mSublines
                               : sReadById2SigCount[kSerialNumberIdentifier].mSublines;
}

int KLinMessage::GetReconfSublineCount() const {
    const KServiceSide* pSide = FindSide(*this);
    return pSide != nullptr ? pSide->Count(*this) : 0;
}
