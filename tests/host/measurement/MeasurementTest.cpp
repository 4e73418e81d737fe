#include "host/measurement/MeasurementFixture.h"

using enum KEventType;
using testing::ElementsAre;

namespace {

TEST_F(Measurement, RunsPhasesCallsTimersHooksAndNodesInOrder) {
    mChain.Emplace<KLoggedNode>(mLog, "node");
    {
        KMeasurement measurement(KMeasurementMode::kOffline, mChain);
        measurement.Start();
        EXPECT_FALSE(gIsOnlineModeImplementationFlag);
        KAnTimeMgr::Instance().SetTimerNS(mTimer, 50);
        GetDPCManager()->Register(KDeferredCallId::kLinResetStatistics, *this);
        GetDPCManager()->Post({KDeferredCallId::kLinResetStatistics});
        KLoggedEvent event(mLog, kLinMessage, 50);
        measurement.Feed(event);
    }
    EXPECT_THAT(mLog, ElementsAre("init in state 1", "node init", "start in state 2", "node 3 at 0",
                                  "deferred in state 2", "timer", "pre 1", "node 1100 at 50", "post 1", "node 4 at 50",
                                  "node end", "stop in state 0"));
}

TEST_F(Measurement, EventsBypassTheNodesThatDoNotTakeTheirType) {
    mChain.Emplace<KLoggedNode>(mLog, "frames", kLinMessage);
    mChain.Append(nullptr);
    mChain.Emplace<KLoggedNode>(mLog, "spikes", kLinSpike);
    mChain.Emplace<KLoggedNode>(mLog, "all");
    for (const KEventType type : {kLinMessage, kLinSpike, kLinWakeup, KEventType{0xFFFF}}) {
        KLoggedEvent event(mLog, type, 0);
        EXPECT_TRUE(mChain.MainDispatcher(event));
    }
    EXPECT_THAT(mLog,
                ElementsAre("frames 1100 at 0", "all 1100 at 0", "spikes 1116 at 0", "all 1116 at 0", "all 1112 at 0"));
}

TEST_F(Measurement, ANodeThatJoinsAfterTheFirstEventGetsTheNextOnes) {
    mChain.Emplace<KLoggedNode>(mLog, "frames", kLinMessage);
    KLoggedEvent first(mLog, kLinMessage, 0);
    EXPECT_TRUE(mChain.MainDispatcher(first));
    mChain.Emplace<KLoggedNode>(mLog, "late");
    KLoggedEvent second(mLog, kLinMessage, 1);
    EXPECT_TRUE(mChain.MainDispatcher(second));
    EXPECT_THAT(mLog, ElementsAre("frames 1100 at 0", "frames 1100 at 1", "late 1100 at 1"));
}

}  // namespace
