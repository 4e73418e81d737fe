/*
 * Checks how schedule tables are built from a LIN description file and how their states are stored
 * in the text forms V1, V2 and V3. Reading only takes the stored states in; RebuildFromDatabase
 * then applies them to the tables the database offers, and the two needn't match. V3 finds tables
 * by name, V1 and V2 by position, which decides how much of a mismatch can be survived. States
 * that find no tables are kept and written out again.
 */
#include <sstream>

#include <fmt/format.h>

#include "host/base/GlobalParameters.h"
#include "host/setup/Networks.h"
#include "support/MasterFixture.h"

namespace {

using testing::ElementsAre;

// The empty table comes first on purpose, so that the table with all slots has index 1 and the
// choice of the running table has something to pass over. One delay has three decimals, and the
// two identifiers listed as dynamic differ in that 0x3F is also reserved.
constexpr std::string_view kEveryKindOfSlot = R"(LIN_description_file;
LIN_protocol_version = "2.1"; LIN_language_version = "2.1"; LIN_speed = 19.2 kbps;
Nodes { Master: M, 5 ms, 0.1 ms; Slaves: S; }
Signals { A: 8, 0, S, M; B: 8, 0, S, M; C: 8, 0, S, M; D: 8, 0, M, S; }
Dynamic_frames { 0x0B, 0x3F; }
Frames { Plain: 0x0A, S, 2 { A, 8; } Shared: 0x0B, S, 1 { B, 0; } Both: 0x3F, S, 1 { C, 0; } Rare: 0x0C, M, 3 { D, 0; } }
Sporadic_frames { Now: Rare; }
Event_triggered_frames { News: 0x30, Plain; }
Node_attributes { S { LIN_protocol = "2.0"; configured_NAD = 1; product_id = 1, 1; configurable_frames { Plain = 7; } } }
Schedule_tables {
    Empty { }
    All {
        Plain delay 10.125 ms; Shared delay 1 ms; Both delay 1 ms; News delay 1 ms; Now delay 1 ms;
        SlaveResp delay 1 ms; AssignNAD { S } delay 1 ms; ConditionalChangeNAD { 1, 2, 3, 4, 5, 6 } delay 1 ms;
        DataDump { S, 1, 2, 3, 4, 5 } delay 1 ms; SaveConfiguration { S } delay 1 ms;
        AssignFrameIdRange { S, 0 } delay 1 ms; AssignFrameId { S, Plain } delay 1 ms;
        UnassignFrameId { S, Plain } delay 1 ms; FreeFormat { 1, 2, 3, 4, 5, 6, 7, 8 } delay 1 ms;
    }
})";

class ScheduleTables : public KMasterFixture {
protected:
    /// The states of door.ldf's tables after reading the text behind the marker.
    std::string Restore(const std::string& text) {
        std::istringstream stream("KLINSchedtableMgr " + text);
        // Extraction alone changes no table; the rebuild brings the states into effect. Each call
        // replaces what the previous one restored, so cases can follow one another.
        stream >> mManager;
        mManager.RebuildFromDatabase();
        return DescribeStates(mBlock.GetData());
    }

    std::string Write(KFileVersion version) const {
        std::ostringstream stream;
        mManager.WriteTextForm(stream, version);
        return stream.str();
    }

    KImLinConfiguration& mBlock = AddBlock();
    // Refers into mBlock's data and therefore has to be declared after it.
    KLinIMSchedtableMgr& mManager = mBlock.GetData().GetSchedtableMgr();
};

