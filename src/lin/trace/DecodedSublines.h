#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/database/Bus.h"
#include "lin/event/LinMessage.h"
#include "lin/trace/ServiceDecoding.h"

// How the decoders of node-configuration services, transport frames and J2602 resets describe their sub-lines: each
// field a row, read by one loop.
namespace NServiceDecoding {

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
/// A sub-line of a service: its name, where its value lies, and what explains it.
struct KFieldRow {
    std::string_view mName;
    std::uint8_t mByte;
    KWidth mWidth = KWidth::kByte;
    KMeaning mMeaning = KMeaning::kNone;
};
using KRows = std::span<const KFieldRow>;

/// Product identification, in a response to read-by-identifier, to assign-NAD-via-SNPD or to a J2602 reset.
inline constexpr std::array kProductIdentificationRows{
    KFieldRow{"Supplier ID", 3, KWidth::kWord, KMeaning::kSupplier},
    KFieldRow{"Function ID", 5, KWidth::kWord},
    KFieldRow{"Variant", 7},
};

/// What sub-lines of one frame need beyond its bytes.
struct KContext {
    const KLinMessage& mFrame;
    KFrameBytes mBytes;
    const TarnLib::ILINBus* mpBus;
    bool mIsRequest;
};

/// The interpretation if there is one, else the raw value.
KSublineField MakeField(std::string_view name, std::string text, KSublineValue raw);
/// Row `index` - 3 of `rows`; none before sub-line 3 or beyond the rows.
std::optional<KSublineField> FieldOfRows(const KContext& context, KRows rows, int index);
/// A data byte in its place: `prefix` with its number from 1, as D1 or DATA1; `first` is the index of number 1.
std::optional<KSublineField> PlainByte(const KContext& context, std::string_view prefix, int index, int first);
/// D[0] named by the node that has it as its NAD.
KSublineField NADField(const KContext& context);

using KDecoder = std::optional<KSublineField> (*)(const KContext& context, int index);

/// A request or its response: how many sub-lines it has, and what they show from sub-line 3 on.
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

/// A side whose sub-lines are NAD, PCI and SID, then one for each of `rows`.
constexpr KServiceSide RowsSide(KRows rows) {
    return {.mSublines = static_cast<int>(kHeaderSublines + rows.size()), .mRows = rows};
}
/// NAD, PCI and SID, and no more.
inline constexpr KServiceSide kHeaderOnly = RowsSide({});

// The decoders of the message types, from sub-line 0 on.
std::optional<KSublineField> GetTraceSubLineItemForReconfigurationMessage(const KContext& context, int index);
std::optional<KSublineField> GetTraceSubLineItemForDiagnosticMessage(const KContext& context, int index);
std::optional<KSublineField> GetTraceSubLineItemForJ2602ResetMessage(const KContext& context, int index);

/// "Broadcast Reset" for a request to every slave, else "Targeted Reset".
std::string_view J2602ResetName(const KFrameBytes& d, bool isRequest);

}  // namespace NServiceDecoding
