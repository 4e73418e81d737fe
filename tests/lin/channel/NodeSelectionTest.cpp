/*
 * Drives the node selection dialog the way a user would and checks which node name it returns. The
 * fixture loads two networks whose nodes fill the list, and each test hands over steps that run
 * while the dialog is modal.
 */
#include "host/windows/resources/NodeSelectionResources.h"
#include "lin/channel/LinNodeDialog.h"
#include "support/NetworkFixture.h"
#include "support/WindowDriver.h"

namespace {

using NNodeSelection::kNodeList;
using testing::ElementsAre;

class KNodeSelectionTest : public KNetworkFixture {
protected:
    KNodeSelectionTest() {
        // DoorLeft stands before Door on purpose: a search that took the first name beginning with
        // "Door" would pick the wrong one.
        LoadText(R"(LIN_description_file; LIN_protocol_version = "1.3"; LIN_language_version = "1.3";
                    LIN_speed = 19.2 kbps; Nodes { Master: Body, 5 ms, 0.1 ms; Slaves: DoorLeft, Door; }
                    Signals { } Frames { })");
        LoadExample("seat.ldf", 2);
    }

    // The steps have to close the dialog, since the selected node is read only after the modal
    // call has returned.
    std::string Run(KLinNodeDialog&& dialog, const KWindowDriver::KSteps& steps) {
        mUser.InModal([&] { dialog.DoModal(); }, steps);
        return dialog.GetSelectedNode();
    }

    KWindowDriver mUser;
};

TEST_F(KNodeSelectionTest, ListsAllNodesAndADoubleClickPicksOne) {
    EXPECT_EQ(Run(KLinNodeDialog("", "Extra"),
                  [&] {
                      EXPECT_THAT(mUser.Rows(kNodeList), ElementsAre("(no node)", "Extra", "Body", "DoorLeft", "Door",
                                                                     "seat::SeatEcu", "seat::SeatHeater"));
                      EXPECT_EQ(mUser.Text(kNodeList), "(no node)");
                      mUser.DoubleClick(kNodeList, "Extra");
                      EXPECT_FALSE(mUser.IsOpen());
                  }),
              "Extra");
}

TEST_F(KNodeSelectionTest, AnExactMatchIsPreselectedBeforeALongerName) {
    // "doo" matches the start of a name regardless of case and takes the first hit, DoorLeft.
    // Without a match the first row stays selected, which stands for an empty name.
    for (const auto& [given, chosen] : {std::pair{"Door", "Door"}, {"doo", "DoorLeft"}, {"Roof", ""}, {"", ""}}) {
        EXPECT_EQ(Run(KLinNodeDialog(given), [&] { mUser.Press(KKey::kEnter); }), chosen) << given;
    }
}

TEST_F(KNodeSelectionTest, TheFirstRowMeansNoNodeAndCancelKeepsTheOldOne) {
    // The same row is chosen both times, so only the button decides whether the given "Door" is
    // replaced.
    for (const auto& [button, chosen] : {std::pair{kIdOk, ""}, {kIdCancel, "Door"}}) {
        const KWindowDriver::KSteps steps = [&, pressed = button] {
            mUser.Choose(kNodeList, "(no node)");
            mUser.Click(pressed);
        };
        EXPECT_EQ(Run(KLinNodeDialog("Door"), steps), chosen);
    }
}

}  // namespace
