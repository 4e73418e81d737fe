#include "lin/tester/generators/catalogues/TestCatalogue.h"

namespace SlaveConformanceTester {
namespace {

using namespace NCatalogueRows;
using enum KAbilities;

// Each row: ident, title, test function, parameters, what the case needs.
// clang-format off

constexpr auto kErrorBehavior = std::to_array<KTestCase>({
    {"5.4.1.1", "Corrupted parity bits in $3D header", "J2602_TC_5_4_1_1"},
    {"5.4.1.2", "Framing error in the first byte of Targeted Reset response", "J2602_TC_5_4_1_2"},
    {"5.4.1.3", "Corrupted checksum in Targeted Reset request", "J2602_TC_5_4_1_3"},
    {"5.4.1.4", "Sync byte values in the range [0..$FF] in $3D header", "J2602_TC_5_4_1_4"},
    {"5.4.1.5", "Bit error in the 6th bit of the first byte in Targeted Reset response", "J2602_TC_5_4_1_5"},
    {"5.4.1.6", "Successive errors", "J2602_TC_5_4_1_6"},
});

constexpr auto kTimeTolerance = std::to_array<KTestCase>({
    {"5.5.2.1", "Variation of length of sync break field low phase. SynBrk = min, SynDel = min, H_Interbyte = 0",
     "J2602_TC_5_5_2", SubCase("1")},
    {"5.5.2.2", "Variation of length of sync break field low phase. SynBrk = max, SynDel = min, H_Interbyte = 0",
     "J2602_TC_5_5_2", SubCase("2")},
    {"5.5.2.3", "Variation of length of sync break field low phase. SynBrk = 20 bit, SynDel = min, H_Interbyte = 0",
     "J2602_TC_5_5_2", SubCase("3")},
    {"5.5.4.1", "Variation of sync break delimiter length. SynBrk = min, SynDel = max, H_Interbyte = 0",
     "J2602_TC_5_5_4", SubCase("1")},
    {"5.5.4.2", "Variation of sync break delimiter length. SynBrk = min, SynDel = 10 bit, H_Interbyte = 0",
     "J2602_TC_5_5_4", SubCase("2")},
    {"5.5.6.1", "Variation of header length. Header = nominal. SynBrk = 13 bit, SynDel = 1 bit, H_Interbyte = 0",
     "J2602_TC_5_5_6", SubCase("1")},
    {"5.5.6.2", "Variation of header length. Header = max. SynBrk = 19 bit, SynDel = 2 bit , H_Interbyte = 670 us",
     "J2602_TC_5_5_6", SubCase("2")},
    {"5.5.6.3", "Variation of header length. Header = 40 bit. SynBrk = 15 bit , SynDel = 3 bit, H_Interbyte = 2 bit",
     "J2602_TC_5_5_6", SubCase("3")},
    {"5.5.6.4", "Variation of header length. Header = max. SynBrk = 13 bit, SynDel = 1 bit, H_Interbyte = 1342 us",
     "J2602_TC_5_5_6", SubCase("4")},
    {"5.5.8.1", "Length of frame", "J2602_TC_5_5_8_1"},
});

constexpr auto kSelectableDNN = std::to_array<KTestCase>({
    {"5.7.2.1.4.1", "Setting DNN via hardware", "J2602_TC_5_7_2_1_1_1", {}, {kHardwareAndSoftwareDNN}},
    {"5.7.2.1.4.2", "Setting DNN via software", "J2602_TC_5_7_2_1_3_1", {}, {kHardwareAndSoftwareDNN}},
    {"5.7.2.1.4.3", "Setting DNN via hardware and software", "J2602_TC_5_7_2_1_4_3", {}, {kHardwareAndSoftwareDNN}},
});

constexpr KTestGroup kSelectableDNNGroup{
    "5.7.2.1.4", "NAD assignment by Hardware Selectable DNN and Software Programmable DNN", kSelectableDNN};

constexpr auto kNodeConfiguration = std::to_array<KTestCase>({
    {"5.7.1.2", "Targeted Reset without following $3D request", "J2602_TC_5_7_1_2"},
    {"5.7.2.1.1.1", "NAD assignment by Hardware Selectable DNN", "J2602_TC_5_7_2_1_1_1", {}, {kHardwareDNNOnly}},
    {"5.7.2.1.2.1", "NAD assignment by Fixed DNN", "J2602_TC_5_7_2_1_2_1", {}, {kFixedDNN}},
    {"5.7.2.1.3.1", "NAD assignment by Software Programmable DNN", "J2602_TC_5_7_2_1_3_1", {}, {kSoftwareDNNOnly}},
    {.mpSubgroup = &kSelectableDNNGroup},
    {"5.7.2.2.1", "Message ID assignment. Rx-Messages", "J2602_TC_5_7_2_2_1"},
    {"5.7.2.2.2", "Message ID assignment. Tx-Messages", "J2602_TC_5_7_2_2_2"},
    {"5.7.5", "$3C Broadcast reset", "J2602_TC_5_7_5"},
});

constexpr auto kTransmissionRate = std::to_array<KTestCase>({
    {"7.1.2.1.1", "Fixed Clock. Min tau with 15 slaves + wiring", "J2602_TC_7_1_2_1", SubCase("1"), {kFixedClock}},
    {"7.1.2.1.2", "Fixed Clock. Max tau with 15 slaves + wiring", "J2602_TC_7_1_2_1", SubCase("2"), {kFixedClock}},
    {"7.1.2.1.3", "Fixed Clock. Min tau with 1 slave + wiring", "J2602_TC_7_1_2_1", SubCase("3"), {kFixedClock}},
    {"7.1.2.1.4", "Fixed Clock. Max tau with 1 slave + wiring", "J2602_TC_7_1_2_1", SubCase("4"), {kFixedClock}},
    {"7.1.2.2.1", "Autobauding Clock. Min tau with 15 slaves + wiring",
     "J2602_TC_7_1_2_2", SubCase("1"), {kAutobauding}},
    {"7.1.2.2.2", "Autobauding Clock. Max tau with 15 slaves + wiring",
     "J2602_TC_7_1_2_2", SubCase("2"), {kAutobauding}},
    {"7.1.2.2.3", "Autobauding Clock. Min tau with 1 slave + wiring", "J2602_TC_7_1_2_2", SubCase("3"), {kAutobauding}},
    {"7.1.2.2.4", "Autobauding Clock. Max tau with 1 slave + wiring", "J2602_TC_7_1_2_2", SubCase("4"), {kAutobauding}},
});

constexpr auto kSleepAndWakeUp = std::to_array<KTestCase>({
    {"7.2.1.2.1", "Receive Wake-up request. Length = 29 us", "J2602_TC_7_2_1_2", SubCase("1")},
    {"7.2.1.2.2", "Receive Wake-up request. Length = 250 us", "J2602_TC_7_2_1_2", SubCase("2")},
    {"7.2.1.2.3", "Receive Wake-up request. Length = 1 ms", "J2602_TC_7_2_1_2", SubCase("3")},
    {"7.2.1.2.4", "Receive Wake-up request. Length = 5 ms", "J2602_TC_7_2_1_2", SubCase("4")},
    {"7.2.1.3", "Length of transmitted Wake-up request", "J2602_TC_7_2_1_3_1", {}, {kWakeUp}},
    {"7.2.1.4.1", "Transmitting Wake-up request. No following header from master",
     "J2602_TC_7_2_1_4", SubCase("1"), {kWakeUp}},
    {"7.2.1.4.2", "Transmitting Wake-up request. No following header from master, bus idle in-between",
     "J2602_TC_7_2_1_4", SubCase("2"), {kWakeUp}},
    {"7.2.1.5.1", "Transmitting Wake-up request. Header from master following", "J2602_TC_7_2_1_5_1", {}, {kWakeUp}},
    {"7.2.2.2", "Receive sleep mode command", "J2602_TC_7_2_2_2"},
    {"7.2.2.3.1", "Sleep Mode on Bus Idle. Recessive level after frame header", "J2602_TC_7_2_2_3_1"},
    {"7.2.2.3.2", "Sleep Mode on Bus Idle. Recessive level after frame header with one response byte",
     "J2602_TC_7_2_2_3_2"},
    {"7.2.2.3.3", "Sleep Mode on Bus Idle. Recessive level after Power On", "J2602_TC_7_2_2_3_3"},
    {"7.2.2.4.1", "Sleep Mode on Bus Idle. Dominant level after valid frame", "J2602_TC_7_2_2_4", SubCase("1")},
    {"7.2.2.4.2", "Sleep Mode on Bus Idle. Dominant level after frame header", "J2602_TC_7_2_2_4", SubCase("2")},
    {"7.2.2.4.3", "Sleep Mode on Bus Idle. Dominant level after frame header with one response byte",
     "J2602_TC_7_2_2_4", SubCase("3")},
});

constexpr auto kElectrical = std::to_array<KTestCase>({
    {"7.4.1.2.1", "Recessive and dominant output voltage. Min IUT supply voltage", "J2602_TC_7_4_1_2", SubCase("1")},
    {"7.4.1.2.2", "Recessive and dominant output voltage. Max IUT supply voltage", "J2602_TC_7_4_1_2", SubCase("2")},
    {"7.4.1.4.1", "Recessive input voltage threshold. Min IUT supply voltage", "J2602_TC_7_4_1_4", SubCase("1")},
    {"7.4.1.4.2", "Recessive input voltage threshold. Max IUT supply voltage", "J2602_TC_7_4_1_4", SubCase("2")},
    {"7.4.1.6.1", "Dominant input voltage threshold. Min IUT supply voltage", "J2602_TC_7_4_1_6", SubCase("1")},
    {"7.4.1.6.2", "Dominant input voltage threshold. Max IUT supply voltage", "J2602_TC_7_4_1_6", SubCase("2")},
    {"7.4.1.8.1", "R-D and D-R transition times. Min IUT supply voltage. Max tau with 15 slaves + wiring",
     "J2602_TC_7_4_1_8", SubCase("1")},
    {"7.4.1.8.2", "R-D and D-R transition times. Min IUT supply voltage. Min tau with 1 slave + wiring",
     "J2602_TC_7_4_1_8", SubCase("2")},
    {"7.4.1.8.3", "R-D and D-R transition times. Max IUT supply voltage. Max tau with 15 slaves + wiring",
     "J2602_TC_7_4_1_8", SubCase("3")},
    {"7.4.1.8.4", "R-D and D-R transition times. Max IUT supply voltage. Min tau with 1 slave + wiring",
     "J2602_TC_7_4_1_8", SubCase("4")},
    {"7.4.1.10.1", "Termination resistance", "J2602_TC_7_4_1_10_1"},
});

constexpr auto kSamplePoint = std::to_array<KTestCase>({
    {"7.5.1.1.1.1", "Fixed Clock. IUT max bit sample timing. Max tau with 15 slaves + wiring",
     "J2602_TC_7_5_1_1_1", SubCase("1"), {kFixedClock}},
    {"7.5.1.1.1.2", "Fixed Clock. IUT max bit sample timing. Min tau with 1 slave + wiring",
     "J2602_TC_7_5_1_1_1", SubCase("2"), {kFixedClock}},
    {"7.5.1.1.2.1", "Fixed Clock. IUT min bit sample timing. Max tau with 15 slaves + wiring",
     "J2602_TC_7_5_1_1_2", SubCase("1"), {kFixedClock}},
    {"7.5.1.1.2.2", "Fixed Clock. IUT min bit sample timing. Min tau with 1 slave + wiring",
     "J2602_TC_7_5_1_1_2", SubCase("2"), {kFixedClock}},
    {"7.5.1.2.1.1", "Autobauding Clock. IUT max bit sample timing. Max tau with 15 slaves + wiring",
     "J2602_TC_7_5_1_2_1", SubCase("1"), {kAutobauding}},
    {"7.5.1.2.1.2", "Autobauding Clock. IUT max bit sample timing. Min tau with 1 slave + wiring",
     "J2602_TC_7_5_1_2_1", SubCase("2"), {kAutobauding}},
    {"7.5.1.2.2.1", "Autobauding Clock. IUT min bit sample timing. Max tau with 15 slaves + wiring",
     "J2602_TC_7_5_1_2_2", SubCase("1"), {kAutobauding}},
    {"7.5.1.2.2.2", "Autobauding Clock. IUT min bit sample timing. Min tau with 1 slave + wiring",
     "J2602_TC_7_5_1_2_2", SubCase("2"), {kAutobauding}},
});

constexpr auto kFaultTolerance = std::to_array<KTestCase>({
    {"7.10.3.2.1", "Bus wiring short to battery", "J2602_TC_7_10_3_2_1"},
});

constexpr auto kVoltageRange = std::to_array<KTestCase>({
    {"7.12.1.2.1.1", "Normal battery voltage power operation [7.0V...18V]. Device with TxD/RxD not accessible",
     "J2602_TC_7_12_1_2_1", SubCase("1")},
    {"7.12.1.2.1.2", "Normal battery voltage power operation [18V...7.0V]. Device with TxD/RxD not accessible",
     "J2602_TC_7_12_1_2_1", SubCase("2")},
    {"7.12.2.2.1.1", "Battery power over-voltage operation [18.0V...26.5V]. Device with TxD/RxD not accessible",
     "J2602_TC_7_12_2_2_1", SubCase("1")},
    {"7.12.2.2.1.2", "Battery power over-voltage operation [26.5V...18.0V]. Device with TxD/RxD not accessible",
     "J2602_TC_7_12_2_2_1", SubCase("2")},
});

constexpr auto kGroups = std::to_array<KTestGroup>({
    {"5.4.1", "Error Behavior", kErrorBehavior},
    {"5.5", "Frame Transmission Time Tolerance", kTimeTolerance},
    {"5.7", "Mandatory Node Configuration Requests", kNodeConfiguration},
    {"7.1.2", "Transmission Rate", kTransmissionRate},
    {"7.2", "Sleep/Wakeup Mode", kSleepAndWakeUp},
    {"7.4", "Bus Electrical Parameters", kElectrical},
    {"7.5.1", "Sample point", kSamplePoint},
    {"7.10", "Fault tolerant modes", kFaultTolerance},
    {"7.12", "Operating battery power voltage range", kVoltageRange},
});

// clang-format on

}  // namespace

constinit const KTestCatalogue kJ2602Catalogue{
    .mName = "SAE J2602",
    .mGroups = kGroups,
    .mStartFunction = "TF_J2602_OnTestModuleStart",
    .mStopFunction = "TF_J2602_OnTestModuleStop",
};

}  // namespace SlaveConformanceTester
