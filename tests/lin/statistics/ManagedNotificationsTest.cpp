/*
 * Checks what a channel's adapter hears when disturbances, the sleep state or the schedule change.
 * Commands go straight to the observer, events through a running online measurement, and the mock
 * on channel 1 records the disturbance pushes in mPushes. TakePushes empties that record, so an
 * expectation covers only what came since the previous one.
 */
#include "host/measurement/Measurement.h"
#include "lin/channel/LinBaudrateManager.h"
#include "lin/event/LinEvents.h"
#include "lin/statistics/LinDisturbanceStateObserver.h"
#include "support/MockLINAdapter.h"
#include "support/ModuleFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ManagedNotifications : public KModuleFixture {
protected:
    ManagedNotifications() {
        GetLinBaudrateManager().SetBaudrate(1, 19'200);
        EXPECT_CALL(mAdapter.emplace(), OnDisturbanceStateChanged(1, testing::_))
            .WillRepeatedly([this](KChannel, bool isActive) { mPushes.push_back(isActive); });
        mMeasurement.Start();
    }

    template <typename Record>
    void Feed(Record record) {
        mMeasurement.Feed(*CreateLinEvent(record));
    }

    std::vector<bool> TakePushes() { return std::exchange(mPushes, {}); }

    KLinDisturbanceStateObserver& mObserver = KLinDisturbanceStateObserver::GetInstance();
    std::optional<testing::StrictMock<KMockLINAdapter>> mAdapter;
    std::vector<bool> mPushes;
    KNodeChain mChain;
    KMeasurement mMeasurement{KMeasurementMode::kOnline, mChain};
};

TEST_F(ManagedNotifications, ATimedDisturbanceEndsHalfASecondAfterItsBits) {
    mMeasurement.AdvanceTo(1000);
    mObserver.SetDisturbanceState(1, -1, 100);
    // At 19,200 bit/s a bit counts as 52,083 whole nanoseconds, so 100 bits last 5,208,300 ns.
    // With the 500 ms added, the end comes 505,208,300 ns after the start at 1000.
    mMeasurement.AdvanceTo(1000 + 505'208'299);
    EXPECT_THAT(TakePushes(), ElementsAre(true));
    mMeasurement.AdvanceTo(1000 + 505'208'300);
    EXPECT_THAT(TakePushes(), ElementsAre(false));
}

TEST_F(ManagedNotifications, NeitherAnOldTimerNorBitDisturbancesEndAnUnlimitedOne) {
    mObserver.SetDisturbanceState(1, -1, 100);
    // Replaces the timed state, whose timer would have run out at about 505 ms, before the time
    // reached below. Both calls push true.
    mObserver.SetDisturbanceState(1, std::numeric_limits<std::int32_t>::min(), 0);
    Feed(KILinBitDisturbanceEvent());
    mMeasurement.AdvanceTo(1'000'000'000);
    EXPECT_THAT(TakePushes(), ElementsAre(true, true));
}

TEST_F(ManagedNotifications, LiveBitDisturbancesCountTheStateDown) {
    mObserver.SetDisturbanceState(1, 2, 0);
    KILinBitDisturbanceEvent replayed;
    replayed.mReplayed = 1;
    Feed(replayed);
    Feed(KILinBitDisturbanceEvent());
    EXPECT_THAT(TakePushes(), ElementsAre(true));
    // The first live event only took the count from 2 to 1. This one reaches 0 and pushes false,
    // and the next one pushes false again.
    Feed(KILinBitDisturbanceEvent());
    Feed(KILinBitDisturbanceEvent());
    EXPECT_THAT(TakePushes(), ElementsAre(false, false));
}

TEST_F(ManagedNotifications, OtherChannelNumbersAndTheStopTellNobody) {
    mObserver.SetDisturbanceState(1, 5, 0);
    TakePushes();
    // The low 16 bits of 0x10001 are 1, so a number cut to 16 bits before the range check would
    // hit channel 1 and push true.
    for (const std::uint32_t channel : {0U, 65U, 0x10001U, 0xFFFFFFFFU}) {
        mObserver.SetDisturbanceState(channel, 1, 1);
    }
    mMeasurement.Stop();
    EXPECT_THAT(TakePushes(), IsEmpty());
    // Had the count of 5 outlived the stop, this would lower it to 4 and push nothing. The false
    // shows that the stop cleared the state silently.
    mObserver.OnBitDisturbance(1);
    EXPECT_THAT(TakePushes(), ElementsAre(false));
}

TEST_F(ManagedNotifications, SleepAndScheduleChangesReachTheAdapter) {
    const testing::InSequence inOrder;
    EXPECT_CALL(*mAdapter, OnSleepStateChanged(1, HalvNet::KLinSleepState::kAwake));
    EXPECT_CALL(*mAdapter, OnSleepStateChanged(1, HalvNet::KLinSleepState::kAsleep));
    EXPECT_CALL(*mAdapter, OnSchedulerModeChanged(1, HalvNet::KLinScheduleChange{1, 2, 3, 4, true}));

    KILinSleepModeEvent sleep;
    Feed(sleep);
    sleep.mIsAwake = 0;
    Feed(sleep);
    sleep.mChannel = kNoChannel;
    Feed(sleep);

    KILinSchedulerModeChange change;
    std::tie(change.mOldMode, change.mNewMode, change.mOldSlot, change.mNewSlot) = std::tuple(1, 2, 3, 4);
    change.mFirstEventAfterWakeUp = 1;
    Feed(change);
}

}  // namespace
