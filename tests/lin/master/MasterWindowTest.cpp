/*
 * Drives the block's window as a user would, through clicks, keys, menus and timers, and checks
 * what the window shows and which calls reach the real-time side. KWindowDriver supplies the
 * user's side, while KRecordingRealTime collects the calls as text until TakeCalls fetches them.
 * The fixture opens the window before each test; tests about a running scheduler call
 * StartMeasurement first, since outside a measurement choices only alter the block's own states.
 * The window keeps up with changes from elsewhere as well, such as another database or a scheduler
 * report from another thread.
 */
#include <thread>

#include <fmt/format.h>

#include "host/base/GlobalOptionChanged.h"
#include "host/base/GlobalParameters.h"
#include "host/base/Threads.h"
#include "host/measurement/Measurement.h"
#include "host/setup/ConfigurationFile.h"
#include "host/setup/Setup.h"
#include "host/windows/resources/MasterResources.h"
#include "lin/master/LinIMControlView.h"
#include "support/MasterFixture.h"
#include "support/RecordingRealTime.h"
#include "support/WindowDriver.h"

namespace {

using namespace NMasterMenu;
using namespace NMasterView;
using testing::ElementsAre;
using testing::IsEmpty;
using KPath = KWindowDriver::KTreePath;

// The last value is the check mark, so a menu compared with On and Off entries must have no item
// checked.
constexpr KShownMenuItem On(KControlId command) {
    return {command, true, false};
}

constexpr KShownMenuItem Off(KControlId command) {
    return {command, false, false};
}

class MasterWindow : public KMasterFixture {
protected:
    MasterWindow() {
        // Names the channel that has a master before the window opens, so that the first picture
        // is already built with it.
        mRealTime.mMasterChannels = {1};
        mBlock.UserMsg0();
    }

    /// With the first table reported as running.
    void StartMeasurement() {
        // The order matters: the mode change needs a running measurement to report on, and taking
        // the calls last throws away those of the start, leaving each test with its own calls
        // only.
        mMeasurement.Start();
        mBlock.NotifyModeChange(kNormalTable);
        mRealTime.TakeCalls();
    }

    KShownTreeItem Row(const KPath& path) const { return mUser.TreeItem(kTree, path); }
    // Without a command the menu is merely read. With one, the returned items still show the menu
    // as it was opened, before the command took effect.
    auto Menu(const KPath& path, KControlId command = kNoControl) { return mUser.UseContextMenu(kTree, path, command); }

    void PressSpaceOn(const KPath& path) {
        mUser.ClickItem(kTree, path);
        mUser.Press(KKey::kSpace);
    }

    // One string of names, each followed by a space, lets a single comparison cover the disabled
    // controls too: what is missing from the text is disabled.
    std::string EnabledControls() const {
        std::string names;
        for (const auto& [control, pName] : {std::pair{kTree, "tree "},
                                             {kStart, "start "},
                                             {kStop, "stop "},
                                             {kSleep, "sleep "},
                                             {kWakeup, "wake-up "},
                                             {kOptions, "options "}}) {
            names += mUser.IsEnabled(control) ? pName : "";
        }
        return names;
    }

