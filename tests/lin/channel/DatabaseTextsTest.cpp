/*
 * Checks how LIN version texts, variant names and file revision texts are turned into values. Each
 * test runs a table of inputs through one free function and adds the text to a failure's message.
 * The name lookups answer an unmatched text with a fallback, while the revision parser reports
 * success and writes into an object that the caller owns.
 */
#include <array>

#include <gmock/gmock.h>

#include "lin/channel/LinFileRevision.h"
#include "lin/channel/LinProtocol.h"

namespace {

TEST(ProtocolText, NamesAVersionOnlyAsAWhole) {
    // A null pointer gives 7, the same as "2.2", whereas an unmatched text gives 0, even if only a
    // leading blank is in the way.
    const std::pair<const char*, unsigned> cases[] = {
        {"1.0", 1},
        {"1.3", 4},
        {"2.0", 5},
        {"2.2", 7},
        {"j2602_1_1.0", 8},
        {"oem variant", 9},
        {"ISO17987:2015", 10},
        {nullptr, 7},
        {"2.3", 0},
        {" 2.1", 0},
        {"", 0},
    };
    for (const auto& [pText, version] : cases) {
        EXPECT_EQ(static_cast<unsigned>(GetLinProtocolVersionFromString(pText)), version) << (pText ? pText : "null");
    }
}

TEST(ProtocolText, NamesAVariantByItsExactSpelling) {
    EXPECT_EQ(GetLinProtocolTypeFromString("SAE-J2602"), KLinProtocolType::kJ2602);
    EXPECT_EQ(GetLinProtocolTypeFromString("OEM variant"), KLinProtocolType::kOem);
    for (const char* pText : {"OEM variant 1", "OEM Variant", "j2602", ""}) {
        EXPECT_EQ(GetLinProtocolTypeFromString(pText), KLinProtocolType::kStandard) << pText;
    }
}

TEST(FileRevision, TakesTheNumbersThatFitFromAWellFormedText) {
    struct KCase {
        std::string_view mText;
        bool mIsValid;
        std::array<int, 3> mNumbers;
    };
    // Form is judged before anything is stored, so "1." or 4294967296, which needs 33 bits, leaves
    // 9.8.7 whole. In a well-formed text each number stands alone: "1.300.3" fails because of 300,
    // yet stores 1 and 3 around the old 8.
    const KCase cases[] = {
        {"1.2.255", true, {1, 2, 255}},
        {"4", true, {4, 8, 7}},
        {"+1.-0", true, {1, 0, 7}},
        {"1.300.3", false, {1, 8, 3}},
        {"-1.2", false, {9, 2, 7}},
        {"1.2.3.4", false, {9, 8, 7}},
        {"", false, {9, 8, 7}},
        {"1..2", false, {9, 8, 7}},
        {"1.", false, {9, 8, 7}},
        {"1.a", false, {9, 8, 7}},
        {"1. 2", false, {9, 8, 7}},
        {"1.+-0", false, {9, 8, 7}},
        {"1.4294967296", false, {9, 8, 7}},
    };
    for (const auto& [text, isValid, numbers] : cases) {
        LinFileRevision revision;
        ASSERT_TRUE(ParseLinFileRevision(revision, "9.8.7"));
        EXPECT_EQ(ParseLinFileRevision(revision, text), isValid) << text;
        const std::array<int, 3> stored{revision.GetMajorVersion(), revision.GetMinorVersion(),
                                        revision.GetSubVersion()};
        EXPECT_EQ(stored, numbers) << text;
    }
}

}  // namespace
