/*
 * Compares generated modules with literal text, down to indentation and line ends, and checks how
 * awkward names and numbers are written. Most tests generate through the fixture and look for an
 * excerpt; the ones for attributes and doubles call KTestModuleWriter directly, without a
 * specification. ModuleText turns the raw strings into the form the module has.
 */
#include <boost/algorithm/string/replace.hpp>

#include "GeneratorFixture.h"
#include "lin/tester/generators/TestModuleWriter.h"

namespace {

using namespace SlaveConformanceTester;
using testing::HasSubstr;

using ModuleFormat = KGeneratorFixture;

/// The text of a module: without the first line end, which the raw strings begin with, and with CR LF for the others.
std::string ModuleText(std::string_view text) {
    // The text has to begin with a line end, as the first character is dropped whatever it is. The
    // replacement expects bare line feeds; a CR LF in the source would become CR CR LF.
    return boost::replace_all_copy(std::string(text.substr(1)), "\n", "\r\n");
}

TEST_F(ModuleFormat, IsExactToTheByte) {
    // Channel 3 differs from the default of 1, so the excerpt below can tell the value and the
    // number in the namespace from the default attribute.
    Choose(LoadExample("door.ldf", 3), "Window", 3);
    ASSERT_TRUE(Generate());
    EXPECT_THAT(Module(), testing::StartsWith(ModuleText(R"(
<?xml version="1.0" encoding="utf-8"?>
<!-- Generated LIN Conformance Test XML Specification by Korvan Labs -->
<testmodule title="LIN Slave Conformance Tests" version="2.1" xmlns="http://example.org/Tessaro/TestModule/1.16">
  <preparation>
    <sysvardef name="LINChannel" type="int" default="1" namespace="LINSlaveConformanceTest3">
      3
    </sysvardef>
)")));
    EXPECT_THAT(Module(), HasSubstr(ModuleText(R"(
    </sysvardef>
    <tasltestfunction name="TF_LCT21_OnTestModuleStart" title="Perform test module initialization" />
  </preparation>
  <testgroup title="L2: Essential test cases before test start" ident="2">
    <tasltestcase title="Diagnostic frame 'Master Request'" ident="2.1" name="LCT21_TestCase_2_1">
)")));
    // The title counts bits from 1 but bitIndex from 0, so "Bit 1" goes with 0, while byteIndex
    // agrees with the title. The name is that of the group 5.1; the full number 5.1.2 stands in
    // the ident and in TestcaseNr.
    EXPECT_THAT(Module(), HasSubstr(ModuleText(R"(
    <tasltestcase title="Bit error. Byte 1, Bit 1" ident="5.1.2" name="LCT21_TestCase_5_1">
      <taslparam name="TestcaseNr" type="string">5.1.2</taslparam>
      <taslparam name="byteIndex" type="int">1</taslparam>
      <taslparam name="bitIndex" type="int">0</taslparam>
    </tasltestcase>
)")));
    EXPECT_THAT(Module(), testing::EndsWith(ModuleText(R"(
    </tasltestcase>
  </testgroup>
  <completion>
    <tasltestfunction name="TF_LCT21_OnTestModuleStop" title="Perform test module completion" />
  </completion>
</testmodule>
)")));
}

TEST_F(ModuleFormat, Lin13CasesHaveAnEmptyDescription) {
    Choose(LoadExample("wiper.ldf"), "Wiper");
    ASSERT_TRUE(Generate());
    // The empty description keeps both its tags on one line instead of being left out. The mask
    // for parity bit 6 is 1 << 6, or 0x40.
    EXPECT_THAT(Module(), HasSubstr(ModuleText(R"(
    <tasltestcase title="Identifier parity error. Parity bit 6" ident="3.5.1" name="L2_13_TestCase_3_5">
      <taslparam name="TestcaseNr" type="string">3.5.1</taslparam>
      <taslparam name="TestCaseDescription" type="string"></taslparam>
      <taslparam name="InvertParityBit" type="int">0x40</taslparam>
    </tasltestcase>
)")));
}

TEST_F(ModuleFormat, ASubgroupStandsOneLevelDeeperAmongTheCases) {
    Choose(LoadExample("seat.ldf"), "SeatHeater");
    ASSERT_TRUE(Generate());
    // The excerpt spans the end of the subgroup: its cases have six blanks, and the case that
    // follows in the outer group goes back to four.
    EXPECT_THAT(Module(), HasSubstr(ModuleText(R"(
      <tasltestcase title="Setting DNN via hardware and software" ident="5.7.2.1.4.3" name="J2602_TC_5_7_2_1_4_3">
        <taslparam name="TestcaseNr" type="string">5.7.2.1.4.3</taslparam>
      </tasltestcase>
    </testgroup>
    <tasltestcase title="Message ID assignment. Rx-Messages" ident="5.7.2.2.1" name="J2602_TC_5_7_2_2_1">
)")));
}

TEST_F(ModuleFormat, NoNameCanBreakTheFile) {
    Choose(LoadExample("door.ldf"), "Window");
    mpSpecification->GetTesterSettings()->SetTextSettingEnabled(true);
    // One sample of each kind: markup, a lone Latin-1 byte E4, the valid UTF-8 pair C3 B6, and the
    // characters U+0001 and U+FFFF, which XML 1.0 doesn't allow. The lone byte becomes C3 A4, the
    // pair stays as it is, and the two forbidden characters vanish.
    mpSpecification->GetTesterSettings()->SetTextSetting("</sysvardef>\"R&D's\" \xE4\xC3\xB6\x01\xEF\xBF\xBF!");
    ASSERT_TRUE(Generate());
    // Double quotes stay as they are in element text. In the attribute below they must become
    // &quot;, or the value would end early; the apostrophe needs no escape in either place.
    EXPECT_EQ(Values({"TraceWindowName"}), "&lt;/sysvardef&gt;\"R&amp;D's\" \xC3\xA4\xC3\xB6!");

    KTestModuleWriter writer(1);
    writer.WriteTestFunction("\"/><a b='&", "");
    EXPECT_EQ(writer.GetText(), "<tasltestfunction name=\"&quot;/&gt;&lt;a b='&amp;\" title=\"\" />\r\n");
}

TEST(ModuleNumbers, DoublesHaveSixSignificantDigits) {
    for (const auto& [value, text] : std::initializer_list<std::pair<double, std::string>>{
             {12.0, "12"}, {-1.0, "-1"}, {0.5, "0.5"}, {10416.666, "10416.7"}, {1e6, "1e+06"}, {0.00001, "1e-05"}}) {
        // A new writer for each value, so that its text holds one variable only.
        KTestModuleWriter writer(1);
        writer.WriteVariable("V", "float", "0.0", value);
        // The line ends and blanks around the number pin down the whole line: "12" can't match
        // "12.0", nor the default "0.0" in the tag. 10416.666 is rounded to 10416.7, and 1e6,
        // which would need seven digits, changes to the exponent form.
        EXPECT_THAT(writer.GetText(), HasSubstr(">\r\n  " + text + "\r\n</"));
    }
}

}  // namespace
