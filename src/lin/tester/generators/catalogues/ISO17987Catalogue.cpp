/*
 * Holds the test cases for ISO 17987 as constant tables, one for each group, and ties them
 * together in a single catalogue. The generator takes the names of the start and stop functions
 * from it and passes it on, with the IUT's profile, to the catalogue writer. Rows are filled by
 * position, so a row that has needs but no parameters must hold an empty pair of braces in
 * between. Function names are plain strings that the compiler can't check against the test
 * library. Idents have gaps, such as the one between 3 and 5, so the place of a row doesn't follow
 * from its number.
 */
#include "lin/tester/generators/catalogues/TestCatalogue.h"

namespace SlaveConformanceTester {
namespace {

using namespace NCatalogueRows;
using enum KAbilities;

// Each row: ident, title, test function, parameters, what the case needs, title for device class 2.
// clang-format off

constexpr auto kEssential = std::to_array<KTestCase>({
    {"PT-CT 1", "Diagnostic frame 'Master Request'", "LCT21_TestCase_2_1"},
    {"PT-CT 2", "Command Frame 'Slave Response Frame'", "LCT21_TestCase_2_2"},
    {"PT-CT 3", "Error in Received Frame", "LCT21_TestCase_2_3"},
});

constexpr auto kTiming = std::to_array<KTestCase>({
    {"PT-CT 5", "Variation of Length of break field low phase", "LCT21_TestCase_3_2"},
    {"PT-CT 7.1", "Variation of Length of break delimiter. Sync Break = 13 bit (min), Sync Delimiter = 1 bit (min), "
     "Interbyte = 0 bit (min)",
     "LCT21_TestCase_3_4", SubCase("1"), {},
     "Variation of Length of break delimiter. Sync Break = 13 bit (min), Sync Delimiter = 0.75 bit (min), "
     "Interbyte = 0 bit (min)"},
    {"PT-CT 7.2", "Variation of Length of break delimiter. Sync Break = 13 bit (min), Sync Delimiter = 14 bit (max), "
     "Interbyte = 0 bit (min)",
     "LCT21_TestCase_3_4", SubCase("2")},
    {"PT-CT 7.3", "Variation of Length of break delimiter. Sync Break = 13 bit (min), Sync Delimiter = 10 bit, "
     "Interbyte = 0 bit (min)",
     "LCT21_TestCase_3_4", SubCase("3")},
    {"PT-CT 8", "Inconsistent break field error", "LCT21_TestCase_3_5"},
    {"PT-CT 9.1", "Inconsistent Sync Byte Field error. Sync Byte Field = 0x54", "LCT21_TestCase_3_6", SubCase("1")},
    {"PT-CT 9.2", "Inconsistent Sync Byte Field error. Sync Byte Field = 0x5D", "LCT21_TestCase_3_6", SubCase("2")},
    {"PT-CT 11.1", "Incomplete frame reception. Break field only", "LCT21_TestCase_3_8_1"},
    {"PT-CT 11.2", "Incomplete frame reception. Break and Sync Byte fields only", "LCT21_TestCase_3_8_2"},
    {"PT-CT 11.3", "Incomplete frame reception. Header of Rx-frame only",
     "LCT21_TestCase_3_8_3", {}, {kSubscribedFrame}},
    {"PT-CT 11.4", "Incomplete frame reception. Header of Rx-frame with the first data byte only",
     "LCT21_TestCase_3_8_4", {}, {kSubscribedFrame}},
    {"PT-CT 12.1", "Unknown frame reception. Header of unknown frame only", "LCT21_TestCase_3_9_1"},
    {"PT-CT 12.2", "Unknown frame reception. Header of unknown frame with the first data byte only",
     "LCT21_TestCase_3_9_2"},
    {"PT-CT 12.3", "Unknown frame reception. Unknown frame with wrong checksum", "LCT21_TestCase_3_9_3"},
    {"PT-CT 14.1", "Variation of header length. Header = 34 bit; Sync Break = 13 bit (min), Sync Del = 1 bit (min), "
     "Interbyte = 0 bit, minimum bit time",
     "LCT21_TestCase_3_11", SubCase("1")},
    {"PT-CT 14.2", "Variation of header length. Header = 47 bit; Sync Break = 19 bit, Sync Del = 2 bit, "
     "Interbyte = 6 bit, maximum bit time",
     "LCT21_TestCase_3_11", SubCase("2")},
    {"PT-CT 14.3", "Variation of header length. Header = 40 bit; Sync Break = 15 bit, Sync Del = 3 bit, "
     "Interbyte = 2 bit, nominal bit time",
     "LCT21_TestCase_3_11", SubCase("3")},
    {"PT-CT 14.4", "Variation of header length. Header = 47 bit; Sync Break = 13 bit (min), Sync Del = 1 bit (min), "
     "Interbyte = 13 bit, maximum bit time",
     "LCT21_TestCase_3_11", SubCase("4")},
    {"PT-CT 16.1", "Bit rate tolerance, IUT without making use of synchronization. "
     "Master deviation from nominal bit rate = + 0.5%",
     "LCT21_TestCase_3_13", SubCase("1")},
    {"PT-CT 16.2", "Bit rate tolerance, IUT without making use of synchronization. "
     "Master deviation from nominal bit rate = - 0.5%",
     "LCT21_TestCase_3_13", SubCase("2")},
    {"PT-CT 17.1", "Bit rate tolerance, IUT with making use of synchronization. "
     "Master deviation from nominal bit rate = + 0.5%",
     "LCT21_TestCase_3_14", SubCase("1")},
    {"PT-CT 17.2", "Bit rate tolerance, IUT with making use of synchronization. "
     "Master deviation from nominal bit rate = - 0.5%",
     "LCT21_TestCase_3_14", SubCase("2")},
    {"PT-CT 18", "Length of response", "LCT21_TestCase_3_15_1"},
    {"PT-CT 20.1", "Acceptance of response field. Response space = 0 bits, each inter-byte space = 0 bits",
     "LCT21_TestCase_3_15_3", SubCase("1")},
    {"PT-CT 20.2", "Acceptance of response field. Response space = 4 bits, each inter-byte space = 4 bits",
     "LCT21_TestCase_3_15_3", SubCase("2")},
    {"PT-CT 20.3", "Acceptance of response field. Response space = 0 bits, "
     "inter-byte space between data bytes 7 and 8 = 36 bits",
     "LCT21_TestCase_3_15_3", SubCase("3")},
    {"PT-CT 20.4", "Acceptance of response field. Response space = 36 bits, each inter-byte space = 0 bits",
     "LCT21_TestCase_3_15_3", SubCase("4")},
    {"PT-CT 23", "Sample Point Test", "LCT21_TestCase_3_17"},
    {"PT-CT 24", "Initialization Time", "ISO17987_TestCase_24", {}, {kRelayReset | kPublishedFrame}},
});

// No row here has parameters, as each has a function of its own. The empty braces in 26 and 37
// hold the place of the parameters; without them, kSubscribedFrame would be taken for one. The
// profile has that ability only if the count of the IUT's subscribed unconditional frames is above
// zero, so a node that only publishes lacks it.
constexpr auto kWithoutFailure = std::to_array<KTestCase>({
    {"PT-CT 26", "Variation of LIN Identifier of subscribed frames", "LCT21_TestCase_4_1_2", {}, {kSubscribedFrame}},
    {"PT-CT 27", "Variation of LIN Identifier of published frames", "LCT21_TestCase_4_1_3"},
    {"PT-CT 28", "Transmission of the Checksum Byte classic checksum", "LCT21_TestCase_4_2_1"},
    {"PT-CT 29", "Transmission of the Checksum Byte enhanced checksum", "LCT21_TestCase_4_2_2"},
    {"PT-CT 33", "Unused bits", "LCT21_TestCase_4_3_2"},
    {"PT-CT 34", "Reserved frame", "LCT21_TestCase_4_4_1"},
    {"PT-CT 36", "Supported Tx Frames according to the IUT specification", "LCT21_TestCase_4_6_1"},
    {"PT-CT 37", "Supported Rx Frames according to the IUT specification",
     "LCT21_TestCase_4_6_2", {}, {kSubscribedFrame}},
});

// The 25 rows of PT-CT 38 share one function, and BitError gives it the byte and the position
// within that byte. Bytes count from 1, with 9 for the checksum after eight data bytes. Positions
// count from 0, while the titles count bits from 1: "Byte 4, Bit 6" is BitError("4", "5").
// Position 8 is the stop bit, and 9 is the first bit of the space after the byte, which is why
// those eight rows need kInterbyteSpaces. Across the bytes, each of the eight data bits is hit
// once. PT-CT 43 lists its two needs as separate entries, unlike PT-CT 24, which joins them with a
// bar; keep the form when editing.
constexpr auto kWithFailure = std::to_array<KTestCase>({
    {"PT-CT 38.1", "Bit error. Byte 1, Stop bit", "LCT21_TestCase_5_1", BitError("1", "8")},
    {"PT-CT 38.2", "Bit error. Byte 1, Bit 1", "LCT21_TestCase_5_1", BitError("1", "0")},
    {"PT-CT 38.3", "Bit error. Interbyte Data 1-2, Bit 1",
     "LCT21_TestCase_5_1", BitError("1", "9"), {kInterbyteSpaces}},
    {"PT-CT 38.4", "Bit error. Byte 2, Stop bit", "LCT21_TestCase_5_1", BitError("2", "8")},
    {"PT-CT 38.5", "Bit error. Byte 2, Bit 2", "LCT21_TestCase_5_1", BitError("2", "1")},
    {"PT-CT 38.6", "Bit error. Interbyte Data 2-3, Bit 1",
     "LCT21_TestCase_5_1", BitError("2", "9"), {kInterbyteSpaces}},
    {"PT-CT 38.7", "Bit error. Byte 3, Stop bit", "LCT21_TestCase_5_1", BitError("3", "8")},
    {"PT-CT 38.8", "Bit error. Byte 3, Bit 3", "LCT21_TestCase_5_1", BitError("3", "2")},
    {"PT-CT 38.9", "Bit error. Interbyte Data 3-4, Bit 1",
     "LCT21_TestCase_5_1", BitError("3", "9"), {kInterbyteSpaces}},
    {"PT-CT 38.10", "Bit error. Byte 4, Stop bit", "LCT21_TestCase_5_1", BitError("4", "8")},
    {"PT-CT 38.11", "Bit error. Byte 4, Bit 6", "LCT21_TestCase_5_1", BitError("4", "5")},
    {"PT-CT 38.12", "Bit error. Interbyte Data 4-5, Bit 1",
     "LCT21_TestCase_5_1", BitError("4", "9"), {kInterbyteSpaces}},
    {"PT-CT 38.13", "Bit error. Byte 5, Stop bit", "LCT21_TestCase_5_1", BitError("5", "8")},
    {"PT-CT 38.14", "Bit error. Byte 5, Bit 5", "LCT21_TestCase_5_1", BitError("5", "4")},
    {"PT-CT 38.15", "Bit error. Interbyte Data 5-6, Bit 1",
     "LCT21_TestCase_5_1", BitError("5", "9"), {kInterbyteSpaces}},
    {"PT-CT 38.16", "Bit error. Byte 6, Stop bit", "LCT21_TestCase_5_1", BitError("6", "8")},
    {"PT-CT 38.17", "Bit error. Byte 6, Bit 4", "LCT21_TestCase_5_1", BitError("6", "3")},
    {"PT-CT 38.18", "Bit error. Interbyte Data 6-7, Bit 1",
     "LCT21_TestCase_5_1", BitError("6", "9"), {kInterbyteSpaces}},
    {"PT-CT 38.19", "Bit error. Byte 7, Stop bit", "LCT21_TestCase_5_1", BitError("7", "8")},
    {"PT-CT 38.20", "Bit error. Byte 7, Bit 7", "LCT21_TestCase_5_1", BitError("7", "6")},
    {"PT-CT 38.21", "Bit error. Interbyte Data 7-8, Bit 1",
     "LCT21_TestCase_5_1", BitError("7", "9"), {kInterbyteSpaces}},
    {"PT-CT 38.22", "Bit error. Byte 8, Stop bit", "LCT21_TestCase_5_1", BitError("8", "8")},
    {"PT-CT 38.23", "Bit error. Byte 8, Bit 8", "LCT21_TestCase_5_1", BitError("8", "7")},
    {"PT-CT 38.24", "Bit error. Interbyte Data 8-Checksum, Bit 1",
     "LCT21_TestCase_5_1", BitError("8", "9"), {kInterbyteSpaces}},
    {"PT-CT 38.25", "Bit error. Checksum field, Stop bit", "LCT21_TestCase_5_1", BitError("9", "8")},
    {"PT-CT 39", "Framing error in header of published frame", "LCT21_TestCase_5_2"},
    {"PT-CT 40", "Framing error in response field of subscribed frame", "LCT21_TestCase_5_3", {}, {kSubscribedFrame}},
    {"PT-CT 41", "Checksum error by inversion", "LCT21_TestCase_5_4"},
    {"PT-CT 42", "Checksum error by carry", "LCT21_TestCase_5_5"},
    {"PT-CT 43", "Communication robustness", "ISO17987_TestCase_43", {}, {kPublishedFrame, kEventFrame}},
});

// The shared profile sets kEventFrame only for event triggered frames that the IUT publishes; one
// that it merely subscribes to doesn't count. The numbers in the function names don't follow the
// idents: PT-CT 45 calls 6_2_1 and PT-CT 48 calls 6_4. Take the name from the row rather than
// working it out from the ident.
constexpr auto kEventTriggered = std::to_array<KTestCase>({
    {"PT-CT 44", "Event Triggered Frame", "LCT21_TestCase_6_1", {}, {kEventFrame}},
    {"PT-CT 45", "Event Triggered Frame with collision resolving", "LCT21_TestCase_6_2_1", {}, {kEventFrame}},
    {"PT-CT 46", "Event Triggered Frame with errors in collision resolving", "LCT21_TestCase_6_2_2"},
    {"PT-CT 48", "Error in Transmitted Frame with Collision", "LCT21_TestCase_6_4", {}, {kEventFrame}},
});

// PT-CT 49 has the same title as PT-CT 3 but calls another function, so a title doesn't identify a
// case; the ident does. 50.1 and 50.2 are parts of one case, yet each has its own function and
// therefore no SubCase. 51 works with a frame that the IUT receives, hence its need.
constexpr auto kStatus = std::to_array<KTestCase>({
    {"PT-CT 49", "Error in Received Frame", "LCT21_TestCase_7_1"},
    {"PT-CT 50.1", "Error in Transmitted Frame. Inverted checksum", "LCT21_TestCase_7_2_1"},
    {"PT-CT 50.2", "Error in Transmitted Frame. Inverted stop bit of Byte 1", "LCT21_TestCase_7_2_2"},
    {"PT-CT 51", "Response error bit handling", "LCT21_TestCase_7_3", {}, {kSubscribedFrame}},
});

// Sending and receiving are kept apart. 56 to 59 expect the IUT to send wake up signals and need
// kWakeUp, which comes from the IUT's settings, while 55.1 to 55.3 only have it receive one and
// list no need. kSleepDetection for 53.1 and 53.2 isn't part of the shared profile, so the
// protocol's own profile has to supply it. The length in 55.3 depends on the bit rate: five bit
// times are 250 us at 20 kbit/s, the same as in 55.1, but about 521 us at 9600 bit/s. The parts of
// 64 differ by function, not by parameter.
constexpr auto kSleepAndWakeUp = std::to_array<KTestCase>({
    {"PT-CT 53.1", "Receive 'Goto Sleep Command' with data bytes 2 to 8 filled with 0xFF",
     "LCT21_TestCase_8_2", SubCase("1"), {kSleepDetection}},
    {"PT-CT 53.2", "Receive 'Goto Sleep Command' with data bytes 2 to 8 not filled with 0xFF",
     "LCT21_TestCase_8_2", SubCase("2"), {kSleepDetection}},
    {"PT-CT 55.1", "Receive a Wake up signal - 250us", "LCT21_TestCase_8_4", SubCase("1")},
    {"PT-CT 55.2", "Receive a Wake up signal - 5ms", "LCT21_TestCase_8_4", SubCase("2")},
    {"PT-CT 55.3", "Receive a Wake up signal - 5 nominal bit times", "LCT21_TestCase_8_4", SubCase("3")},
    {"PT-CT 56", "Send a Wake up signal", "LCT21_TestCase_8_5_1", {}, {kWakeUp}},
    {"PT-CT 57", "Send a block of wake up signals", "LCT21_TestCase_8_5_2", {}, {kWakeUp}},
    {"PT-CT 58", "Wait after one block of wakeup signals", "LCT21_TestCase_8_5_3", {}, {kWakeUp}},
    {"PT-CT 59", "Send a Wake up signal, Frame header from a Master following", "LCT21_TestCase_8_5_4", {}, {kWakeUp}},
    {"PT-CT 64.1", "Sleep Mode after Bus Idle, recessive level after Slave Response", "LCT21_TestCase_8_6_1_1"},
    {"PT-CT 64.2", "Sleep Mode after Bus Idle, recessive level after wake up", "LCT21_TestCase_8_6_1_2"},
    {"PT-CT 64.3", "Sleep Mode after Bus Idle, dominant level after wake up", "LCT21_TestCase_8_6_1_3"},
    {"PT-CT 64.4", "Sleep Mode after Bus Idle, recessive level after Break and Sync fields", "LCT21_TestCase_8_6_1_4"},
    {"PT-CT 64.5", "Sleep Mode after Bus Idle, dominant level after Break and Sync fields", "LCT21_TestCase_8_6_1_5"},
    {"PT-CT 64.6", "Sleep Mode after Bus Idle, recessive level after response error in master request",
     "LCT21_TestCase_8_6_1_6"},
    {"PT-CT 64.7", "Sleep Mode after Bus Idle, dominant level after response error in master request",
     "LCT21_TestCase_8_6_1_7"},
    {"PT-CT 65", "Sleep Mode after Bus Idle, recessive level after power up wake up", "LCT21_TestCase_8_6_2"},
    {"PT-CT 66", "Timeout after Bus Idle", "LCT21_TestCase_8_7"},
});

// Both rows list neither parameters nor needs, so nothing in the profile is asked for here. Their
// functions belong to the 9_1 series, while the 9_2 series is used further down by the Read by
// Identifier group.
constexpr auto kNodeConfiguration = std::to_array<KTestCase>({
    {"PT-CT 67", "Frame ID range assignment with indirect response", "LCT21_TestCase_9_1_1"},
    {"PT-CT 68", "Frame ID range unassignment with indirect response", "LCT21_TestCase_9_1_2"},
});

constexpr auto kWildcards = std::to_array<KTestCase>({
    {"PT-CT 69.1", "Request with NAD as wildcard", "LCT21_TestCase_10_1", SubCase("1")},
    {"PT-CT 69.2", "Request with Supplier ID as wildcard", "LCT21_TestCase_10_1", SubCase("2")},
    {"PT-CT 69.3", "Request with Function ID as wildcard", "LCT21_TestCase_10_1", SubCase("3")},
    {"PT-CT 69.4", "Request with Supplier ID and Function ID as wildcard", "LCT21_TestCase_10_1", SubCase("4")},
});

// PT-CT 72 addresses the node correctly, and the five rows of PT-CT 73 are its counterpart, each
// with one wrong part. Supplier ID and Function ID are split into their high and low bytes, so by
// the titles a node that compared only one byte of an ID would fail the row for the other byte. As
// with the wildcards, the order of the SubCase numbers is fixed by the test function, so a new row
// must not renumber the others.
constexpr auto kReadByIdentifier = std::to_array<KTestCase>({
    {"PT-CT 70", "LIN Product ID with direct response", "LCT21_TestCase_9_2_1"},
    {"PT-CT 71", "LIN Product ID with interleaved unconditional frame", "LCT21_TestCase_9_2_2"},
    {"PT-CT 72", "Correct addressing. All Identifiers", "LCT21_TestCase_11_1"},
    {"PT-CT 73.1", "Incorrect addressing; Incorrect NAD", "ISO17987_TestCase_73", SubCase("1")},
    {"PT-CT 73.2", "Incorrect addressing; Incorrect Supplier ID MSB", "ISO17987_TestCase_73", SubCase("2")},
    {"PT-CT 73.3", "Incorrect addressing; Incorrect Supplier ID LSB", "ISO17987_TestCase_73", SubCase("3")},
    {"PT-CT 73.4", "Incorrect addressing; Incorrect Function ID MSB", "ISO17987_TestCase_73", SubCase("4")},
    {"PT-CT 73.5", "Incorrect addressing; Incorrect Function ID LSB", "ISO17987_TestCase_73", SubCase("5")},
});

// Each row needs kAssignNAD. The shared profile doesn't set this ability, so it has to come from
// the override for the protocol; if it is missing there, the needs of this whole group are unmet.
constexpr auto kNADAssignment = std::to_array<KTestCase>({
    {"PT-CT 74", "NAD Assignment - followed by Read by Identifier command", "LCT21_TestCase_12_1", {}, {kAssignNAD}},
    {"PT-CT 75", "NAD Assignment - with positive response", "LCT21_TestCase_12_2", {}, {kAssignNAD}},
    {"PT-CT 76", "NAD Assignment - initial NAD", "ISO17987_TestCase_76", {}, {kAssignNAD}},
});

// As with the NAD assignment, the ability needed here isn't in the shared profile and has to be
// added by the protocol's own. The functions with the prefix ISO17987 carry the number of their
// case, so PT-CT 77 calls ISO17987_TestCase_77; this also holds for 24, 43, 73 and 76. The
// functions with the prefix LCT21 are numbered in another way.
constexpr auto kSavedConfiguration = std::to_array<KTestCase>({
    {"PT-CT 77", "Save Configuration - with positive response", "ISO17987_TestCase_77", {}, {kSaveConfiguration}},
    {"PT-CT 78", "Save Configuration - save a new NAD", "ISO17987_TestCase_78", {}, {kSaveConfiguration}},
    {"PT-CT 79", "Save Configuration - save new frame identifiers", "ISO17987_TestCase_79", {}, {kSaveConfiguration}},
});

// The idents run from 80 to 93 without a gap, and each row has its own function and lists no
// needs. Cases about the same matter share the start of the function name: 13_4_1 and 13_4_2 both
// put something between the parts of a segmented request. In the titles, 0x3D is the frame ID of
// the slave response, so 91 and 92 send its header when the IUT has nothing to answer.
constexpr auto kTransportLayer = std::to_array<KTestCase>({
    {"PT-CT 80", "Transport layer Functional Request", "LCT21_TestCase_13_1"},
    {"PT-CT 81", "Aborting diagnostic communication with new diagnostic request", "LCT21_TestCase_13_2_1"},
    {"PT-CT 82", "Receiving segmented request as specified", "LCT21_TestCase_13_3"},
    {"PT-CT 83", "Receiving segmented request interleaved with unconditional frame", "LCT21_TestCase_13_4_1"},
    {"PT-CT 84", "Receiving segmented request with functional request between request parts", "LCT21_TestCase_13_4_2"},
    {"PT-CT 85", "Ignoring segmented requests after timeout", "LCT21_TestCase_13_5_1"},
    {"PT-CT 86", "Observing Transport Layer timeout", "LCT21_TestCase_13_5_2"},
    {"PT-CT 87", "Ignoring segmented requests with wrong sequence numbering", "LCT21_TestCase_13_6"},
    {"PT-CT 88", "Responding with correct segmented response", "LCT21_TestCase_13_7"},
    {"PT-CT 89", "Sending segmented response with interleaved unconditional frame", "LCT21_TestCase_13_8_1"},
    {"PT-CT 90", "Sending segmented response with interleaved functional request", "LCT21_TestCase_13_8_2"},
    {"PT-CT 91", "Not responding to 0x3D if there is no request before", "LCT21_TestCase_13_9"},
    {"PT-CT 92", "Not responding to 0x3D if the response is already sent", "LCT21_TestCase_13_10"},
    {"PT-CT 93", "Aborting segmented response after timeout", "LCT21_TestCase_13_11"},
});

// Has to stand after the tables that it names. A new table becomes part of the catalogue only
// through a row here, while a new case in an existing table needs no change, as std::to_array
// works out the sizes. The first field is the group's number as text, from "7" to "19", and rises
// with the idents: group 7 starts at PT-CT 1 and group 19 at PT-CT 80.
constexpr auto kGroups = std::to_array<KTestGroup>({
    {"7", "L2: Essential test cases before test start", kEssential},
    {"8", "L2: Timing Parameters", kTiming},
    {"9", "L2: Communication without Failure", kWithoutFailure},
    {"10", "L2: Communication with Failure", kWithFailure},
    {"11", "L2: Event Triggered Frames", kEventTriggered},
    {"12", "NCNM: Status Management", kStatus},
    {"13", "NCNM: Sleep/Wakeup tests", kSleepAndWakeUp},
    {"14", "NCNM: Node Configuration", kNodeConfiguration},
    {"15", "NCNM: Wildcards", kWildcards},
    {"16", "NCNM: Read by Identifier command", kReadByIdentifier},
    {"17", "NCNM: NAD Assignment", kNADAssignment},
    {"18", "NCNM: Save Configuration", kSavedConfiguration},
    {"19", "NCNM: Transport Layer", kTransportLayer},
});

// clang-format on

}  // namespace

// With constinit, the catalogue is ready before any dynamic initialization, so static objects
// elsewhere may use it regardless of their order; a table that needed code at run time wouldn't
// compile. The start function is written at the end of the module's preparation and the stop
// function in its completion. Designated initializers must keep the order in which the fields are
// declared.
constinit const KTestCatalogue kISO17987Catalogue{
    .mName = "ISO 17987",
    .mGroups = kGroups,
    .mStartFunction = "TF_LCTISO17987_OnTestModuleStart",
    .mStopFunction = "TF_LCTISO17987_OnTestModuleStop",
};

}  // namespace SlaveConformanceTester