TEST_F(ScheduleTables, EachKindOfSlotHasItsTextsAndItsType) {
    LoadText(kEveryKindOfSlot);
    std::vector<std::string> rows;
    for (const KLinIMEntry& slot : Table(mBlock, 1).GetSlots()) {
        rows.push_back(
            fmt::format("{} {} {}", static_cast<int>(slot.GetSlotType()), slot.GetItemText(), slot.GetCommandText()));
    }
    EXPECT_THAT(rows, ElementsAre("1 Plain (0x0A) Unconditional", "1 Shared (0x0B) Unconditional (dynamic)",
                                  "1 Both (0x3F) Unconditional (dynamic, reserved)", "3 News (0x30) Event-triggered",
                                  "4 Now (-) Sporadic", "2 SlaveResp (0x3D) Diagnostic", "7 MasterReq (0x3C) AssignNAD",
                                  "12 MasterReq (0x3C) ConditionalChangeNAD", "11 MasterReq (0x3C) DataDump",
                                  "10 MasterReq (0x3C) SaveConfiguration", "9 MasterReq (0x3C) AssignFrameIdRange",
                                  "5 MasterReq (0x3C) AssignFrameId", "6 MasterReq (0x3C) UnassignFrameId",
                                  "8 MasterReq (0x3C) FreeFormat"));

    Slot(mBlock, 1, 2).SetState(KSlotState::kDisabled);
    // The disabled slot lowers the active count to 13 but still takes its time: 10.125 + 13 * 1 =
    // 23.125 ms.
    EXPECT_EQ(Table(mBlock, 1).GetInfoText(), "Table: 1    Cycle time: 23.125 ms    Active slots: 13/14");
    EXPECT_EQ(Slot(mBlock, 1, 1).GetDelayText(), "1.00");
    EXPECT_EQ(Slot(mBlock, 1, 5).GetInfoText(), "Slot: 5    Length: 8    Checksum: Classic");

    GetGlobalParametersData().mNumberBase = KNumberBase::kDecimal;
    const KLinIMAssocFrame& rare = *Slot(mBlock, 1, 4).GetAssocFrame(0);
    EXPECT_EQ(rare.GetItemText(), "Rare (12)");
    EXPECT_EQ(rare.GetInfoText(), "Frame: 0    Length: 3    Checksum: Enhanced");
    EXPECT_EQ(rare.GetState(), KAssocFrameState::kOnRequest);
    EXPECT_EQ(Slot(mBlock, 1, 3).GetAssocFrame(0)->GetState(), KAssocFrameState::kAlways);
    // An index past the last frame gives null; News has a single frame.
    EXPECT_EQ(Slot(mBlock, 1, 3).GetAssocFrame(1), nullptr);

    EXPECT_EQ(Table(mBlock, 0).GetState(), KTableState::kInactive) << "an empty table can't be the one that runs";
    EXPECT_EQ(Table(mBlock, 1).GetState(), KTableState::kRunning);
}

TEST_F(ScheduleTables, StoredStatesApplyAsFarAsTheyFitAndLeaveOneTableRunning) {
    // V2 and V3 store each slot as state, expanded flag and frame count, followed by two numbers
    // per frame. Here the first slot is disabled, and the fifth is expanded and has two frames.
    const std::string normal = " 6  2 0 0  0 0 0  0 0 0  0 0 0  0 1 2 0 0 0 0  0 0 2 2 0 2 0 ";
    const struct {
        const char* mpName;
        std::string mText;
        std::string_view mStates;
    } cases[]{
        {"nothing stored", "V3 0", kFreshDoorStates},
        {"by name", "V3 3  2 1 Gone 0  0 1 Diagnostics 2 0 0 0 2 0 0  2 0 Collision 0",
         "1:000000 2:00 1:00000000 0+:02"},
        {"the last that ran", "V3 2  0 0 Diagnostics 0  0 0 Collision 0", "1:000000 1:00 1:00000000 0:00"},
        {"the running one is gone", "V3 1  0 0 Gone 0", kFreshDoorStates},
        {"by name past a shortfall", "V3 2  1 1 Normal 1 2 0 0  0 0 Collision 2 0 0 0 1 0 0",
         "1+:200000 0:01 1:00000000 1:00"},
        {"by position", "V2 2  1 1" + normal + "0 0 2 0 0 0 2 0 0", "1+:20000+0 0:02 1:00000000 1:00"},
        {"too few slots end it", "V2 2  1 1 1 2 0 0  0 1 2 2 0 0 2 0 0", "0:200000 1:00 1:00000000 1:00"},
        {"too few frames end it", "V2 1  1 1 6  2 0 0  0 0 0  0 0 0  0 0 0  2 1 1 0 0  2 0 0",
         "0:200000 1:00 1:00000000 1:00"},
        {"V1 has no frames to miss", "V1 2 1 0  6 0 0 0 0 2 2  2 2 0  3 0 1 1", "1:000022 0+:20 1:00000000 1:00"},
        {"endless counts", "V3 4000000000  0 1 Collision 4000000000 2 0 0 0 0 4000000000",
         "1:000000 0+:20 1:00000000 1:00"},
        {"endless lists", "V1 4000000000 0", kFreshDoorStates},
    };
    for (const auto& [pName, text, states] : cases) {
        EXPECT_EQ(Restore(text), states) << pName;
    }

    // Both slots store state 1 for their first frame. The event-triggered slot takes it over,
    // while a frame of a sporadic slot starts on request again.
    Restore("V3 1  0 0 Normal 6  0 0 0  0 0 0  0 0 0  0 0 0  0 0 2 1 0 0 0  0 0 2 1 0 0 0");
    EXPECT_EQ(Slot(mBlock, kNormalTable, kEventSlot).GetAssocFrame(0)->GetState(), KAssocFrameState::kOnce);
    EXPECT_EQ(Slot(mBlock, kNormalTable, kSporadicSlot).GetAssocFrame(0)->GetState(), KAssocFrameState::kOnRequest);

    const KExpectedChecks checks{"false"};
    EXPECT_EQ(Restore("V4 1  0 0 Collision 0"), kFreshDoorStates);
}

