/*
 * Generates test modules from LDF examples and compares the variables written into them. Choose
 * picks the slave of a loaded network, a test then changes slave, tester or reset settings, and
 * Generate writes the module that Variables, Values, Frame and Module read back. Settings must
 * therefore be changed before Generate, and a second Generate is needed to see later changes. Each
 * listed line holds name, type, a default that does not depend on the settings, and the value
 * chosen for this slave. The order of the lines is part of what is checked.
 */
#include "GeneratorFixture.h"

namespace {

using namespace SlaveConformanceTester;
using enum KIUTResetType;

class ModuleVariables : public KGeneratorFixture {
protected:
    // Registers the relay module that the reset test later selects by its name, Rack.
    ModuleVariables() : KGeneratorFixture("[RelayModules]\nRack=6400\n") {}

    // Request bytes become 10 to 17 and response bytes 200 to 207. No two are equal, so a swapped
    // frame or a shifted index shows in the expected values.
    void SetDiagnosticFrames() {
        auto& frames = Slave<ILinDiagnosticFrameSettings>();
        for (std::uint8_t index = 0; index < kLinMaxDataBytes; ++index) {
            frames.GetDiagnosticRequestData()->SetByte(index, 10 + index);
            frames.GetDiagnosticResponseData()->SetByte(index, 200 + index);
        }
    }
};

TEST_F(ModuleVariables, Lin21) {
    // The fraction in 750.5 shows that the timeout reaches the module unrounded, even though its
    // variable is declared as int.
    Choose(LoadText(Example("door.ldf", {{"N_Cr_timeout = 1000", "N_Cr_timeout = 750.5"}})), "Window");
    // An override does not replace the database value but is written beside it: InitialNAD stays 1
    // while InitialNADOverridden becomes 9, and Variant stays 3 while VariantOverridden becomes 7.
    Slave<ILin21OrLin22IUTSettings>().SetInitialNAD(9);
    Slave<ILin21OrLin22IUTSettings>().SetVariant(7);
    Slave<ILin21OrLin22IUTSettings>().SetConditionalChangeNADSupport(false);
    Slave().SetUsesInterbyteSpaces(false);
    // Leaves out two switches and two of the three services on purpose. Generation still succeeds:
    // an absent service is written as a plain 0 without SID or lengths.
    // DiagRespLostOnDiagRequestError=1 appears inverted, as DiagRespNotLostOnDiagRequestError 0.
    Files().SetServicesFileName(KBasedFileName(
        mFolder.Write("own.ini",
                      "[General]\nNeutral_MasterRequest_NAD=0x80\n[_TP_Settings]\nDiagRespLostOnDiagRequestError=1\n"
                      "CheckSegmentedResponseContent=1\n[SegmentedRequest]\nSID=0x22\nRequestLen=2\nD1=1\nD2="
                      "2\nResponseLen=1\nR1=3")));
    ASSERT_TRUE(Generate());
    // The raw string opens with a line break because the helper puts one before each variable.
    // ConfigPos numbers the slave's frames across all groups: 0 for the subscribed frame, 1 and 2
    // for the published ones, 3 for the event triggered one. The associated and status frames
    // repeat the data of published frames, such as 35 2 2 and 32 4 1.
    EXPECT_EQ(Variables(), R"(
LINChannel int 1 1
SyncBreakLengthDft int 18 18
SyncDelLengthDft int 2 2
HdrInterbyteDft int 0 0
AddTraceDataToReport int 1 0
TriggerScopeOnFailure int 0 0
AddScopeSnapshotToReport int 0 0
IUTName string Undefined Window
LDFName string Undefined Net
NCFName string Undefined Undefined
UsesInterbyteSpaces int 1 0
SendsWakeUpSequencies int 1 1
HWInit int 3 3
PowerOffTime int 0 0
WaitForBusIdleTime int 0 0
IUTInitTime int 0 0
TimeToLowPowerStateInMs int 1000 4000
InitialNAD int 127 1
InitialNADOverridden int 127 9
ConfiguredNAD int 127 10
SupplierID int 32767 4660
FunctionID int 65535 22136
Variant int 255 3
VariantOverridden int 255 7
P2_min float 0.0 50
ST_min float 0.0 5
MinBaudrate int 19200 19200
MaxBaudrate int 19200 19200
ReconfigureBeforeTest int 1 1
DeviceClass int 1 1
AssignNADSupport int 1 1
ConditionalChangeNADSupport int 1 0
IUTPersistentConfigurationType int 0 1
SaveConfigurationSupport int 0 0
Neutral_MasterRequest_NAD int 0xFF 128
N_As_timeout int 1000 1000
N_Cr_timeout int 1000 750.5
DiagRespNotLostOnDiagRequestError int 0 0
InvalidReadByIdNotAnswered int 0 1
CheckSegmentedResponseLength int 0 0
CheckSegmentedResponseContent int 0 1
FunctionalRequest int 0 0
SegmentedRequest int 1 1
SegmentedRequest_SID int 0 34
SegmentedRequest_ReqLen int 0 2
SegmentedRequest_ReqSegNum int 0 1
SegmentedRequest_RespLen int 0 1
SegmentedRequest_RespSegNum int 0 1
SegmentedRequest_D1 int 0 1
SegmentedRequest_D2 int 0 2
SegmentedRequest_R1 int 0 3
SegmentedResponse int 0 0
FramePubUCNum int 0 2
FramePubUC0ID int 0 32
FramePubUC0Length int 8 4
FramePubUC0ConfigPos int 8 1
FramePubUC0MsgID int 8 65535
FramePubUC1ID int 0 35
FramePubUC1Length int 8 2
FramePubUC1ConfigPos int 8 2
FramePubUC1MsgID int 8 65535
FrameSubUCNum int 0 1
FrameSubUC0ID int 0 16
FrameSubUC0Length int 8 3
FrameSubUC0ConfigPos int 8 0
FrameSubUC0MsgID int 8 65535
FramePubETFNum int 0 1
FramePubETF0ID int 0 48
FramePubETF0Length int 8 2
FramePubETF0ConfigPos int 8 3
FramePubETF0MsgID int 8 65535
FrameETFAssoc0ID int 0 35
FrameETFAssoc0Length int 8 2
FrameETFAssoc0ConfigPos int 8 2
FrameETFAssoc0MsgID int 8 65535
StatusFrameID int 0 32
StatusFrameLength int 0 4
StatusFrameConfigPos int 0 1
StatusFrameMsgID int 0 65535
StatusSignalOffset int 0 23)");
    // The status tells the gaps in the services file apart from a failure, since Generate has
    // returned true.
    EXPECT_EQ(Files().GetServicesFileStatus(), KServicesFileStatus::kMissingOrIncomplete);
}

TEST_F(ModuleVariables, Iso17987PutsTheRevisionBeforeThoseOfLin21) {
    Choose(LoadExample("battery.ldf"), "BatterySensor");
    ASSERT_TRUE(Generate());
    // With two names, Variables returns the stretch from the first to the second, both included. A
    // variable written in between by mistake would therefore fail the comparison.
    EXPECT_EQ(Variables("MaxBaudrate", "ReconfigureBeforeTest"), R"(
MaxBaudrate int 19200 19200
DatabaseMajorVersion int 0 1
DatabaseMinorVersion int 0 4
DatabaseSubVersion int 0 2
DatabaseVersionSource int 0 1
IsDatabaseVersionSpecified int 0 1
ReconfigureBeforeTest int 1 1)");

    Choose(LoadExample("door.ldf"), "Window");
    // A LIN 2.1 slave tested by the ISO specification gets the revision variables too, but filled
    // with zeros, and the module still states version 2.1.
    Slave().SetUseISO17987TestSpecification(true);
    ASSERT_TRUE(Generate());
    EXPECT_EQ(Values({"DatabaseMajorVersion", "DatabaseVersionSource", "IsDatabaseVersionSpecified"}), "0 0 0");
    EXPECT_THAT(Module(), testing::HasSubstr(R"(version="2.1")"));
}

TEST_F(ModuleVariables, FromLin21OnOnlyEventTriggeredFramesKeepTheirMessageIds) {
    Choose(LoadExample("climate.ldf"), "Flap");
    ASSERT_TRUE(Generate());
    // Frame joins ID, length, configuration position and message id. 8194 is 0x2002, the id that
    // the LDF gives to FlapStatus.
    EXPECT_EQ(Frame("FramePubUC0"), "7 2 1 8194");
    EXPECT_EQ(Frame("FrameSubUC0"), "5 2 0 8193");
    EXPECT_EQ(Frame("FramePubETF0"), "10 2 3 8196");
    EXPECT_EQ(Frame("FrameETFAssoc0"), "9 2 2 8195");
    EXPECT_EQ(Frame("StatusFrame"), "7 2 1 8194");

    // Changes nothing but the protocol version, so the switch of the unconditional frames to 65535
    // is due to it alone. The event triggered frame and its associated frame keep 8196 and 8195.
    Choose(LoadText(Example("climate.ldf", {{R"(LIN_protocol = "2.0")", R"(LIN_protocol = "2.1")"}})), "Flap");
    ASSERT_TRUE(Generate());
    EXPECT_EQ(Values({"FramePubUC0MsgID", "FrameSubUC0MsgID", "StatusFrameMsgID"}), "65535 65535 65535");
    EXPECT_EQ(Values({"FramePubETF0MsgID", "FrameETFAssoc0MsgID"}), "8196 8195");
}

TEST_F(ModuleVariables, Lin20WithReconfiguration) {
    Choose(LoadExample("climate.ldf"), "Flap");
    // One support level feeds two variables. Support without response gives AssignNADSupport 1 and
    // AssignNADRespSupport 0, no support gives 0 for both, and the untouched AssignFrameID level
    // gives 1 for both.
    Slave<ILin20IUTSettings>().SetAssignNADSupportLevel(KServiceSupportLevel::kWithoutResponse);
    Slave<ILin20IUTSettings>().SetConditionalChangeNADSupportLevel(KServiceSupportLevel::kNotSupported);
    ASSERT_TRUE(Generate());
    EXPECT_EQ(Variables("MaxBaudrate", "FramePubUCNum"), R"(
MaxBaudrate int 19200 19200
ReconfigureBeforeTest int 1 1
AssignNADSupport int 1 1
ConditionalChangeNADSupport int 1 0
AssignFrameIDRespSupport int 1 1
AssignNADRespSupport int 1 0
ConditionalChangeNADRespSupport int 1 0
Neutral_MasterRequest_NAD int 0xFF 255
FramePubUCNum int 0 2)");
}

TEST_F(ModuleVariables, Lin20WithoutReconfigurationNeedsNoConfigurableFrames) {
    // Takes away the message id of one frame. With AssignFrameID unsupported as well, generation
    // must still succeed, because nothing is going to be reconfigured.
    Choose(LoadText(Example("climate.ldf", {{"FlapStatus = 0x2002;", ""}})), "Flap");
    Slave<ILin20IUTSettings>().SetAssignFrameIDSupportLevel(KServiceSupportLevel::kNotSupported);
    SetDiagnosticFrames();
    ASSERT_TRUE(Generate());
    // The diagnostic bytes follow the baud rate directly, which proves that ReconfigureBeforeTest
    // and the support flags are not written at all.
    EXPECT_EQ(Variables("MaxBaudrate", "DiagRequestD1"), "\nMaxBaudrate int 19200 19200\nDiagRequestD1 int 0 10");
    EXPECT_EQ(Variables("DiagRequestD8", "DiagResponseD1"), "\nDiagRequestD8 int 0 17\nDiagResponseD1 int 0 200");
    // Both published frames are still counted, although one has no message id. Without
    // reconfiguration the frames carry position 0 and id 65535.
    EXPECT_EQ(Values({"DiagResponseD8", "FramePubUCNum", "FrameSubUCNum", "FramePubETFNum"}), "207 2 1 1");
    EXPECT_EQ(Frame("FramePubUC1"), "9 2 0 65535");
    // With reconfiguration the same network gives frame 9 here, the slave's own; without it, the
    // first frame associated with the event triggered one is taken, whoever publishes it.
    EXPECT_EQ(Frame("FrameETFAssoc0"), "8 2 0 65535") << "the blower's frame comes first";
    EXPECT_EQ(Frame("StatusFrame"), "7 2 0 65535");
}

TEST_F(ModuleVariables, Lin13) {
    Choose(LoadExample("wiper.ldf"), "Wiper");
    Slave<ILin13IUTSettings>().SetWakeupDelimiter(6);
    SetDiagnosticFrames();
    ASSERT_TRUE(Generate());
    // LIN 1.3 has break and delimiter limits here in place of the single defaults that the LIN 2.1
    // listing shows.
    EXPECT_EQ(Variables("HdrInterbyteDft", "IUTName"), R"(
HdrInterbyteDft int 0 0
SyncBreakLengthMin int 13 13
SyncBreakLengthMax int 26 26
SyncBreakLength20 int 20 20
SyncDelLengthMin int 1 1
SyncDelLengthMax int 16 16
SyncDelLength10 int 10 10
IUTVersion_1_3 int 1 1
IUTName string Undefined Wiper)");
    EXPECT_EQ(Variables("WakeupDelimiter", "HWInit"), "\nWakeupDelimiter int 4 6\nHWInit int 3 3");
    // The response bytes come first, as DiagnosticDataByte0 to 7, and the request bytes follow as
    // MasterReqDataByte0 to 7.
    EXPECT_EQ(Variables("InitialNAD", "DiagnosticDataByte0"), R"(
InitialNAD int 127 17
ConfiguredNAD int 127 17
MaxBaudrate int 19200 9600
MinBaudrate int 19200 9600
Neutral_MasterRequest_NAD int 0xFF 255
DiagnosticDataByte0 int 0 200)");
    // With one name, Variables runs to the end of the list. Frames appear in mixed order, each
    // direction with its own counter, and the three totals come last.
    EXPECT_EQ(Variables("MasterReqDataByte7"), R"(
MasterReqDataByte7 int 0 17
FrameSubUC0ID int 0 1
FrameSubUC0Length int 8 2
FramePubUC0ID int 0 18
FramePubUC0Length int 8 2
FrameSubUC1ID int 0 35
FrameSubUC1Length int 8 4
FramePubUCNum int 0 1
FrameSubUCNum int 0 2
FramePubETFNum int 0 0)");
}

TEST_F(ModuleVariables, Lin12HasTheExactRateAndEveryEventTriggeredFrameOfTheBus) {
    const std::string events = "Event_triggered_frames { Rain: 0x24, Weather; Park: 0x13, WiperStatus; }\n";
    Choose(LoadText(Example(
               "wiper.ldf",
               {{"\"1.3\"", "\"1.2\""}, {"9.6 kbps", "8.04 kbps"}, {"Schedule_tables", events + "Schedule_tables"}})),
           "Wiper");
    ASSERT_TRUE(Generate());
    // 8.04 kbps must arrive as 8040; cutting off an inexact product of 8.04 and 1000 could yield
    // 8039.
    EXPECT_EQ(Values({"IUTVersion_1_3", "MinBaudrate", "FramePubETFNum"}), "0 8040 2");
    // A dash stands for a variable that was not written. Rain (0x24 = 36) is listed although its
    // frame Weather is not this slave's, so it has no associated id. Park (0x13 = 19) is linked to
    // WiperStatus, 18.
    EXPECT_EQ(Values({"FramePubETF0ID", "FrameETFAssoc0ID", "FramePubETF1ID", "FrameETFAssoc1ID"}), "36 - 19 18");
}

TEST_F(ModuleVariables, J2602) {
    Choose(LoadExample("seat.ldf"), "SeatHeater");
    // The cast to a reference throws if the network did not lead to J2602 tester settings, which
    // ends the test at once.
    auto& tester = dynamic_cast<IJ2602TesterSettings&>(*mpSpecification->GetTesterSettings());
    tester.SetScopeVerificationSetting(KScopeVerificationSetting::kVerifyViaScope);
    tester.SetUseExternalBusload(true);
    UseReset<IRX3300FamilyResetSettings>(kRX3300FamilyIUTReset).SetAutomaticBusLevelAdjustment(true);
    ASSERT_TRUE(Generate());
    // The three J2602 variables for scope verification and bus load stand between the general
    // report settings and the slave's name.
    EXPECT_EQ(Variables("AddScopeSnapshotToReport", "IUTName"), R"(
AddScopeSnapshotToReport int 0 0
ManualVerificationViaScope int 0 1
AddScopeSnapshotOnManualVerification int 0 0
UseExternalBusload int 0 1
IUTSleepTimeoutInSeconds int 60 60
IUTName string Undefined SeatHeater)");
    // Initial and configured NAD are both 98. Unlike in the LIN 2.1 listing, each message id
    // equals the frame id, as in 9 2 1 9.
    EXPECT_EQ(Variables("TimeToLowPowerStateInMs"), R"(
TimeToLowPowerStateInMs int 1000 4000
AutomaticBusLevelAdjustment int 0 1
InitialNAD int 127 98
ConfiguredNAD int 127 98
SupplierID int 32767 2748
FunctionID int 65535 68
Variant int 255 1
VariantOverridden int 255 1
P2_min float 0.0 50
ST_min float 0.0 0
ResponseTolerance float 40.0 40
MinBaudrate int 10417 10417
MaxBaudrate int 10417 10417
AutobaudingSupport int 1 0
HardwareSelectableDNN int 1 1
SoftwareSelectableDNN int 1 0
DNNReselectionSupport int 1 1
AssignNADSupport int 1 1
AssignFrameIDSupport int 1 0
Neutral_MasterRequest_NAD int 0xFF 255
FramePubUCNum int 0 1
FramePubUC0ID int 0 9
FramePubUC0Length int 8 2
FramePubUC0ConfigPos int 8 1
FramePubUC0MsgID int 8 9
FrameSubUCNum int 0 1
FrameSubUC0ID int 0 8
FrameSubUC0Length int 8 2
FrameSubUC0ConfigPos int 8 0
FrameSubUC0MsgID int 8 8
FramePubETFNum int 0 0
StatusFrameID int 0 9
StatusFrameLength int 0 2
StatusFrameConfigPos int 0 1
StatusFrameMsgID int 0 9
StatusSignalOffset int 0 5)");
}

TEST_F(ModuleVariables, ReportSettings) {
    Choose(LoadExample("door.ldf"), "Window");
    ITesterSettings& tester = *mpSpecification->GetTesterSettings();
    // TraceWindowName is written because the text setting is enabled; the LIN 2.1 listing, which
    // leaves it alone, has no such line.
    tester.SetTextSettingEnabled(true);
    tester.SetTextSetting("Bus trace");
    tester.SetScopeCaptureSetting(KScopeCaptureSetting::kTriggerOnFailure);
    ASSERT_TRUE(Generate());
    EXPECT_EQ(Variables("AddTraceDataToReport", "AddScopeSnapshotToReport"), R"(
AddTraceDataToReport int 1 1
TraceWindowName string Trace Bus trace
TriggerScopeOnFailure int 0 1
AddScopeSnapshotToReport int 0 0)");

    // Triggering alone leaves the snapshot flag at 0, whereas this setting turns on both.
    tester.SetScopeCaptureSetting(KScopeCaptureSetting::kTriggerOnFailureWithSnapshot);
    ASSERT_TRUE(Generate());
    EXPECT_EQ(Values({"TriggerScopeOnFailure", "AddScopeSnapshotToReport"}), "1 1");
}

TEST_F(ModuleVariables, EachResetMethodWritesItsOwn) {
    Choose(LoadExample("door.ldf"), "Window");
    // The values stand in the order of the names queried below, the first being the number of the
    // reset method. A dash marks a variable that the method does not write: of these four, just
    // the RX3300 family has a supply voltage, and none names a relay module.
    for (const auto& [type, values] : std::initializer_list<std::pair<KIUTResetType, std::string>>{
             {kRelboxIUTReset, "0 500 0 100 - -"},
             {kManualIUTReset, "1 0 0 0 - -"},
             {kSoftwareIUTReset, "2 0 4000 0 - -"},
             {kRX3300FamilyIUTReset, "4 500 0 100 12 -"},
         }) {
        UseReset(type);
        ASSERT_TRUE(Generate());
        EXPECT_EQ(
            Values({"HWInit", "PowerOffTime", "WaitForBusIdleTime", "IUTInitTime", "SupplyVoltage", "RM6400_Name"}),
            values);
    }

    auto& reset = UseReset<IRM6400SystemResetSettings>(kRM6400SystemIUTReset);
    // The module is looked up by the name set next, which has to match an entry of the fixture's
    // [RelayModules] section.
    reset.SetModuleSelectionCriteria(RMModuleSelectionCriteria::kModuleByName);
    reset.SetModuleName("Rack");
    reset.SetSleepCurrentConsumptionMax(0.25);
    reset.SetAwakeCurrentConsumptionMin(8);
    reset.SetTimeToLowPowerStateInMs(1500);
    ASSERT_TRUE(Generate());
    // The channel names are derived from the module name: Rack gives Rack_Supply and Rack_Out1.
    // The currents replace defaults of -1.0.
    EXPECT_EQ(Variables("AutomaticSleepAwakeDetection", "RM6400_OutChannel"), R"(
AutomaticSleepAwakeDetection int 0 0
SupplyVoltage float 12 12
SleepCurrentConsumptionMax float -1.0 0.25
AwakeCurrentConsumptionMin float -1.0 8
TimeToLowPowerStateInMs int 1000 1500
RM6400_Name string Undefined Rack
RM6400_SupplierChannel string Undefined Rack_Supply
RM6400_OutChannel string Undefined Rack_Out1)");

    // No relay module has this name, so generation must refuse with the matching message rather
    // than write a module.
    reset.SetModuleName("Gone");
    ExpectRefusal(Error(NGeneratorText::kRelayModuleMissing));
}

}  // namespace
