/*
 * Plays the user in the master's windows and checks what follows. The first fixture ties a
 * window's block to a simulated bus: an observer in the chain collects frame identifiers, and
 * Listen() moves the bus's time on, after Start() has begun the measurement. The second runs the
 * whole master command, which keeps the test's thread until its windows are closed; the user's
 * actions are therefore handed to a KWaitingUser before the run. The saved configuration is then
 * opened again to see what was kept.
 */
#include <filesystem>
#include <set>

#include "host/setup/ConfigurationFile.h"
#include "host/windows/resources/MasterResources.h"
#include "lin/event/LinEvents.h"
#include "linhost/Commands.h"
#include "linhost/bus/MasterBlock.h"
#include "linhost/bus/SimulatedBus.h"
#include "support/MasterFixture.h"
#include "support/Process.h"
#include "support/WindowDriver.h"

namespace {

using namespace NMasterView;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MasterOnTheBus : public KMasterFixture {
protected:
    MasterOnTheBus() {
        // Sees the events that pass through the chain and keeps the identifiers of LIN frames. In
        // a set, a frame that the schedule repeats counts once, and the order of sending does not
        // matter.
        mChain.Emplace<KRNObserver>([this](KGeneralEvent& event) {
            if (const auto* pFrame = dynamic_cast<const KLinMessage*>(&event)) {
                mIds.insert(pFrame->GetId());
            }
        });
    }

    void Start() {
        // A failed ASSERT leaves only Start(); the test that called it would go on.
        mBus.Start();
        ASSERT_TRUE(mBlock.UserMsg0());
    }

    /// Runs for a second, and gives the identifiers of the frames in its second half.
    std::set<int> Listen() {
        // A change of tables does not reach the bus at once. The first half second lets it settle
        // and what was seen is then dropped. The first call advances to 0.5 s, clears, and listens
        // until 1 s; the next one ends at 2 s.
        constexpr std::int64_t kHalfSecond = 500'000'000;
        mBus.AdvanceTo(mTimeNs += kHalfSecond);
        mIds.clear();
        mBus.AdvanceTo(mTimeNs += kHalfSecond);
        return mIds;
    }

    // The click selects the row, and the key then acts on the selected row.
    void PressSpaceOn(const KWindowDriver::KTreePath& path) {
        mUser.ClickItem(kTree, path);
        mUser.Press(KKey::kSpace);
    }

    std::size_t PictureOf(int table) const { return mUser.TreeItem(kTree, {table}).mPicture; }

    KWindowDriver mUser;
    KImLinConfiguration& mBlock = ProvideMasterBlock(1);
    std::set<int> mIds;
    // Carried over from one Listen() to the next, so that the bus's time moves on and is never set
    // back.
    std::int64_t mTimeNs = 0;
    KNodeChain mChain;
    // Built on mChain, so it has to be declared after it.
    KSimulatedBus mBus{mChain};
};

TEST_F(MasterOnTheBus, SpaceChangesTheFramesOnTheBusAndMovesTheRunningImage) {
    Start();
    EXPECT_THAT(Listen(), ElementsAre(0x10, 0x20, 0x21, 0x22));
    // The two images are learned from the tables' states at the start, so no image number is fixed
    // here. If they were equal, the comparisons below would prove nothing.
    const std::size_t running = PictureOf(kNormalTable);
    const std::size_t resting = PictureOf(kCollisionTable);
    ASSERT_NE(running, resting);

    PressSpaceOn({kCollisionTable});
    EXPECT_EQ(PictureOf(kNormalTable), running) << "the bus has not changed over yet";
    EXPECT_THAT(Listen(), ElementsAre(0x23, 0x24));
    EXPECT_EQ(PictureOf(kNormalTable), resting);
    EXPECT_EQ(PictureOf(kCollisionTable), running);

    // The second number is the slot within the table. Space on slot 0 takes its frame 0x23 off the
    // bus and leaves 0x24.
    PressSpaceOn({kCollisionTable, 0});
    EXPECT_THAT(Listen(), ElementsAre(0x24));
}

TEST_F(MasterOnTheBus, SleepSilencesTheBusAndWakeupResumesIt) {
    Start();
    Listen();
    mUser.Click(kSleep);
    EXPECT_THAT(Listen(), IsEmpty());
    EXPECT_FALSE(mUser.IsEnabled(kSleep));

    // The key must have no effect during sleep: after the wakeup the frames are those of the
    // normal table, not 0x23 and 0x24.
    PressSpaceOn({kCollisionTable});
    EXPECT_THAT(mUser.UseContextMenu(kTree, {kCollisionTable}),
                testing::Each(testing::Field(&KShownMenuItem::mIsEnabled, false)));
    mUser.Click(kWakeup);
    EXPECT_THAT(Listen(), ElementsAre(0x10, 0x20, 0x21, 0x22));
    EXPECT_FALSE(mUser.IsEnabled(kWakeup));

    mUser.Click(kSleep);
    // The identifiers are not needed; the call gives the sleep time to begin before the
    // measurement stops.
    Listen();
    mBus.Stop();
    EXPECT_FALSE(mUser.IsEnabled(kWakeup)) << "the sleep ends with the measurement";
}

TEST_F(MasterOnTheBus, AStoppedSchedulerStaysStoppedThroughAChangeOfTables) {
    mBlock.GetData().SetShouldStartWithStoppedScheduler(true);
    Start();
    EXPECT_THAT(Listen(), IsEmpty());
    // The choice of table is taken although nothing is sent: once the scheduler starts, the
    // collision table's frames come first.
    PressSpaceOn({kCollisionTable});
    EXPECT_THAT(Listen(), IsEmpty());
    mUser.Click(kStart);
    EXPECT_THAT(Listen(), ElementsAre(0x23, 0x24));
    mUser.Click(kStop);
    EXPECT_THAT(Listen(), IsEmpty());
}

TEST_F(MasterOnTheBus, WithoutASimulatedMasterThereIsOneWarningAndNoTraffic) {
    // Has to come before Start(), where the block looks for the master. Start() must still
    // succeed; what is missing shows as a single warning and a disabled tree.
    RemoveMasterNode();
    Start();
    EXPECT_THAT(Listen(), IsEmpty());
    EXPECT_THAT(mOutput.Texts(KSeverity::kWarning), ElementsAre(HasSubstr("a LIN Master node must be simulated!")));
    EXPECT_FALSE(mUser.IsEnabled(kTree));
}

TEST_F(MasterOnTheBus, AChannelGetsNoSecondBlock) {
    LoadExample("wiper.ldf", 2);
    // Compares addresses: a second request for channel 1 must give the same block, even after
    // another network was loaded.
    EXPECT_EQ(&ProvideMasterBlock(1), &mBlock);
    EXPECT_EQ(ProvideMasterBlock(2).GetChannel(), 2);
}

class MasterWindows : public KMasterFixture {
protected:
    // Runs the command within the test and not as a process of its own, so that mUser can reach
    // its windows and mOutput its messages.
    static KExitStatus RunMaster(const NPathUtils::KPath& config) {
        KCommonOptions options;
        options.mConfigFile = config.ToStdString();
        return MakeMasterCommand()->Run(options);
    }

