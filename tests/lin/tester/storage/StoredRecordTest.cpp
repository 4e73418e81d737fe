/*
 * Checks the text record in which a test specification is stored, in layouts 1 to 13. Block()
 * builds the lines a record should have from kDefaults and numbered changes, Write() collects what
 * an object writes, and Read() and Restore() turn lines back into a record or a specification. The
 * archives are not passed to anything: they act on the persistency functions while they exist, so
 * Write() and Read() create theirs first. The later tests show what becomes of bad input, which
 * may fall back to a default, cost the specification its slave, or reject the whole record.
 */
#include <filesystem>
#include <map>

#include <boost/algorithm/string/join.hpp>

#include "host/archive/Persistency.h"
#include "host/archive/TextArchive.h"
#include "lin/tester/storage/PersistentTestSpecificationData.h"
#include "support/Files.h"
#include "support/SlaveSettingsFixture.h"

using namespace SlaveConformanceTester;
using enum KIUTResetType;

namespace {

using KLines = std::vector<std::string>;

/// By line number, counted from 1.
using KChanges = std::map<std::size_t, std::string>;

/// What a record writes when nothing has been put into it. Line 18, the module's name, is left out of such a block.
const KLines kDefaults{"\"\"",
                       "<InvalidBusName>",
                       "",
                       "0 0 0 1 1 0 0 0 0 0 1 1",
                       "SlaveRespData: 0 0 0 0 0 0 0 0 ",
                       "3",
                       "PowerOffTime: 500",
                       "BusIdleTime: 4000",
                       "IUTInitTime: 100",
                       "MasterReqData: 0 0 0 0 0 0 0 0 ",
                       "0",
                       "\"\"",
                       "0 0 0 255 0 255 1 0 0 12 0 0",
                       "4",
                       "1",
                       "Trace",
                       "3 1 1",
                       "",
                       "0 0",
                       "1 1 0 0 0",
                       "65535 0 65535 0",
                       "\"LinCTServices.ini\"",
                       "0 1 ",
                       "1 0 60",
                       "0",
                       "1 4000 0 0"};

constexpr std::size_t kModuleNameLine = 18;

/// The default block up to the line `last`, with the changes made in turn.
KLines Block(std::initializer_list<KChanges> changes, std::size_t last = kDefaults.size()) {
    KLines lines = kDefaults;
    for (const KChanges& each : changes) {
        for (const auto& [number, text] : each) {
            // Later maps overwrite earlier ones on the same line. at() throws for a number outside
            // 1 to 26, also for 0, which wraps round to a huge index.
            lines.at(number - 1) = text;
        }
    }
    lines.resize(last);
    if (last >= kModuleNameLine && lines[kModuleNameLine - 1].empty()) {
        lines.erase(lines.begin() + kModuleNameLine - 1);
    }
    return lines;
}

/// Where new settings differ from the record's defaults.
const KChanges kNewSpecification{{12, "\"LIN_Generated_CT_Specification1.xml\""}, {15, "0"}, {16, ""}};

template <typename Storable>
KLines Write(const Storable& storable) {
    const KWriteArchive archive;
    EXPECT_TRUE(storable.WriteToPersistency());
    return Lines(archive.GetText());
}

boost::shared_ptr<KPersistentTestSpecificationData> Read(const KLines& lines, int version = 12) {
    const KReadArchive archive(boost::join(lines, "\n") + '\n');
    auto pRecord = KPersistentTestSpecificationData::ReadFromPersistency(version);
    // Nothing of the record may be left over, even when an old layout was given more lines than it
    // knows.
    EXPECT_FALSE(KPersistency::QObjectContinues());
    return pRecord;
}

boost::shared_ptr<ITestSpecification> Restore(const KLines& lines, int version = 12) {
    return ITestSpecification::CreateFromPersistentData(Read(lines, version));
}

class StoredRecord : public KSlaveSettingsFixture {
protected:
    template <typename Kind>
    Kind& ChooseSlave(std::string_view slave) {
        // The specification keeps this very object, so what a test sets through the returned
        // reference ends up in the record.
        const auto pSettings = SettingsOf<Kind>(slave);
        mpSpecification->SetIUTSettings(pSettings);
        return *pSettings;
    }

    KChanges Slave(const std::string& name) const { return {{2, SetupBus().GetName()}, {3, name}, {11, "1"}}; }

