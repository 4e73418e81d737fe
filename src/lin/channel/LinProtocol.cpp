/*
 * Translates LIN protocol designations between texts, enumerators and numbers with the help of two
 * constant tables. A text leads to a version through the first table and, by a separate test, to a
 * protocol type; the second table links base versions with numbers in both directions. Input that
 * matches nothing gives a fixed fallback, which differs between the functions.
 */
#include "lin/channel/LinProtocol.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "host/base/Text.h"

namespace {

struct KVersionText {
    std::string_view mText;
    KLinProtocolVersion mVersion;
};

constexpr std::array kVersionTexts{
    KVersionText{"1.0", KLinProtocolVersion::k1_0},
    KVersionText{"1.1", KLinProtocolVersion::k1_1},
    KVersionText{"1.2", KLinProtocolVersion::k1_2},
    KVersionText{"1.3", KLinProtocolVersion::k1_3},
    KVersionText{"2.0", KLinProtocolVersion::k2_0},
    KVersionText{"2.1", KLinProtocolVersion::k2_1},
    KVersionText{"2.2", KLinProtocolVersion::k2_2},
    KVersionText{"J2602_1_1.0", KLinProtocolVersion::kJ2602},
    KVersionText{"OEM Variant", KLinProtocolVersion::kOem},
    KVersionText{"ISO17987:2015", KLinProtocolVersion::kIso17987},
};

/// Indexed by TarnLib::LINBaseProtocolVersion.
constexpr std::array kVersionNumbers{1.0, 1.1, 1.2, 1.3, 2.0, 2.1, 2.2, 2.3};
// Far below the 0.1 between neighbours, so a number fits one version at most: 2.104 is taken as
// 2.1, while 2.15 fits none.
constexpr double kVersionTolerance = 0.01;

}  // namespace

KLinProtocolVersion GetLinProtocolVersionFromString(std::string_view text) {
    const auto found = std::ranges::find_if(
        kVersionTexts, [text](const KVersionText& entry) { return EqualsIgnoringCase(entry.mText, text); });
    return found != kVersionTexts.end() ? found->mVersion : KLinProtocolVersion::kUnknown;
}

KLinProtocolVersion GetLinProtocolVersionFromString(const char* pText) {
    // Null gives 2.2, but an empty text goes through the table, matches no entry and gives
    // kUnknown.
    return pText != nullptr ? GetLinProtocolVersionFromString(std::string_view(pText)) : KLinProtocolVersion::k2_2;
}

KLinProtocolType GetLinProtocolTypeFromString(std::string_view text) {
    // Finding the name anywhere in the text is enough, as in "J2602_1_1.0".
    if (text.find("J2602") != std::string_view::npos) {
        return KLinProtocolType::kJ2602;
    }
    return text == "OEM variant" ? KLinProtocolType::kOem : KLinProtocolType::kStandard;
}

double LinProtocolVersionToNumber(TarnLib::LINBaseProtocolVersion version) {
    const auto index = static_cast<std::size_t>(version);
    // A value past the table, such as 8, takes the default's slot and gives 2.2.
    return kVersionNumbers[index < kVersionNumbers.size() ? index : static_cast<std::size_t>(kDefaultLinBaseVersion)];
}

TarnLib::LINBaseProtocolVersion LinProtocolVersionFromNumber(double number) {
    const auto found = std::ranges::find_if(
        kVersionNumbers, [number](double known) { return std::abs(number - known) < kVersionTolerance; });
    // The position in the table is the enumerator's value, so the table must keep the
    // enumeration's order. NaN fails each comparison and ends as the default.
    return found != kVersionNumbers.end()
               ? static_cast<TarnLib::LINBaseProtocolVersion>(found - kVersionNumbers.begin())
               : kDefaultLinBaseVersion;
}
