/*
 * Checks the variables generated for a slave described by an NCF, alone or together with the LDF
 * of its network. The tests edit the example files, choose the slave and generate, mostly
 * comparing frame IDs. A frame that agrees with the LDF keeps the ID it has there; any other needs
 * a new one, and is refused if the slave cannot be reconfigured or no ID is left.
 */
#include <filesystem>

#include <fmt/format.h>

#include "GeneratorFixture.h"

namespace {

using namespace NGeneratorText;
using namespace SlaveConformanceTester;

class SlaveFromNcf : public KGeneratorFixture {
protected:
    void ChooseWindow(const KEdits& edits = {}) { ChooseFromNcf(Example("window.ncf", edits), "Window"); }

    // The order matters for reading the expected texts: two published frames, the event-triggered
    // one, the subscribed one, then the status frame, which repeats the ID of the first published
    // frame. A dash stands for a missing variable.
    std::string FrameIds() const {
        return Values({"FramePubUC0ID", "FramePubUC1ID", "FramePubETF0ID", "FrameSubUC0ID", "StatusFrameID"});
    }

    /// Frames of the master for all IDs from `first` up to `last`.
    static std::string Fillers(int first, int last) {
        std::string frames;
        for (int id = first; id <= last; ++id) {
            frames += fmt::format("Filler{0}: {0}, DoorEcu, 1 {{ }}\n", id);
        }
        return frames;
    }
};

TEST_F(SlaveFromNcf, WithoutAnLdfGetsTheLowestIds) {
    ChooseWindow({{"max 19.2 kbps", "max 10.417 kbps"}});
    ASSERT_TRUE(Generate());
    EXPECT_EQ(Values({"LDFName", "NCFName", "MinBaudrate"}), "Undefined Node 10417");
    EXPECT_EQ(FrameIds(), "0 1 2 3 0");
}

TEST_F(SlaveFromNcf, KeepsTheIdsOfTheLdfWhereTheFramesAgree) {
    // Gives ID 0 to a frame that is not the slave's, so the lowest free ID becomes 1.
    LoadText(Example("door.ldf", {{"MirrorCommand: 0x11", "MirrorCommand: 0"}}));
    ChooseWindow();
    ASSERT_TRUE(Generate());
    EXPECT_EQ(FrameIds(), "32 35 48 16 32");

    // The status frame is now longer than in the LDF, so it loses ID 32 and gets 1, while the
    // other three keep theirs.
    ChooseWindow({{"length = 4;", "length = 5;"}});
    ASSERT_TRUE(Generate());
    EXPECT_EQ(FrameIds(), "1 35 48 16 1");
}

TEST_F(SlaveFromNcf, OnAFullBusNeverGetsAnIdThatALaterFrameKeeps) {
    // Fills the gaps between the IDs of door.ldf, and DoorCommand moves to 0. With nothing free,
    // the changed frame shares ID 1 with a filler; 0 would be lower, but the slave's own
    // subscribed frame keeps it.
    const std::string fillers =
        Fillers(1, 0x10) + Fillers(0x13, 0x1F) + Fillers(0x25, 0x2F) + Fillers(0x31, kLinMaxSignalFrameId);
    LoadText(Example("door.ldf", {{"DoorCommand: 0x10", fillers + "DoorCommand: 0"}}));
    ChooseWindow({{"length = 4;", "length = 5;"}});
    ASSERT_TRUE(Generate());
    EXPECT_EQ(FrameIds(), "1 35 48 0 1");
}

TEST_F(SlaveFromNcf, CanHaveSixtyFramesAndNoMore) {
    std::string frames = "frames {";
    // The example has four frames, so 56 more make 60. Published and event-triggered frames take
    // IDs 0 to 2 and the 57 subscribed ones 3 to 59, which puts index 56 on 59.
    for (int number = 0; number < 56; ++number) {
        frames += fmt::format("subscribe Extra{} {{ length = 1; }}", number);
    }
    ChooseWindow({{"frames {", frames}});
    ASSERT_TRUE(Generate());
    EXPECT_EQ(Values({"FrameSubUC56ID"}), "59");

    ChooseWindow({{"frames {", frames + "subscribe OneMore { length = 1; }"}});
    ExpectRefusal(Error(kNoFreeFrameId));
}

TEST_F(SlaveFromNcf, NeedsEveryFrameInTheLdfIfItCannotBeReconfigured) {
    // Makes the subscribed frame differ from the LDF. A 2.0 slave can still be given a new ID
    // until its Assign Frame ID service is set as not supported; a 1.3 slave is refused straight
    // away.
    const KEdits::value_type otherLength{"length = 3;", "length = 4;"};
    LoadExample("door.ldf");
    ChooseWindow({{"\"2.1\"", "\"2.0\""}, otherLength});
    EXPECT_TRUE(Generate());
    Slave<ILin20IUTSettings>().SetAssignFrameIDSupportLevel(KServiceSupportLevel::kNotSupported);
    ExpectRefusal(Error(kFrameNeedsReconfiguration));

    ChooseWindow({{"\"2.1\"", "\"1.3\""}, otherLength});
    ExpectRefusal(Error(kFrameNeedsReconfiguration));
    ChooseWindow({{"\"2.1\"", "\"1.3\""}});
    ASSERT_TRUE(Generate());
    EXPECT_EQ(Variables("MasterReqDataByte7"), "\nMasterReqDataByte7 int 0 0") << "LIN 1.3 gets no frames from an NCF";
}

TEST_F(SlaveFromNcf, HasToAgreeWithTheLdfOnItsStatus) {
    const KEdits noSignal{{"response_error = WindowError;", ""}};
    // Each row holds the edits of the LDF, those of the NCF and the error they must give. Where
    // both lack the signal, the LDF is the one complained about. The names differ only in case in
    // the fourth row, so case counts.
    for (const auto& [ldf, ncf, error] : std::initializer_list<std::tuple<KEdits, KEdits, KTextId>>{
             {{{"Window", "Sunroof"}}, {}, kSlaveNotInLdf},
             {noSignal, noSignal, kNoStatusFrameInLdf},
             {{}, noSignal, kNoStatusFrameInNcf},
             {{}, {{"WindowStatus", "windowStatus"}}, kStatusFramesDiffer},
             {{}, {{"offset = 23", "offset = 22"}}, kStatusOffsetsDiffer},
         }) {
        LoadText(Example("door.ldf", ldf));
        ChooseWindow(ncf);
        ExpectRefusal(Error(error));
    }
}

TEST_F(SlaveFromNcf, IsRefusedOnceTheFileLosesIt) {
    ChooseWindow();
    // Overwrites the file after the slave was chosen, so the refusal shows that generating reads
    // it anew.
    mFolder.Write("Node.ncf", Example("window.ncf", {{"node Window", "node Sunroof"}}));
    ExpectRefusal(Error(kSlaveNotFound));

    std::filesystem::remove(mFolder.File("Node.ncf").Native());
    EXPECT_FALSE(Generate());
    EXPECT_EQ(Complaints().back(), Error(kNcfUnreadable));
}

TEST_F(SlaveFromNcf, OfJ2602TakesItsIdsFromTheNadAndItsAttributesFromTheLdfFirst) {
    const KEdits j2602{{"\"2.1\"", "\"J2602_1_1.0\""},
                       {"NAD = 0x01, 0x0A to 0x0D", "NAD = 0x63"},
                       {"ST_min = 5", "ST_min = 7"},
                       {"variant = 3;", "variant = 3; response_tolerance = 30 %;"},
                       {"length = 3;", "length = 3; message_ID = 1;"},
                       {"length = 4;", "length = 4; message_ID = 2;"},
                       {"event_triggered_frame = DoorEvents;", "message_ID = 3;"}};
    ChooseWindow(j2602);
    ASSERT_TRUE(Generate());
    // NAD 0x63 puts message IDs 1, 2 and 3 on 12, 13 and 14. The subscribed frame has message ID
    // 1, hence 12 in fourth place.
    EXPECT_EQ(FrameIds(), "13 14 - 12 13");
    EXPECT_EQ(Values({"ST_min", "ResponseTolerance", "MinBaudrate", "DNNReselectionSupport"}), "7 30 19200 1");

    LoadText(Example("door.ldf", {{"configured_NAD = 0x0A", "configured_NAD = 0x64"}}));
    ASSERT_TRUE(Generate());
    EXPECT_EQ(FrameIds(), "32 35 - 16 32");
    // The LDF now wins with its ST_min of 5 and its NAD 0x64, which is 100; the tolerance of 30
    // still comes from the NCF.
    EXPECT_EQ(Values({"ST_min", "ResponseTolerance", "InitialNAD"}), "5 30 100");
}

}  // namespace