TEST_F(ScheduleTables, EachFileVersionHasItsLayout) {
    LoadText(MinimalLdf() +
             "Event_triggered_frames { News: 0x30, Status; }"
             "Schedule_tables { A { Status delay 5 ms; News delay 5 ms; } B { Status delay 5 ms; } }");
    Table(mBlock, 0).SetExpanded(true);
    Slot(mBlock, 0, 1).SetState(KSlotState::kDisabled);

    // Two tables with states 0 and 1; two slots, 0 and 2; one slot, 0; two expanded flags, 1 and
    // 0. Frames have no place in V1.
    EXPECT_EQ(Write(kFileVersion50), "KLINSchedtableMgr V1\n2 0 1 \n2 0 2 \n1 0 \n2 1 0 \n");
    EXPECT_EQ(Write(kFileVersion51), "KLINSchedtableMgr V2\n2 \n0 1 2 0 0 0 2 0 1 0 0 \n1 0 1 0 0 0 \n");
    EXPECT_EQ(Write(kFileVersion61), Write(kFileVersion51));
    // V3 differs from V2 just by the name in front of each slot count.
    EXPECT_EQ(Write(kFileVersion70), "KLINSchedtableMgr V3\n2 \n0 1 A 2 0 0 0 2 0 1 0 0 \n1 0 B 1 0 0 0 \n");
}

TEST_F(ScheduleTables, StatesOutlastAChangeOfTheDatabaseAndATimeWithoutTables) {
    Restore("V3 1  0 1 Diagnostics 2 0 0 0 2 0 0");
    Slot(mBlock, kCollisionTable, 0).SetState(KSlotState::kDisabled);
    const std::string saved = Write(kFileVersion71);

    LoadText(MinimalLdf());
    ASSERT_EQ(DescribeStates(mBlock.GetData()), "");
    // With no tables to describe, the manager writes the states it last knew, including the slot
    // disabled after reading. Otherwise saving at this moment would lose them.
    EXPECT_EQ(Write(kFileVersion71), saved);

    LoadExample("door.ldf");
    EXPECT_EQ(DescribeStates(mBlock.GetData()), "1:000000 1:20 1:00000000 0+:02");
}

TEST_F(ScheduleTables, WithoutTablesOnlyWhatWasReadIsWritten) {
    // Without a block there is no database, so the rebuild has nothing to apply the states to.
    KLinIMSchedtableMgr manager(nullptr);
    const auto rewrite = [&manager](const std::string& text) {
        std::istringstream input(text);
        std::ostringstream output;
        if (!text.empty()) {
            input >> manager;
        }
        manager.RebuildFromDatabase();
        manager.WriteTextForm(output, kFileVersion71);
        return output.str();
    };
    EXPECT_EQ(rewrite(""), "KLINSchedtableMgr V3\n0 \n");
    for (const char* pNameless :
         {"KLINSchedtableMgr V2\n1 \n0 1 1 2 0 0 \n", "KLINSchedtableMgr V1\n1 0 \n1 2 \n1 1 \n"}) {
        // V3 needs names that these texts don't have, so each is written back in its own form
        // although version 71 was asked for.
        EXPECT_EQ(rewrite(pNameless), pNameless);
    }
}

}  // namespace
