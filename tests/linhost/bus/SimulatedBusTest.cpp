/*
 * Drives a simulated LIN bus through simulated time and checks which events it emits, in which
 * order and when. An observer at the node chain keeps a clone of every LIN event; RunTo advances
 * the bus and returns the new ones as short words, while Records gives the full records of one
 * event type since the start of the test. The tests load a network, start the bus, and then issue
 * runtime commands between two calls of RunTo. The point at which a command is given therefore
 * decides which slot is the current one.
 */
#include <fmt/format.h>

#include "host/measurement/RTStub.h"
#include "host/setup/Setup.h"
#include "host/setup/SimulatedNode.h"
#include "lin/channel/LinMasterManager.h"
#include "lin/channel/LinNetworkInfoManager.h"
#include "lin/event/LinEvents.h"
#include "linhost/bus/SimulatedBus.h"
#include "support/NetworkFixture.h"

namespace {

using testing::ElementsAre;

// Nanoseconds in a millisecond; the bus and the event records count in nanoseconds.
constexpr std::int64_t kMs = 1'000'000;

// The tables of door.ldf.
constexpr int kNormal = 0;
constexpr int kCollision = 1;
constexpr int kConfiguration = 2;
constexpr int kDiagnostics = 3;

// Gives the word for one event, or an empty string for a kind that the tests don't follow, which
// RunTo then drops. Identifiers are in hex without a prefix, tables and slots are decimal indexes
// from 0.
std::string Describe(const KGeneralEvent& event) {
    if (const auto* pFrame = dynamic_cast<const KLinMessage*>(&event)) {
        return fmt::format("{:x}", pFrame->GetId());
    }
    if (const auto* pHeader = dynamic_cast<const KLinSendError*>(&event)) {
        return fmt::format("{:x}{}", pHeader->GetId(), pHeader->GetRecord().mETF != 0 ? "e" : "?");
    }
    if (const auto* pChange = dynamic_cast<const KLinSchedulerModeChange*>(&event)) {
        // The first change after a start or a wake-up has no table to come from, so only the new
        // one is named.
        return pChange->GetFirstEventAfterWakeUp()
                   ? fmt::format(">{}", pChange->GetNewMode())
                   : fmt::format("{}.{}>{}.{}", pChange->GetOldMode(), pChange->GetOldSlot(), pChange->GetNewMode(),
                                 pChange->GetNewSlot());
    }
    if (const auto* pSleep = dynamic_cast<const KLinSleepModeEvent*>(&event)) {
        return pSleep->IsAwake() ? "awake" : "asleep";
    }
    return dynamic_cast<const KLinWakeupEvent*>(&event) != nullptr ? "pulse" : "";
}

class SimulatedBus : public KNetworkFixture {
protected:
    SimulatedBus() {
        LoadExample("door.ldf");
        // The observer gets a reference to an event that it doesn't own, so it stores a clone.
        // Events that are not LIN events are left out.
        mChain.Emplace<KRNObserver>([this](KGeneralEvent& event) {
            if (dynamic_cast<const KLinEvent*>(&event) != nullptr) {
                mEvents.push_back(event.DoClone());
            }
        });
    }

    /// Runs to that time and names what has happened on the way: "10" is a frame, "3d?" and "30e" are unanswered
    /// headers, ">2" is the first table, and "0.1>2.0" a change from one table and slot to another.
    std::string RunTo(std::int64_t milliseconds) {
        // The time is absolute, not a step: RunTo(20) followed by RunTo(50) covers 30 ms.
        // mDescribed remembers how far the events have been told, so a word is returned by one
        // call only.
        mBus.AdvanceTo(milliseconds * kMs);
        std::vector<std::string> words;
        for (; mDescribed < mEvents.size(); ++mDescribed) {
            words.push_back(Describe(*mEvents[mDescribed]));
        }
        std::erase(words, "");
        return fmt::format("{}", fmt::join(words, " "));
    }

