/*
 * Feeds small INI texts to KServicesFile and checks the values it hands back along with the exact
 * warnings it reports. The fixture writes each text to a temporary file and collects warnings
 * through a callback, so a test can compare return value, result and messages of one load.
 * Expected warnings come from the same text resources, so a changed wording does not break the
 * tests. The last test checks the segment count separately, without a file.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "host/base/texts/GeneratorTexts.h"
#include "lin/tester/generators/ServicesFile.h"
#include "support/Files.h"

namespace {

using namespace NGeneratorText;
using namespace SlaveConformanceTester;
using testing::ElementsAre;

// Supplies the sections that ReadServicesFile needs in order to succeed. It ends inside
// [SegmentedResponse] with a line break, so appended keys extend that service and an appended
// header starts a new one.
constexpr std::string_view kComplete =
    "[_TP_Settings]\nDiagRespLostOnDiagRequestError=0\nInvalidReadByIDAnswered=1\nCheckSegmentedResponseLength=1\n"
    "CheckSegmentedResponseContent=0\n[FunctionalRequest]\nSID=1\n[SegmentedRequest]\nSID=2\n[SegmentedResponse]\nSID="
    "3\n";

class ServicesFile : public testing::Test {
protected:
    // The callback captures the fixture, so the returned object must not outlive the test.
    // Clearing the list first lets a loop open one text after another and see the warnings of the
    // latest one alone.
    KServicesFile Open(const std::string& text) {
        mWarnings.clear();
        return {mFolder.Write("services.ini", text), [this](std::string_view line) { mWarnings.emplace_back(line); }};
    }

    KTempFolder mFolder;
    std::vector<std::string> mWarnings;
};

TEST_F(ServicesFile, ReadsNumbersAsCDoesAndRefusesThoseOutOfRange) {
    constexpr std::string_view kKey = "Neutral_MasterRequest_NAD";
    // A key that cannot be read yields the default 255 and this warning.
    const std::string missing = KResStr(kKeyMissing).Format("General", kKey, 255);
    const auto outside = [&](int value) {
        return KResStr(kValueOutOfRange).Format("General", kKey, value, 128, 255, 255);
    };
    // The prefix selects the base: 0201 is octal, 2 * 64 + 1 = 129. A tab may replace the equals
    // sign and text after the digits is ignored, but a blank before the equals sign makes the key
    // count as missing. The last two numbers would wrap to an acceptable 128 in 32 bits; they must
    // stop at the limits of int and be refused instead.
    for (const auto& [rest, expected, warning] : std::initializer_list<std::tuple<std::string, int, std::string>>{
             {"=0x80", 128, ""},
             {"=+0XfE", 254, ""},
             {"=0201", 129, ""},
             {"\t200abc ; a note", 200, ""},
             {" = 200", 255, missing},
             {"=x", 255, missing},
             {"", 255, missing},
             {"=127", 255, outside(127)},
             {"=-200", 255, outside(-200)},
             {"=0x", 255, outside(0)},
             {"=0x100000080", 255, outside(2147483647)},
             {"=-4294967168", 255, outside(-2147483647 - 1)},
         }) {
        SCOPED_TRACE(rest);
        // Starts at 0, which no case expects, so the default 255 is seen to be written even when
        // the call returns false.
        std::int32_t nad = 0;
        EXPECT_EQ(Open(fmt::format("[General]\n{}{}\n", kKey, rest)).ReadNeutralMasterRequestNAD(nad), warning.empty());
        EXPECT_EQ(nad, expected);
        EXPECT_EQ(fmt::to_string(fmt::join(mWarnings, "|")), warning);
    }
}

// The first call loads the file, reports both repetitions and returns false, although it delivers
// the first value, 130. The second call works on what is loaded, returns true and adds no warning.
TEST_F(ServicesFile, TheFirstOfRepeatedNamesCountsAndOnlyTheLoadingCallFails) {
    KServicesFile file = Open("[General]\nNeutral_MasterRequest_NAD=130\nNeutral_MasterRequest_NAD=131\n[General]\n" +
                              std::string(kComplete));
    std::int32_t nad = 0;
    EXPECT_FALSE(file.ReadNeutralMasterRequestNAD(nad));
    EXPECT_EQ(nad, 130);
    EXPECT_TRUE(file.ReadServicesFile());
    EXPECT_THAT(mWarnings, ElementsAre(KResStr(kKeyRepeated).Format("General", "Neutral_MasterRequest_NAD"),
                                       KResStr(kSectionRepeated).Format("General")));
    // The order is that of the keys in kComplete: 0, 1, 1, 0.
    EXPECT_THAT(file.GetSwitches(), testing::FieldsAre(false, true, true, false));
}

// Neither the lower-case section nor the lower-case key counts as a repetition. [general] becomes
// an ordinary service, while [General] holds settings and cannot be found as one.
TEST_F(ServicesFile, NamesThatDifferInCaseAreSectionsOfTheirOwn) {
    KServicesFile file = Open(
        "[general]\nNeutral_MasterRequest_NAD=0x90\nSID=0x22\n[General]\nNeutral_MasterRequest_NAD=0x80\n"
        "neutral_masterrequest_nad=0x81\n" +
        std::string(kComplete));
    std::int32_t nad = 0;
    EXPECT_TRUE(file.ReadNeutralMasterRequestNAD(nad));
    EXPECT_EQ(nad, 128);
    EXPECT_TRUE(file.ReadServicesFile());
    EXPECT_THAT(mWarnings, testing::IsEmpty());
    ASSERT_NE(file.FindService("general"), nullptr);
    EXPECT_EQ(file.FindService("general")->mSID, 0x22);
    EXPECT_EQ(file.FindService("General"), nullptr);
}

TEST_F(ServicesFile, FaultyServicesAreReportedAndFilledUpOrDropped) {
    // Service ids 0xB0 to 0xB7 are reserved at both ends and drop the service, whereas 0xB8
    // passes. Other bad or absent numbers are replaced by 0 and the service stays. A section name
    // counts up to its first blank, so [S again] is a second S: the load fails without a warning.
    for (const auto& [section, warning, isKept] : std::initializer_list<std::tuple<std::string, std::string, bool>>{
             {"[S]\nSID=0xB0", KResStr(kServiceIdReserved).Format(0xB0, "S"), false},
             {"[S]\nSID=0xB7", KResStr(kServiceIdReserved).Format(0xB7, "S"), false},
             {"[S]\nSID=255", KResStr(kValueOutOfRange).Format("S", "SID", 255, 0, 254, 0), true},
             {"[S]\nSID=0xB8\nRequestLen=2\nD1=1", KResStr(kKeyMissing).Format("S", "D2", 0), true},
             {"[S]\nSID=1\nResponseLen=4096", KResStr(kValueOutOfRange).Format("S", "ResponseLen", 4096, 0, 4095, 0),
              true},
             {"[S and more]\nSID=1", KResStr(kSectionMissing).Format("S", 0, "S", "SID"), true},
             {"[S]\nSID=1\n[S again]\nSID=2", "", true},
         }) {
        SCOPED_TRACE(section);
        KServicesFile file = Open(std::string(kComplete) + section);
        EXPECT_FALSE(file.ReadServicesFile());
        EXPECT_EQ(fmt::to_string(fmt::join(mWarnings, "|")), warning);
        EXPECT_EQ(file.FindService("S") != nullptr, isKept);
    }
}

TEST_F(ServicesFile, NeitherManySectionsNorTheLongestServiceAreCut) {
    std::string text;
    for (int number = 0; number < 100; ++number) {
        // Pads each name with x to 60 characters, which makes the list of section names alone
        // about 6000 characters long.
        text += fmt::format("[{:x<60}]\nSID=1\n", number);
    }
    text += fmt::format("{}RequestLen=4095\nResponseLen=4095\n", kComplete);
    for (int number = 1; number <= 4095; ++number) {
        // D and R run in opposite directions, so a mix-up shows. Keys count from 1 and the arrays
        // from 0: D4095 = 4095 % 256 = 255 is at index 4094, and R4094 = 255 - 254 = 1 is at index
        // 4093.
        text += fmt::format("D{0}={1:#04x}\nR{0}={2:#04x}\n", number, number % 256, 255 - number % 256);
    }
    KServicesFile file = Open(text);
    ASSERT_TRUE(file.ReadServicesFile());
    const KUserDiagnosticService& service = *file.FindService("SegmentedResponse");
    EXPECT_EQ(service.mRequest.at(4094), 255);
    EXPECT_EQ(service.mResponse.at(4093), 1);
}

TEST(SegmentCount, IsWhatTheTestLibraryExpects) {
    // Up to 16 bytes, a new segment begins after every fifth byte. This does not carry on to the
    // longest service: 4095 bytes give 683 segments, not the 819 that five bytes each would need.
    for (const auto& [length, count] : std::initializer_list<std::pair<int, int>>{
             {0, 0}, {5, 1}, {6, 2}, {10, 2}, {11, 3}, {15, 3}, {16, 4}, {4095, 683}}) {
        EXPECT_EQ(GetSegmentCount(length), count) << length;
    }
}

}  // namespace
