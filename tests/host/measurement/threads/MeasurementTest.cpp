/*
 * Checks how measurement code behaves across threads. The first test runs two analyses side by
 * side, each with its own chain and clock. The others concern the gate between judges, which are
 * threads inside a KBusyScope, and changes, which open a KSetupCall and then call
 * SynchronizeBGThreads. A change closes the gate, waits for the judges of other threads to leave,
 * and holds new ones back until its setup call ends. The synchronization count tells a test that
 * the gate is closed, without a guess at timing.
 */
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <latch>
#include <optional>
#include <thread>

#include "host/measurement/MeasurementFixture.h"
#include "support/Deadline.h"

using enum KEventType;
using testing::ElementsAre;

namespace {

TEST_F(Measurement, ASecondThreadHasItsOwnChainAndClock) {
    constexpr int kEvents = 1000;
    const auto feed = [](auto& analysis, KLog& log, std::int64_t step) {
        for (int i = 1; i <= kEvents; ++i) {
            // Event times are multiples of the step, so the two threads end at different times:
            // 1000 with step 1 and 7000 with step 7.
            KLoggedEvent event(log, kLinMessage, i * step);
            analysis.Feed(event);
        }
    };
    KMeasurement measurement(KMeasurementMode::kOnline, mChain);
    measurement.Start();

    KLog otherLog;
    std::thread other([&] {
        KNodeChain chain;
        // Takes the stop event only, so the fed events leave just their "pre" and "post" lines in
        // this log.
        chain.Emplace<KLoggedNode>(otherLog, "other", kMeasurementStop);
        KAnalysis analysis(chain);
        analysis.Start();
        feed(analysis, otherLog, 7);
        analysis.Stop();
    });
    feed(measurement, mLog, 1);
    other.join();

    // Still 1000 although the other thread's clock ran to 7000: Instance() gives each of these
    // threads its own clock.
    EXPECT_EQ(KAnTimeMgr::Instance().GetCurrentTimeNS(), kEvents);
    EXPECT_THAT(std::vector(otherLog.end() - 3, otherLog.end()), ElementsAre("post 0", "other 4 at 7000", "other end"));
}

// A change waits for the judges of other threads, from within a judge of its own as outside one, and keeps those
// that come meanwhile out until its setup call ends.
TEST_F(Measurement, AJudgeThatComesDuringTheWaitOrTheChangeWaitsUntilTheSetupCallEnds) {
    for (const bool isJudging : {false, true}) {
        SCOPED_TRACE(isJudging ? "changing from within a judge" : "changing outside a judge");
        EndsWithinASecond([&] {
            std::promise<void> firstEntered;
            std::promise<void> releaseFirst;
            std::thread first([&, release = releaseFirst.get_future()] {
                // Keeps one judge inside until the test releases it, so the change below has
                // something to wait for.
                const KRuntimeHookBase::KBusyScope busy;
                firstEntered.set_value();
                release.wait();
            });
            firstEntered.get_future().wait();

            KMSThreadMgr& threads = KMSThreadMgr::Instance();
            // Read before the changing thread starts; read later, it could already include that
            // thread's change, and the wait below would miss it.
            const std::uint64_t before = threads.GetSynchronizations();
            std::atomic<bool> isSynchronized = false;
            std::promise<void> endChange;
            // Plain, as the judges' own data: only the gate orders its write before the second judge's read.
            bool isChanged = false;
            std::thread change([&, end = endChange.get_future()] {
                // Holds this thread's own judge in the second round. The change must not wait for
                // it, as it can't end before the change does. Declared before the setup call, it
                // is left only after the gate has opened again.
                std::optional<KRuntimeHookBase::KBusyScope> judge;
                if (isJudging) {
                    judge.emplace();
                }
                const KMSThreadMgr::KSetupCall call;
                EXPECT_TRUE(threads.SynchronizeBGThreads());
                isSynchronized = true;
                end.wait();
                isChanged = true;
            });
            // Counted once the gate is closed: a judge that comes from now on comes during the wait.
            EXPECT_TRUE(WaitFor([&] { return threads.GetSynchronizations() != before; }, kThreadTestDeadline));
            std::atomic<bool> hasSecondEntered = false;
            bool hasSecondSeenTheChange = false;
            std::thread second([&] {
                const KRuntimeHookBase::KBusyScope busy;
                hasSecondSeenTheChange = isChanged;
                hasSecondEntered = true;
            });

            // The first judge is still inside, so neither the change nor the second judge may get
            // through. A false result after the full 50 ms is the expected one.
            EXPECT_FALSE(WaitFor([&] { return isSynchronized || hasSecondEntered; }, std::chrono::milliseconds(50)));
            releaseFirst.set_value();
            first.join();
            EXPECT_TRUE(WaitFor([&] { return isSynchronized.load(); }, kThreadTestDeadline));
            // The change now has the gate to itself, and the second judge must stay out until
            // endChange lets the setup call end.
            EXPECT_FALSE(WaitFor([&] { return hasSecondEntered.load(); }, std::chrono::milliseconds(50)));
            endChange.set_value();
            change.join();
            second.join();
            // Read after both joins. The second judge saw true only if it entered after the
            // changing thread's write.
            EXPECT_TRUE(hasSecondSeenTheChange);
        });
    }
}

/// Starts a change on another thread, and returns once that thread has closed the gate. Its change goes ahead when no
/// judge is left inside; `isMade` is set then.
std::thread CloseTheGateOnAnotherThread(std::atomic<bool>& isMade) {
    KMSThreadMgr& threads = KMSThreadMgr::Instance();
    // Has to be read before the thread starts, or its increment could be missed and the wait below
    // would run out.
    const std::uint64_t before = threads.GetSynchronizations();
    std::thread change([&threads, &isMade] {
        // Lives to the end of the thread's function, so the gate opens again only after isMade is
        // set. The caller's flag is held by reference and has to outlive the thread.
        const KMSThreadMgr::KSetupCall call;
        EXPECT_TRUE(threads.SynchronizeBGThreads());
        isMade = true;
    });
    EXPECT_TRUE(WaitFor([&] { return threads.GetSynchronizations() != before; }, kThreadTestDeadline));
    return change;
}

TEST_F(Measurement, AJudgeWithinAJudgePassesWhileAChangeOnAnotherThreadWaitsForTheOuterOne) {
    std::atomic<bool> isSynchronized = false;
    EndsWithinASecond([&] {
        // Declared outside the block so that it is joined after the outer judge has left. Joining
        // inside would wait for a change that waits for that judge.
        std::thread change;
        {
            const KRuntimeHookBase::KBusyScope outer;
            change = CloseTheGateOnAnotherThread(isSynchronized);
            {
                // Has to pass the closed gate: held back here, the thread could never leave its
                // outer scope, for which the change is waiting.
                const KRuntimeHookBase::KBusyScope inner;
            }
            // Leaving the inner scope does not count as leaving the judge; the change still waits
            // for the outer one.
            EXPECT_FALSE(isSynchronized);
        }
        change.join();
    });
    EXPECT_TRUE(isSynchronized);
}

// The change that holds the gate waits for this judge to leave: waiting for that change in turn would never end.
TEST_F(Measurement, AChangeFromWithinAJudgeIsReportedAndRefusedWhileAnotherThreadHoldsTheGate) {
    KMSThreadMgr& threads = KMSThreadMgr::Instance();
    const std::uint64_t before = threads.GetSynchronizations();
    std::atomic<bool> isMade = false;
    EndsWithinASecond([&] {
        std::thread change;
        {
            const KRuntimeHookBase::KBusyScope busy;
            change = CloseTheGateOnAnotherThread(isMade);
            const KExpectedChecks checks{"gate open for a change from within a judge"};
            const KMSThreadMgr::KSetupCall call;
            // Returns false at once instead of waiting. The judge can then leave, which lets the
            // other thread's change go ahead.
            EXPECT_FALSE(threads.SynchronizeBGThreads());
        }
        change.join();
    });
    // Only the change that went ahead is counted, not the refused one.
    EXPECT_EQ(threads.GetSynchronizations(), before + 1);
    EXPECT_TRUE(isMade);
}

TEST_F(Measurement, OfTwoThreadsThatChangeFromWithinJudgesAtOnceOneGoesAheadAndTheOtherIsRefused) {
    KMSThreadMgr& threads = KMSThreadMgr::Instance();
    const std::uint64_t before = threads.GetSynchronizations();
    std::array<bool, 2> goesAhead{};
    {
        const KExpectedChecks checks{"gate open for a change from within a judge"};
        EndsWithinASecond([&] {
            std::latch bothJudging(2);
            const auto changeWithinAJudge = [&](bool& isGoingAhead) {
                const KRuntimeHookBase::KBusyScope busy;
                // Neither thread tries its change before both are judges; otherwise one could
                // finish before the other began, and both would succeed.
                bothJudging.arrive_and_wait();
                const KMSThreadMgr::KSetupCall call;
                isGoingAhead = threads.SynchronizeBGThreads();
            };
            std::thread first(changeWithinAJudge, std::ref(goesAhead[0]));
            std::thread second(changeWithinAJudge, std::ref(goesAhead[1]));
            first.join();
            second.join();
        });
    }
    // Which thread wins is open. Had both waited, each would wait for the other's judge to leave;
    // the refused one leaves and so frees the winner.
    EXPECT_NE(goesAhead[0], goesAhead[1]);
    EXPECT_EQ(threads.GetSynchronizations(), before + 1);
}

TEST_F(Measurement, AThreadThatHoldsTheGateJudgesAndChangesAgainWithoutWaiting) {
    KMSThreadMgr& threads = KMSThreadMgr::Instance();
    const std::uint64_t before = threads.GetSynchronizations();
    EndsWithinASecond([&] {
        const KMSThreadMgr::KSetupCall call;
        EXPECT_TRUE(threads.SynchronizeBGThreads());
        // The gate is closed by this very thread, so neither this judge nor the nested change
        // below may wait for it to open.
        const KRuntimeHookBase::KBusyScope busy;
        const KMSThreadMgr::KSetupCall inner;
        EXPECT_TRUE(threads.SynchronizeBGThreads());
    });
    // Unlike a refused change, the nested one counts: two synchronizations in all.
    EXPECT_EQ(threads.GetSynchronizations(), before + 2);
    EndsWithinASecond([] { const KRuntimeHookBase::KBusyScope other; });
}

TEST_F(Measurement, ASynchronizationOutsideASetupCallIsReportedAndRefusedAndHoldsNoJudgeBack) {
    KMSThreadMgr& threads = KMSThreadMgr::Instance();
    const std::uint64_t before = threads.GetSynchronizations();
    {
        const KExpectedChecks checks{"SynchronizeBGThreads within a KSetupCall"};
        // The end of a setup call is what opens the gate again. Without one, a closed gate would
        // stay closed, so the call is refused before it counts or shuts anything.
        EXPECT_FALSE(threads.SynchronizeBGThreads());
    }
    EXPECT_EQ(threads.GetSynchronizations(), before);
    EndsWithinASecond([] { const KRuntimeHookBase::KBusyScope busy; });
}

}  // namespace
