#include "lin/tester/generators/catalogues/TestCatalogue.h"

namespace SlaveConformanceTester {
namespace {

using namespace NCatalogueRows;
using enum KAbilities;

// Each row: ident, title, test function, parameters, what the case needs, title for device class 2.
// clang-format off

constexpr auto kEssential = std::to_array<KTestCase>({
    {"2.1", "Diagnostic frame 'Master Request'", "LCT21_TestCase_2_1"},
    {"2.2", "Command Frame 'Slave Response Frame'", "LCT21_TestCase_2_2"},
    {"2.3", "Error in Received Frame", "LCT21_TestCase_2_3"},
});

constexpr auto kTiming = std::to_array<KTestCase>({
    {"3.2", "Variation of Length of break field low phase", "LCT21_TestCase_3_2"},
    {"3.4.1", "Variation of Length of break delimiter. Sync Break = 13 bit (min), Sync Delimiter = 1 bit (min), "
     "Interbyte = 0 bit (min)",
     "LCT21_TestCase_3_4", SubCase("1"), {},
     "Variation of Length of break delimiter. Sync Break = 13 bit (min), Sync Delimiter = 0.75 bit (min), "
     "Interbyte = 0 bit (min)"},
    {"3.4.2", "Variation of Length of break delimiter. Sync Break = 13 bit (min), Sync Delimiter = 14 bit (max), "
     "Interbyte = 0 bit (min)",
     "LCT21_TestCase_3_4", SubCase("2")},
    {"3.4.3", "Variation of Length of break delimiter. Sync Break = 13 bit (min), Sync Delimiter = 10 bit, "
     "Interbyte = 0 bit (min)",
     "LCT21_TestCase_3_4", SubCase("3")},
    {"3.5", "Inconsistent break field error", "LCT21_TestCase_3_5"},
    {"3.6.1", "Inconsistent Sync Byte Field error. Sync Byte Field = 0x54", "LCT21_TestCase_3_6", SubCase("1")},
    {"3.6.2", "Inconsistent Sync Byte Field error. Sync Byte Field = 0x5D", "LCT21_TestCase_3_6", SubCase("2")},
    {"3.8.1", "Incomplete frame reception. Break field only", "LCT21_TestCase_3_8_1"},
    {"3.8.2", "Incomplete frame reception. Break and Sync Byte fields only", "LCT21_TestCase_3_8_2"},
    {"3.8.3", "Incomplete frame reception. Header of Rx-frame only", "LCT21_TestCase_3_8_3", {}, {kSubscribedFrame}},
    {"3.8.4", "Incomplete frame reception. Header of Rx-frame with the first data byte only",
     "LCT21_TestCase_3_8_4", {}, {kSubscribedFrame}},
    {"3.9.1", "Unknown frame reception. Header of unknown frame only", "LCT21_TestCase_3_9_1"},
    {"3.9.2", "Unknown frame reception. Header of unknown frame with the first data byte only", "LCT21_TestCase_3_9_2"},
    {"3.9.3", "Unknown frame reception. Unknown frame with wrong checksum", "LCT21_TestCase_3_9_3"},
    {"3.11.1", "Variation of header length. Header = 34 bit; Sync Break = 13 bit (min), Sync Del = 1 bit (min), "
     "Interbyte = 0 bit, minimum bit time",
     "LCT21_TestCase_3_11", SubCase("1")},
    {"3.11.2", "Variation of header length. Header = 47 bit; Sync Break = 19 bit, Sync Del = 2 bit, "
     "Interbyte = 6 bit, maximum bit time",
     "LCT21_TestCase_3_11", SubCase("2")},
    {"3.11.3", "Variation of header length. Header = 40 bit; Sync Break = 15 bit, Sync Del = 3 bit, "
     "Interbyte = 2 bit, nominal bit time",
     "LCT21_TestCase_3_11", SubCase("3")},
    {"3.11.4", "Variation of header length. Header = 47 bit; Sync Break = 13 bit (min), Sync Del = 1 bit (min), "
     "Interbyte = 13 bit, maximum bit time",
     "LCT21_TestCase_3_11", SubCase("4")},
    {"3.13.1", "Bit rate tolerance, IUT without making use of synchronization. "
     "Master deviation from nominal bit rate = + 0.5%",
     "LCT21_TestCase_3_13", SubCase("1")},
    {"3.13.2", "Bit rate tolerance, IUT without making use of synchronization. "
     "Master deviation from nominal bit rate = - 0.5%",
     "LCT21_TestCase_3_13", SubCase("2")},
    {"3.14.1", "Bit rate tolerance, IUT with making use of synchronization. "
     "Master deviation from nominal bit rate = + 0.5%",
     "LCT21_TestCase_3_14", SubCase("1")},
    {"3.14.2", "Bit rate tolerance, IUT with making use of synchronization. "
     "Master deviation from nominal bit rate = - 0.5%",
     "LCT21_TestCase_3_14", SubCase("2")},
    {"3.15.1", "Length of response", "LCT21_TestCase_3_15_1"},
    {"3.15.3.1", "Acceptance of response field. Response space = 0 bits, each inter-byte space = 0 bits",
     "LCT21_TestCase_3_15_3", SubCase("1")},
    {"3.15.3.2", "Acceptance of response field. Response space = 4 bits, each inter-byte space = 4 bits",
     "LCT21_TestCase_3_15_3", SubCase("2")},
    {"3.15.3.3", "Acceptance of response field. Response space = 0 bits, "
     "inter-byte space between data bytes 7 and 8 = 36 bits",
     "LCT21_TestCase_3_15_3", SubCase("3")},
    {"3.15.3.4", "Acceptance of response field. Response space = 36 bits, each inter-byte space = 0 bits",
     "LCT21_TestCase_3_15_3", SubCase("4")},
    {"3.17", "Sample Point Test", "LCT21_TestCase_3_17"},
});

constexpr auto kWithoutFailure = std::to_array<KTestCase>({
    {"4.1.2", "Variation of LIN Identifier of subscribed frames", "LCT21_TestCase_4_1_2", {}, {kSubscribedFrame}},
    {"4.1.3", "Variation of LIN Identifier of published frames", "LCT21_TestCase_4_1_3"},
    {"4.2.1", "Transmission of the Checksum Byte classic checksum", "LCT21_TestCase_4_2_1"},
    {"4.2.2", "Transmission of the Checksum Byte enhanced checksum", "LCT21_TestCase_4_2_2"},
    {"4.3.2", "Unused bits", "LCT21_TestCase_4_3_2"},
    {"4.4.1", "Reserved frame", "LCT21_TestCase_4_4_1"},
    {"4.4.2", "Reserved frame with error", "LCT21_TestCase_4_4_2"},
    {"4.6.1", "Supported Tx Frames according to the IUT specification", "LCT21_TestCase_4_6_1"},
    {"4.6.2", "Supported Rx Frames according to the IUT specification", "LCT21_TestCase_4_6_2", {}, {kSubscribedFrame}},
});

constexpr auto kWithFailure = std::to_array<KTestCase>({
    {"5.1.1", "Bit error. Byte 1, Stop bit", "LCT21_TestCase_5_1", BitError("1", "8")},
    {"5.1.2", "Bit error. Byte 1, Bit 1", "LCT21_TestCase_5_1", BitError("1", "0")},
    {"5.1.3", "Bit error. Interbyte Data 1-2, Bit 1", "LCT21_TestCase_5_1", BitError("1", "9"), {kInterbyteSpaces}},
    {"5.1.4", "Bit error. Byte 2, Stop bit", "LCT21_TestCase_5_1", BitError("2", "8")},
    {"5.1.5", "Bit error. Byte 2, Bit 2", "LCT21_TestCase_5_1", BitError("2", "1")},
    {"5.1.6", "Bit error. Interbyte Data 2-3, Bit 1", "LCT21_TestCase_5_1", BitError("2", "9"), {kInterbyteSpaces}},
    {"5.1.7", "Bit error. Byte 3, Stop bit", "LCT21_TestCase_5_1", BitError("3", "8")},
    {"5.1.8", "Bit error. Byte 3, Bit 3", "LCT21_TestCase_5_1", BitError("3", "2")},
    {"5.1.9", "Bit error. Interbyte Data 3-4, Bit 1", "LCT21_TestCase_5_1", BitError("3", "9"), {kInterbyteSpaces}},
    {"5.1.10", "Bit error. Byte 4, Stop bit", "LCT21_TestCase_5_1", BitError("4", "8")},
    {"5.1.11", "Bit error. Byte 4, Bit 6", "LCT21_TestCase_5_1", BitError("4", "5")},
    {"5.1.12", "Bit error. Interbyte Data 4-5, Bit 1", "LCT21_TestCase_5_1", BitError("4", "9"), {kInterbyteSpaces}},
    {"5.1.13", "Bit error. Byte 5, Stop bit", "LCT21_TestCase_5_1", BitError("5", "8")},
    {"5.1.14", "Bit error. Byte 5, Bit 5", "LCT21_TestCase_5_1", BitError("5", "4")},
    {"5.1.15", "Bit error. Interbyte Data 5-6, Bit 1", "LCT21_TestCase_5_1", BitError("5", "9"), {kInterbyteSpaces}},
    {"5.1.16", "Bit error. Byte 6, Stop bit", "LCT21_TestCase_5_1", BitError("6", "8")},
    {"5.1.17", "Bit error. Byte 6, Bit 4", "LCT21_TestCase_5_1", BitError("6", "3")},
    {"5.1.18", "Bit error. Interbyte Data 6-7, Bit 1", "LCT21_TestCase_5_1", BitError("6", "9"), {kInterbyteSpaces}},
    {"5.1.19", "Bit error. Byte 7, Stop bit", "LCT21_TestCase_5_1", BitError("7", "8")},
    {"5.1.20", "Bit error. Byte 7, Bit 7", "LCT21_TestCase_5_1", BitError("7", "6")},
    {"5.1.21", "Bit error. Interbyte Data 7-8, Bit 1", "LCT21_TestCase_5_1", BitError("7", "9"), {kInterbyteSpaces}},
    {"5.1.22", "Bit error. Byte 8, Stop bit", "LCT21_TestCase_5_1", BitError("8", "8")},
    {"5.1.23", "Bit error. Byte 8, Bit 8", "LCT21_TestCase_5_1", BitError("8", "7")},
    {"5.1.24", "Bit error. Interbyte Data 8-Checksum, Bit 1",
     "LCT21_TestCase_5_1", BitError("8", "9"), {kInterbyteSpaces}},
    {"5.1.25", "Bit error. Checksum field, Stop bit", "LCT21_TestCase_5_1", BitError("9", "8")},
    {"5.2", "Framing error in header of published frame", "LCT21_TestCase_5_2"},
    {"5.3", "Framing error in response field of subscribed frame", "LCT21_TestCase_5_3", {}, {kSubscribedFrame}},
    {"5.4", "Checksum error by inversion", "LCT21_TestCase_5_4"},
    {"5.5", "Checksum error by carry", "LCT21_TestCase_5_5"},
});

constexpr auto kEventTriggered = std::to_array<KTestCase>({
    {"6.1", "Event Triggered Frame", "LCT21_TestCase_6_1", {}, {kEventFrame}},
    {"6.2.1", "Event Triggered Frame with collision resolving", "LCT21_TestCase_6_2_1", {}, {kEventFrame}},
    {"6.2.2", "Event Triggered Frame with errors in collision resolving", "LCT21_TestCase_6_2_2", {}, {kEventFrame}},
    {"6.4", "Error in Transmitted Frame with Collision", "LCT21_TestCase_6_4", {}, {kEventFrame}},
});

constexpr auto kStatus = std::to_array<KTestCase>({
    {"7.1", "Error in Received Frame", "LCT21_TestCase_7_1"},
    {"7.2.1", "Error in Transmitted Frame. Inverted checksum", "LCT21_TestCase_7_2_1"},
    {"7.2.2", "Error in Transmitted Frame. Inverted stop bit of Byte 1", "LCT21_TestCase_7_2_2"},
    {"7.3", "Response error bit handling", "LCT21_TestCase_7_3", {}, {kSubscribedFrame}},
});

constexpr auto kSleepAndWakeUp = std::to_array<KTestCase>({
    {"8.2.1", "Receive 'Goto Sleep Command' with data bytes 2 to 8 filled with 0xFF",
     "LCT21_TestCase_8_2", SubCase("1")},
    {"8.2.2", "Receive 'Goto Sleep Command' with data bytes 2 to 8 not filled with 0xFF",
     "LCT21_TestCase_8_2", SubCase("2")},
    {"8.4.1", "Receive a Wake up signal - 250us", "LCT21_TestCase_8_4", SubCase("1")},
    {"8.4.2", "Receive a Wake up signal - 5ms", "LCT21_TestCase_8_4", SubCase("2")},
    {"8.4.3", "Receive a Wake up signal - 5 nominal bit times", "LCT21_TestCase_8_4", SubCase("3")},
    {"8.5.1", "Send a Wake up signal", "LCT21_TestCase_8_5_1", {}, {kWakeUp}},
    {"8.5.2", "Send a block of wake up signals", "LCT21_TestCase_8_5_2", {}, {kWakeUp}},
    {"8.5.3", "Wait after one block of wakeup signals", "LCT21_TestCase_8_5_3", {}, {kWakeUp}},
    {"8.5.4", "Send a Wake up signal, Frame header from a Master following", "LCT21_TestCase_8_5_4", {}, {kWakeUp}},
    {"8.6.1.1", "Sleep Mode after Bus Idle, recessive level after Slave Response", "LCT21_TestCase_8_6_1_1"},
    {"8.6.1.2", "Sleep Mode after Bus Idle, recessive level after wake up", "LCT21_TestCase_8_6_1_2"},
    {"8.6.1.3", "Sleep Mode after Bus Idle, dominant level after wake up", "LCT21_TestCase_8_6_1_3"},
    {"8.6.1.4", "Sleep Mode after Bus Idle, recessive level after Break and Sync fields", "LCT21_TestCase_8_6_1_4"},
    {"8.6.1.5", "Sleep Mode after Bus Idle, dominant level after Break and Sync fields", "LCT21_TestCase_8_6_1_5"},
    {"8.6.1.6", "Sleep Mode after Bus Idle, recessive level after response error in master request",
     "LCT21_TestCase_8_6_1_6"},
    {"8.6.1.7", "Sleep Mode after Bus Idle, dominant level after response error in master request",
     "LCT21_TestCase_8_6_1_7"},
    {"8.6.2", "Sleep Mode after Bus Idle, recessive level after power up wake up", "LCT21_TestCase_8_6_2"},
    {"8.7", "Timeout after Bus Idle", "LCT21_TestCase_8_7"},
});

constexpr auto kNodeConfiguration = std::to_array<KTestCase>({
    {"9.1.1", "Frame ID range assignment with indirect response", "LCT21_TestCase_9_1_1"},
    {"9.1.2", "Frame ID range unassignment with indirect response", "LCT21_TestCase_9_1_2"},
    {"9.2.1", "LIN Product ID with direct response", "LCT21_TestCase_9_2_1"},
    {"9.2.2", "LIN Product ID with delayed response", "LCT21_TestCase_9_2_2"},
});

constexpr auto kWildcards = std::to_array<KTestCase>({
    {"10.1.1", "Request with NAD as wildcard", "LCT21_TestCase_10_1", SubCase("1")},
    {"10.1.2", "Request with Supplier ID as wildcard", "LCT21_TestCase_10_1", SubCase("2")},
    {"10.1.3", "Request with Function ID as wildcard", "LCT21_TestCase_10_1", SubCase("3")},
    {"10.1.4", "Request with Supplier ID and Function ID as wildcard", "LCT21_TestCase_10_1", SubCase("4")},
});

constexpr auto kReadByIdentifier = std::to_array<KTestCase>({
    {"11.1", "Correct addressing. All Identifiers", "LCT21_TestCase_11_1"},
    {"11.2.1", "Incorrect addressing; Incorrect NAD", "LCT21_TestCase_11_2", SubCase("1")},
    {"11.2.2", "Incorrect addressing; Incorrect Supplier ID MSB", "LCT21_TestCase_11_2", SubCase("2")},
    {"11.2.3", "Incorrect addressing; Incorrect Supplier ID LSB", "LCT21_TestCase_11_2", SubCase("3")},
    {"11.2.4", "Incorrect addressing; Incorrect Function ID MSB", "LCT21_TestCase_11_2", SubCase("4")},
    {"11.2.5", "Incorrect addressing; Incorrect Function ID LSB", "LCT21_TestCase_11_2", SubCase("5")},
});

constexpr auto kNADAssignment = std::to_array<KTestCase>({
    {"12.1", "NAD Assignment - followed by Read by Identifier command", "LCT21_TestCase_12_1", {}, {kAssignNAD}},
    {"12.2", "NAD Assignment - with positive response", "LCT21_TestCase_12_2", {}, {kAssignNAD}},
    {"12.3", "Conditional change NAD", "LCT21_TestCase_12_3", {}, {kChangeNAD}},
});

constexpr auto kTransportLayer = std::to_array<KTestCase>({
    {"13.1", "Transport layer Functional Request", "LCT21_TestCase_13_1"},
    {"13.2.1", "Aborting diagnostic communication with new diagnostic request", "LCT21_TestCase_13_2_1"},
    {"13.2.2", "Aborting diagnostic communication with corrupted diagnostic request", "LCT21_TestCase_13_2_2"},
    {"13.3", "Receiving segmented request as specified", "LCT21_TestCase_13_3"},
    {"13.4.1", "Receiving segmented request if user frames between request parts", "LCT21_TestCase_13_4_1"},
    {"13.4.2", "Receiving segmented request with functional request between request parts", "LCT21_TestCase_13_4_2"},
    {"13.5.1", "Ignoring segmented requests after timeout", "LCT21_TestCase_13_5_1"},
    {"13.5.2", "Observing Transport Layer timeout", "LCT21_TestCase_13_5_2"},
    {"13.6", "Ignoring segmented requests with wrong sequence numbering", "LCT21_TestCase_13_6"},
    {"13.7", "Responding with correct segmented response", "LCT21_TestCase_13_7"},
    {"13.8.1", "Sending segmented response with user frames between response parts", "LCT21_TestCase_13_8_1"},
    {"13.8.2", "Sending segmented response with functional request between response parts", "LCT21_TestCase_13_8_2"},
    {"13.9", "Not responding to 0x3D if there is no request before", "LCT21_TestCase_13_9"},
    {"13.10", "Not responding to 0x3D if the response is already sent", "LCT21_TestCase_13_10"},
    {"13.11", "Aborting segmented response after timeout", "LCT21_TestCase_13_11"},
});

constexpr auto kGroups = std::to_array<KTestGroup>({
    {"2", "L2: Essential test cases before test start", kEssential},
    {"3", "L2: Timing Parameters", kTiming},
    {"4", "L2: Communication without Failure", kWithoutFailure},
    {"5", "L2: Communication with Failure", kWithFailure},
    {"6", "L2: Event Triggered Frames", kEventTriggered},
    {"7", "NCNM: Status Management", kStatus},
    {"8", "NCNM: Sleep/Wakeup tests", kSleepAndWakeUp},
    {"9", "NCNM: Node Configuration", kNodeConfiguration},
    {"10", "NCNM: Wildcards", kWildcards},
    {"11", "NCNM: Read by Identifier command", kReadByIdentifier},
    {"12", "NCNM: NAD Assignment", kNADAssignment},
    {"13", "NCNM: Transport Layer", kTransportLayer},
});

// clang-format on

}  // namespace

constinit const KTestCatalogue kLin21Catalogue{
    .mName = "LIN 2.1",
    .mGroups = kGroups,
    .mStartFunction = "TF_LCT21_OnTestModuleStart",
    .mStopFunction = "TF_LCT21_OnTestModuleStop",
};

}  // namespace SlaveConformanceTester