    /// The specification writes these lines, and so does the one that is restored from them.
    void ExpectBothWays(const KChanges& slave, const KChanges& changes) const {
        const KLines expected = Block({kNewSpecification, slave, changes});
        EXPECT_EQ(Write(*mpSpecification), expected);
        // Restores from the expected lines and not from those just written, so that a mistake in
        // writing cannot hide one in reading.
        const auto pRestored = Restore(expected);
        ASSERT_TRUE(pRestored);
        EXPECT_EQ(Write(*pRestored), expected);
    }

    const boost::shared_ptr<ITestSpecification> mpSpecification = NewSpecification();
};

TEST_F(StoredRecord, ANewSpecificationHas25Lines) {
    EXPECT_EQ(Write(*mpSpecification).size(), 25U);
    ExpectBothWays({}, {});
}

TEST_F(StoredRecord, Lin13SlaveWithSoftwareReset) {
    auto& slave = ChooseSlave<ILin13IUTSettings>("Lin13");
    slave.SetWakeupDelimiter(200);
    slave.SetSendsWakeUpSequences(false);
    slave.GetDiagnosticRequestData()->SetPCI(6);
    slave.GetDiagnosticRequestData()->SetDataByte(5, 55);
    slave.GetDiagnosticResponseData()->SetSID(242);
    SetReset<ISoftwareIUTResetSettings>(*mpSpecification, kSoftwareIUTReset).SetBusIdleTime(4500);
    mpSpecification->GetTesterSettings()->SetScopeCaptureSetting(KScopeCaptureSetting::kTriggerOnFailure);
    ExpectBothWays(Slave("Lin13"), {{4, "1 0 0 1 1 0 0 0 0 0 1 1"},
                                    {5, "SlaveRespData: 255 0 242 0 0 0 0 0 "},
                                    {6, "2"},
                                    {8, "BusIdleTime: 4500"},
                                    {10, "MasterReqData: 255 6 0 0 0 0 0 55 "},
                                    {14, "200"},
                                    {17, "2 1 1"},
                                    {19, "1 0"}});
}

TEST_F(StoredRecord, Lin20SlaveWithRelayBox) {
    auto& slave = ChooseSlave<ILin20IUTSettings>("Lin20");
    slave.SetAssignNADSupportLevel(KServiceSupportLevel::kNotSupported);
    slave.SetAssignFrameIDSupportLevel(KServiceSupportLevel::kWithoutResponse);
    slave.SetInitialNAD(7);
    slave.SetFunctionID(8);
    auto& reset = SetReset<IRelboxIUTResetSettings>(*mpSpecification, kRelboxIUTReset);
    reset.SetPowerOffTime(750);
    reset.SetIUTInitTime(150);
    ExpectBothWays(Slave("Lin20"), {{4, "1 1 1 1 1 0 0 0 1 1 1 1"},
                                    {5, "SlaveRespData: 255 0 0 0 0 0 0 0 "},
                                    {6, "0"},
                                    {7, "PowerOffTime: 750"},
                                    {9, "IUTInitTime: 150"},
                                    {10, "MasterReqData: 255 0 0 0 0 0 0 0 "},
                                    {13, "0 1 1 7 0 2 1 0 0 12 0 0"},
                                    {17, "0 1 1"},
                                    {21, "32 0 8 1"}});
}

TEST_F(StoredRecord, Lin21SlaveFromACapabilityFileWithANamedRelayModule) {
    auto& slave = ChooseSlave<ILin21OrLin22IUTSettings>("Lin21");
    slave.SetNodeCapabilityFileName(WriteNcf("Lin21", "2.1", 48));
    slave.SetUseISO17987TestSpecification(true);
    slave.SetReconfigureBeforeTest(false);
    slave.SetConditionalChangeNADSupport(false);
    slave.SetVariant(4);
    slave.SetSupplierID(5);
    slave.SetDeviceClass(2);
    slave.SetIUTPersistentConfigurationType(KPersistentConfigurationType::kUnconfigured);
    auto& reset = SetReset<IRM6400SystemResetSettings>(*mpSpecification, kRM6400SystemIUTReset);
    reset.SetModuleSelectionCriteria(RMModuleSelectionCriteria::kModuleByName);
    // The blanks at both ends must survive, as the name is stored without quotes.
    reset.SetModuleName(" Bench 2 ");
    reset.SetSupplyVoltage(12.5);
    reset.SetAutomaticSleepAwakeDetection(true);
    reset.SetSleepCurrentConsumptionMax(0.25);
    reset.SetAwakeCurrentConsumptionMin(13.0);
    reset.SetTimeToLowPowerStateInMs(150);
    mpSpecification->GetTestModuleSettings()->SetServicesFileName(KBasedFileName(mFolder.File("own services.ini")));
    EXPECT_EQ(Write(*mpSpecification).size(), 26U);
    ExpectBothWays(Slave("Lin21"), {{1, "\"Lin21.ncf\""},
                                    {4, "1 1 1 1 1 0 1 0 0 0 1 1"},
                                    {13, "1 0 0 48 1 4 2 0 1 12.5 0.25 13"},
                                    {17, "5 2 1"},
                                    {18, " Bench 2 "},
                                    {21, "5 1 514 0"},
                                    {22, "\"own services.ini\""},
                                    {25, "1"},
                                    {26, "3 150 1 0"}});
}

TEST_F(StoredRecord, IsoSlaveWithManualReset) {
    auto& slave = ChooseSlave<IISO17987IUTSettings>("Iso");
    slave.SetAssignNADSupport(false);
    slave.SetSaveConfigurationSupport(true);
    SetReset(*mpSpecification, kManualIUTReset);
    const auto pTester = mpSpecification->GetTesterSettings();
    pTester->SetTextSetting("Trace 2");
    pTester->SetTextSettingEnabled(true);
    pTester->SetScopeCaptureSetting(KScopeCaptureSetting::kTriggerOnFailureWithSnapshot);
    ExpectBothWays(Slave("Iso"), {{4, "1 1 1 1 1 0 0 0 1 0 1 1"},
                                  {6, "1"},
                                  {13, "0 1 0 23 0 0 1 0 0 12 0 0"},
                                  {15, "1"},
                                  {16, "Trace 2"},
                                  {17, "1 1 1"},
                                  {19, "1 1"},
                                  {21, "23 0 2439 0"},
                                  {26, "1 4000 1 1"}});
}

TEST_F(StoredRecord, J2602SlaveWithRX3300Reset) {
    auto& slave = ChooseSlave<IJ2602IUTSettings>("J2602");
    slave.SetHardwareSelectableDNN(false);
    slave.SetSoftwareSelectableDNN(true);
    slave.SetIUTSleepTimeout(4);
    SetReset<IRX3300FamilyResetSettings>(*mpSpecification, kRX3300FamilyIUTReset).SetAutomaticBusLevelAdjustment(true);
    auto& tester = dynamic_cast<IJ2602TesterSettings&>(*mpSpecification->GetTesterSettings());
    tester.SetScopeVerificationSetting(KScopeVerificationSetting::kVerifyViaScopeWithSnapshot);
    tester.SetUseExternalBusload(true);
    ExpectBothWays(Slave("J2602"), {{4, "1 1 0 1 1 0 1 0 0 0 1 1"},
                                    {6, "4"},
                                    {13, "0 0 0 101 0 1 1 0 0 12 0 0"},
                                    {17, "4 1 1"},
                                    {20, "0 0 1 1 0"},
                                    {21, "2748 0 68 0"},
                                    {23, "1 3 "},
                                    {24, "2 1 4"}});
}

TEST_F(StoredRecord, EachLayoutGivesItsOwnLinesAndDefaultsForTheRest) {
    mFolder.Write("own.ini", "");
    const KChanges changes{{7, "PowerOffTime: 7"},
                           {12, "\"t.xml\""},
                           {13, "0 1 1 1 1 1 2 0 1 1 1 1"},
                           {14, "9"},
                           {15, "0"},
                           {16, "Other"},
                           {17, "3 2 2"},
                           {18, "Module"},
                           {19, "1 1"},
                           {20, "0 0 1 1 1"},
                           {21, "1 1 2 1"},
                           {22, "\"own.ini\""},
                           {23, "0 2 "},
                           {24, "1 1 10"},
                           {25, "0"},
                           {26, "2 200 1 1"}};
    const std::vector<std::size_t> lastLines{11, 12, 13, 14, 16, 19, 20, 22, 23, 24, 25, 26, 26};
    for (int version = 1; version <= 13; ++version) {
        const std::size_t last = lastLines.at(version - 1);
        KChanges expected(changes.begin(), changes.upper_bound(last));
        if (version >= 8 && version <= 10) {
            expected[25] = "1";  // The services file exists.
        }
        if (version == 9) {
            expected[24] = "2 0 60";  // Only a J2602 tester verifies by scope.
        }
        // Whatever follows a layout's lines is skipped.
        EXPECT_EQ(Write(*Read(Block({changes}), version)), Block({expected})) << version;
        EXPECT_EQ(Write(*Read(Block({changes}, last), version)), Block({expected})) << version;
    }
}

TEST_F(StoredRecord, OldLayoutsGuessWhatTheyDoNotStore) {
    const auto line = [](const KChanges& changes, std::size_t last, int version, std::size_t number) {
        return Write(*Read(Block({changes}, last), version)).at(number - (number > kModuleNameLine ? 2 : 1));
    };
    // Layouts 1 and 2 take the file as used when it is there and was not switched off.
    WriteNcf("Lin21", "2.1", 1);
    for (const auto& [pStored, pUsed] : {std::pair{"\"Lin21.ncf\"", "1 "},
                                         {"\"Lin21.ncf\" 1", "1 "},
                                         {"\"Lin21.ncf\" 0", "0 "},
                                         {"\"Gone.ncf\"", "0 "},
                                         {"\"Gone.ncf\" 0", "0 "}}) {
        for (const int version : {1, 2}) {
            EXPECT_THAT(line({{1, pStored}}, 12, version, 13), testing::StartsWith(pUsed)) << pStored << version;
        }
    }
    EXPECT_THAT(line({{1, "\"Lin21.ncf\""}}, 13, 3, 13), testing::StartsWith("0 "));

    EXPECT_EQ(line({{6, "5"}}, 16, 5, 17), "5 1 1");
    EXPECT_EQ(line({{6, "6"}}, 16, 5, 17), "3 1 1");

    const KChanges legacy{{22, R"("C:\\ProgramData\\Tessaro\\3.0\\LinCTServices.ini")"}};
    std::filesystem::create_directories(mFolder.File("AppData/Roaming/Tessaro/1.0").Native());
    mFolder.Write("AppData/Roaming/Tessaro/1.0/LinCTServices.ini", "");
    mOutput.Clear();
    // A services file at one of these two places is not treated as the user's own, hence 0 and no
    // message. Gone.ini below gives 0 as well, but with a message that names its full path, since
    // there a chosen file is lost.
    EXPECT_EQ(line(legacy, 22, 8, 25), "0");
    EXPECT_EQ(line({{22, "\"AppData/Roaming/Tessaro/1.0/LinCTServices.ini\""}}, 22, 8, 25), "0");
    EXPECT_THAT(mOutput.Lines(), testing::IsEmpty());
    EXPECT_EQ(line({{22, "\"Gone.ini\""}}, 22, 8, 25), "0");
    ASSERT_EQ(mOutput.Lines().size(), 1U);
    EXPECT_THAT(mOutput.Lines()[0].mText, testing::HasSubstr(mFolder.File("Gone.ini").ToStdString()));

    EXPECT_EQ(line({{23, "1 1"}}, 23, 9, 24), "2 0 60");
    EXPECT_EQ(line({{23, "0 1"}}, 23, 9, 24), "1 0 60");
}

TEST_F(StoredRecord, ABadValueKeepsTheRestOfItsLineAtTheDefaults) {
    const KLines damaged = Block({{{7, "PowerOffTime: soon"},
                                   {11, "70000"},
                                   {12, "\"a\rb.xml\""},
                                   {13, "1 1 0 7 2 9 2 0 1 5 5 5"},
                                   {14, "8"},
                                   {16, "Tr\race"},
                                   {17, "x"},
                                   {18, "Module"}}});
    EXPECT_EQ(Write(*Read(damaged)),
              Block({{{6, "0"}, {13, "1 1 0 7 0 255 1 0 0 12 0 0"}, {14, "8"}, {17, "0 0 0"}, {18, "Module"}}}));
}

TEST_F(StoredRecord, MissingLinesAreReportedAndKeepTheirDefaults) {
    const KExpectedChecks checks{"kTrue == ret", "kTrue == ret", "kTrue == ret", "kTrue == ret"};
    EXPECT_EQ(Write(*Read(Block({{{14, "0"}}}, 14), 6)), Block({{{14, "0"}}}));
}

TEST_F(StoredRecord, WritingStopsAtALineThatIsRefused) {
    for (const std::string& text : {std::string(1000, 'x'), std::string("two\nlines")}) {
        mpSpecification->GetTesterSettings()->SetTextSetting(text);
        const KWriteArchive archive;
        EXPECT_FALSE(mpSpecification->WriteToPersistency());
        EXPECT_EQ(std::ranges::count(archive.GetText(), '\n'), 15);
    }
    // 999 characters are the longest text a line takes; 1000 were refused above.
    mpSpecification->GetTesterSettings()->SetTextSetting(std::string(999, 'x'));
    ExpectBothWays({}, {{16, std::string(999, 'x')}});
}

TEST_F(StoredRecord, ImpossibleResetOrTesterValuesRejectTheRecord) {
    for (const KChanges& changes :
         {KChanges{{17, "5 1 0"}}, KChanges{{17, "5 3 1"}, {18, "Module"}}, KChanges{{23, "0 0"}, {24, "2 0 60"}}}) {
        EXPECT_FALSE(Restore(Block({changes}))) << changes.begin()->second;
    }
    // The records above are turned down without a check being expected, while an unknown kind of
    // reset, an unknown tester type and a missing record also trip one.
    const KExpectedChecks checks{"false", "false", "pData != nullptr"};
    EXPECT_FALSE(Restore(Block({{{17, "6 1 1"}}})));
    EXPECT_FALSE(Restore(Block({{{24, "0 0 60"}}})));
    EXPECT_FALSE(ITestSpecification::CreateFromPersistentData({}));
}

TEST_F(StoredRecord, ASlaveThatIsGoneIsWarnedOfAndLeavesASpecificationWithoutOne) {
    mOutput.Clear();
    Restore(Block({}));
    EXPECT_THAT(mOutput.Lines(), testing::IsEmpty()) << "none had been chosen";

    for (const KChanges& changes :
         {KChanges{{3, "Gone"}}, KChanges{{3, "Oem"}}, KChanges{{11, "2"}}, KChanges{{1, "\"Gone.ncf\""}, {13, "1"}}}) {
        const auto pRestored = Restore(Block({Slave("Lin21"), changes}));
        ASSERT_TRUE(pRestored);
        EXPECT_FALSE(pRestored->GetIUTSettings()) << changes.begin()->second;
        ASSERT_FALSE(mOutput.Lines().empty());
        EXPECT_THAT(mOutput.Lines().back().mText, testing::HasSubstr("drops its settings"));
        mOutput.Clear();
    }
}

TEST_F(StoredRecord, RestoredValuesAreFittedToTheSlave) {
    {
        const KExpectedChecks checks{"false"};
        const auto pRestored = Restore(
            Block({Slave("Lin21"),
                   {{13, "0 0 0 99 0 255 3 0 0 12 0 0"}, {22, "\"old.ini\""}, {24, "2 0 60"}, {26, "0 1 0 0"}}}));
        const auto& slave = dynamic_cast<ILin21OrLin22IUTSettings&>(*pRestored->GetIUTSettings());
        EXPECT_EQ(slave.GetInitialNAD(), 0x0A);
        EXPECT_EQ(slave.GetDeviceClass(), -1);
        EXPECT_EQ(slave.GetIUTPersistentConfigurationType(), KPersistentConfigurationType::kPreconfigured);
        EXPECT_EQ(pRestored->GetTesterSettings()->GetType(), KTesterSettingsType::kStandardTesterSettings);
        EXPECT_FALSE(pRestored->GetTestModuleSettings()->IsServicesFileUserDefined());
    }
    const auto pRestored = Restore(Block({Slave("J2602"), {{4, "0 0 0 1 1 0 1 0 0 0 1 1"}, {20, "1 0 0 0 1"}}}));
    const auto& slave = dynamic_cast<IJ2602IUTSettings&>(*pRestored->GetIUTSettings());
    EXPECT_FALSE(slave.GetAssignNADSupport());
    EXPECT_TRUE(slave.GetAutobaudingSupport());
    EXPECT_TRUE(slave.GetAssignFrameIDSupport());
}

}  // namespace
