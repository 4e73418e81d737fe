#include "lin/tester/generators/catalogues/TestCatalogue.h"

namespace SlaveConformanceTester {
namespace {

using namespace NCatalogueRows;
using enum KAbilities;

// Each row: ident, title, test function, parameters, what the case needs.
// clang-format off

constexpr auto kTiming = std::to_array<KTestCase>({
    {"L2: 2.2.1", "Variation of length of break field low phase. Sync Break = 13 bit (min), "
     "Sync Delimiter = 1 bit (min), Interbyte = 0 bit",
     "L2TestCase_2_2", SubCase("1")},
    {"L2: 2.2.2", "Variation of length of break field low phase. Sync Break = 26 bit (max), "
     "Sync Delimiter = 1 bit (min), Interbyte = 0 bit",
     "L2TestCase_2_2", SubCase("2")},
    {"L2: 2.2.3", "Variation of length of break field low phase. Sync Break = 20 bit, Sync Delimiter = 1 bit (min), "
     "Interbyte = 0 bit",
     "L2TestCase_2_2", SubCase("3")},
    {"L2: 2.4.1", "Variation of break delimiter length. Sync Break = 13 bit (min), Sync Delimiter = 1 bit (min), "
     "Interbyte = 0 bit",
     "L2TestCase_2_4", SubCase("1")},
    {"L2: 2.4.2", "Variation of break delimiter length. Sync Break = 13 bit (min), Sync Delimiter = 14 bit (max), "
     "Interbyte = 0 bit",
     "L2TestCase_2_4", SubCase("2")},
    {"L2: 2.4.3", "Variation of break delimiter length. Sync Break = 13 bit (min), Sync Delimiter = 10 bit, "
     "Interbyte = 0 bit",
     "L2TestCase_2_4", SubCase("3")},
    {"L2: 2.6.1", "Variation of header length. Header = 34 bit. Sync Break = 13 bit (min), "
     "Sync Delimiter = 1 bit (min), Interbyte = 0 bit",
     "L2TestCase_2_6", SubCase("1")},
    {"L2: 2.6.2", "Variation of header length. Header = 47 bit. Sync Break = 19 bit , Sync Delimiter = 2 bit , "
     "Interbyte = 6 bit",
     "L2TestCase_2_6", SubCase("2")},
    {"L2: 2.6.3", "Variation of header length. Header = 40 bit. Sync Break = 15 bit , Sync Delimiter = 3 bit , "
     "Interbyte = 2 bit",
     "L2TestCase_2_6", SubCase("3")},
    {"L2: 2.6.4", "Variation of header length. Header = 47 bit. Sync Break = 13 bit (min), "
     "Sync Delimiter = 1 bit (min), Interbyte = 13 bit",
     "L2TestCase_2_6", SubCase("4")},
    {"L2: 2.8", "Bit rate tolerance, IUT without making use of synchronization", "L2TestCase_2_8"},
    {"L2: 2.9", "Bit rate tolerance, IUT with making use of synchronization", "L2TestCase_2_9"},
    {"L2: 2.10.1", "Length of frame", "L2TestCase_2_10"},
});

constexpr auto kWithoutFailure = std::to_array<KTestCase>({
    {"L2: 3.1.2", "Variation of LIN identifier", "L2TestCase_3_1_2", {}, {kSubscribedFrame}},
    {"L2: 3.2.1", "Transmission of the Checksum Byte", "L2TestCase_3_2_1"},
    {"L2: 3.3", "Reserved extended frame", "L2TestCase_3_3"},
    {"L2: 3.5", "Master Request frame", "L2TestCase_3_5", {}, {kSubscribedFrame}},
    {"L2: 3.7", "Slave Response frame", "L2TestCase_3_7"},
    {"L2: 3.8", "Supported frames according to the IUT specification", "L2TestCase_3_8"},
});

constexpr auto kWithFailure = std::to_array<KTestCase>({
    {"L2: 4.1.1", "Bit error. Byte 1. Stop bit", "L2TestCase_4_1", BitError("1", "8")},
    {"L2: 4.1.2", "Bit error. Interbyte Data 1-2. Bit 1", "L2TestCase_4_1", BitError("1", "9"), {kInterbyteSpaces}},
    {"L2: 4.1.3", "Bit error. Byte 2. Stop bit", "L2TestCase_4_1", BitError("2", "8")},
    {"L2: 4.1.4", "Bit error. Byte 2. Bit 2", "L2TestCase_4_1", BitError("2", "1")},
    {"L2: 4.1.5", "Bit error. Interbyte Data 2-3. Bit 1", "L2TestCase_4_1", BitError("2", "9"), {kInterbyteSpaces}},
    {"L2: 4.1.6", "Bit error. Byte 3. Stop bit", "L2TestCase_4_1", BitError("3", "8")},
    {"L2: 4.1.7", "Bit error. Byte 3. Bit 3", "L2TestCase_4_1", BitError("3", "2")},
    {"L2: 4.1.8", "Bit error. Interbyte Data 3-4. Bit 1", "L2TestCase_4_1", BitError("3", "9"), {kInterbyteSpaces}},
    {"L2: 4.1.9", "Bit error. Byte 4. Stop bit", "L2TestCase_4_1", BitError("4", "8")},
    {"L2: 4.1.10", "Bit error. Byte 4. Bit 4", "L2TestCase_4_1", BitError("4", "3")},
    {"L2: 4.1.11", "Bit error. Interbyte Data 4-5. Bit 1", "L2TestCase_4_1", BitError("4", "9"), {kInterbyteSpaces}},
    {"L2: 4.1.12", "Bit error. Byte 5. Stop bit", "L2TestCase_4_1", BitError("5", "8")},
    {"L2: 4.1.13", "Bit error. Byte 5. Bit 5", "L2TestCase_4_1", BitError("5", "4")},
    {"L2: 4.1.14", "Bit error. Interbyte Data 5-6. Bit 1", "L2TestCase_4_1", BitError("5", "9"), {kInterbyteSpaces}},
    {"L2: 4.1.15", "Bit error. Byte 6. Stop bit", "L2TestCase_4_1", BitError("6", "8")},
    {"L2: 4.1.16", "Bit error. Byte 6. Bit 6", "L2TestCase_4_1", BitError("6", "5")},
    {"L2: 4.1.17", "Bit error. Interbyte Data 6-7. Bit 1", "L2TestCase_4_1", BitError("6", "9"), {kInterbyteSpaces}},
    {"L2: 4.1.18", "Bit error. Byte 7. Stop bit", "L2TestCase_4_1", BitError("7", "8")},
    {"L2: 4.1.19", "Bit error. Byte 7. Bit 7", "L2TestCase_4_1", BitError("7", "6")},
    {"L2: 4.1.20", "Bit error. Interbyte Data 7-8. Bit 1", "L2TestCase_4_1", BitError("7", "9"), {kInterbyteSpaces}},
    {"L2: 4.1.21", "Bit error. Byte 8. Stop bit", "L2TestCase_4_1", BitError("8", "8")},
    {"L2: 4.1.22", "Bit error. Byte 8. Bit 8", "L2TestCase_4_1", BitError("8", "7")},
    {"L2: 4.1.23", "Bit error. Interbyte Data 8-Checksum. Bit 1",
     "L2TestCase_4_1", BitError("8", "9"), {kInterbyteSpaces}},
    {"L2: 4.1.24", "Bit error. Checksum field. Stop bit", "L2TestCase_4_1", BitError("9", "8")},
    {"L2: 4.2", "Checksum error", "L2TestCase_4_2"},
});

constexpr auto kEventTriggered = std::to_array<KTestCase>({
    {"L2: 5.1.1", "Event Triggered Frame without trigger", "L2TestCase_5_1_1", {}, {kEventFrame}},
    {"L2: 5.1.2", "Event Triggered Frame with trigger", "L2TestCase_5_1_2", {}, {kEventFrame}},
});

constexpr auto kStatus = std::to_array<KTestCase>({
    {"NCNM: 2.1", "Error in received frame", "NCNMTestCase_2_1"},
    {"NCNM: 2.2", "Error in transmitted frame", "NCNMTestCase_2_2"},
    {"NCNM: 2.3", "Error in transmitted frame with collision (ETF)", "NCNMTestCase_2_3", {}, {kEventFrame}},
});

constexpr auto kSleepAndWakeUp = std::to_array<KTestCase>({
    {"NCNM: 3.2", "Receive sleep mode command", "NCNMTestCase_3_2"},
    {"NCNM: 3.4", "Receive wake up request", "NCNMTestCase_3_4"},
    {"NCNM: 3.5.1", "Send a wake up request", "NCNMTestCase_3_5_1", {}, {kWakeUp}},
    {"NCNM: 3.5.2", "Send a wake up request, no following header from master", "NCNMTestCase_3_5_2", {}, {kWakeUp}},
    {"NCNM: 3.5.3", "Send a wake up request, header from master following", "NCNMTestCase_3_5_3", {}, {kWakeUp}},
    {"NCNM: 3.6", "Sleep mode after bus idle", "NCNMTestCase_3_6"},
});

constexpr auto kNodeConfiguration = std::to_array<KTestCase>({
    {"NCNM: 4.1.1", "Frame ID assignment with indirect response",
     "NCNMTestCase_4_1_1", {}, {kReconfiguration | kSubscribedFrame}},
    {"NCNM: 4.1.2", "Frame ID assignment with direct response",
     "NCNMTestCase_4_1_2", {}, {kReconfiguration | kAssignFrameIDResponse}},
    {"NCNM: 4.2.1", "LIN product ID with direct response", "NCNMTestCase_4_2_1", {}, {kReconfiguration}},
    {"NCNM: 4.2.2", "LIN product ID with indirect response", "NCNMTestCase_4_2_2", {}, {kReconfiguration}},
    {"NCNM: 4.3.1", "Read by Identifier. Correct addressing: All Identifiers",
     "NCNMTestCase_4_3_1", {}, {kReconfiguration}},
    {"NCNM: 4.3.2.1", "Read by Identifier with incorrect addressing: Incorrect NAD",
     "NCNMTestCase_4_3_2", SubCase("1"), {kReconfiguration}},
    {"NCNM: 4.3.2.2", "Read by Identifier with incorrect addressing: Incorrect Supplier ID",
     "NCNMTestCase_4_3_2", SubCase("2"), {kReconfiguration}},
    {"NCNM: 4.3.2.3", "Read by Identifier with incorrect addressing: Incorrect Function ID",
     "NCNMTestCase_4_3_2", SubCase("3"), {kReconfiguration}},
    {"NCNM: 4.4.1", "NAD assignment, followed by Read by Identifier command",
     "NCNMTestCase_4_4_1", {}, {kReconfiguration | kAssignNAD}},
    {"NCNM: 4.4.2", "NAD assignment with positive response",
     "NCNMTestCase_4_4_2", {}, {kReconfiguration | kAssignNAD | kAssignNADResponse}},
    {"NCNM: 4.4.3", "Conditional Change NAD command",
     "NCNMTestCase_4_4_3", {}, {kReconfiguration | kChangeNAD | kChangeNADResponse}},
});

constexpr auto kGroups = std::to_array<KTestGroup>({
    {"L2: 2", "Timing Parameters", kTiming},
    {"L2: 3", "Communication without Failure", kWithoutFailure},
    {"L2: 4", "Communication with Failure", kWithFailure},
    {"L2: 5", "Event Triggered Frames", kEventTriggered},
    {"NCNM: 2", "Status Management", kStatus},
    {"NCNM: 3", "Sleep / Wakeup", kSleepAndWakeUp},
    {"NCNM: 4", "Node Configuration", kNodeConfiguration},
});

// clang-format on

}  // namespace

constinit const KTestCatalogue kLin20Catalogue{
    .mName = "LIN 2.0",
    .mGroups = kGroups,
    .mStartFunction = "TF_LCT20_OnTestModuleStart",
    .mStopFunction = "TF_LCT20_OnTestModuleStop",
};

constinit const KTestCatalogue kLin20NoReconfCatalogue{
    .mName = "LIN 2.0 without reconfiguration",
    .mGroups = kGroups,
    .mStartFunction = "TF_LCT20_NoReconf_OnTestModuleStart",
    .mStopFunction = "TF_LCT20_NoReconf_OnTestModuleStop",
    .mFunctionSuffix = "_NoReconf",
    .mTitleSuffix = " (no reconfiguration)",
};

}  // namespace SlaveConformanceTester