    KWindowDriver mUser;
    KRecordingRealTime mRealTime;
    KNodeChain mChain;
    // mChain has to be declared before the measurement, which is constructed with it.
    KMeasurement mMeasurement{KMeasurementMode::kOnline, mChain};
    KImLinConfiguration& mBlock = AddBlock();
};

TEST_F(MasterWindow, TheHeaderShowsTheDatabaseOrElseTheHardwaresSettings) {
    const auto header = [this] {
        return fmt::format("{}|{}|{}|{}|{}", mUser.Text(kChannel), mUser.Text(kDatabase), mUser.Text(kMasterNode),
                           mUser.Text(kProtocol), mUser.Text(kBaudrate));
    };
    EXPECT_EQ(header(), "LIN 1|door|DoorEcu (simulated)|2.1|19.20");

    using enum TarnLib::LINBaseProtocolVersion;
    // For the same version the type decides the text, as the four k2_0 entries show; type 0 gives
    // the plain version or its standard's name.
    for (const auto& [version, type, pText] : {std::tuple{k1_0, 0, "1.0"},
                                               {k2_3, 0, "ISO17987:2015"},
                                               {k2_3, 1, "OEM variant"},
                                               {k2_0, 2, "SAE-J2602"},
                                               {k2_0, 3, "Cool-LIN"},
                                               {k2_0, 4, "OEM variant 1"},
                                               {k2_0, 5, ""}}) {
        KChipLINConfiguration::Instance().SetSettings(1, {true, version, KLinProtocolType{type}, 10417, true});
        EXPECT_EQ(mUser.Text(kProtocol), pText);
    }
    RemoveMasterNode();
    // The baud rate now comes from the settings, 10417 shown as 10.42. The protocol is empty
    // because the last entry of the loop, type 5, is still set.
    EXPECT_EQ(header(), "LIN 1|door|DoorEcu (not simulated)||10.42");
    EXPECT_EQ(EnabledControls(), "sleep ");
    EXPECT_FALSE(Row({kNormalTable}).mIsEnabled);
}

TEST_F(MasterWindow, TheTreeShowsTheTablesAndTheStatusBarTheSelectedRow) {
    // Nothing has been clicked yet, so an open window must start with the first table selected.
    EXPECT_EQ(mUser.Text(KFrameWindow::kStatusBar), "Table: 0    Cycle time: 50 ms    Active slots: 6/6");
    EXPECT_THAT(Row({kNormalTable, kEventSlot}).mColumns, ElementsAre("DoorEvents (0x30)", "Event-triggered", "5.00"));
    EXPECT_TRUE(Row({kNormalTable, kEventSlot, 1}).mIsEnabled);
    // Slots of a table that isn't running are greyed, while the running table's are enabled down
    // to the frames.
    EXPECT_FALSE(Row({kCollisionTable, 0}).mIsEnabled);

    mUser.ClickItem(kTree, {kNormalTable, kEventSlot, 1});
    EXPECT_THAT(mUser.Text(KFrameWindow::kStatusBar), testing::StartsWith("Frame: 1    Length: "));
    GetGlobalParametersData().mNumberBase = KNumberBase::kDecimal;
    KGlobalOptionChanged::NotifyAll();
    // The rows are already filled when the option changes, so the notification has to rewrite
    // them: 36 instead of 0x24.
    EXPECT_THAT(Row({kNormalTable, kEventSlot, 1}).mColumns, ElementsAre("KeyEvent (36)", "Unconditional", ""));

    mBlock.GetConfigurationBox().Close();
    mBlock.UserMsg0();
    // Expansion belongs to the block and not to the window, so it outlasts closing and reopening.
    // The sporadic slot wasn't touched and stays collapsed.
    EXPECT_TRUE(Row({kNormalTable}).mIsExpanded && Row({kNormalTable, kEventSlot}).mIsExpanded);
    EXPECT_FALSE(Row({kNormalTable, kSporadicSlot}).mIsExpanded);

    mUser.Resize(1400, 900);
    const std::vector<int> widths = mUser.ColumnWidths(kTree);
    EXPECT_GT(widths.at(0), 900);
    // The columns share the width in the ratio 70 to 15. Widths of 980 and 210, for example, both
    // give 14; the tolerance leaves room for whole pixels.
    EXPECT_NEAR(widths.at(0) / 70.0, widths.at(1) / 15.0, 0.1);
}

TEST_F(MasterWindow, OutsideAMeasurementChoicesChangeOnlyTheTree) {
    // Kept from before the change, to check later that the picture of a running table moves to
    // Collision.
    const std::size_t running = Row({kNormalTable}).mPicture;
    PressSpaceOn({kCollisionTable});
    PressSpaceOn({kCollisionTable, 1});
    Menu({kDiagnosticsTable}, kRunTableOnWakeup);

    // Space on a table makes it the running one and turns Normal from 0 to 1; space on its second
    // slot disables that slot, giving 02. The plus comes from reaching the slot's row. Diagnostics
    // gets 2 from the menu.
    EXPECT_EQ(DescribeStates(mBlock.GetData()), "1:000000 0+:02 1:00000000 2:00");
    EXPECT_EQ(Row({kCollisionTable}).mPicture, running);
    EXPECT_EQ(Row({kNormalTable}).mPicture, Row({kConfigurationTable}).mPicture);
    EXPECT_NE(Row({kDiagnosticsTable}).mPicture, Row({kConfigurationTable}).mPicture);
    EXPECT_NE(Row({kCollisionTable, 1}).mPicture, Row({kCollisionTable, 0}).mPicture);
    EXPECT_THAT(Menu({kNormalTable}), ElementsAre(On(kActivateTable), Off(kSendTableOnce), On(kRunTableOnWakeup)));
    EXPECT_THAT(mRealTime.TakeCalls(), IsEmpty());
}

TEST_F(MasterWindow, AfterAMeasurementTheTableThatRanLastCanBeChosenAgain) {
    StartMeasurement();
    mMeasurement.Stop();
    PressSpaceOn({kCollisionTable});
    // Sending once needs a measurement and stays off, but the table that ran last must not keep
    // its activate item greyed.
    EXPECT_THAT(Menu({kNormalTable}), ElementsAre(On(kActivateTable), Off(kSendTableOnce), On(kRunTableOnWakeup)));
    PressSpaceOn({kNormalTable});
    EXPECT_EQ(DescribeStates(mBlock.GetData()).substr(0, 2), "0:");
}

TEST_F(MasterWindow, TheMenusOfferWhatCanBeDoneToARow) {
    StartMeasurement();
    const struct {
        KPath mRow;
        std::vector<KShownMenuItem> mMenu;
    } cases[]{
        {{kNormalTable}, {Off(kActivateTable), Off(kSendTableOnce), Off(kRunTableOnWakeup)}},
        {{kCollisionTable}, {On(kActivateTable), On(kSendTableOnce), On(kRunTableOnWakeup)}},
        {{kNormalTable, 0}, {Off(kEnableSlot), On(kDisableSlot)}},
        {{kNormalTable, kEventSlot}, {Off(kEnableSlot), On(kDisableSlot), On(kSendSlotOnce)}},
        {{kNormalTable, kEventSlot, 0}, {}},
        {{kNormalTable, kSporadicSlot, 0}, {On(kSendFrameOnce)}},
    };
    for (const auto& [row, menu] : cases) {
        EXPECT_EQ(Menu(row), menu) << testing::PrintToString(row);
    }
    Menu({kNormalTable, kEventSlot}, kDisableSlot);
    EXPECT_THAT(Menu({kNormalTable, kEventSlot}), ElementsAre(On(kEnableSlot), Off(kDisableSlot), Off(kSendSlotOnce)));
    // Once another table runs, a frame of the former one can no longer be requested.
    mBlock.NotifyModeChange(kCollisionTable);
    EXPECT_THAT(Menu({kNormalTable, kSporadicSlot, 0}), ElementsAre(Off(kSendFrameOnce)));
}

TEST_F(MasterWindow, CommandsGoToTheRealTimeSide) {
    StartMeasurement();
    // The same key disables the slot and then enables it again, recorded as actions 1 and 0 on
    // table 0, slot 2.
    PressSpaceOn({kNormalTable, 2});
    PressSpaceOn({kNormalTable, 2});
    Menu({kNormalTable, kEventSlot}, kSendSlotOnce);
    Menu({kNormalTable, kSporadicSlot, 1}, kSendFrameOnce);
    Menu({kDiagnosticsTable}, kSendTableOnce);
    Menu({kDiagnosticsTable}, kRunTableOnWakeup);
    Menu({kCollisionTable}, kRunTableOnWakeup);
    // Only one table can wait for the wake-up: choosing Collision took the mark from Diagnostics.
    // Choosing Collision a second time clears it, which is recorded as table -1. The returned menu
    // is still checked because it was opened before that.
    EXPECT_FALSE(Menu({kDiagnosticsTable}).back().mIsChecked);
    EXPECT_TRUE(Menu({kCollisionTable}, kRunTableOnWakeup).back().mIsChecked);
    Menu({kConfigurationTable}, kActivateTable);

    EXPECT_THAT(mRealTime.TakeCalls(),
                ElementsAre("RTLINSchedulerApplySlotAction(1, 0, 2, 1)", "RTLINSchedulerApplySlotAction(1, 0, 2, 0)",
                            "RTLINSchedulerApplySlotAction(1, 0, 4, 3)", "RTLINSchedulerSendFrameOnce(1, 18)",
                            "RTLINSchedulerSendTableOnce(1, 3, 0, -1)", "RTLINSchedulerSetWakeupTable(1, 3)",
                            "RTLINSchedulerSetWakeupTable(1, 1)", "RTLINSchedulerSetWakeupTable(1, -1)",
                            "RTLinChangeScheduletable(1, 2, 0, -2)"));
    // One-time sends leave no trace in the states, and slot 2 is back at 0. Configuration counts
    // as running after its activation, without the test reporting a mode change.
    EXPECT_EQ(DescribeStates(mBlock.GetData()), "1+:000000+ 1:00 0:00000000 1:00");
}

TEST_F(MasterWindow, TheButtonsFollowTheSchedulerAndTheBlock) {
    EXPECT_EQ(EnabledControls(), "tree sleep options ");
    StartMeasurement();
    EXPECT_EQ(EnabledControls(), "tree stop sleep options ");
    mUser.Click(kStop);
    EXPECT_EQ(EnabledControls(), "tree start sleep options ");

    // The join makes sure that the report has arrived, so unchanged buttons prove that it is
    // waiting for the main thread and not merely late.
    std::thread([this] { mBlock.GetData().OnSchedulerRunStateChanged(true); }).join();
    EXPECT_EQ(EnabledControls(), "tree start sleep options ") << "only the main thread may touch the window";
    NThreads::ProcessMainThreadCalls();
    EXPECT_EQ(EnabledControls(), "tree stop sleep options ");

    mMeasurement.Stop();
    EXPECT_EQ(EnabledControls(), "tree sleep options ");
    // The block was active, so this switches it off, which disables even the controls that work
    // without a measurement.
    mBlock.CmActivate();
    EXPECT_EQ(EnabledControls(), "");
}

TEST_F(MasterWindow, OneRowAtATimeIsHighlightedForAMoment) {
    constexpr KTimerId kTimer = KLinIMControlView::kHighlightTimer;
    StartMeasurement();
    const std::size_t plain = Row({kCollisionTable}).mPicture;
    Menu({kCollisionTable}, kSendTableOnce);
    EXPECT_NE(Row({kCollisionTable}).mPicture, plain);
    EXPECT_EQ(mUser.TimerInterval(kTimer), std::chrono::milliseconds(900));

    Menu({kDiagnosticsTable}, kSendTableOnce);
    // A new highlight ends the earlier one at once, without waiting for its timer.
    EXPECT_EQ(Row({kCollisionTable}).mPicture, plain);
    mUser.FireTimer(kTimer);
    EXPECT_EQ(Row({kDiagnosticsTable}).mPicture, plain);
    EXPECT_FALSE(mUser.TimerInterval(kTimer));

    Menu({kDiagnosticsTable}, kSendTableOnce);
    mBlock.GetData().GetSchedtableMgr().OnVellumChanged();
    // A timer that outlived the refill would later act on a row that no longer exists.
    EXPECT_FALSE(mUser.TimerInterval(kTimer)) << "the refill has ended the row";

    Menu({kDiagnosticsTable}, kSendTableOnce);
    mMeasurement.Stop();
    EXPECT_EQ(Row({kDiagnosticsTable}).mPicture, plain);
}

TEST_F(MasterWindow, ItFollowsAnotherDatabase) {
    mUser.ClickItem(kTree, {kDiagnosticsTable, 1});
    LoadExample("wiper.ldf");
    EXPECT_EQ(mUser.Text(kDatabase), "wiper");
    // The empty path is the root, whose children are the tables. The selected row has no
    // counterpart in the single table of this database, so the selection falls back to table 0.
    EXPECT_EQ(Row({}).mChildCount, 1);
    EXPECT_EQ(mUser.Text(KFrameWindow::kStatusBar), "Table: 0    Cycle time: 50 ms    Active slots: 3/3");
    EXPECT_THAT(Menu({0}), testing::Contains(Off(kRunTableOnWakeup))) << "there is no other table to go on with";
}

TEST_F(MasterWindow, OptionsCountAfterOkAndOnlyForTheNextMeasurement) {
    StartMeasurement();
    // This dialog ends without OK, so its click has to be forgotten; the next one must show the
    // box still checked.
    mUser.ClickAndThen(kOptions, [this] { mUser.Click(NMasterOptions::kAllowTableChanges); });
    mUser.ClickAndThen(kOptions, [this] {
        EXPECT_TRUE(mUser.IsChecked(NMasterOptions::kAllowTableChanges));
        mUser.Click(NMasterOptions::kAllowSchedulerControl);
        mUser.Click(NMasterOptions::kStartStopped);
        mUser.Click(kIdOk);
    });
    // Even accepted options send nothing while the measurement runs.
    EXPECT_THAT(mRealTime.TakeCalls(), IsEmpty());

    mMeasurement.Stop();
    mMeasurement.Start();
    EXPECT_THAT(mRealTime.TakeCalls(),
                testing::IsSupersetOf({"RTLINStopScheduler(1)", "SetLINCommandFilter(1, 1, 0)"}));
}

TEST_F(MasterWindow, EveryWayToHelpHasItsTopic) {
    const KCapturedMessageBoxes messages;
    mUser.Click(kHelp);
    mUser.Press(KKey::kF1);
    mUser.ClickAndThen(kOptions, [this] { mUser.Click(NMasterOptions::kHelp); });
    mBlock.ShowHelpForBlock(std::nullopt);
    mBlock.ShowHelpForBlock(NMasterHelp::kAnyBlockMenu);
    std::vector<std::string> beginnings;
    for (const KMessageBox& box : messages.mBoxes) {
        beginnings.push_back(box.mText.substr(0, 9));
    }
    // Nine characters are enough to tell the topics apart. The button and F1 lead to the same one.
    EXPECT_THAT(beginnings, ElementsAre("The green", "The green", "With the ", "This bloc", "Configure"));
}

TEST_F(MasterWindow, ItComesBackWhereItWasIfItWasOpen) {
    const auto reopen = [this]() -> KConfigurationBox& {
        SaveConfiguration(mFolder.File("door.cfg"));
        OpenConfiguration(mFolder.File("door.cfg"));
        // Opening the file replaces the block, so it is looked up each time; mBlock is not used
        // after the first call.
        return KSetup::Instance().GetItems<KImLinConfiguration>().at(0)->GetConfigurationBox();
    };
    mBlock.GetConfigurationBox().SetBounds({30, 40, 700, 790});
    const KRect place = reopen().GetBounds();
    EXPECT_THAT((std::array{place.mLeft, place.mTop, place.mBottom}), ElementsAre(30, 40, 790));

    // This closes the window of the reopened block, so the second file stores a closed one.
    mUser.Close();
    EXPECT_FALSE(reopen().Exists());
}

}  // namespace
