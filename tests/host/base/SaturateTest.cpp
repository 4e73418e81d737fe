/*
 * Checks two functions that give the time from one instant to another, using a table of starts,
 * ends and expected results. Both give 0 when the end comes first, and a span too large for 64
 * bits is held at the largest value.
 */
#include <cstdint>
#include <initializer_list>
#include <limits>

#include <gtest/gtest.h>

#include "host/base/Saturate.h"

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

struct KSpan {
    std::int64_t mStart;
    std::int64_t mEnd;
    std::int64_t mBetween;  ///< TimeBetween, which takes 0 and below for unknown.
    std::int64_t mUntil;    ///< TimeUntil, which takes them for times.
};

TEST(TimeSpans, AreNeverNegativeAndDifferOnlyInWhatTheyTakeForUnknown) {
    // From -50 to 250, `TimeUntil` gives 300 but `TimeBetween` gives 0. From -1 to `kMax` the
    // exact span would be one more than fits, so `TimeUntil` stays at `kMax`.
    for (const KSpan& span : std::initializer_list<KSpan>{
             {100, 250, 150, 150},
             {250, 250, 0, 0},
             {250, 100, 0, 0},
             {0, 250, 0, 250},
             {-50, 250, 0, 300},
             {100, 0, 0, 0},
             {-250, -100, 0, 150},
             {1, kMax, kMax - 1, kMax - 1},
             {-1, kMax, 0, kMax},
             {kMin, kMax, 0, kMax},
             {kMax, kMin, 0, 0},
         }) {
        SCOPED_TRACE(testing::Message() << span.mStart << " to " << span.mEnd);
        EXPECT_EQ(TimeBetween(span.mStart, span.mEnd), span.mBetween);
        EXPECT_EQ(TimeUntil(span.mStart, span.mEnd), span.mUntil);
    }
}

}  // namespace
