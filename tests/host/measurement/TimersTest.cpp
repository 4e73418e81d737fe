/*
 * Moves a local clock by hand and checks which timers fire, in what order and at what clock time.
 * Timers act only within AdvanceTo, so the tests need no real waiting.
 */
#include <limits>

#include <gmock/gmock.h>

#include "host/measurement/Timers.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

struct KTestTimer : KOnTimerData {
    explicit KTestTimer(std::function<void()> action) : mAction(std::move(action)) {}

    std::function<void()> mAction;
    // The callback gets *this back as its base type, so the downcast holds for as long as this
    // object is the one registered here.
    KAnTimer mTimer{[](KOnTimerData& data) { static_cast<KTestTimer&>(data).mAction(); }, *this,
                    kPreRamificationBranch};
};

TEST(Timers, FireInOrderAtTheirOwnTimeUnlessCancelled) {
    KAnTimeMgr clock;
    std::vector<std::pair<char, std::int64_t>> fired;
    const auto note = [&](char name) { return [&, name] { fired.emplace_back(name, clock.GetCurrentTimeNS()); }; };
    KTestTimer a(note('a')), b(note('b')), c(note('c')), cancelled(note('x'));
    clock.SetTimerNS(c.mTimer, 5);
    clock.SetTimerNS(a.mTimer, 20);
    clock.SetTimerNS(b.mTimer, 20);
    // Setting an armed timer again replaces its time: c fires once at 10, and not at 5.
    clock.SetTimerNS(c.mTimer, 10);
    clock.SetTimerNS(cancelled.mTimer, 15);
    KTimeMgr::CancelTimer(cancelled.mTimer);
    {
        KTestTimer destroyed(note('y'));
        // Leaving the block destroys this armed timer; it must not fire at 1, when its owner is
        // gone.
        clock.SetTimerNS(destroyed.mTimer, 1);
    }

    clock.AdvanceTo(19);
    EXPECT_THAT(fired, ElementsAre(Pair('c', 10)));
    clock.AdvanceTo(20);
    // A time in the past neither fires anything nor moves the clock back from 20.
    clock.AdvanceTo(-3);
    EXPECT_THAT(fired, ElementsAre(Pair('c', 10), Pair('a', 20), Pair('b', 20)));
    EXPECT_EQ(clock.GetCurrentTimeNS(), 20);
}

TEST(Timers, ACycleKeepsItsPhaseAndSkipsOnlyLongPauses) {
    KAnTimeMgr clock;
    std::vector<std::int64_t> fired;
    KTestTimer cycle([&] {
        fired.push_back(clock.GetCurrentTimeNS());
        clock.SetOfflineSkipTimerNS(cycle.mTimer, 10, true);
    });
    clock.SetTimerNS(cycle.mTimer, 10);

    clock.AdvanceTo(35);
    EXPECT_THAT(fired, ElementsAre(10, 20, 30));

    fired.clear();
    clock.AdvanceTo(1'000'000'000'007);
    // The cycle is next due at 40, and replaying the whole pause would take 99,999,999,997 calls.
    // A limited number runs instead, and the last one still falls on a multiple of 10.
    EXPECT_EQ(fired.size(), KAnTimeMgr::kLongestReplayedPause + 1);
    EXPECT_EQ(fired.front(), 40);
    EXPECT_EQ(fired.back(), 1'000'000'000'000);

    // The last multiple of 10 that fits ends in 800, and the limit ends in 807. Another cycle
    // would overflow, so the timer stays unarmed.
    clock.AdvanceTo(std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(cycle.mTimer.IsArmed());
}

}  // namespace
