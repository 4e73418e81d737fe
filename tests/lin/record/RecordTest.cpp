/*
 * Checks the arithmetic on LIN records: parity of identifiers, lengths, and times turned into
 * ticks of 10 microseconds. The helpers take a record or a bare number and give a plain value, so
 * each test fills in a few fields and reads the result. Most of the numbers sit at an edge, where
 * a value rounds the other way, leaves its range or would overflow.
 */
#include <limits>

#include "lin/record/ProtectedId.h"
#include "lin/record/RecordTimes.h"
#include "support/ModuleFixture.h"

namespace {

class Record : public KModuleFixture {};

// Works out both parity bits anew for each identifier. For 0x3D, p0 = 1^0^1^1 = 1 and p1 =
// 1^0^1^1^1 = 0, which gives 0x3D + 64 = 0x7D.
TEST_F(Record, ProtectedIdentifiersFollowTheParityEquations) {
    for (unsigned id = 0; id <= kLinMaxFrameId; ++id) {
        const auto bit = [id](int n) { return id >> n & 1U; };
        const unsigned p0 = bit(0) ^ bit(1) ^ bit(2) ^ bit(4);
        const unsigned p1 = 1U ^ bit(1) ^ bit(3) ^ bit(4) ^ bit(5);
        EXPECT_EQ(LINGetProtectedID(id), id + 64 * p0 + 128 * p1) << id;
    }
    EXPECT_EQ(LINGetProtectedID(0x3D), 0x7DU);
    EXPECT_EQ(LINGetProtectedID(64), kInvalidProtectedId);
    // Cut to a byte, 256 would pass for identifier 0, so the range has to be tested on the full
    // number.
    EXPECT_EQ(LINGetProtectedID(256), kInvalidProtectedId);
}

TEST_F(Record, TakesAProtectedIdentifierOnlyWithTheRightParity) {
    KILinMessage frame;
    EXPECT_TRUE(frame.SetIdWithParityCheck(0x7D));
    EXPECT_EQ(frame.mId, 0x3D);
    // Accepted without parity bits, although the protected form of 1 is 0xC1. In 0xFD one parity
    // bit is wrong, so it is refused and the record keeps its identifier.
    EXPECT_TRUE(frame.SetIdWithParityCheck(0x01));
    EXPECT_FALSE(frame.SetIdWithParityCheck(0xFD));
    EXPECT_EQ(frame.mId, 0x01);
}

TEST_F(Record, ErrorsStartWithTheLengthThatTheirIdentifierCodes) {
    // Identifiers up to 0x1F code 2 bytes, those from 0x20 code 4 and those from 0x30 code 8. A
    // record without an identifier starts with 2.
    EXPECT_EQ(KILinCRCError(0x1F).mDlc, 2);
    EXPECT_EQ(KILinSendError(0x20).mDlc, 4);
    EXPECT_EQ(KILinReceiveError(0x30).mDlc, 8);
    EXPECT_EQ(KILinReceiveError().mId, kLinNoFrameId);
    EXPECT_EQ(KILinReceiveError().mDlc, 2);
}

TEST_F(Record, NoDlcReachesPastTheData) {
    // Lengths over 8 are cut to 8, except 99, which stands for no data.
    for (const auto& [dlc, bytes] : {std::pair{-128, 0U}, {-1, 0}, {3, 3}, {8, 8}, {9, 8}, {99, 0}, {127, 8}}) {
        EXPECT_EQ(ValidByteCount(dlc), bytes) << dlc;
    }
}

TEST_F(Record, TimesAreRoundedToTicks) {
    KILinMessage frame;
    // Halves are rounded up: 4'999 gives 0 ticks, 5'000 gives 1 and 25'000 gives 3. The early stop
    // bit doesn't move the end of the header, which stays at 7.
    frame.mStartOfFrame = 4'999;
    frame.mSynchBreakLength = 5'000;
    frame.mSynchDelimiterLength = 25'000;
    frame.mByteTimestamps[0] = 70'000;
    frame.mEarlyStopbitOffset = 50'000;
    EXPECT_EQ(LINGetStartOfFrame(frame), 0U);
    EXPECT_EQ(LINGetSyncBreakLength(frame), 1U);
    EXPECT_EQ(LINGetSyncDelLength(frame), 3U);
    EXPECT_EQ(LINGetEndOfHeader(frame), 7U);

    KILinWakeupEvent wakeup;
    // The width is in microseconds, so the nanoseconds need 64 bits. In ticks it is 429'496'729.5,
    // rounded up.
    wakeup.mWidth = std::numeric_limits<std::uint32_t>::max();
    EXPECT_EQ(LINGetWakeupLength(wakeup), 429'496'730U);
    EXPECT_EQ(LINGetWakeupLengthNS(wakeup), 4'294'967'295'000);

    // Half a tick is added and the rest cut towards zero: -6'000 + 5'000 = -1'000 gives 0, and
    // -16'000 gives -1. For the largest time that addition must not wrap round to a negative
    // result.
    EXPECT_EQ(NanosecondsToTicks(-6'000), 0);
    EXPECT_EQ(NanosecondsToTicks(-16'000), -1);
    EXPECT_GT(NanosecondsToTicks(std::numeric_limits<std::int64_t>::max()), 0);
}

TEST_F(Record, OnlyDataBytesThatExistHaveAnEndTime) {
    KILinMessage frame;
    // Filling all the slots means that a wrongly accepted index would return 1 and not 0.
    frame.mByteTimestamps.fill(10'000);
    frame.mByteTimestamps[2] = 20'000;
    EXPECT_EQ(LINGetByteEndTime(frame, 2), 2U);
    for (const int index : {-1, 0, 3, 9}) {
        EXPECT_EQ(LINGetByteEndTime(frame, index), 0U) << index;
    }

    frame.mDlc = kLinPlaceholderDlc;
    EXPECT_EQ(LINGetByteEndTime(frame, 2), 0U);
    const KExpectedChecks checks{"index < 9"};
    // With the placeholder length, index 9 runs into the check and still has to return 0.
    EXPECT_EQ(LINGetByteEndTime(frame, 9), 0U);
}

// The channel's rate is the fallback for as long as the header hasn't been measured.
TEST_F(Record, AMeasuredBaudrateGoesBeforeTheChannels) {
    KILinMessage frame;
    frame.mChannelBaudrate = 10'417;
    EXPECT_EQ(LINGetEventBaudrate(frame), 10'417.0);
    frame.mMeasuredHeaderBaudrate = 10'400.5;
    EXPECT_EQ(LINGetEventBaudrate(frame), 10'400.5);
}

}  // namespace
