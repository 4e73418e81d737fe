/*
 * Drives offline measurements and bare node chains on one thread and checks the log that they
 * leave. The tests cover the order of phases, deferred calls, timers and events, the choice of
 * nodes by event type, and the way out when a node throws. Whole logs are compared where order
 * matters, so an additional or missing call fails a test too.
 */
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "host/measurement/MeasurementFixture.h"

using enum KEventType;
using testing::ElementsAre;

namespace {

TEST_F(Measurement, RunsPhasesCallsTimersHooksAndNodesInOrder) {
    mChain.Emplace<KLoggedNode>(mLog, "node");
    {
        // Nothing here calls Stop: the end of this block destroys the measurement, and that brings
        // the last three lines of the log.
        KMeasurement measurement(KMeasurementMode::kOffline, mChain);
        measurement.Start();
        EXPECT_FALSE(gIsOnlineModeImplementationFlag);
        KAnTimeMgr::Instance().SetTimerNS(mTimer, 50);
        GetDPCManager()->Register(KDeferredCallId::kLinResetStatistics, *this);
        GetDPCManager()->Post({KDeferredCallId::kLinResetStatistics});
        KLoggedEvent event(mLog, kLinMessage, 50);
        measurement.Feed(event);
    }
    // Feed first runs the deferred call, then the timer due at 50, and only then dispatches the
    // event of the same time 50. The stop event carries the time of the last event, so it is
    // logged at 50 too.
    EXPECT_THAT(mLog, ElementsAre("init in state 1", "node init", "start in state 2", "node 3 at 0",
                                  "deferred in state 2", "timer", "pre 1", "node 1100 at 50", "post 1", "node 4 at 50",
                                  "node end", "stop in state 0"));
}

TEST_F(Measurement, EventsBypassTheNodesThatDoNotTakeTheirType) {
    mChain.Emplace<KLoggedNode>(mLog, "frames", kLinMessage);
    mChain.Append(nullptr);
    mChain.Emplace<KLoggedNode>(mLog, "spikes", kLinSpike);
    mChain.Emplace<KLoggedNode>(mLog, "all");
    // The type 0xFFFF reaches no node, not even "all", yet the dispatcher still returns true for
    // it.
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
    // The chain has already dispatched an event of this type, so a choice of nodes kept from then
    // must not hide the new one.
    mChain.Emplace<KLoggedNode>(mLog, "late");
    KLoggedEvent second(mLog, kLinMessage, 1);
    EXPECT_TRUE(mChain.MainDispatcher(second));
    EXPECT_THAT(mLog, ElementsAre("frames 1100 at 0", "frames 1100 at 1", "late 1100 at 1"));
}

/// Fails at every event of the given types.
class KFailingNode final : public KRNTransferbox {
public:
    explicit KFailingNode(std::vector<KEventType> types) : KRNTransferbox(0, "failing"), mTypes(std::move(types)) {}

    bool MainDispatcher(KGeneralEvent& event) override {
        if (std::ranges::find(mTypes, event.GetType()) != mTypes.end()) {
            // Thrown before Forward, so the nodes behind never see the event that fails.
            throw std::runtime_error(fmt::format("failed at {}", event.GetMsgTimeNS()));
        }
        return Forward(event);
    }

private:
    std::vector<KEventType> mTypes;
};

// A node that fails again at the stop, while its first error is on its way out, neither ends the process nor hides
// that error; and a measurement whose stop fails is stopped, so that the next one can start.
TEST_F(Measurement, ANodeThatFailsLeavesTheMeasurementStoppedAndItsFirstErrorHeard) {
    // In the first case the event at 50 throws, and the destructor stops the measurement while
    // that error unwinds; a second exception leaving the destructor would terminate the process.
    // In the second case both events pass and Stop itself throws, at the last event's time, 60.
    for (const auto& [failures, expected] : {std::pair{std::vector{kLinMessage, kMeasurementStop}, "failed at 50"},
                                             std::pair{std::vector{kMeasurementStop}, "failed at 60"}}) {
        SCOPED_TRACE(expected);
        mLog.clear();
        KNodeChain chain;
        chain.Emplace<KFailingNode>(failures);
        chain.Emplace<KLoggedNode>(mLog, "after");
        std::string error;
        try {
            KMeasurement measurement(KMeasurementMode::kOffline, chain);
            measurement.Start();
            KLoggedEvent event(mLog, kLinMessage, 50);
            measurement.Feed(event);
            KLoggedEvent later(mLog, kLinMessage, 60);
            measurement.Feed(later);
            measurement.Stop();
        } catch (const std::runtime_error& thrown) {
            error = thrown.what();
        }
        EXPECT_EQ(error, expected);
        // The stop phase is reached although the node threw at the stop event before it.
        EXPECT_EQ(mLog.back(), "stop in state 0");
        EXPECT_EQ(gIsRTRunning, KRTState::kStopped);
    }
}

}  // namespace
