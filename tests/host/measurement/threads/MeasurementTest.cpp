#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <thread>

#include "host/measurement/MeasurementFixture.h"

using enum KEventType;
using testing::ElementsAre;

namespace {

/// Whether `condition` came true before `timeout` ran out.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

/// Runs `scenario` on a thread of its own and fails when it has not ended within a second. A thread caught at the
/// gate can't be freed and would keep every later test of the program waiting there too, so the program then ends.
void EndsWithinASecond(const std::function<void()>& scenario) {
    std::packaged_task<void()> task(scenario);
    std::future<void> ended = task.get_future();
    std::thread thread(std::move(task));
    if (ended.wait_for(std::chrono::seconds(1)) == std::future_status::timeout) {
        ADD_FAILURE() << "The scenario still waits after a second.";
        std::fflush(stdout);
        std::_Exit(EXIT_FAILURE);
    }
    thread.join();
    ended.get();
}

TEST_F(Measurement, ASecondThreadHasItsOwnChainAndClock) {
    constexpr int kEvents = 1000;
    const auto feed = [](auto& analysis, KLog& log, std::int64_t step) {
        for (int i = 1; i <= kEvents; ++i) {
            KLoggedEvent event(log, kLinMessage, i * step);
            analysis.Feed(event);
        }
    };
    KMeasurement measurement(KMeasurementMode::kOnline, mChain);
    measurement.Start();

    KLog otherLog;
    std::thread other([&] {
        KNodeChain chain;
        chain.Emplace<KLoggedNode>(otherLog, "other", kMeasurementStop);
        KAnalysis analysis(chain);
        analysis.Start();
        feed(analysis, otherLog, 7);
        analysis.Stop();
    });
    feed(measurement, mLog, 1);
    other.join();

    EXPECT_EQ(KAnTimeMgr::Instance().GetCurrentTimeNS(), kEvents);
    EXPECT_THAT(std::vector(otherLog.end() - 3, otherLog.end()), ElementsAre("post 0", "other 4 at 7000", "other end"));
}

TEST_F(Measurement, AJudgeThatComesDuringTheWaitOrTheChangeWaitsUntilTheSetupCallEnds) {
    std::promise<void> firstEntered;
    std::promise<void> releaseFirst;
    std::thread first([&, release = releaseFirst.get_future()] {
        const KRuntimeHookBase::KBusyScope busy;
        firstEntered.set_value();
        release.wait();
    });
    firstEntered.get_future().wait();

    KMSThreadMgr& threads = KMSThreadMgr::Instance();
    const std::uint64_t before = threads.GetSynchronizations();
    std::atomic<bool> isSynchronized = false;
    std::promise<void> endChange;
    // Plain, as the judges' own data: only the gate orders its write before the second judge's read.
    bool isChanged = false;
    std::thread change([&, end = endChange.get_future()] {
        const KMSThreadMgr::KSetupCall call;
        threads.SynchronizeBGThreads();
        isSynchronized = true;
        end.wait();
        isChanged = true;
    });
    // Counted once the gate is closed: a judge that comes from now on comes during the wait.
    EXPECT_TRUE(WaitFor([&] { return threads.GetSynchronizations() != before; }, std::chrono::seconds(10)));
    std::atomic<bool> hasSecondEntered = false;
    bool hasSecondSeenTheChange = false;
    std::thread second([&] {
        const KRuntimeHookBase::KBusyScope busy;
        hasSecondSeenTheChange = isChanged;
        hasSecondEntered = true;
    });

    EXPECT_FALSE(WaitFor([&] { return isSynchronized || hasSecondEntered; }, std::chrono::milliseconds(50)));
    releaseFirst.set_value();
    first.join();
    EXPECT_TRUE(WaitFor([&] { return isSynchronized.load(); }, std::chrono::seconds(10)));
    EXPECT_FALSE(WaitFor([&] { return hasSecondEntered.load(); }, std::chrono::milliseconds(50)));
    endChange.set_value();
    change.join();
    second.join();
    EXPECT_TRUE(hasSecondSeenTheChange);
}

TEST_F(Measurement, AJudgeWithinAJudgePassesWhileAChangeOnAnotherThreadWaitsForTheOuterOne) {
    KMSThreadMgr& threads = KMSThreadMgr::Instance();
    const std::uint64_t before = threads.GetSynchronizations();
    std::atomic<bool> isSynchronized = false;
    EndsWithinASecond([&] {
        std::thread change;
        {
            const KRuntimeHookBase::KBusyScope outer;
            change = std::thread([&] {
                const KMSThreadMgr::KSetupCall call;
                threads.SynchronizeBGThreads();
                isSynchronized = true;
            });
            EXPECT_TRUE(WaitFor([&] { return threads.GetSynchronizations() != before; }, std::chrono::seconds(1)));
            {
                const KRuntimeHookBase::KBusyScope inner;
            }
            EXPECT_FALSE(isSynchronized);
        }
        change.join();
    });
    EXPECT_TRUE(isSynchronized);
}

TEST_F(Measurement, ASynchronizationWithinAJudgeIsReportedAndLeavesTheGateOpenUnlessItsThreadHoldsIt) {
    KMSThreadMgr& threads = KMSThreadMgr::Instance();
    const std::uint64_t before = threads.GetSynchronizations();
    {
        const KExpectedChecks checks{"SynchronizeBGThreads outside a judge"};
        EndsWithinASecond([&] {
            const KMSThreadMgr::KSetupCall call;
            const KRuntimeHookBase::KBusyScope busy;
            threads.SynchronizeBGThreads();
            std::thread([] { const KRuntimeHookBase::KBusyScope other; }).join();
        });
    }
    EXPECT_EQ(threads.GetSynchronizations(), before);

    EndsWithinASecond([&] {
        const KMSThreadMgr::KSetupCall call;
        threads.SynchronizeBGThreads();
        const KRuntimeHookBase::KBusyScope busy;
        threads.SynchronizeBGThreads();
    });
    EXPECT_EQ(threads.GetSynchronizations(), before + 2);
}

TEST_F(Measurement, ASynchronizationOutsideASetupCallIsReportedAndHoldsNoJudgeBack) {
    {
        const KExpectedChecks checks{"SynchronizeBGThreads within a KSetupCall"};
        KMSThreadMgr::Instance().SynchronizeBGThreads();
    }
    std::thread([] { const KRuntimeHookBase::KBusyScope busy; }).join();
}

}  // namespace
