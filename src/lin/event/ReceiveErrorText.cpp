/*
 * Puts the reason of a receive error into words, as a text for the kind followed by one for the
 * position. Fixed texts come from tables, and the position in the response is worked out from the
 * DLC. Combinations that need a wording of their own are dealt with before the general case.
 */
#include <fmt/format.h>

#include "host/base/Check.h"
#include "lin/event/LinFrameErrors.h"

namespace {

using KKind = KLinStateReason::KKind;
using KPosition = KLinStateReason::KPosition;

template <typename Key>
struct KText {
    Key mKey;
    std::string_view mText;
};

constexpr std::array kKinds{
    KText<KKind>{KKind::kTimeout, "timeout"},
    KText<KKind>{KKind::kIllegalCharacter, "invalid byte"},
    KText<KKind>{KKind::kFramingError, "framing error"},
    KText<KKind>{KKind::kUnexpectedBreak, "unexpected break"},
    KText<KKind>{KKind::kUnknownError, "unknown error"},
    KText<KKind>{KKind::kDisturbedStartBit, "disturbed start bit"},
};

// These kinds already name the place of the error, so StateReason2String() returns them without a
// position.
constexpr std::array kKindsWithoutPosition{
    KText<KKind>{KKind::kSyncBreakLength, "incorrect sync break length"},
    KText<KKind>{KKind::kSyncDelimiterLength, "incorrect sync delimiter length"},
};

constexpr std::array kPositionsOutsideResponse{
    KText<KPosition>{KPosition::kBusIdle, " during bus idle phase"},
    KText<KPosition>{KPosition::kSyncBreak, " while waiting for sync break"},
    KText<KPosition>{KPosition::kSyncField, " while waiting for sync field"},
    KText<KPosition>{KPosition::kIdentifier, " while waiting for LIN id"},
    KText<KPosition>{KPosition::kConsecutiveError, " (consecutive error)"},
    KText<KPosition>{KPosition::kSleepMode, " during sleep mode"},
};

template <typename Key, std::size_t size>
std::optional<std::string_view> FindText(const std::array<KText<Key>, size>& texts, Key key) {
    const auto found = std::ranges::find(texts, key, &KText<Key>::mKey);
    return found != texts.end() ? std::optional(found->mText) : std::nullopt;
}

/// Nothing for a data byte, whose text has a number in it.
std::optional<std::string_view> FindPositionText(KLinStateReason reason, int dlc) {
    // Positions outside the response must be sorted out first, as only the others are judged by
    // their response index.
    if (const auto text = FindText(kPositionsOutsideResponse, reason.mPosition)) {
        return text;
    }
    const int index = reason.GetResponseIndex();
    // The index counts from 0. With a DLC of 4, index 2 is a data byte, index 4 the checksum and
    // index 5 lies beyond the frame. An unknown DLC rules nothing out, so this test is skipped
    // then.
    if (index > dlc && dlc != kLinUnknownDlc) {
        return " in unknown state";
    }
    if (index == dlc || reason.mPosition == KPosition::kChecksumOfLongestFrame) {
        return " while waiting for checksum field";
    }
    return std::nullopt;
}

}  // namespace

std::string KLinReceiveError::StateReason2String() const {
    const KLinStateReason reason = GetReason();
    // Needs both kind and position to match; the tables would give "invalid byte during bus idle
    // phase" instead.
    if (reason == KLinStateReason{KKind::kIllegalCharacter, KPosition::kBusIdle}) {
        return "unexpected byte during bus idle phase";
    }
    if (const auto text = FindText(kKindsWithoutPosition, reason.mKind)) {
        return std::string(*text);
    }
    // Nothing is awaited on an idle bus.
    HOST_CHECK_AS(reason.mKind != KKind::kTimeout || reason.mPosition != KPosition::kBusIdle, "state != 0");

    // A kind without a row still gives a readable text.
    const std::string_view kind = FindText(kKinds, reason.mKind).value_or("unknown problem");
    if (const auto position = FindPositionText(reason, GetDlc())) {
        return fmt::format("{}{}", kind, *position);
    }
    // The text counts data bytes from 1, so index 2 gives "data byte 3". An illegal character is
    // called "Bit error" only here, within the data bytes.
    return fmt::format("{} while waiting for data byte {}",
                       reason.mKind == KKind::kIllegalCharacter ? "Bit error" : kind, reason.GetResponseIndex() + 1);
}