    /// Leaves the bus in the second slot of the first table, after its frame.
    void StartAndSettle() {
        // The second slot runs from 11 ms to 21 ms and its frame ends at 15.375 ms. At 20 ms a
        // command thus finds slot 1 current and its frame already sent.
        mBus.Start();
        ASSERT_EQ(RunTo(20), "awake >0 10 20");
    }

    // Copies the records in the order of the events, including those that RunTo has already told,
    // so back() is the latest.
    template <typename Event>
    std::vector<typename Event::KRecord> Records() const {
        std::vector<typename Event::KRecord> records;
        for (const KEventClone& event : mEvents) {
            if (const auto* pEvent = dynamic_cast<const Event*>(&*event)) {
                records.push_back(pEvent->GetRecord());
            }
        }
        return records;
    }

    // Puts the given tables ahead of those in door.ldf, so they take the indexes from 0 and the
    // constants above no longer apply. The heading must stand in the file exactly as written here.
    void LoadTables(std::string_view tables) {
        const std::string door = Contents(SourceFile("examples/door.ldf"));
        const std::string_view head = "Schedule_tables {";
        LoadText(std::string(door).insert(door.find(head) + head.size(), tables));
    }

    // The observer in mChain writes to mEvents, and mBus is built from mChain, so these members
    // must keep this order.
    std::vector<KEventClone> mEvents;
    std::size_t mDescribed = 0;
    KNodeChain mChain;
    KSimulatedBus mBus{mChain};
};

TEST_F(SimulatedBus, RunsTheFirstTableWithInitialValuesAndNominalTiming) {
    mBus.Start();
    EXPECT_EQ(RunTo(60), "awake >0 10 20 21 22 30e 10");

    const auto frames = Records<KLinMessage>();
    EXPECT_EQ(frames[0].mDir, KLinDirection::kTx);
    // Index 4 is the second 0x10: the unanswered header 30 is no KLinMessage and isn't counted.
    // The table thus repeats after 50 ms.
    EXPECT_EQ(frames[4].mStartOfFrame - frames[0].mStartOfFrame, 50 * kMs);

    const KILinMessage& status = frames[1];
    EXPECT_EQ(status.mDir, KLinDirection::kRx);
    EXPECT_THAT(status.GetValidBytes(), ElementsAre(200, 0x00, 0x7C, 63));
    // 0x20 + 0xC8 + 0x00 + 0x7C + 0x3F, with the carry added back, is 0xA4, and its complement is
    // 0x5B.
    EXPECT_EQ(status.mChecksum, 0x5B);  // Enhanced, with the protected identifier 0x20.
    EXPECT_EQ(status.mStartOfFrame, 11 * kMs);
    EXPECT_EQ(status.mSynchBreakLength, 677'084);
    // The end of the header, of four data bytes and of the checksum, rounded up to whole
    // nanoseconds. At 19200 baud the header's 34 bits take 1,770,834 ns after the start at 11 ms,
    // and each byte adds 10 bits. That makes 34 + 50 = 84 bits, the full time below.
    EXPECT_THAT(status.mByteTimestamps,
                ElementsAre(12'770'834, 13'291'667, 13'812'500, 14'333'334, 14'854'167, 15'375'000, 0, 0, 0));
    EXPECT_EQ(status.mTimeStamp, 15'375'000);
    EXPECT_EQ(status.mFullTime, 84);
}

TEST_F(SimulatedBus, InterleavesItsChannelsAndReportsTheStatusOfEachOnceASecond) {
    LoadExample("wiper.ldf", 3);
    mBus.Start();
    RunTo(2500);

    EXPECT_TRUE(std::ranges::is_sorted(mEvents, {}, [](const KEventClone& event) { return event->GetMsgTimeNS(); }));
    std::vector<std::pair<std::int64_t, KChannel>> reports;
    for (const auto& report : Records<KLinCyclicStatusReport>()) {
        reports.emplace_back(report.mTimeStamp / kMs, report.mChannel);
    }
    EXPECT_EQ(reports, (decltype(reports){{1000, 1}, {1000, 3}, {2000, 1}, {2000, 3}}));
    for (const KILinMessage& frame : Records<KLinMessage>()) {
        ASSERT_EQ(frame.mChecksumModel,
                  frame.mChannel == 1 ? KLinChecksumModel::kEnhanced : KLinChecksumModel::kClassic);
    }
}

TEST_F(SimulatedBus, ChangesTablesAfterTheSlotThatTheCommandNames) {
    StartAndSettle();
    // Channel, table, first slot, and the slot after which to change. Slots 2 and 3 still run,
    // then table 1 begins at its slot 1 and wraps to slot 0.
    RTLinChangeScheduletable(1, kCollision, 1, 3);
    EXPECT_EQ(RunTo(50), "21 22 0.3>1.1 24 23");

    RTLinChangeScheduletable(1, kConfiguration, 0, kRTAfterLastSlot);
    EXPECT_EQ(RunTo(110), "24 1.1>2.0 3c 3d?");
    EXPECT_THAT(Records<KLinMessage>().back().GetValidBytes(), ElementsAre(1, 6, 0xB0, 0x34, 0x12, 0x78, 0x56, 0x0A));

    RTLinChangeScheduletable(1, kDiagnostics, 0, kRTAfterCurrentSlot);
    EXPECT_EQ(RunTo(150), "2.1>3.0 3d? 3d?");
}

TEST_F(SimulatedBus, StaysStoppedThroughAChangeOfTablesAndTellsItsRunState) {
    struct KListener final : ILinSchedulerRunStateChangedHandler {
        void OnSchedulerRunStateChanged(KChannel /*channel*/, bool isRunning) override { mStates.push_back(isRunning); }
        std::vector<int> mStates;
    } listener;
    // The manager is given the address of a local object, so it must be unregistered before the
    // test returns. The checks in between are non-fatal and can't skip that.
    KLinNetworkInfoManager::GetInstance().Register(&listener);
    StartAndSettle();

    RTLINStopScheduler(1);
    EXPECT_EQ(RunTo(100), "");
    RTLinChangeScheduletable(1, kCollision, 0, kRTAfterCurrentSlot);
    // The change is carried out while the scheduler is stopped, but no frame follows until it is
    // started.
    EXPECT_EQ(RunTo(200), "0.1>1.0");
    RTLINStartScheduler(1);
    EXPECT_EQ(RunTo(210), "23 24");
    EXPECT_THAT(listener.mStates, ElementsAre(false, true));
    KLinNetworkInfoManager::GetInstance().Unregister(&listener);
}

TEST_F(SimulatedBus, SendsTablesSlotsAndSporadicFramesOnce) {
    StartAndSettle();
    RTLINSchedulerSendTableOnce(1, kCollision, 0, kRTAfterLastSlot);
    RTLINSchedulerSendFrameOnce(1, 0x12);
    RTLINSchedulerSendFrameOnce(1, 0x11);
    RTLINSchedulerApplySlotAction(1, kNormal, 4, KRTSlotAction::kSendOnce);
    // Slot 4 is sent at once, ahead of slot 2. The sporadic slot 5 takes one frame per turn: 11
    // goes first although 12 was asked for earlier, and 12 waits for the next turn of the table.
    EXPECT_EQ(RunTo(65), "30e 21 22 30e 11 0.5>1.0 23 24");
    EXPECT_EQ(RunTo(165), "1.1>0.0 10 20 21 22 30e 12 10 20 21 22 30e");
}

TEST_F(SimulatedBus, KeepsTheTimeOfADisabledSlot) {
    mBus.Start();
    RTLINSchedulerApplySlotAction(1, kNormal, 1, KRTSlotAction::kDisable);
    RTLINSchedulerApplySlotAction(1, kNormal, 2, KRTSlotAction::kDisableAfterNextTurn);
    // Slot 1 is off at once, slot 2 after one more turn. Two turns still fill the 100 ms, as the
    // silent slots keep their length.
    EXPECT_EQ(RunTo(100), "awake >0 10 21 22 30e 10 22 30e");
    RTLINSchedulerApplySlotAction(1, kNormal, 1, KRTSlotAction::kEnable);
    EXPECT_EQ(RunTo(150), "10 20 22 30e");
}

TEST_F(SimulatedBus, SleepsUntilWokenAndThenRunsTheWakeupTableOnce) {
    StartAndSettle();
    // The bus is still awake, so this request leaves no pulse in the events.
    RTLinSendWakeupFrameDefault(1);
    RTLINSchedulerSetWakeupTable(1, kCollision);
    RTLinSendSleepModeFrame(1, 0, 0, kRTNoWakeupId);
    EXPECT_EQ(RunTo(500), "3c asleep");
    // The go-to-sleep frame holds 0x00 and seven times 0xFF. Their sum with carry is 0xFF, and its
    // complement is 0.
    EXPECT_EQ(Records<KLinMessage>().back().mChecksum, 0);

    RTLinSendWakeupFrameDefault(1);
    EXPECT_EQ(RunTo(600), "pulse awake");
    // After one turn of the wake-up table, table 0 goes on at slot 2, right after the slot in
    // which it was left.
    EXPECT_EQ(RunTo(620), ">1 23 24 1.1>0.2 21");

    RTLINSchedulerSetWakeupTable(1, kRTNoTable);
    // With these arguments the bus falls asleep without sending a 3c frame.
    RTLinSendSleepModeFrame(1, 1, 1, kRTNoWakeupId);
    RTLinSendWakeupFrameDefault(1);
    EXPECT_EQ(RunTo(730), "asleep pulse awake >0 10");
}

TEST_F(SimulatedBus, IsSilentOutsideMasterModeAndWithoutASimulatedMaster) {
    StartAndSettle();
    auto& masters = KLinMasterManager::GetInstance();
    EXPECT_TRUE(masters.IsChannelMasterModeEnabled(1));
    RTLinSetMasterMode(1, false, true);
    EXPECT_EQ(RunTo(100), "");
    EXPECT_FALSE(masters.IsChannelMasterModeEnabled(1));
    EXPECT_FALSE(masters.GetCurrentMasterNode(1)->IsLinMaster());

    mBus.Stop();
    KSetup::Instance().Remove(*KSetup::Instance().GetItems<KSimulatedNode>().front());
    mBus.Start();
    EXPECT_EQ(RunTo(100), "awake");
}

TEST_F(SimulatedBus, IgnoresCommandsForWhatIsNotThere) {
    StartAndSettle();
    // The tables end at 3, the slots of table 0 at 5 and LIN identifiers at 0x3F, and channel 2
    // has no network. The schedule must go on as if nothing had been asked.
    RTLinChangeScheduletable(1, 4, 0, kRTAfterCurrentSlot);
    RTLINSchedulerSendTableOnce(1, kRTNoTable, 0, kRTAfterCurrentSlot);
    RTLINSchedulerApplySlotAction(1, kNormal, 6, KRTSlotAction::kSendOnce);
    RTLINSchedulerSendFrameOnce(1, 255);
    RTLINStopScheduler(2);
    EXPECT_EQ(RunTo(60), "21 22 30e 10");
}

TEST_F(SimulatedBus, CopesWithEmptyTablesAndSlotsThatAreTooShort) {
    LoadTables("Empty { } Silent { Comfort delay 0 ms; } Tight { DoorCommand delay 1 ms; }");
    mBus.Start();
    EXPECT_EQ(RunTo(10), "awake >0");
    RTLinChangeScheduletable(1, 1, 0, kRTAfterLastSlot);
    // An empty table has no last slot to wait for, yet the change must come. The next table has a
    // slot of 0 ms with nothing to send, which must not keep the time from advancing.
    EXPECT_EQ(RunTo(20), "0.0>1.0");
    RTLinChangeScheduletable(1, 2, 0, kRTAfterLastSlot);
    EXPECT_EQ(RunTo(30), "1.0>2.0 10 10");
    // The slot of 1 ms is shorter than its frame, so the next frame starts exactly where the last
    // one ends instead of overlapping it.
    EXPECT_EQ(Records<KLinMessage>()[1].mStartOfFrame, Records<KLinMessage>()[0].mTimeStamp);
}

}  // namespace
