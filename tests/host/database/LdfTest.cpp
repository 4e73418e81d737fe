#include <fmt/format.h>

#include "host/database/Reading.h"

namespace {

using namespace TarnLib;
using testing::ElementsAre;

TEST(Ldf, FramesAndNodesReferToEachOther) {
    const auto pBus = ReadExample("door.ldf");
    EXPECT_EQ(pBus->GetSpeed(), 19.2);
    EXPECT_EQ(Names(pBus->GetNodes()), "DoorEcu Window Mirror Switches");
    EXPECT_EQ(Names(pBus->GetFrames()),
              "DoorCommand MirrorCommand LightCommand WindowStatus MirrorStatus "
              "SwitchesStatus WindowEvent KeyEvent DoorEvents MasterReq SlaveResp");
    for (const ILINFrame* pFrame : pBus->GetFrames()) {
        // Compares addresses, so the lookup by identifier must give the very object in the list
        // and not an equal one.
        EXPECT_EQ(pBus->FindFrame(pFrame->GetId()), pFrame);
        // The diagnostic frames, from the master request at 0x3C upwards, are the ones marked as
        // excluded.
        EXPECT_EQ(pFrame->IsExcluded(), pFrame->GetId() >= kLinMasterRequestId);
    }
    EXPECT_EQ(pBus->FindFrame(kNoFrameId), nullptr);

    const ILINSlaveNode* pWindow = pBus->GetSlaveNodes().Find("Window");
    EXPECT_EQ(Names(pWindow->GetPublishedFrames()), "WindowStatus WindowEvent DoorEvents");
    EXPECT_EQ(Names(pWindow->GetSubscribedFrames()), "DoorCommand MasterReq");
    EXPECT_EQ(Names(pBus->GetMasterNode()->GetPublishedFrames()), "DoorCommand MirrorCommand LightCommand MasterReq");
    EXPECT_EQ(Names(pBus->FindFrame(0x10)->GetSubscribers()), "Window Mirror");
    EXPECT_EQ(pBus->FindFrame(0x20)->GetPublishers().Find("Window"), pWindow);
    EXPECT_EQ(pBus->FindFrame(kLinSlaveResponseId)->GetMappedSignals().size(), 8U);

    // An event-triggered frame has no signals of its own. It refers to the unconditional frames
    // that may answer in its place, has more than one publisher for that reason, and names the
    // schedule table that sorts out a collision.
    const ILINFrame& events = *pBus->GetEventTriggeredFrames().At(0);
    EXPECT_EQ(events.GetLength(), 2U);
    EXPECT_EQ(Names(events.GetAssociatedFrames()), "WindowEvent KeyEvent");
    EXPECT_EQ(Names(events.GetPublishers()), "Window Switches");
    EXPECT_TRUE(events.GetMappedSignals().empty());
    EXPECT_EQ(events.GetCollisionResolvingTable(), pBus->GetScheduleTables().Find("Collision"));
}

TEST(Ldf, NodeAttributesAreThereOnlyWhereTheFileGivesThem) {
    // Gives A nearly every attribute and B none, so that one parse shows both the values read and
    // what stands in their absence. The protocol is written without quotes, which is accepted too.
    const auto pBus = ParseClean(kLdfHead + R"(
        Frames { F: 1, A, 1 { One, 3; } G: 2, M, 1 { Byte, 0; } }
        Node_attributes { A {
            LIN_protocol = 2.0; configured_NAD = 10; initial_NAD = 0x01; product_id = 0x1234, 0x5678, 3;
            response_error = One; fault_state_signals = One, Byte;
            P2_min = 50 ms; ST_min = 5 ms; N_As_timeout = 900 ms; N_Cr_timeout = 800 ms;
            response_tolerance = 38 %; wakeup_time = 100 ms; poweron_time = 60 ms;
            configurable_frames { G = 0x1001; F; }
        } })");
    const ILINSlaveNode& a = *pBus->GetSlaveNodes().At(0);
    const KSlaveAttributes& given = a.GetAttributes();
    EXPECT_EQ(a.GetProtocolVersionString(), "2.0");
    // The node's address is the configured one, 10, and not the initial one, 1, which is kept
    // beside it. The three numbers of `product_id` are supplier, function and variant, in that
    // order.
    EXPECT_EQ(std::tuple(a.GetNAD(), given.mInitialNad, given.mSupplierId, given.mFunctionId, given.mVariant),
              std::tuple(10, 1, 0x1234, 0x5678, 3));
    EXPECT_EQ(std::tie(given.mP2Min, given.mStMin, given.mNAsTimeout, given.mNCrTimeout, given.mResponseTolerance),
              std::tuple(50, 5, 900, 800, 38));
    // The attribute must lead to the same signal object that frame 1 maps, so the comparison is by
    // address.
    EXPECT_EQ(a.GetResponseErrorSignal(), &pBus->FindFrame(1)->GetMappedSignals().At(0)->GetSignal());
    const auto& entries = a.GetConfigurableFrames();
    // The entries keep the order of the file, not that of the identifiers: G is 2 and F is 1, yet
    // G comes first. The position matters because a range of identifiers is assigned by it.
    ASSERT_EQ(Names(entries), "G F");
    EXPECT_EQ(std::pair(entries.At(0)->GetPosition(), entries.At(1)->GetPosition()), std::pair(0, 1));
    EXPECT_EQ(entries.At(0)->GetMessageId(), 0x1001);
    // F is listed without a message identifier, and that is told apart from having one of 0.
    EXPECT_FALSE(entries.At(1)->GetMessageId());

    const ILINSlaveNode& b = *pBus->GetSlaveNodes().At(1);
    // Without a protocol of its own, the slave takes that of the network.
    EXPECT_EQ(b.GetProtocolVersionString(), "2.1");
    EXPECT_EQ(b.GetNAD(), kNoNad);
    EXPECT_FALSE(b.GetAttributes().mSupplierId || b.GetAttributes().mP2Min || b.GetResponseErrorSignal());
}

TEST(Ldf, Lin13TakesLengthsFromIdentifiersAndNadsFromDiagnosticAddresses) {
    const auto pBus = ReadExample("wiper.ldf");
    // In LIN 1.3, bits 4 and 5 of the identifier give the length: 0x01 and 0x12 have 00 and 01
    // there and get 2 bytes, 0x23 has 10 and gets 4, and 0x3C has 11 and gets 8.
    for (const auto& [id, length] : {std::pair{0x01, 2U}, {0x12, 2U}, {0x23, 4U}, {0x3C, 8U}}) {
        EXPECT_EQ(pBus->FindFrame(id)->GetLength(), length);
    }
    EXPECT_EQ(pBus->GetSlaveNodes().Find("RainSensor")->GetNAD(), 0x12);
}

TEST(Ldf, EveryProtocolTextHasItsBaseVersion) {
    using enum LINBaseProtocolVersion;
    // Several texts share a base version: both ISO 17987 editions count as 2.3 and both J2602 ones
    // as 2.0. The text itself is kept, so the editions can still be told apart.
    for (const auto& [protocol, base] : {std::pair{"1.3", k1_3},
                                         {"2.0", k2_0},
                                         {"2.1", k2_1},
                                         {"2.2", k2_2},
                                         {"ISO17987:2015", k2_3},
                                         {"ISO17987:2023", k2_3},
                                         {"J2602_1_1.0", k2_0},
                                         {"J2602_1_2.0", k2_0}}) {
        SCOPED_TRACE(protocol);
        // The protocol is put in twice, for the network and for slave A. B states none, so the
        // loop below checks the attribute on one slave and the inherited value on the other.
        // Doubled braces stand for single ones in the parsed text.
        const auto pBus = ParseClean(fmt::format(
            "LIN_description_file; LIN_protocol_version = \"{0}\"; LIN_speed = 19.2 kbps;"
            "Nodes {{ Master: M, 5 ms, 0.1 ms; Slaves: A, B; }} Node_attributes {{ A {{ LIN_protocol = \"{0}\"; }} }}",
            protocol));
        EXPECT_EQ(pBus->GetBaseProtocolVersion(), base);
        for (const ILINSlaveNode* pSlave : pBus->GetSlaveNodes()) {
            EXPECT_EQ(pSlave->GetProtocolVersionString(), protocol);
            EXPECT_EQ(pSlave->GetBaseProtocolVersion(), base);
        }
    }
}

TEST(Ldf, ChecksumIsClassicForDiagnosticsAndWhereALin1NodeTakesPart) {
    // Only B speaks LIN 1.3. It publishes frame 3 and receives the signal in frame 2, so both get
    // the classic checksum, although M publishes frame 2. Frame 1 passes between others and stays
    // enhanced.
    const auto pBus = ParseClean(kLdfHead + R"(
        Signals { FromOld: 1, 0, B, M; }
        Frames { New: 1, A, 1 { One, 0; } ToOld: 2, M, 1 { Byte, 0; } Old: 3, B, 1 { FromOld, 0; } }
        Node_attributes { B { LIN_protocol = "1.3"; } })");
    EXPECT_EQ(LinChecksumModel(*pBus->FindFrame(1)), KLinChecksumModel::kEnhanced);
    // 0x3C and 0x3D are the diagnostic frames, which use the classic checksum whatever the nodes'
    // protocol.
    for (const int id : {2, 3, 0x3C, 0x3D}) {
        EXPECT_EQ(LinChecksumModel(*pBus->FindFrame(id)), KLinChecksumModel::kClassic) << id;
    }
}

TEST(Ldf, DynamicFramesMayShareAnIdentifier) {
    // F and G share identifier 5, which is listed as dynamic, so this isn't reported as a clash. A
    // lookup by identifier gives the first of them, and G can still be found by its name.
    const auto pBus =
        ParseClean(kLdfHead + "Frames { F: 5, A, 1 {} G: 5, B, 1 {} H: 6, B, 1 {} } Dynamic_frames { 5; }");
    EXPECT_EQ(pBus->FindFrame(5)->GetName(), "F");
    EXPECT_TRUE(pBus->GetFrames().Find("G")->IsDynamic());
    EXPECT_FALSE(pBus->FindFrame(6)->IsDynamic());
}

TEST(Ldf, EverySlotKindHasItsFrameAndCommandsTheirRequest) {
    using enum KSlotKind;
    // One frame bears the name of a command, DataDump, so a slot must be told apart by whether
    // braces follow. In A's configurable frames, DataDump has position 0, F position 1 and E
    // position 2, and the range commands below count by these. B has no attributes, which shows
    // what a command uses where nothing is known.
    const std::string head = kLdfHead + R"(
        Frames { F: 1, A, 2 { One, 8; } DataDump: 2, M, 1 { Byte, 0; } }
        Sporadic_frames { S: DataDump; }
        Event_triggered_frames { E: 3, F; }
        Node_attributes { A { configured_NAD = 0x20; initial_NAD = 0x10; product_id = 0x1234, 0x5678;
                              configurable_frames { DataDump = 0x0102; F = 0x0304; E = 0x0506; } } })";
    const struct {
        // The slot as written in the schedule table, up to its delay. For a slot without a request
        // it is also the name of the expected frame.
        std::string mSlot;
        KSlotKind mKind;
        // The eight bytes that a command sends: node address, length, service and data, unless
        // FreeFormat gives them all. Numbers of 16 bits go low byte first, so supplier 0x1234
        // becomes 0x34, 0x12. Assigning from position 1 takes F and E, whose identifiers 1 and 3
        // become 0xC1 and 0x03 with their parity bits, and fills the rest with 0xFF. Unassigning
        // sends 0x40, which is no identifier with correct parity.
        std::optional<KFrameData> mRequest = {};
    } cases[] = {
        {"F", kUnconditional},
        {"DataDump", kUnconditional},
        {"S", kSporadic},
        {"E", kEventTriggered},
        {"MasterReq", kDiagnostic},
        {"SlaveResp", kDiagnostic},
        {"AssignNAD { A }", kAssignNad, {{0x10, 6, 0xB0, 0x34, 0x12, 0x78, 0x56, 0x20}}},
        {"AssignNAD { B }", kAssignNad, {{0x7F, 6, 0xB0, 0xFF, 0x7F, 0xFF, 0xFF, 0x7F}}},
        {"AssignNAD { 1, 2, 0x0304, 0x0506 }", kAssignNad, {{1, 6, 0xB0, 4, 3, 6, 5, 2}}},
        {"ConditionalChangeNAD { 1, 2, 3, 4, 5, 7 }", kConditionalChangeNad, {{1, 6, 0xB3, 2, 3, 4, 5, 7}}},
        {"DataDump { A, 1, 2, 3, 4, 5 }", kDataDump, {{0x20, 6, 0xB4, 1, 2, 3, 4, 5}}},
        {"SaveConfiguration { A }", kSaveConfiguration, {{0x20, 1, 0xB6, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}},
        {"AssignFrameIdRange { A, 1 }", kAssignFrameIdRange, {{0x20, 6, 0xB7, 1, 0xC1, 0x03, 0xFF, 0xFF}}},
        {"AssignFrameIdRange { A, 0, 9, 8, 7, 0 }", kAssignFrameIdRange, {{0x20, 6, 0xB7, 0, 9, 8, 7, 0}}},
        {"AssignFrameId { A, F }", kAssignFrameId, {{0x20, 6, 0xB1, 0x34, 0x12, 4, 3, 0xC1}}},
        {"UnassignFrameId { A, F }", kUnassignFrameId, {{0x20, 6, 0xB1, 0x34, 0x12, 4, 3, 0x40}}},
        {"FreeFormat { 1, 2, 3, 4, 5, 6, 7, 8 }", kFreeFormat, {{1, 2, 3, 4, 5, 6, 7, 8}}},
    };
    // AssignNAD goes to A's initial address, 0x10, and carries the configured 0x20 as the last
    // byte, while the other commands for A go to 0x20. For B, wildcards take the place of the
    // unknown values: 0x7F for both addresses, 0x7FFF for the supplier and 0xFFFF for the
    // function.
    for (const auto& [text, kind, request] : cases) {
        SCOPED_TRACE(text);
        // The head goes in as an argument, because its single braces would be taken for fields if
        // it were part of the format.
        const auto pBus = ParseClean(fmt::format("{} Schedule_tables {{ T {{ {} delay 2.5 ms; }} }}", head, text));
        const ILINScheduleSlot& slot = *pBus->GetScheduleTables().At(0)->GetSlots().At(0);
        EXPECT_EQ(slot.GetKind(), kind);
        EXPECT_EQ(slot.GetDelay(), 2.5);
        // A command has no frame of its own and is sent in the master request.
        EXPECT_EQ(slot.GetFrame().GetName(), request ? "MasterReq" : text);
        EXPECT_EQ(slot.GetRequest(), request);
    }
}

TEST(Ldf, TheHabitsOfOtherToolsLoadAsTheyAre) {
    // Frames come before the nodes and signals they use, so names can be resolved only once the
    // whole text is read. It also has a byte order mark, braces inside comments, bytes that aren't
    // UTF-8, numbers such as `.1` and `0X01`, units without a blank, a stray semicolon after a
    // section and empty lists. None of this may stop the file from loading.
    const auto pBus = ParseClean(
        "\xEF\xBB\xBF/* T\xFCr; { */\r\nLIN_description_file ; // }\r\n"
        "LIN_protocol_version=\"ISO17987:2016\";LDF_file_revision=\"1.2.3\";LIN_speed=10.417kbps;Channel_name=\"X\";"
        "\r\n"
        "Frames { F : 0X01 , M , 2 { S , 0 ; } ; G: 2, M, 2 { S, 8; } }\r\n"
        "Nodes { Master : M , 5ms , .1 ms ; Slaves : ; }\r\n"
        "Signals { S : 8 , 0 , M ; } Sporadic_frames { } Node_attributes {} Schedule_tables { Idle { } }\r\n"
        "Signal_groups { Old: 8 { S, 0; } } composite { configuration C { M { X, Y }; } }\r\n"
        "Signal_encoding_types { T { physical_value, 0, 255.0, -5E-001, +1e2, \"\xB0\x43 // {\"; } }\r\n"
        "Signal_representation { T : S ; } // no line end");
    // The 2016 edition isn't among the protocol texts tested above, yet it gets the base version
    // of ISO 17987.
    EXPECT_EQ(pBus->GetBaseProtocolVersion(), LINBaseProtocolVersion::k2_3);
    EXPECT_EQ(pBus->GetRevision(), "1.2.3");
    EXPECT_EQ(pBus->GetSpeed(), 10.417);
    EXPECT_EQ(Names(pBus->GetNodes()), "M");
    const ILINSignal& signal = pBus->FindFrame(1)->GetMappedSignals().At(0)->GetSignal();
    // A signal that two frames map is one object, not a copy for each frame.
    EXPECT_EQ(&pBus->FindFrame(2)->GetMappedSignals().At(0)->GetSignal(), &signal);
    // The scale is -0.5 and the offset 100, so raw 10 gives 10 * -0.5 + 100 = 95.
    EXPECT_EQ(signal.Interpret(10).mPhysical, 95);
    // The degree sign comes from a single Latin-1 byte, and `//` and `{` within quotes start
    // neither a comment nor a block.
    EXPECT_EQ(signal.Interpret(10).mUnit, "°C // {");
}

TEST(Ldf, NamesMayBeginWithADigitAndRangesExceedTheRawValues) {
    // The frame name `1e` and the delay `1e1ms` look alike at first: one has to be read as a name,
    // the other as the number 10 with its unit. The unit text of the 64-bit type runs across a
    // line break.
    const auto [pBus, warnings] = Parse(kLdfHead + R"(Frames { 1e: 0x1e, M, 2 { Byte, 0; One, 8; } }
        Schedule_tables { 10msTable { 1e delay 1e1ms; } }
        Signal_encoding_types { 8BitSigned { physical_value, -9, -1, 5, 0; physical_value, -128, 127, 2, 0; }
                                64Bit { physical_value 0, 1.84467440737096E+019, 3, 0, "two
                                                                                        lines"; } }
        Signal_representation { 8BitSigned: Byte, ; 64Bit: One; })");
    EXPECT_THAT(warnings, testing::AllOf(testing::SizeIs(2), testing::Each(testing::StartsWith("net:8: raw values"))));
    EXPECT_EQ(pBus->GetScheduleTables().Find("10msTable")->GetSlots().At(0)->GetDelay(), 10);
    const auto& signals = pBus->FindFrame(0x1E)->GetMappedSignals();
    // 127 lies in the range up to 127 with a scale of 2, which gives 254. 128 lies in none: raw
    // values are unsigned, so it isn't taken for -128 and has no physical value.
    EXPECT_EQ(signals.At(0)->GetSignal().Interpret(127).mPhysical, 254);
    EXPECT_FALSE(signals.At(0)->GetSignal().Interpret(128).mPhysical);
    EXPECT_EQ(signals.At(1)->GetSignal().Interpret(1).mPhysical, 3);
}

TEST(Ldf, WhatIsUnknownOrDoubtfulGivesAWarningAndTheRestLoads) {
    // `Extras` has to be skipped as a whole, including the `}` in its text, which must not close
    // the block. The sections again stand before the ones they refer to.
    const auto [pBus, warnings] = Parse(kLdfHead + R"(Extras { a { 1, "}" } b = [2]; }
        Signal_representation { T: Gone, One; }
        Node_attributes { A { colour = red; configured_NAD = 7; configurable_frames { Lost; F; } } C { } }
        Signal_encoding_types { T { logical_value, 1, "on"; } }
        Frames { F: 1, A, 1 { One, 0; } G: 1, B, 1 { } H: 0x45, B, 1 { } }
        Signals { Small: 2, 7, A, Nobody; })");
    // The warnings come in the order of the lines, although the signals and frames named early on
    // are defined further down.
    EXPECT_THAT(
        warnings,
        ElementsAre("net:6: unknown entry 'Extras' is skipped", "net:7: unknown signal 'Gone' is skipped",
                    "net:8: unknown entry 'colour' is skipped", "net:8: unknown frame 'Lost' is skipped",
                    "net:8: unknown slave 'C' is skipped", "net:10: frames 'F' and 'G' have the same identifier",
                    "net:10: frame 'H' can't be sent: its identifier is above 63",
                    "net:11: the initial value is cut to the signal's size of 2",
                    "net:11: unknown node 'Nobody' is skipped"));
    // One unknown entry doesn't spoil its neighbours: the address that follows `colour` is still
    // read.
    const ILINSlaveNode& slave = *pBus->GetSlaveNodes().At(0);
    EXPECT_EQ(slave.GetNAD(), 7);
    // The skipped `Lost` still takes up position 0, so F keeps position 1. Moving it up would make
    // commands that assign identifiers by position reach the wrong frame.
    EXPECT_EQ(slave.GetConfigurableFrames().At(0)->GetPosition(), 1);
    // The representation is applied to One although `Gone`, named before it, doesn't exist.
    EXPECT_EQ(pBus->FindFrame(1)->GetMappedSignals().At(0)->GetSignal().Interpret(1).mText, "on");
}

// Files in use map signals that their Signals section never declares.
TEST(Ldf, AFrameLoadsWithoutTheSignalsThatTheFileNeverDeclares) {
    const auto [pBus, warnings] = Parse(kLdfHead + R"(Frames {
        Lights: 0x10, M, 2 { One, 0; InternalLightsRequest, 1;
                             Byte, 8; }
        Doors: 0x11, A, 1 { Lock,
                            4; }
    }
    Diagnostic_frames { MasterReq: 0x3C { Lost, 0; } })");
    EXPECT_THAT(warnings,
                ElementsAre("net:7: unknown signal 'InternalLightsRequest' is skipped",
                            "net:9: unknown signal 'Lock' is skipped", "net:12: unknown signal 'Lost' is skipped"));
    const ILINFrame& lights = *pBus->FindFrame(0x10);
    // Collects the names with their offsets, to show that Byte keeps the 8 from the file and
    // doesn't move into the gap.
    std::vector<std::pair<std::string, unsigned>> placed;
    for (const IMappedSignal* pSignal : lights.GetMappedSignals()) {
        placed.emplace_back(pSignal->GetName(), pSignal->GetBitOffset());
    }
    EXPECT_THAT(placed, ElementsAre(std::pair("One", 0U), std::pair("Byte", 8U)));
    // The subscribers follow from the two signals that are left.
    EXPECT_EQ(Names(lights.GetSubscribers()), "M A B");
    // A frame whose signals are all skipped still exists and keeps its publisher.
    EXPECT_TRUE(pBus->FindFrame(0x11)->GetMappedSignals().empty());
    EXPECT_EQ(Names(pBus->FindFrame(0x11)->GetPublishers()), "A");
    EXPECT_TRUE(pBus->FindFrame(kLinMasterRequestId)->GetMappedSignals().empty());
}

TEST(Ldf, ABrokenFileNamesTheLineAndTheFault) {
    const std::pair<std::string, std::string_view> cases[] = {
        {"Frames {\nF: 1, C, 1 { } }", "net:7: unknown node 'C'"},
        {"Frames { F: 1, A, 1 {\r\n\r\nTwo; } }", "net:8: expected ',' after 'Two'"},
        {"Frames { F: 1, A, 1 { Two, -1; } }", "net:6: a signal offset must be a whole number from 0 to 65535, not -1"},
        {"Frames { F: 1, M, 1 { Byte, 1; } }", "net:6: signal 'Byte' reaches bit 8, but frame 'F' ends at bit 7"},
        {"Frames { F: 1, M, 9 { } }", "net:6: a frame length must be a whole number from 1 to 8, not 9"},
        {"Frames { F: -1, M, 1 { } }", "net:6: a frame identifier must be a whole number from 0 to 254, not -1"},
        {"Frames { F: 1, M, 2 { One, 0\nByte, 8; } }", "net:6: expected ';' but found 'Byte'"},
        {"Frames { F: 1, M, 2 { One, 0 } }", "net:6: expected ';' after '0'"},
        {"Signals { One: 1, 0, A; }", "net:6: signal 'One' is defined twice"},
        {"Signals { S: 64, {1,2,3,4,5,6,7,8,9}, A; }", "net:6: expected '}' but found ','"},
        {"Event_triggered_frames { E: 1, E; }", "net:6: 'E' is not an unconditional frame"},
        {"Diagnostic_frames { SlaveResp: 0x3C { } }", "net:6: the identifier of 'SlaveResp' must be 61"},
        {"Nodes { Master: N, 1 ms, 0 ms; }", "net:6: a network has only one master"},
        {"Node_attributes { A { wakeup_time = 1 ms P2_min = 1 ms; } }",
         "net:6: expected ';' after the value of 'wakeup_time'"},
        {"Node_attributes { A { wakeup_time = 1 ms\nconfigurable_frames { } } }",
         "net:6: expected ';' after the value of 'wakeup_time'"},
        {"Extra = 1\nFrames { F: 1, M, 1 { } } Sporadic_frames { S: F; }",
         "net:6: expected ';' after the value of 'Extra'"},
        {"Schedule_tables { T { F delay 5 ms; } }", "net:6: unknown frame 'F'"},
        {"Schedule_tables { T { MasterReq delay -5 ms; } }", "net:6: -5 ms is outside 0 to 86400000 ms"},
        {"Schedule_tables { T { MasterReq delay 1e999 ms; } }", "net:6: the number 1e999 is out of range"},
        {"Schedule_tables { T { FreeFormat { 1, 2 } delay 5 ms; } }", "net:6: expected ',' after '2'"},
        {"LIN_speed = 0 kbps;", "net:6: the speed must be at least 1 bit/s"},
        {"Frames {\n F: 1, M, 1 { }\n", "net:6: this '{' is never closed"},
        {"\n}", "net:7: this '}' closes nothing"},
        {"/* a\nb", "net:6: this comment is never closed"},
        {"Channel_name = \"a;\n", "net:6: this text has no closing quote"},
        {"Channel_name = \"a;\nLDF_file_revision = \"1\";", "net:6: this text has no closing quote"},
        {"Signals { T\xFCr: 1, 0, A; }", "net:6: this character is allowed only in texts and comments"},
        {std::string(100'000, '{'), "net:6: the braces are nested too deeply"},
    };
    for (const auto& [tail, error] : cases) {
        EXPECT_EQ(ErrorOf(kLdfHead + tail), error);
    }
    EXPECT_EQ(ErrorOf("LIN_description_file; LIN_protocol_version = \"2.1\";"), "net:1: 'LIN_speed' is missing");
    EXPECT_EQ(ErrorOf(""), "net:1: the file must begin with 'LIN_description_file;' or 'node_capability_file;'");
}

}  // namespace
