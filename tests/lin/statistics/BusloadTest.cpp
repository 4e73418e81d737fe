/*
 * Feeds events with chosen start and end times and checks which percentage of a reporting window
 * they fill. At advances the measurement, which closes the windows up to that time, and returns
 * the total followed by five rows, the last of them for errors.
 */
#include "StatisticsFixture.h"

using enum KLINStatisticIndex;

namespace {

class Busload : public KStatisticsFixture {
protected:
    Busload() { Start(); }

    std::string At(std::int64_t time) {
        mMeasurement->AdvanceTo(time);
        return ByRow(kBusload);
    }

    void FeedError(std::int64_t start, std::int64_t end, std::int64_t claimedEnd, std::uint8_t reason = 0x05) {
        KILinReceiveError error = During(start, end, ReceiveError(kStatusA, reason));
        error.mEndOfErrorTime = claimedEnd;
        Feed(error);
    }
};

TEST_F(Busload, IsSplitByPublisherAndBeginsAnewInEachWindow) {
    FeedNext(MakeFrame(kCommand));
    FeedNext(MakeFrame(kStatusB));
    FeedNext(MakeFrame(kStray));
    FeedNext(KILinSendError(kStatusA));
    FeedNext(MakeFrame<KILinCRCError>(kStatusA));
    FeedNext(KILinSendError(kLinSlaveResponseId));
    FeedNext(InETFSlot(KILinSendError(kEvents)));
    FeedNext(InETFSlot(ReceiveError(kEvents, 0x05)));
    // Eight events of 0.5 each make 4. The rows add up to 2.5, so three events count in the total
    // alone.
    EXPECT_EQ(At(kSecond), "4: 0.5 0 0.5 0.5 1");
    EXPECT_EQ(At(2 * kSecond), "0: 0 0 0 0 0");
    EXPECT_EQ(Values(Statistic(kBusload)), "0 0 4 2");
    EXPECT_EQ(Values(Statistic(kBusload).GetRow(kErrorsRow)), "0 0 1 0.5");
}

TEST_F(Busload, AnEventAcrossAReportWidensItsWindowButAnOlderOneIsIgnored) {
    Feed(During(750 * kMs, 1250 * kMs, MakeFrame(kCommand)));
    // The window begins at 750 ms instead of 1000 ms, and 500 of 1250 ms are 40. The next event
    // starts at 700 ms, before that window, and adds nothing.
    EXPECT_EQ(At(2 * kSecond), "40: 40 0 0 0 0");
    Feed(During(700 * kMs, 2100 * kMs, MakeFrame(kCommand)));
    EXPECT_EQ(At(3 * kSecond), "0: 0 0 0 0 0");
}

TEST_F(Busload, NeverExceedsAHundredPercent) {
    Feed(During(kMs, 900 * kMs, MakeFrame(kCommand)));
    Feed(During(kMs, 900 * kMs, MakeFrame(kCommand)));
    EXPECT_EQ(At(kSecond), "100: 100 0 0 0 0");
    At(2 * kSecond);
    EXPECT_EQ(Values(Statistic(kBusload)), "0 0 100 50");
}

TEST_F(Busload, AReceiveErrorClaimsTheBusToItsEndAlsoIntoTheNextWindow) {
    FeedError(100 * kMs, 200 * kMs, 150 * kMs);
    FeedError(100 * kMs, 200 * kMs, 0, 0x0E);
    FeedError(0, 300 * kMs, 0, 0x00);
    FeedError(0, 300 * kMs, 0, 0x10);
    FeedError(900 * kMs, 950 * kMs, 1020 * kMs);
    EXPECT_EQ(At(kSecond), "10.05: 0 0 0 0 10.05");
    Feed(During(1010 * kMs, 1050 * kMs, MakeFrame(kCommand)));
    // The claim up to 1020 ms fills 20 ms of this window, and the frame counts only from there to
    // 1050 ms.
    EXPECT_EQ(At(2 * kSecond), "5: 3 0 0 0 2");
}

TEST_F(Busload, TimeThatIsTakenBackDoesNotWrap) {
    FeedError(100 * kMs, 110 * kMs, 500 * kMs);
    Feed(During(190 * kMs, 200 * kMs, MakeFrame(kCommand)));
    // The error claims 400 ms. The frame ends 300 ms before that claim does, which leaves 100 ms
    // in total, while its own row stays at 0.
    EXPECT_EQ(At(kSecond), "10: 0 0 0 0 40");
}

TEST_F(Busload, ALongDominantSignalFillsTheWindowsAndHidesFrames) {
    KILinLongDominantSignal signal;
    Feed(During(500 * kMs, 510 * kMs, signal));
    Feed(During(600 * kMs, 700 * kMs, MakeFrame(kCommand)));
    EXPECT_EQ(At(kSecond), "50: 0 0 0 0 50");
    EXPECT_EQ(At(2 * kSecond), "100: 0 0 0 0 100");
    signal.mDomSigType = KILinLongDominantSignal::KType::kFinished;
    Feed(During(500 * kMs, 2500 * kMs, signal));
    Feed(During(2600 * kMs, 2700 * kMs, MakeFrame(kCommand)));
    // The signal fills 2000 to 2500 ms, and the frame after its end counts again with 100 ms.
    EXPECT_EQ(At(3 * kSecond), "60: 10 0 0 0 50");
}

TEST_F(Busload, AResetBeginsTheWindowAndTheAverageAnew) {
    Feed(During(100 * kMs, 1500 * kMs, MakeFrame(kCommand)));
    Manager().ResetChannelStatistics(1);
    Feed(During(1600 * kMs, 1700 * kMs, MakeFrame(kCommand)));
    At(2 * kSecond);
    // The window begins at 1500 ms, the time of the reset, so 100 of 500 ms are 20.
    EXPECT_EQ(Values(Statistic(kBusload)), "20 20 20 20");
}

}  // namespace
