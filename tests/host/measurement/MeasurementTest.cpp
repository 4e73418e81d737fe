#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include <fmt/format.h>

#include "host/measurement/DeferredCalls.h"
#include "host/measurement/Measurement.h"
#include "host/measurement/MeasurementEvents.h"
#include "host/measurement/RuntimeHook.h"
#include "host/measurement/Timers.h"
#include "support/ModuleFixture.h"

using enum KEventType;
using testing::ElementsAre;

namespace {

using KLog = std::vector<std::string>;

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

class KLoggedEvent : public KGeneralEvent {
public:
    KLoggedEvent(KLog& log, KEventType type, std::int64_t time)
        : KGeneralEvent(&mRecord, nullptr), mLog(log), mRecord(type) {
        SetMsgTimeNS(time);
    }

    bool PreAnlyzDispatch(int mode) override {
        mLog.push_back(fmt::format("pre {}", mode));
        return false;
    }
    void PostAnlyzDispatch(int mode) override { mLog.push_back(fmt::format("post {}", mode)); }

private:
    KLog& mLog;
    KIGeneralEvent mRecord;
};

/// Takes all types, or only the one that it is given.
class KLoggedNode : public KRNTransferbox {
public:
    KLoggedNode(KLog& log, std::string name, KEventType type = kNone)
        : KRNTransferbox(0, std::move(name)), mLog(log), mType(type) {}

    void RegisterInBypassMatrix() override {
        mType == kNone ? KRuntimeNode::RegisterInBypassMatrix() : KRuntimeNode::RegisterInBypassMatrix(mType);
    }
    void DoInitMeasurement() override { mLog.push_back(GetName() + " init"); }
    void DoEndMeasurement() override { mLog.push_back(GetName() + " end"); }
    bool MainDispatcher(KGeneralEvent& event) override {
        mLog.push_back(fmt::format("{} {} at {}", GetName(), static_cast<int>(event.GetType()), event.GetMsgTimeNS()));
        return Forward(event);
    }

private:
    KLog& mLog;
    KEventType mType;
};

class Measurement : public KModuleFixture, public KMeasurementEvents, public IDeferredFunction, public KOnTimerData {
protected:
    void OnMeasurementInit() override { Note("init"); }
    void OnMeasurementStart() override { Note("start"); }
    void OnMeasurementStop() override { Note("stop"); }
    void Execute(const KDeferredCall&) override { Note("deferred"); }
    void Note(std::string_view what) {
        mLog.push_back(fmt::format("{} in state {}", what, static_cast<int>(gIsRTRunning.load())));
    }

    KLog mLog;
    KNodeChain mChain;
    KAnTimer mTimer{[](KOnTimerData& data) { static_cast<Measurement&>(data).mLog.emplace_back("timer"); }, *this,
                    kPreRamificationBranch};
};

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
