/*
 * Generates modules from example or minimal network descriptions and compares the test cases they
 * hold with expected lists and counts. A test picks a slave first, because that creates a new
 * specification, then changes settings on it, and reads the module or its selection entries after
 * generating. Most expectations are lists of idents: entries flagged false are the deselected
 * cases, entries flagged true the newly selected ones. Several tests generate repeatedly on one
 * specification, so they also cover how entries are rebuilt after a setting changes.
 */
#include <boost/algorithm/string/erase.hpp>

#include "GeneratorFixture.h"

namespace {

using namespace SlaveConformanceTester;
using testing::HasSubstr;

class Catalogues : public KGeneratorFixture {
protected:
    // Erases the text everywhere and divides the lost length by its length: a module that shrinks
    // by 33 characters for an 11-character text holds it 3 times. The text must not be empty,
    // since its size is the divisor.
    std::size_t Count(std::string_view text) const {
        const std::string module = Module();
        return (module.size() - boost::erase_all_copy(module, text).size()) / text.size();
    }

    /// A slave with a status frame and nothing else.
    void ChooseBareSlave(const std::string& protocol) {
        // The attributes are appended to the minimal description, so the protocol alone decides
        // which kind of settings the slave gets.
        Choose(LoadText(MinimalLdf() + "Node_attributes { Slave { LIN_protocol = \"" + protocol +
                        "\"; configured_NAD = 1; response_error = State; configurable_frames { Status; } } }"),
               "Slave");
        // These have to follow Choose, which replaces the specification and its settings. Tests
        // that expect such cases to be runnable turn them on again themselves.
        Slave().SetUsesInterbyteSpaces(false);
        Slave().SetSendsWakeUpSequences(false);
    }
};

TEST_F(Catalogues, EachProtocolGetsItsOwnWithoutAWarning) {
    struct KRow {
        std::string mFile, mNode, mLibrary;
        std::size_t mGroups, mCases;
    };
    for (const KRow& row : std::initializer_list<KRow>{
             {"wiper.ldf", "Wiper", "LIN13", 3, 98},
             {"climate.ldf", "Blower", "LCT20", 7, 66},
             {"door.ldf", "Window", "LCT21", 12, 127},
             {"battery.ldf", "BatterySensor", "LCTISO17987", 13, 130},
             {"seat.ldf", "SeatHeater", "J2602", 10, 73},
         }) {
        SCOPED_TRACE(row.mFile);
        Choose(LoadExample(row.mFile), row.mNode);
        ASSERT_TRUE(Generate());
        EXPECT_EQ(Count("<testgroup "), row.mGroups);
        EXPECT_EQ(Count("<tasltestcase "), row.mCases);
        // The quotes on both sides make the whole name count, so a name with something between the
        // library and "_On", such as "TF_LCT20_NoReconf_OnTestModuleStart", isn't taken for it.
        EXPECT_EQ(Count("\"TF_" + row.mLibrary + "_OnTestModuleStart\""), 1U);
        EXPECT_EQ(Count("\"TF_" + row.mLibrary + "_OnTestModuleStop\""), 1U);
        EXPECT_THAT(Complaints(), testing::IsEmpty());
        EXPECT_EQ(Files().GetServicesFileStatus(), KServicesFileStatus::kComplete);
    }
}

TEST_F(Catalogues, Lin21DeselectsWhatTheSlaveLacks) {
    ChooseBareSlave("2.2");
    // The cast to a reference throws std::bad_cast if the protocol led to another kind of
    // settings, so it also checks that "2.2" gives this one.
    Slave<ILin21OrLin22IUTSettings>().SetAssignNADSupport(false);
    Slave<ILin21OrLin22IUTSettings>().SetConditionalChangeNADSupport(false);
    ASSERT_TRUE(Generate());
    // Without an argument Entries gives the cases flagged false, in the order of the entries, so a
    // change in that order fails as well.
    EXPECT_EQ(
        Entries(),
        "3.8.3 3.8.4 4.1.2 4.6.2 5.1.3 5.1.6 5.1.9 5.1.12 5.1.15 5.1.18 5.1.21 5.1.24 5.3 6.1 6.2.1 6.2.2 6.4 7.3 "
        "8.5.1 8.5.2 8.5.3 8.5.4 12.1 12.2 12.3");

    Choose(LoadExample("door.ldf"), "Window");
    // An entry that no case of the module matches. The empty list afterwards shows that generation
    // replaces the entries instead of adding to them.
    Files().AppendTestCaseSelection({"of an earlier generation", false});
    ASSERT_TRUE(Generate());
    EXPECT_THAT(*Files().GetTestCaseSelections(), testing::IsEmpty());
}

TEST_F(Catalogues, DeviceClass2ShortensTheDelimiter) {
    for (const bool usesIso17987 : {false, true}) {
        for (const int deviceClass : {1, 2, 3}) {
            // Chosen anew in each of the six rounds, so that neither the device class nor the
            // specification flag of an earlier round carries over.
            Choose(LoadExample("door.ldf"), "Window");
            Slave().SetUseISO17987TestSpecification(usesIso17987);
            Slave<ILin21OrLin22IUTSettings>().SetDeviceClass(deviceClass);
            ASSERT_TRUE(Generate());
            // The two titles exclude each other: class 2 gives one case with 0.75 bit and none
            // with 1 bit, classes 1 and 3 the reverse.
            EXPECT_EQ(Count("Sync Delimiter = 0.75 bit (min)"), deviceClass == 2 ? 1U : 0U);
            EXPECT_EQ(Count("Sync Delimiter = 1 bit (min)"), deviceClass == 2 ? 0U : 1U);
        }
    }
}

TEST_F(Catalogues, Iso17987AlsoAsksTheTestBench) {
    const auto numbers = [&] {
        // ASSERT_TRUE can't stand here, because it returns without a value and the lambda returns
        // a string.
        EXPECT_TRUE(Generate());
        return boost::erase_all_copy(Entries(), "PT-CT ");
    };
    ChooseBareSlave("ISO17987:2015");
    Slave<IISO17987IUTSettings>().SetAssignNADSupport(false);
    EXPECT_EQ(numbers(),
              "11.3 11.4 24 26 37 38.3 38.6 38.9 38.12 38.15 38.18 38.21 38.24 40 43 44 45 48 51 53.1 53.2 56 57 58 59 "
              "74 75 76 77 78 79");

    Choose(LoadExample("battery.ldf"), "BatterySensor");
    Slave<IISO17987IUTSettings>().SetSaveConfigurationSupport(true);
    // With this reset type 53.1 and 53.2 remain deselected although the slave itself supports
    // everything else that is asked for.
    UseReset(KIUTResetType::kRelboxIUTReset);
    EXPECT_EQ(numbers(), "53.1 53.2");
    // The reference points into the settings held by the specification, so it is usable until the
    // next UseReset or Choose. Changing the type alone isn't enough: the two cases become selected
    // once automatic detection is switched on.
    auto& supply = UseReset<IRX3300FamilyResetSettings>(KIUTResetType::kRX3300FamilyIUTReset);
    EXPECT_EQ(numbers(), "53.1 53.2");
    supply.SetAutomaticSleepAwakeDetection(true);
    EXPECT_EQ(numbers(), "");
}

TEST_F(Catalogues, Lin20FollowsTheSupportOfEachService) {
    using enum KServiceSupportLevel;
    ChooseBareSlave("2.0");
    ASSERT_TRUE(Generate());
    EXPECT_EQ(boost::erase_all_copy(Entries(), "L2: "),
              "3.1.2 3.5 4.1.2 4.1.5 4.1.8 4.1.11 4.1.14 4.1.17 4.1.20 4.1.23 5.1.1 5.1.2 NCNM: 2.3 NCNM: 3.5.1 "
              "NCNM: 3.5.2 NCNM: 3.5.3 NCNM: 4.1.1");

    Choose(LoadExample("climate.ldf"), "Blower");
    auto& slave = Slave<ILin20IUTSettings>();
    // The rows share one specification. Each sets all three levels, so its result doesn't depend
    // on the row before. An empty list means that nothing is deselected.
    for (const auto& [frameId, nad, change, entries] : std::initializer_list<
             std::tuple<KServiceSupportLevel, KServiceSupportLevel, KServiceSupportLevel, std::string>>{
             {kWithResponse, kWithResponse, kWithResponse, ""},
             {kWithoutResponse, kWithoutResponse, kWithResponse, "4.1.2 4.4.2"},
             {kWithResponse, kNotSupported, kWithoutResponse, "4.4.1 4.4.2 4.4.3"},
             {kNotSupported, kWithResponse, kWithResponse,
              "4.1.1 4.1.2 4.2.1 4.2.2 4.3.1 4.3.2.1 4.3.2.2 4.3.2.3 4.4.1 4.4.2 4.4.3"},
         }) {
        slave.SetAssignFrameIDSupportLevel(frameId);
        slave.SetAssignNADSupportLevel(nad);
        slave.SetConditionalChangeNADSupportLevel(change);
        ASSERT_TRUE(Generate());
        EXPECT_EQ(boost::erase_all_copy(Entries(), "NCNM: "), entries);
    }
    // Reads the module of the last row, where assigning frame IDs isn't supported. 66 is the
    // number of cases this slave has in the first test, so each of them carries the mark in its
    // title and in its name.
    EXPECT_EQ(Count(" (no reconfiguration)\" ident="), 66U);
    EXPECT_EQ(Count("_NoReconf\">"), 66U);
    // The text stops at "St" to match both "Start" and "Stop", which gives 1 + 1 = 2.
    EXPECT_EQ(Count("\"TF_LCT20_NoReconf_OnTestModuleSt"), 2U);
}

TEST_F(Catalogues, Lin13RunsOnlyTheCasesOfItsBaudRate) {
    // Only the speed differs from the example used above. The expected list therefore holds the
    // cases that are left out at 10.417 kbps.
    Choose(LoadText(Example("wiper.ldf", {{"9.6 kbps", "10.417 kbps"}})), "Wiper");
    ASSERT_TRUE(Generate());
    EXPECT_EQ(
        Entries(),
        "2.8.1 2.8.2 2.8.4 2.9.1 2.9.2 2.9.4 3.2.1 3.2.4 3.2.8 3.2.12 3.2.16 3.2.20 3.2.24 3.2.28 3.2.32 3.7.3.1 "
        "3.7.3.2 3.7.3.3 3.7.3.4 3.7.3.7 3.7.3.8 4.13.1 4.13.2 4.13.3 4.13.4 4.13.5 4.13.6 4.13.10 4.13.11 4.13.12 "
        "4.15.1.1 4.15.1.2 4.15.1.4");

    Slave().SetUsesInterbyteSpaces(false);
    Slave().SetSendsWakeUpSequences(false);
    ASSERT_TRUE(Generate());
    EXPECT_THAT(Entries(), HasSubstr("3.2.1 3.2.3 3.2.3.1 3.2.4 3.2.7 3.2.8"));
    EXPECT_THAT(Entries(), testing::EndsWith("4.15.1.1 4.15.1.2 4.15.1.3 4.15.1.4 4.15.3"));
}

TEST_F(Catalogues, J2602SelectsAnewWhatAChangedSettingMakesRunnable) {
    Choose(LoadExample("seat.ldf"), "SeatHeater");
    auto& slave = Slave<IJ2602IUTSettings>();
    ASSERT_TRUE(Generate());
    EXPECT_EQ(Entries(),
              "5.7.2.1.2.1 5.7.2.1.3.1 5.7.2.1.4.1 5.7.2.1.4.2 5.7.2.1.4.3 7.1.2.2.1 7.1.2.2.2 7.1.2.2.3 7.1.2.2.4 "
              "7.5.1.2.1.1 7.5.1.2.1.2 7.5.1.2.2.1 7.5.1.2.2.2");
    // No value is marked as changed yet, so no case gets an entry flagged true, although others
    // are deselected.
    EXPECT_EQ(Entries(true), "");

    // Marked once for all four rows; generating doesn't take the mark away. With it, cases that
    // depend on the value and can run get an entry flagged true. Rows one and four differ in the
    // NAD alone: 0x62 selects 5.7.2.1.1.1, 0x6F the three cases of 5.7.2.1.4.
    slave.MarkValueChanged(KIUTValueId::kSelectableDNN);
    for (const auto& [byHardware, bySoftware, nad, entries] :
         std::initializer_list<std::tuple<bool, bool, std::uint8_t, std::string>>{
             {true, false, 0x62, "5.7.2.1.1.1"},
             {false, false, 0x62, "5.7.2.1.2.1"},
             {false, true, 0x62, "5.7.2.1.3.1"},
             {true, false, 0x6F, "5.7.2.1.4.1 5.7.2.1.4.2 5.7.2.1.4.3"},
         }) {
        slave.SetHardwareSelectableDNN(byHardware);
        slave.SetSoftwareSelectableDNN(bySoftware);
        slave.SetInitialNAD(nad);
        ASSERT_TRUE(Generate());
        EXPECT_EQ(Entries(true), entries);
    }

    // Drops the earlier mark. Otherwise the cases of 5.7.2.1.4 from the last row would still be
    // expected among the selected ones below.
    slave.AcceptChanges();
    slave.SetAutobaudingSupport(true);
    slave.SetSendsWakeUpSequences(false);
    slave.MarkValueChanged(KIUTValueId::kAutobaudingSupport);
    slave.MarkValueChanged(KIUTValueId::kSendsWakeUpSequences);
    ASSERT_TRUE(Generate());
    EXPECT_EQ(Entries(true), "7.1.2.2.1 7.1.2.2.2 7.1.2.2.3 7.1.2.2.4 7.5.1.2.1.1 7.5.1.2.1.2 7.5.1.2.2.1 7.5.1.2.2.2");
    // The same two changes also work the other way: cases that need the wake-up sequences or a
    // fixed baud rate are now deselected.
    EXPECT_THAT(Entries(), HasSubstr("7.1.2.1.4 7.2.1.3 7.2.1.4.1 7.2.1.4.2 7.2.1.5.1 7.5.1.1.1.1"));
}

}  // namespace
