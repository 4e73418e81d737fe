/*
 * Checks how raw LIN frames are classified by message type and broken down into named, printable
 * sub-lines. A fixture loads four network databases, one per channel, so that the same bytes can
 * be decoded under LIN 1.3, 2.0, 2.1 and SAE J2602 rules. The tests build a frame from identifier,
 * bytes and channel, ask it for type, description and sub-line count, and compare the decoded
 * fields as plain text rows. Counting and decoding are separate calls on the frame, so many tests
 * assert the count first and then the rows. The last test sweeps a large grid of frames to hold
 * the two together.
 */
#include <optional>

#include <fmt/format.h>

#include "host/base/GlobalParameters.h"
#include "lin/event/LinMessage.h"
#include "support/Frames.h"
#include "support/NetworkFixture.h"

namespace {

using KType = KLinMessage::KMessageType;

// The channels of the fixture's databases.
constexpr KChannel kLin21 = 1;  // door.ldf: Window has NAD 0x0A (initially 0x01)
constexpr KChannel kJ2602 = 2;  // seat.ldf
constexpr KChannel kLin13 = 3;  // wiper.ldf
constexpr KChannel kLin20 = 4;  // climate.ldf: Blower has NAD 0x21 and message ids from 0x1001

// GoogleTest constructs a new fixture for each test, so the four databases are loaded again before
// each test body. Texts such as "Window" or "BlowerStatus" depend on them; the same NAD on another
// channel resolves against another database.
class Decoding : public KNetworkFixture {
protected:
    Decoding() {
        LoadExample("door.ldf", kLin21);
        LoadExample("seat.ldf", kJ2602);
        LoadExample("wiper.ldf", kLin13);
        LoadExample("climate.ldf", kLin20);
    }

    // Leaving out the channel means LIN 2.1 and door.ldf. J2602 and LIN 2.0 cases must name
    // theirs, or the same bytes are classified and named by different rules.
    static KLinMessage Frame(std::uint8_t id, std::initializer_list<std::uint8_t> data, KChannel channel = kLin21) {
        return KLinMessage(MakeFrame(id, data, channel));
    }
};

/// The sub-line as name, text of column 1 and raw value of column 3, each printed.
struct KShown {
    std::string mName;
    std::string mValue;
    std::string mRaw;

