#include <atomic>
#include <chrono>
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

TEST_F(Measurement, TheJudgesAreChangedOnlyOnceNoThreadIsJudging) {
    std::promise<void> entered;
    std::promise<void> release;
    std::thread judge([&, done = release.get_future()] {
        const KRuntimeHookBase::KBusyScope busy;
        entered.set_value();
        done.wait();
    });
    entered.get_future().wait();

    KMSThreadMgr& threads = KMSThreadMgr::Instance();
    const std::uint64_t before = threads.GetSynchronizations();
    std::atomic<bool> isSynchronized = false;
    std::thread change([&] {
        threads.SynchronizeBGThreads();
        isSynchronized = true;
    });
    // Only once the other thread is inside the call does its not having returned say anything.
    EXPECT_TRUE(WaitFor([&] { return threads.GetSynchronizations() != before; }, std::chrono::seconds(10)));
    EXPECT_FALSE(WaitFor([&] { return isSynchronized.load(); }, std::chrono::milliseconds(50)));
    release.set_value();
    judge.join();
    change.join();
    EXPECT_TRUE(isSynchronized);
}

}  // namespace