    KWindowDriver mUser;
};

TEST_F(MasterWindows, ClosingTheLastSavesTheChoicesOfAllChannels) {
    LoadExample("door.ldf", 2);
    const KWaitingUser user([&] {
        // Each pass changes one window and closes it, and the command ends after the second. The
        // states below tell the windows apart: the collision choice shows as "1:00" in the last
        // group, the diagnostics choice as "1:00" in the second. So the first pass acted on
        // channel 2, and its choice must outlive its window.
        for (const int table : {kDiagnosticsTable, kCollisionTable}) {
            mUser.ClickItem(kTree, {table});
            mUser.Press(KKey::kSpace);
            mUser.Close();
        }
    });
    ASSERT_EQ(RunMaster(mFolder.File("door.cfg")), KExitStatus::kSuccess);

    OpenConfiguration(mFolder.File("door.cfg"));
    EXPECT_EQ(DescribeStates(ProvideMasterBlock(1).GetData()), "1:000000 0:00 1:00000000 1:00");
    EXPECT_EQ(DescribeStates(ProvideMasterBlock(2).GetData()), "1:000000 1:00 1:00000000 0:00");
}

TEST_F(MasterWindows, AFailedSaveKeepsTheLastWindowOpenUntilTheCauseIsMendedOrTheUserLeaves) {
    const NPathUtils::KPath folder = mFolder.File("cfg");
    const NPathUtils::KPath config = mFolder.File("cfg/door.cfg");
    // The first pass mends the cause, the second gives up. Creating a folder that exists is no
    // error, so the second pass can start from what the first left.
    for (const bool isMended : {true, false}) {
        mOutput.Clear();
        std::filesystem::create_directory(folder.Native());
        std::string question;
        const KWaitingUser user([&] {
            mUser.ClickItem(kTree, {kCollisionTable});
            mUser.Press(KKey::kSpace);
            // The folder may vanish only once the window is open, as the command opens none when
            // it finds beforehand that it can't save.
            std::filesystem::remove_all(folder.Native());
            // Close() does not return while the message box is up, so the answer comes from the
            // second function.
            mUser.InModal([&] { mUser.Close(); }, [&] { question = mUser.AnswerMessageBox("Yes"); });
            EXPECT_TRUE(mUser.IsOpen());
            if (isMended) {
                std::filesystem::create_directory(folder.Native());
                mUser.Close();
            } else {
                mUser.InModal([&] { mUser.Close(); }, [&] { mUser.AnswerMessageBox("No"); });
            }
        });
        const KExitStatus status = RunMaster(config);

        const std::string reason = config.ToStdString() + ": No such file or directory";
        EXPECT_EQ(question,
                  reason +
                      "\n\nThe tables, slots and options were not saved. Keep the window open, to save them when "
                      "you close it again?");
        if (isMended) {
            EXPECT_EQ(status, KExitStatus::kSuccess);
            EXPECT_THAT(mOutput.Texts(KSeverity::kError), ElementsAre(reason));
            OpenConfiguration(config);
            EXPECT_EQ(DescribeStates(ProvideMasterBlock(1).GetData()), "1:000000 0:00 1:00000000 1:00");
        } else {
            EXPECT_EQ(status, KExitStatus::kFailure);
            // The reason comes twice, once for each attempt to close, and the last message follows
            // from the answer "No".
            EXPECT_THAT(mOutput.Texts(KSeverity::kError),
                        ElementsAre(reason, reason, "Closed: the tables, slots and options were not saved."));
        }
    }
}

TEST_F(MasterWindows, NoneOpensForChoicesThatCouldNotBeSaved) {
    // Nothing here should run. If a window does open, closing it lets the command end, so that the
    // test fails and does not hang.
    const KWaitingUser user([&] {
        ADD_FAILURE() << "A window opened";
        mUser.Close();
    });
    EXPECT_THAT([&] { RunMaster(mFolder.File("missing/door.cfg")); },
                testing::ThrowsMessage<KFailure>(HasSubstr("door.cfg: the settings can't be saved")));
}

TEST(MasterCommand, ItNeedsANetworkAndADisplay) {
    EXPECT_EQ(RunLinhost({"master"}).mStatus, 2);

    // The folder must stay empty: the command gives up for want of a display before it leaves a
    // configuration behind.
    const KTempFolder folder;
    const KProcessResult result =
        RunLinhostWithoutDisplay({"master", "--ldf", SourceFile("examples/door.ldf").ToStdString(), "--config",
                                  folder.File("a.cfg").ToStdString()});
    EXPECT_EQ(result.mStatus, 1);
    EXPECT_THAT(result.mErrors, HasSubstr("there is no display"));
    EXPECT_THAT(folder.List(), IsEmpty());
}

}  // namespace
