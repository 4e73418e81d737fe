// The node-configuration services: their names, how many sub-lines each request and response has, and what they show.

#include <algorithm>
#include <array>
#include <iterator>

#include <fmt/format.h>

#include "lin/channel/LinProtocolVersionManager.h"
#include "lin/trace/DecodedSublines.h"

namespace {

using namespace NDiagnosticServices;
using namespace NServiceDecoding;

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

/// How the response to a read-by-identifier request lays out its data.
enum class KReadByIdLayout : std::int32_t {
    kProductIdentification = 0,
    kSerialNumber = 1,
    kVersion = 2,
    kReservedBytes = 3,
    kMessageIdentifier = 4,
    kUserDefinedBytes = 5,
    kOtherBytes = 6,
};

struct KReadById2SigCount {
    std::uint8_t mSublines;
    KReadByIdLayout mLayout;
};
using KReadById2SigCountArray = std::array<KReadById2SigCount, 256>;

constexpr KReadById2SigCount LayoutOfRows(KRows rows, KReadByIdLayout layout) {
    return {static_cast<std::uint8_t>(RowsSide(rows).mSublines), layout};
}

/// The layouts without rows show data bytes, one a sub-line: two of a reserved identifier, the response's five of
/// the others.
constexpr std::uint8_t kReservedBytesSublines = kHeaderSublines + 2;
constexpr std::uint8_t kAllBytesSublines = kHeaderSublines + 5;

/// Each range of identifiers, from its first one on.
struct KReadByIdRange {
    std::uint8_t mFirst;
    KReadById2SigCount mLayout;
};
constexpr std::array kReadByIdRanges{
    KReadByIdRange{kProductIdentifier,
                   LayoutOfRows(kProductIdentificationRows, KReadByIdLayout::kProductIdentification)},
    KReadByIdRange{kSerialNumberIdentifier, LayoutOfRows(kSerialNumberRows, KReadByIdLayout::kSerialNumber)},
    KReadByIdRange{kSerialNumberIdentifier + 1, {kReservedBytesSublines, KReadByIdLayout::kReservedBytes}},
    KReadByIdRange{kVersionIdentifier, LayoutOfRows(kVersionRows, KReadByIdLayout::kVersion)},
    KReadByIdRange{kVersionIdentifier + 1, {kReservedBytesSublines, KReadByIdLayout::kReservedBytes}},
    KReadByIdRange{kFirstMessageIdentifier, LayoutOfRows(kMessageIdentifierRows, KReadByIdLayout::kMessageIdentifier)},
    KReadByIdRange{kFirstUserDefinedIdentifier, {kAllBytesSublines, KReadByIdLayout::kUserDefinedBytes}},
    KReadByIdRange{kFirstOtherIdentifier, {kAllBytesSublines, KReadByIdLayout::kOtherBytes}},
};
static_assert(std::ranges::is_sorted(kReadByIdRanges, std::ranges::less_equal{}, &KReadByIdRange::mFirst) &&
              kReadByIdRanges.front().mFirst == 0);

constexpr KReadById2SigCountArray MakeReadById2SigCount() {
    KReadById2SigCountArray layouts{};
    auto range = kReadByIdRanges.begin();
    for (std::size_t identifier = 0; identifier < layouts.size(); ++identifier) {
        if (const auto next = std::next(range); next != kReadByIdRanges.end() && identifier == next->mFirst) {
            range = next;
        }
        layouts[identifier] = range->mLayout;
    }
    return layouts;
}
constexpr KReadById2SigCountArray sReadById2SigCount = MakeReadById2SigCount();

std::optional<KSublineField> DataDumpByte(const KContext& context, int index) {
    return PlainByte(context, "D", index, static_cast<int>(kHeaderSublines));
}

/// An assign-frame-id request that takes the frame away, which leaves its protected id out.
bool IsUnassignFrameId(const KFrameBytes& d) {
    return d[2] == kAssignFrameId && d[7] == kUnassignPID;
}

/// On SAE J2602 the positive response of assign-NAD-via-SNPD answers a targeted reset.
bool AnswersJ2602Reset(const KLinMessage& frame) {
    return KFrameBytes(frame)[2] == kAssignNADViaSNPDResponse &&
           KLinProtocolVersionManager::GetInstance().GetProtocolType(frame.GetChannel()) == KLinProtocolType::kJ2602;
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

/// Unassigning leaves out the protected id, the last row.
int AssignFrameIdSublines(const KLinMessage& frame) {
    constexpr int kSublines = RowsSide(kAssignFrameIdRows).mSublines;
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

/// As the reset's response on SAE J2602; elsewhere eight, as a data dump has, though the product identification fills
/// only the first six.
int AssignNADViaSNPDResponseSublines(const KLinMessage& frame) {
    return AnswersJ2602Reset(frame) ? J2602ResetSublineCount(frame) : kLinMaxDataBytes;
}

/// A service of node configuration, in both directions.
struct KService {
    std::uint8_t mId;  ///< The SID of the request; its positive response answers `PositiveResponse(mId)`.
    std::string_view mName;
    /// The service in the frame's name where it differs from `mName`.
    std::string_view mLongName{};
    KServiceSide mRequest{};
    KServiceSide mResponse{};
};

constexpr KServiceSide kDataDumpSide{.mSublines = kLinMaxDataBytes, .mpDecode = DataDumpByte};

// In the order of their SIDs.
constexpr std::array kServices{
    KService{.mId = kAssignNAD, .mName = "AssignNAD", .mRequest = RowsSide(kAssignNADRows), .mResponse = kHeaderOnly},
    KService{.mId = kAssignFrameId,
             .mName = "AssignFrameId",
             .mRequest = {.mpCount = AssignFrameIdSublines, .mRows = kAssignFrameIdRows},
             .mResponse = kHeaderOnly},
    KService{.mId = kReadByIdentifier,
             .mName = "Read-by-Id",
             .mLongName = "Read-by-Identifier",
             .mRequest = RowsSide(kReadByIdentifierRows),
             .mResponse = {.mpCount = ReadByIdentifierResponseSublines,
                           .mpDecode = GetTraceSubLineItemForReadByIdentifierSlaveResponse}},
    KService{.mId = kConditionalChangeNAD,
             .mName = "Cond-change-NAD",
             .mRequest = RowsSide(kConditionalChangeNADRows),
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
constexpr KServiceSide kNegativeResponseSide = RowsSide(kNegativeResponseRows);

/// The service of a SID from `kRequestBase` on, or of an RSID from `kResponseBase` on; none beyond the table.
const KService* FindService(std::uint8_t service, std::uint8_t base) {
    const unsigned index = static_cast<std::uint8_t>(service - base);
    return index < kServices.size() ? &kServices[index] : nullptr;
}

std::string_view ServiceName(std::uint8_t service, std::uint8_t base) {
    const unsigned index = static_cast<std::uint8_t>(service - base);
    return index < kServices.size() ? KLinMessage::sSIDStrings[index] : KLinMessage::sSIDStrings.back();
}

enum class KNameForm : std::uint8_t {
    kShort,  ///< In the service's sub-line.
    kLong,   ///< In the frame's name.
};

/// What a master request asks for; taking a frame away counts as a service of its own. Empty beyond the table.
std::string_view RequestName(const KFrameBytes& d, KNameForm form) {
    if (IsUnassignFrameId(d)) {
        return "UnassignFrameId";
    }
    const KService* pService = FindService(d[2], kRequestBase);
    if (pService == nullptr) {
        return {};
    }
    return form == KNameForm::kLong && !pService->mLongName.empty() ? pService->mLongName : pService->mName;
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

/// Sub-line 2: the service of a request or of a positive response, or the one that a negative response refuses.
KSublineField ServiceField(const KContext& context) {
    const KFrameBytes& d = context.mBytes;
    if (context.mIsRequest) {
        const std::string_view name = RequestName(d, KNameForm::kShort);
        return MakeField("SID", std::string(name.empty() ? KLinMessage::sSIDStrings.back() : name), d[2]);
    }
    if (context.mFrame.GetDlc() > 2 && d[2] == kNegativeResponse) {
        return MakeField("SID", std::string(ServiceName(d[3], kRequestBase)), d[3]);
    }
    const std::string_view name =
        AnswersJ2602Reset(context.mFrame) ? J2602ResetName(d, false) : ServiceName(d[2], kResponseBase);
    return MakeField("RSID", std::string(name), d[2]);
}

}  // namespace

namespace NServiceDecoding {

// Sub-lines from 3 on go by the service byte D[2]. Services without sub-lines of their own, such as a
// save-configuration request, have nothing there.
std::optional<KSublineField> GetTraceSubLineItemForReconfigurationMessage(const KContext& context, int index) {
    const KFrameBytes& d = context.mBytes;
    switch (index) {
        case 0: {
            const bool isInitial = context.mFrame.ReconfFrameHasInitialNAD();
            std::string text;
            if (context.mpBus != nullptr) {
                text = isInitial ? KLinDatabyteTimestampEvent::InitialNADToString(context.mpBus, d[0])
                                 : KLinDatabyteTimestampEvent::NADToString(context.mpBus, d[0], true);
            }
            return MakeField(isInitial ? "Initial NAD" : "NAD", std::move(text), d[0]);
        }
        case 1:
            return KSublineField{"PCI", d[1], d[1]};
        case 2:
            return ServiceField(context);
        default:
            break;
    }
    const KServiceSide* pSide = context.mIsRequest ? FindRequestSide(d[2]) : FindResponseSide(d[2]);
    return pSide != nullptr ? pSide->Field(context, index) : std::nullopt;
}

}  // namespace NServiceDecoding

std::string KLinMessage::GetReconfDescription() const {
    const KFrameBytes d(*this);
    if (GetId() == kLinMasterRequestId) {
        return std::string(RequestName(d, KNameForm::kLong));
    }
    if (GetId() == kLinSlaveResponseId) {
        if (d[2] == kNegativeResponse) {
            return std::string(RefusalText(d, "Negative response"));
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