    // The matchers compare whole rows with this operator, so name, text and raw value must all
    // agree. The stream operator below makes GoogleTest print a mismatch as a readable row.
    bool operator==(const KShown&) const = default;
    friend std::ostream& operator<<(std::ostream& stream, const KShown& shown) {
        return stream << shown.mName << " | " << shown.mValue << " | " << shown.mRaw;
    }
};

// Turns a value into text that still shows which alternative it held. A byte 2 prints as "b02" and
// a 32-bit number 2 as "u2", so an expectation fails when a field changes its type even if the
// number stays the same.
std::string Print(const KSublineValue& value) {
    // std::visit needs a call operator for each alternative, so an alternative that none of these
    // accepts stops the build instead of printing wrongly. The empty value gets "-", which keeps
    // it apart from an empty string.
    struct KPrinter {
        std::string operator()(std::monostate /*empty*/) const { return "-"; }
        std::string operator()(std::uint8_t byte) const { return fmt::format("b{:02X}", byte); }
        std::string operator()(std::uint32_t number) const { return fmt::format("u{:X}", number); }
        std::string operator()(const std::string& text) const { return text; }
    };
    return std::visit(KPrinter{}, value);
}

std::vector<KShown> Sublines(const KLinMessage& frame, int count) {
    std::vector<KShown> shown;
    for (int index = 0; index < count; ++index) {
        const auto field = frame.GetDecodedSubline(index);
        // An index without a field still adds a row, so the result has exactly count entries. That
        // keeps uses such as Sublines(frame, 3)[2] and back() within bounds for a positive count.
        shown.push_back(field ? KShown{field->mName, Print(field->mValue), Print(field->mRaw)}
                              : KShown{"none", "", ""});
    }
    return shown;
}

// Many cases differ from a neighbour in one input, to show which one decides. The bytes 05 01 B5
// are a targeted reset on J2602 but node configuration on LIN 2.1, and 05 06 B0 is only diagnostic
// on LIN 1.3. The high nibble of the PCI selects the transport frame: 0x06 is a single frame, 0x10
// a first frame, and 0x36 is neither of these nor a consecutive frame, so the message stays
// standard.
TEST_F(Decoding, ClassifiesByChannelIdentifierAndFirstBytes) {
    struct KCase {
        std::string_view mWhat;
        KILinMessage mRecord;
        KType mType;
    };
    for (const KCase& each : {
             KCase{"broadcast reset", MakeFrame(0x3C, {0x7F, 0x01, 0xB5, 0, 0, 0, 0, 0}, kJ2602),
                   KType::kJ2602BroadcastReset},
             KCase{"targeted reset", MakeFrame(0x3C, {0x05, 0x01, 0xB5, 0, 0, 0, 0, 0}, kJ2602),
                   KType::kJ2602TargetedReset},
             KCase{"reset bytes on LIN 2.1", MakeFrame(0x3C, {0x05, 0x01, 0xB5, 0, 0, 0, 0, 0}, kLin21),
                   KType::kNodeConfiguration},
             KCase{"assign NAD on LIN 1.3", MakeFrame(0x3C, {0x05, 0x06, 0xB0, 0, 0, 0, 0, 0}, kLin13),
                   KType::kDiagnostic},
             KCase{"go to sleep", MakeFrame(0x3C, {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, kLin21),
                   KType::kStandard},
             KCase{"NAD above 0x7F", MakeFrame(0x3C, {0x80, 0x06, 0xB0, 0, 0, 0, 0, 0}, kLin21), KType::kStandard},
             KCase{"first frame", MakeFrame(0x3C, {0x05, 0x10, 0x0A, 0x22, 0, 0, 0, 0}, kLin21), KType::kDiagnostic},
             KCase{"PCI of no transport frame", MakeFrame(0x3C, {0x05, 0x36, 0xB0, 0, 0, 0, 0, 0}, kLin21),
                   KType::kStandard},
             KCase{"J2602 broadcast", MakeFrame(0x38, {1, 2}, kJ2602), KType::kJ2602Broadcast},
             KCase{"0x38 elsewhere", MakeFrame(0x38, {1, 2}, kLin21), KType::kStandard},
             KCase{"positive response", MakeFrame(0x3D, {0x0A, 0x06, 0xF2, 0, 0, 0, 0, 0}, kLin21),
                   KType::kNodeConfiguration},
             KCase{"negative response", MakeFrame(0x3D, {0x0A, 0x03, 0x7F, 0xB2, 0x12}, kLin21),
                   KType::kNodeConfiguration},
             KCase{"J2602 reset response", MakeFrame(0x3D, {0x05, 0x06, 0xF5, 0, 0, 0, 0, 0}, kJ2602),
                   KType::kJ2602TargetedReset},
             KCase{"response without NAD", MakeFrame(0x3D, {0x00, 0x06, 0xF2, 0, 0, 0, 0, 0}, kLin21),
                   KType::kStandard},
             KCase{"signal frame", MakeFrame(0x10, {0x05, 0x06, 0xB0}, kLin21), KType::kStandard},
         }) {
        EXPECT_EQ(KLinMessage(each.mRecord).GetMessageType(), each.mType) << each.mWhat;
    }
    // The classification reads the stored bytes whatever the DLC: the record keeps 0xFF behind a short request.
    KILinMessage record = MakeFrame(0x3C, {0x05, 0x06, 0xB0, 1, 2, 3, 4, 5});
    // A DLC of 2 covers just NAD and PCI. The service 0xB0 sits at index 2, outside the DLC, and
    // still decides the type.
    record.mDlc = 2;
    EXPECT_EQ(KLinMessage(record).GetMessageType(), KType::kNodeConfiguration);
}

TEST_F(Decoding, AConditionalChangeOfNADHasEightSublines) {
    // Each of the eight bytes becomes one sub-line here, so byte index and sub-line index agree.
    // NAD 0x05 belongs to no node of door.ldf and reads "Unknown node", while 0x7F is the
    // broadcast address.
    const KLinMessage frame = Frame(0x3C, {0x05, 0x06, 0xB3, 0x01, 0x02, 0xFF, 0x00, 0x7F});
    EXPECT_EQ(frame.GetReconfDescription(), "Cond-change-NAD");
    ASSERT_EQ(frame.GetReconfSublineCount(), 8);
    // Nine rows are requested from a frame that counts eight; the "none" at the end shows that
    // decoding stops where the count does.
    EXPECT_THAT(
        Sublines(frame, 9),
        testing::ElementsAre(KShown{"NAD", "Unknown node", "b05"},                                                   //
                             KShown{"PCI", "b06", "b06"},                                                            //
                             KShown{"SID", "Cond-change-NAD", "bB3"}, KShown{"Identifier", "Serial number", "b01"},  //
                             KShown{"Byte", "b02", "b02"},                                                           //
                             KShown{"Mask", "bFF", "bFF"},                                                           //
                             KShown{"Invert", "b00", "b00"}, KShown{"New NAD", "Broadcast", "b7F"},                  //
                             KShown{"none", "", ""}));
}

TEST_F(Decoding, ServicesOfMasterRequests) {
    // Assign NAD goes by the initial NAD.
    const KLinMessage assignNAD = Frame(0x3C, {0x01, 0x06, 0xB0, 0x34, 0x12, 0x78, 0x56, 0x0A});
    // Eight bytes give six sub-lines because supplier and function id take two bytes each, low
    // byte first: 34 12 reads as 0x1234 and 78 56 as 0x5678.
    EXPECT_EQ(assignNAD.GetReconfSublineCount(), 6);
    // Both NADs resolve to "Window": 0x01 is looked up as the node's initial NAD and 0x0A as its
    // configured one.
    EXPECT_THAT(Sublines(assignNAD, 6),
                testing::ElementsAre(KShown{"Initial NAD", "Window", "b01"}, KShown{"PCI", "b06", "b06"},
                                     KShown{"SID", "AssignNAD", "bB0"}, KShown{"Supplier ID", "u1234", "u1234"},
                                     KShown{"Function ID", "u5678", "u5678"}, KShown{"New NAD", "Window", "b0A"}));

    // The id of assign-frame-id is a message id, and 0x40 takes the frame away.
    const KLinMessage assignFrameId = Frame(0x3C, {0x21, 0x06, 0xB1, 0x34, 0x12, 0x02, 0x10, 0x80}, kLin20);
    // The sub-lines are NAD, PCI, SID, supplier id, message id and protected id. The message id
    // again has its low byte first, so 02 10 is 0x1002.
    EXPECT_EQ(assignFrameId.GetReconfSublineCount(), 6);
    // 0x80 is identifier 0 with its parity bits, hence "FrameId: 0x0", while the raw column keeps
    // the byte as sent.
    EXPECT_THAT(Sublines(assignFrameId, 6).back(), (KShown{"Protected ID", "FrameId: 0x0", "b80"}));
    EXPECT_THAT(Sublines(assignFrameId, 5).back(), (KShown{"Message ID", "BlowerStatus", "u1002"}));
    const KLinMessage unassign = Frame(0x3C, {0x21, 0x06, 0xB1, 0x34, 0x12, 0x02, 0x10, 0x40}, kLin20);
    EXPECT_EQ(unassign.GetReconfDescription(), "UnassignFrameId");
    // With 0x40 in the last byte there is no identifier to show, so the protected id is no longer
    // counted and five of the six sub-lines remain.
    EXPECT_EQ(unassign.GetReconfSublineCount(), 5);
    // Only the text of the SID changes with the last byte; the raw service is still 0xB1.
    EXPECT_EQ(Sublines(unassign, 3).back(), (KShown{"SID", "UnassignFrameId", "bB1"}));

    // Trailing unused positions of assign-frame-id-range are dropped.
    const KLinMessage range = Frame(0x3C, {0x0A, 0x06, 0xB7, 0x00, 0x12, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(range.GetReconfDescription(), "AssignFrameIdRange");
    // Eight positions less the three 0xFF at the end leave five: NAD, PCI, SID, the start index
    // and one PID.
    ASSERT_EQ(range.GetReconfSublineCount(), 5);
    EXPECT_THAT(Sublines(range, 5).back(), (KShown{"PID (0)", "DoorCommand", "b12"}));

    // Read-by-identifier: the long name in the suffix, the short one in the sub-line.
    const KLinMessage readById = Frame(0x3C, {0x0A, 0x06, 0xB2, 0x11, 0xFF, 0x7F, 0xFF, 0xFF});
    EXPECT_EQ(readById.GetReconfDescription(), "Read-by-Identifier");
    EXPECT_EQ(Sublines(readById, 4)[2].mValue, "Read-by-Id");
    // Message ids are gone from LIN 2.1 on; the nodes of a LIN 2.0 file still have them.
    EXPECT_EQ(Sublines(readById, 4)[3], (KShown{"Identifier", "Reserved", "b11"}));
    // Apart from the NAD these are the bytes of the request above. The channel makes identifier
    // 0x11 a message here and a reserved value there.
    const KLinMessage readMessage = Frame(0x3C, {0x21, 0x06, 0xB2, 0x11, 0xFF, 0x7F, 0xFF, 0xFF}, kLin20);
    EXPECT_EQ(Sublines(readMessage, 4)[3], (KShown{"Identifier", "Message 2", "b11"}));
}

TEST_F(Decoding, EachServiceNamesAndCountsItsRequestAndItsResponse) {
    struct KCase {
        KLinMessage mFrame;
        int mSublines;
        std::string_view mDescription;
        std::string_view mService;  ///< The text of sub-line 2.
    };
    constexpr std::string_view kPositive = "Positive response";
    // Named because it is used again after the loop to check the end of the sub-lines.
    const std::initializer_list<std::uint8_t> kDataDump = {0x0A, 0x06, 0xB4, 1, 2, 3, 4, 5};
    for (const KCase& each : {
             KCase{Frame(0x3C, kDataDump), 8, "Data dump", "Data dump"},
             KCase{Frame(0x3C, {0x0A, 0x06, 0xB5, 0x34, 0x12, 0x78, 0x56, 0x0A}), 0, "AssignNAD via SNPD",
                   "AssignNAD via SNPD"},
             KCase{Frame(0x3C, {0x0A, 0x01, 0xB6}), 3, "SaveConfiguration", "SaveConfiguration"},
             // Positions that the DLC leaves out count, unlike trailing unused ones.
             KCase{Frame(0x3C, {0x0A, 0x06, 0xB7, 0x00, 0x12, 0xFF}), 8, "AssignFrameIdRange", "AssignFrameIdRange"},
             KCase{Frame(0x3D, {0x01, 0x01, 0xF0}), 3, kPositive, "AssignNAD"},
             KCase{Frame(0x3D, {0x0A, 0x01, 0xF1}), 3, kPositive, "AssignFrameId"},
             KCase{Frame(0x3D, {0x0A, 0x01, 0xF3}), 3, kPositive, "Cond-change-NAD"},
             KCase{Frame(0x3D, {0x0A, 0x06, 0xF4, 1, 2, 3, 4, 5}), 8, kPositive, "Data dump"},
             KCase{Frame(0x3D, {0x0A, 0x06, 0xF5, 0x34, 0x12, 0x78, 0x56, 0x03}), 8, kPositive, "AssignNAD via SNPD"},
             KCase{Frame(0x3D, {0x60, 0x05, 0xF5, 0x34, 0x12, 0x78, 0x56}, kJ2602), 6, kPositive, "Targeted Reset"},
             KCase{Frame(0x3D, {0x0A, 0x01, 0xF6}), 3, kPositive, "SaveConfiguration"},
             KCase{Frame(0x3D, {0x0A, 0x01, 0xF7}), 3, kPositive, "AssignFrameIdRange"},
             KCase{Frame(0x3D, {0x0A, 0x03, 0x7F, 0xB8, 0x11}), 4, "Negative response", "unknown"},
         }) {
        const KLinMessage& frame = each.mFrame;
        // Adds identifier and service to the failure messages of this round, for example "3D F5";
        // without it a failure would not tell which case it belongs to.
        SCOPED_TRACE(fmt::format("{:02X} {:02X}", frame.GetId(), frame.GetDataByte(2)));
        // The reconfiguration getters are checked for this type only, so a wrong classification
        // ends the test here instead of causing misleading follow-up failures. The J2602 response
        // 0xF5 in the table carries PCI 0x05; the classification test expects a targeted reset for
        // one with PCI 0x06.
        ASSERT_EQ(frame.GetMessageType(), KType::kNodeConfiguration);
        EXPECT_EQ(frame.GetReconfSublineCount(), each.mSublines);
        EXPECT_EQ(frame.GetReconfDescription(), each.mDescription);
        // In a negative response this sub-line shows the rejected service from byte 3, not the
        // 0x7F in byte 2. The case with 0xB8 therefore reads "unknown".
        EXPECT_EQ(Sublines(frame, 3)[2].mValue, each.mService);
    }
    EXPECT_EQ(Sublines(Frame(0x3C, kDataDump), 9).back().mName, "none");
    // The first three sub-lines are NAD, PCI and SID, so D1 is byte 3 and D5 is byte 7, the last
    // of the frame.
    EXPECT_EQ(Sublines(Frame(0x3C, kDataDump), 8).back(), (KShown{"D5", "b05", "b05"}));

    // A service beyond the table has neither a name nor sub-lines of its own, nor has a frame of another identifier.
    for (const KLinMessage& other :
         {Frame(0x3C, {0x0A, 0x06, 0xB8, 1, 2, 3, 4, 5}), Frame(0x3D, {0x0A, 0x06, 0xF8, 1, 2, 3, 4, 5}),
          Frame(0x3D, {0x0A, 0x06, 0xB0, 1, 2, 3, 4, 5}), Frame(0x10, {0x0A, 0x06, 0xB0, 1, 2, 3, 4, 5})}) {
        // The conversion to int makes the identifier print as a number; a std::uint8_t would be
        // streamed as a character.
        EXPECT_EQ(other.GetReconfSublineCount(), 0) << int{other.GetId()};
        EXPECT_EQ(other.GetReconfDescription(), "") << int{other.GetId()};
    }
}

// A response to read-by-identifier does not carry the identifier that was asked for, so its bytes
// alone are ambiguous. The first part supplies the identifier; the others leave it unset and rely
// on how many 0xFF end the frame: two for a message id, one for a serial number, none for the
// product identification.
TEST_F(Decoding, ResponsesToReadByIdentifier) {
    KLinMessage version = Frame(0x3D, {0x0A, 0x06, 0xF2, 0x02, 0x01, 0x00, 0x02, 0xFF});
    // Has to come before the count and the sub-lines are read, since both depend on the layout it
    // selects.
    version.SetReadByIdIdentifier(3);
    // Three header sub-lines plus four version bytes; the unused 0xFF at the end is not counted.
    ASSERT_EQ(version.GetReconfSublineCount(), 7);
    EXPECT_EQ(version.GetReconfDescription(), "Positive response");
    EXPECT_THAT(Sublines(version, 8),
                testing::ElementsAre(KShown{"NAD", "Window", "b0A"}, KShown{"PCI", "b06", "b06"},
                                     KShown{"RSID", "Read-by-Id", "bF2"}, KShown{"Major Version", "u2", "u2"},
                                     KShown{"Minor Version", "u1", "u1"}, KShown{"Sub Version", "u0", "u0"},
                                     KShown{"Source", "NCF", "u2"}, KShown{"none", "", ""}));

    // Without the request's identifier the unused bytes at the end tell the layout.
    const KLinMessage messageId = Frame(0x3D, {0x21, 0x06, 0xF2, 0x02, 0x10, 0x06, 0xFF, 0xFF}, kLin20);
    // Two unused bytes at the end leave three of payload: the message id 0x1002 from 02 10, and
    // the protected id 0x06.
    ASSERT_EQ(messageId.GetReconfSublineCount(), 5);
    EXPECT_THAT(Sublines(messageId, 5).back(), (KShown{"Protected ID", "FrameId: 0x6", "b06"}));
    EXPECT_THAT(Sublines(messageId, 4).back(), (KShown{"Message ID", "BlowerStatus", "u1002"}));

    const KLinMessage serial = Frame(0x3D, {0x0A, 0x06, 0xF2, 0x04, 0x03, 0x02, 0x01, 0xFF});
    // The four payload bytes form one number, low byte first: 04 03 02 01 reads as 0x01020304,
    // which prints without its leading zero.
    ASSERT_EQ(serial.GetReconfSublineCount(), 4);
    EXPECT_THAT(Sublines(serial, 4).back(), (KShown{"Serial number", "u1020304", "u1020304"}));

    // A function id may end in 0xFF: that is still the product's identification, counted and decoded alike.
    const KLinMessage product = Frame(0x3D, {0x0A, 0x06, 0xF2, 0x34, 0x12, 0x78, 0xFF, 0x03});
    // The last byte is 0x03, so no unused bytes end the frame. The 0xFF before it is the high byte
    // of the function id: 78 FF gives 0xFF78.
    ASSERT_EQ(product.GetReconfSublineCount(), 6);
    EXPECT_THAT(Sublines(product, 6),
                testing::ElementsAre(KShown{"NAD", "Window", "b0A"}, KShown{"PCI", "b06", "b06"},
                                     KShown{"RSID", "Read-by-Id", "bF2"}, KShown{"Supplier ID", "u1234", "u1234"},
                                     KShown{"Function ID", "uFF78", "uFF78"}, KShown{"Variant", "b03", "b03"}));
}

TEST_F(Decoding, ANegativeResponseNamesTheRejectedServiceAndTheError) {
    const KLinMessage rejected = Frame(0x3D, {0x05, 0x03, 0x7F, 0xB2, 0x12});
    EXPECT_EQ(rejected.GetReconfDescription(), "Negative response");
    ASSERT_EQ(rejected.GetReconfSublineCount(), 4);
    EXPECT_THAT(Sublines(rejected, 4),
                testing::ElementsAre(KShown{"NAD", "Unknown node", "b05"}, KShown{"PCI", "b03", "b03"},
                                     KShown{"SID", "Read-by-Id", "bB2"},
                                     KShown{"Error code", "Subfunction not supported", "b12"}));

    // Error code 0x78 changes the description itself: the service has not been refused, its answer
    // is still to come.
    EXPECT_EQ(Frame(0x3D, {0x05, 0x03, 0x7F, 0xB2, 0x78}).GetReconfDescription(), "Response pending");
    // Bytes beyond the DLC read 0.
    EXPECT_EQ(Sublines(Frame(0x3D, {0x05, 0x03, 0x7F, 0xB2}), 4).back(), (KShown{"Error code", "unknown", "b00"}));
}

// Transport frames are split byte by byte, and what follows the PCI depends on the frame type. A
// consecutive frame has data at once, whereas a first frame has a length and a service before its
// data.
TEST_F(Decoding, DiagnosticFramesNameTheirTransportFields) {
    // PCI 0x23 splits into frame type 2, consecutive, and sequence number 3, which appears in
    // brackets in the text.
    const KLinMessage consecutive = Frame(0x3C, {0x0A, 0x23, 1, 2, 3, 4, 5, 6});
    ASSERT_EQ(consecutive.GetMessageType(), KType::kDiagnostic);
    EXPECT_EQ(consecutive.GetDiagDescription(), "consecutive frame");
    EXPECT_THAT(Sublines(consecutive, 8),
                testing::ElementsAre(KShown{"NAD", "Window", "b0A"}, KShown{"PCI", "consecutive frame (3)", "b23"},
                                     KShown{"DATA1", "b01", "b01"}, KShown{"DATA2", "b02", "b02"},
                                     KShown{"DATA3", "b03", "b03"}, KShown{"DATA4", "b04", "b04"},
                                     KShown{"DATA5", "b05", "b05"}, KShown{"DATA6", "b06", "b06"}));

    // The length 0x0B announces 11 bytes, of which this frame carries the first six. Byte 3 is
    // labelled "RSID" because the frame is a slave response.
    const KLinMessage first = Frame(0x3D, {0x0A, 0x10, 0x0B, 0x62, 0xF1, 0x90, 0x41, 0x42});
    EXPECT_THAT(
        Sublines(first, 5),
        testing::ElementsAre(KShown{"NAD", "Window", "b0A"}, KShown{"PCI", "first frame", "b10"},
                             KShown{"LEN", "b0B", "b0B"}, KShown{"RSID", "b62", "b62"}, KShown{"DATA1", "bF1", "bF1"}));

    // Index 8 is one past the last data byte. The call must yield no field and is expected to trip
    // this check, so the object has to exist before the call is made.
    const KExpectedChecks checks{"sublineInformation.mSublineIdentifier[0] < 8"};
    EXPECT_FALSE(first.GetDecodedSubline(8));
}

// Resets have their own message types on the J2602 channel, with their own service names: 0xB5
// reads "Broadcast Reset" or "Targeted Reset" depending on the NAD.
TEST_F(Decoding, J2602ResetsAndTheirResponses) {
    const KLinMessage broadcast = Frame(0x3C, {0x7F, 0x01, 0xB5, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, kJ2602);
    EXPECT_THAT(Sublines(broadcast, 3),
                testing::ElementsAre(KShown{"NAD", "Broadcast", "b7F"}, KShown{"PCI", "b01", "b01"},
                                     KShown{"SID", "Broadcast Reset", "bB5"}));
    const KLinMessage response = Frame(0x3D, {0x60, 0x06, 0xF5, 0x34, 0x12, 0x78, 0x56, 0x02}, kJ2602);
    EXPECT_THAT(Sublines(response, 6)[2], (KShown{"RSID", "Targeted Reset", "bF5"}));
    EXPECT_THAT(Sublines(response, 6)[5], (KShown{"Variant", "b02", "b02"}));

    // The request is its SID alone; every response of six bytes reads as the product identification, and its name
    // tells how the slave answered.
    struct KCase {
        KILinMessage mRecord;
        int mSublines;
        std::string_view mName;
    };
    // The three requests and responses around 0xB5 are told apart by bytes 2 to 4: 0xF5 is
    // positive, 0x7F with 0x12 negative, and 0x7F with 0x78 pending. The negative ones count six
    // sub-lines here, not the four of a LIN 2.1 negative response. The final case, service 0xF2,
    // gets no suffix.
    for (const KCase& each : {
             KCase{MakeFrame(0x3C, {0x7F, 0x01, 0xB5, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, kJ2602), 3,
                   R"(MasterReq ("Broadcast Reset"))"},
             KCase{MakeFrame(0x3C, {0x60, 0x01, 0xB5, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, kJ2602), 3,
                   R"(MasterReq ("Targeted Reset"))"},
             KCase{MakeFrame(0x3D, {0x60, 0x06, 0xF5, 0x34, 0x12, 0x78, 0x56, 0x02}, kJ2602), 6,
                   R"(SlaveResp ("Positive Response"))"},
             KCase{MakeFrame(0x3D, {0x60, 0x06, 0x7F, 0xB5, 0x12, 0xFF, 0xFF, 0xFF}, kJ2602), 6,
                   R"(SlaveResp ("Negative Response"))"},
             KCase{MakeFrame(0x3D, {0x60, 0x06, 0x7F, 0xB5, 0x78, 0xFF, 0xFF, 0xFF}, kJ2602), 6,
                   R"(SlaveResp ("Response pending"))"},
             KCase{MakeFrame(0x3D, {0x60, 0x06, 0xF2, 0x34, 0x12, 0x78, 0x56, 0x02}, kJ2602), 6, "SlaveResp"},
         }) {
        const KLinMessage frame(each.mRecord);
        EXPECT_EQ(frame.GetSublineCount(0), each.mSublines) << each.mName;
        EXPECT_EQ(frame.GetNameAsString(), each.mName);
    }
}

// A protected identifier holds the frame identifier in its low six bits and two parity bits above.
// Identifier 0 needs 0x80, so 0x00 is invalid, and 0x3F needs 0xBF, so 0xFF is invalid too.
TEST_F(Decoding, ProtectedIdentifiersNeedTheirParityBits) {
    EXPECT_EQ(KLinMessage::ProtectedIdToString(0x80), "FrameId: 0x0");
    EXPECT_EQ(KLinMessage::ProtectedIdToString(0x00), "FrameId: Invalid");
    EXPECT_EQ(KLinMessage::ProtectedIdToString(0xFF), "FrameId: Invalid");
    // The number base is a global setting that affects texts produced from here on, so the
    // hexadecimal expectations have to come first.
    GetGlobalParametersData().mNumberBase = KNumberBase::kDecimal;
    // Both parity bits of 0x3C are 0, so the protected identifier is 0x3C itself, 60 in decimal.
    EXPECT_EQ(KLinMessage::ProtectedIdToString(AddIdParity(0x3C)), "FrameId: 60");
}

// Holds counting and decoding together: an index below the count must give a field with a name and
// a raw value. The text column may be empty. The grid has 3 * 2 * 256 * 4 * 3 * 8 = 147456 frames,
// so it also reaches services and identifiers that the tests above do not name.
TEST_F(Decoding, EverySublineThatIsCountedHasANameAndARawValue) {
    for (const KChannel channel : {kLin21, kJ2602, kLin20}) {
        for (const std::uint8_t id : {kLinMasterRequestId, kLinSlaveResponseId}) {
            // An int, because a std::uint8_t would wrap from 0xFF to 0 and the loop would never
            // end. It is converted explicitly where the frame is built, as a braced list does not
            // allow the narrowing.
            for (int service = 0; service <= 0xFF; ++service) {
                // Single frames with one and six bytes, a first frame and a consecutive frame, so
                // that both configuration and diagnostic layouts are reached.
                for (const std::uint8_t pci : {0x01, 0x06, 0x10, 0x23}) {
                    // An ordinary value, the 0x40 that takes a frame away, and the unused 0xFF:
                    // the last byte can change how many sub-lines count.
                    for (const std::uint8_t last : {0x03, 0x40, 0xFF}) {
                        for (const std::uint8_t identifier : {0x00, 0x01, 0x03, 0x05, 0x11, 0x22, 0x44, 0xFF}) {
                            KLinMessage frame = Frame(
                                id, {0x0A, pci, static_cast<std::uint8_t>(service), identifier, 0x12, 0xFF, 0xFF, last},
                                channel);
                            // Uses the value that is also in byte 3, and is set on requests as
                            // well as responses, before the count is taken.
                            frame.SetReadByIdIdentifier(identifier);
                            const int count = frame.GetSublineCount(0);
                            // The response 0xF5 counts eight sub-lines off SAE J2602, of which it fills six.
                            const bool hasBlankEnd = id == kLinSlaveResponseId && service == 0xF5 &&
                                                     frame.GetMessageType() == KType::kNodeConfiguration;
                            for (int index = 0; index < (hasBlankEnd ? 6 : count); ++index) {
                                const auto field = frame.GetDecodedSubline(index);
                                // The field is tested first, so an absent one fails the assertion
                                // without being dereferenced. ASSERT leaves the test at the first
                                // failure, which avoids a flood of messages from the remaining
                                // frames.
                                ASSERT_TRUE(field && !field->mName.empty() &&
                                            !std::holds_alternative<std::monostate>(field->mRaw))
                                    << fmt::format("channel {} frame {:02X} {:02X} {:02X} {:02X} sub-line {} of {}",
                                                   channel, id, pci, service, identifier, index, count);
                            }
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
