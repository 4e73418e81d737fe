/*
 * Feeds single events or short sequences and checks which statistics they change and to what
 * value. Start begins a measurement, FeedNext places events 10 ms apart, and Feed takes an event
 * with its own times. Values lists current, minimum, maximum and average, with a dash for a value
 * that is unset; ByRow gives the total and then the rows, if the statistic has them. Some
 * statistics change with the event itself, while the bus load and the rates need a report, which
 * comes when the time advances or a status report is fed.
 */
#include <cmath>

#include "StatisticsFixture.h"
#include "lin/channel/LinBaudrateManager.h"
#include "lin/statistics/StatisticFactory.h"

using enum KLINStatisticIndex;
using enum HalvNet::StatisticCallbacks::KValueKind;
using NLIN::NStatisticsMonitor::MakeLINNetworkStatistic;

namespace {

using Statistics = KStatisticsFixture;

// The default lies 2 % above the nominal 20,000 that the first test sets. With the nominal value
// itself the deviation would be 0 and would not show as moved.
template <typename Record>
Record Measured(Record record, double baudrate = 20'400) {
    record.mMeasuredHeaderBaudrate = baudrate;
    return record;
}

// Field is deduced from the member pointer alone. The type_identity_t keeps the value out of the
// deduction, so an int can be given for a member of another arithmetic type.
template <typename Record, typename Field>
Record With(Field Record::* field, std::type_identity_t<Field> value, Record record = Record()) {
    record.*field = value;
    return record;
}

TEST_F(Statistics, EachEventMovesItsOwnStatisticsAndNoOthers) {
    // The list is indexed by channel, so the first entry belongs to none of the channels used
    // here.
    gLinBaudrateList() = {0, 20'000};
    const auto movedBy = [&](auto record) {
        Start();
        FeedNext(record);
        // The bus load, index 0 in the lists below, gets its value only when the window is closed
        // by the report.
        mMeasurement->AdvanceTo(kSecond);
        std::vector<std::size_t> moved;
        for (std::size_t index = 0; index < kLINStatisticCount; ++index) {
            // An unset value is NaN and fails this comparison, just as 0 does. A statistic that an
            // event merely sets to 0 is therefore not listed.
            if (Statistic(KLINStatisticIndex{index}).mCurrent > 0) {
                moved.push_back(index);
            }
        }
        return moved;
    };
    using V = std::vector<std::size_t>;
    using KLength = KILinWakeupEvent::KLengthInfo;
    using KDominant = KILinLongDominantSignal;

    EXPECT_EQ(movedBy(Measured(MakeFrame(kCommand, {1, 2}))), (V{0, 1, 2, 3, 5, 14, 17, 19}));
    EXPECT_EQ(movedBy(MakeFrame(kLinMasterRequestId, {0, 2})), (V{0, 3, 5, 6, 14, 17, 19}));
    EXPECT_EQ(movedBy(Measured(KILinSendError(kStatusA))), (V{0, 1, 2, 7, 8, 14, 23, 24}));
    EXPECT_EQ(movedBy(KILinSendError(kLinSlaveResponseId)), (V{0, 14, 20}));
    EXPECT_EQ(movedBy(InETFSlot(KILinSendError(kEvents))), (V{0, 3, 5, 14}));
    EXPECT_EQ(movedBy(Measured(MakeFrame<KILinCRCError>(kStatusA, {1, 2}))), (V{0, 1, 2, 7, 8, 14, 17, 19, 25, 26}));
    EXPECT_EQ(movedBy(Measured(ReceiveError(kStatusA, 0x05))), (V{0, 1, 2, 7, 8, 14, 27, 28}));
    EXPECT_EQ(movedBy(Measured(ReceiveError(kStatusA, 0x13))), (V{0, 1, 2, 7, 14, 27, 28}));
    EXPECT_EQ(movedBy(Measured(ReceiveError(kStatusA, 0x12))), (V{0, 7, 14, 27, 28}));
    EXPECT_EQ(movedBy(With(&KILinSyncError::mEndOfErrorTime, 20 * kMs)), (V{0, 7, 29, 30}));
    EXPECT_EQ(movedBy(KILinSpikeEvent()), (V{0, 7}));
    EXPECT_EQ(movedBy(KDominant()), (V{0, 7}));
    EXPECT_EQ(movedBy(With(&KDominant::mDomSigType, KDominant::KType::kContinuing)), V{});
    EXPECT_EQ(movedBy(KILinWakeupEvent()), (V{0, 12, 22, 31}));
    EXPECT_EQ(movedBy(With(&KILinWakeupEvent::mLengthInfo, KLength::kTooLong)), (V{0, 31}));
    EXPECT_EQ(movedBy(KILinShortOrSlowResponse()), V{});

    KILinMessage secondary = MakeFrame(kCommand);
    secondary.mType = KEventType::kLinSecondaryMessage;
    EXPECT_EQ(movedBy(secondary), (V{0, 3, 5, 14, 19}));
}

TEST_F(Statistics, KeepTheExtremesAndTheAverageOfSamplesThatAreNotNegative) {
    const auto pStatistic = MakeLINNetworkStatistic(kHeaderDuration);
    // A negative sample is dropped entirely: it is not counted either, as the count of 3 below
    // shows.
    pStatistic->AddSample(-1);
    EXPECT_EQ(Values(*pStatistic), "- - - -");
    for (const double sample : {2.0, 6.0, 4.0}) {
        pStatistic->AddSample(sample);
    }
    EXPECT_EQ(Values(*pStatistic), "4 2 6 4");

    // The reset clears the four values but leaves the count of samples as it was.
    pStatistic->ResetValues(true);
    EXPECT_EQ(Values(*pStatistic), "- - - -");
    EXPECT_EQ(pStatistic->mCount, 3);
    // Valid indices end at kLINStatisticCount - 1, and the factory answers the first one beyond
    // with null.
    EXPECT_EQ(MakeLINNetworkStatistic(KLINStatisticIndex{kLINStatisticCount}), nullptr);
}

TEST_F(Statistics, RatesFollowTheTimeBetweenReportsThatAreFarEnoughApart) {
    const auto report = [&](std::int64_t time) {
        KILinCyclicStatusReport record;
        record.mTimeStamp = time;
        Feed(record);
        return Values(Statistic(kFramesPerSecond));
    };
    Start(KMeasurementMode::kOnline);
    for (int i = 0; i < 10; ++i) {
        FeedNext(MakeFrame(i < 4 ? kCommand : kStatusB));
    }
    // This report comes too early to give a rate. Its frames are not lost but count in the next
    // one.
    EXPECT_EQ(report(299 * kMs), "- - - -");
    // Ten frames in 0.5 s give 20 per second; four of them are 8 on the first row and six are 12
    // on the third.
    EXPECT_EQ(report(500 * kMs), "20 20 20 20");
    EXPECT_EQ(ByRow(kFramesPerSecond), "20: 8 0 12 0 0");
    // No frame came in the last 1.5 s. The average is 10 frames over 2 s, hence 5, and not the
    // mean of the rates 20 and 0, which would be 10.
    EXPECT_EQ(report(2 * kSecond), "0 0 20 5");
    // A report with an earlier time than the last one must change nothing.
    EXPECT_EQ(report(kSecond), "0 0 20 5");
}

TEST_F(Statistics, MeasureTheTimingOfAFrame) {
    gLinBaudrateList() = {0, 19'200};
    Start();
    KILinMessage frame = Measured(During(kMs, kMs + 84 * kBit, MakeFrame(kStatusA, {0, 0})), 19'584);
    // The stamps are the ends of the header and of the bytes, counted from the start of the frame
    // at 1 ms. A bit lasts 50 µs here.
    frame.mByteTimestamps = {kMs + 50 * kBit, kMs + 62 * kBit, 0, kMs + 83 * kBit};
    frame.mEarlyStopbitOffset = kBit;
    frame.mMeasuredFlags = kLinMeasuredDlc;
    Feed(frame);

    EXPECT_EQ(ByRow(kBaudrateMaster), "19584:");
    // 19,584 is 2 % above the 19,200 that is set for the channel.
    EXPECT_EQ(ByRow(kBaudrateDevMaster), "2:");
    // The header ends at bit 50, and the early stop bit adds one. 51 bits against the nominal 34
    // are 50 % more, and they last 2.55 ms.
    EXPECT_EQ(ByRow(kHeaderTolerance), "50:");
    EXPECT_EQ(ByRow(kHeaderDuration), "2.55:");
    // The response takes the remaining 84 - 51 = 33 bits, 10 % more than the nominal 30 for two
    // data bytes and a checksum. That is 1.65 ms.
    EXPECT_EQ(ByRow(kResponseTolerance), "10: - 10 - - -");
    EXPECT_EQ(ByRow(kResponseSpace), "100: - 100 - - -");
    EXPECT_EQ(ByRow(kResponseDuration), "1.65: - 1.65 - - -");
}

TEST_F(Statistics, ANominalFrameHasAHeaderToleranceButNoResponseTolerance) {
    Start();
    // 64 bits are the nominal length: 34 for the header and 10 for each of the two data bytes and
    // the checksum.
    KILinMessage frame = During(kMs, kMs + 64 * kBit, MakeFrame(kStatusA, {0, 0}));
    // The first byte now ends one bit too early, which would make the response space negative. It
    // has to be reported as 0.
    frame.mByteTimestamps[1] -= kBit;
    Feed(frame);
    EXPECT_EQ(Values(Statistic(kHeaderTolerance)), "0 0 0 0");
    EXPECT_EQ(Values(Statistic(kResponseTolerance)), "- - - -");
    EXPECT_EQ(Values(Statistic(kResponseSpace)), "0 0 0 0");
}

TEST_F(Statistics, AnUnknownBitTimeGivesNoTolerance) {
    Start();
    KILinMessage frame = During(kMs, 9 * kMs, MakeFrame(kStatusA, {0, 0}));
    // A tolerance compares with a nominal length in bits and needs the bit time. The header
    // duration comes from the time stamps alone and is still known.
    frame.mChannelBaudrate = 0;
    Feed(frame);
    EXPECT_EQ(Values(Statistic(kHeaderTolerance)), "- - - -");
    EXPECT_EQ(Values(Statistic(kResponseTolerance)), "- - - -");
    EXPECT_EQ(ByRow(kHeaderDuration), "1.7:");
}

TEST_F(Statistics, OnlyTheFirstHeaderSoonAfterAWakeupCounts) {
    const auto wakeThenSend = [&](std::int64_t end, std::int64_t delay) {
        Feed(During(end - 300'000, end, KILinWakeupEvent()));
        Feed(During(end + delay, end + delay + 5 * kMs, MakeFrame(kCommand)));
        Feed(During(end + delay + 10 * kMs, end + delay + 15 * kMs, MakeFrame(kCommand)));
    };
    Start();
    wakeThenSend(kSecond, 100 * kMs);
    // One nanosecond more than 4 s is too late, so this wakeup adds no sample. In the first call
    // the frame after 110 ms adds none either, or the maximum would not stay at 100.
    wakeThenSend(2 * kSecond, 4 * kSecond + 1);
    EXPECT_EQ(Values(Statistic(kWakeupInitialization)), "100 100 100 100");
    EXPECT_EQ(ByRow(kWakeupDuration), "300:");
}

TEST_F(Statistics, TheCycleTimeIsKeptForEachFrameOfANode) {
    Start();
    for (const std::uint8_t id :
         std::initializer_list<std::uint8_t>{kStatusA, kEventA, kEventA, kStatusA, kStray, kStray, 0x3C, 0x3C}) {
        FeedNext(MakeFrame(id));
    }
    // kStatusA comes at steps 0 and 3 and kEventA at steps 1 and 2, which gives cycles of 30 and
    // 10 ms and a mean of 20. The frames without a node repeat too, but have no cycle.
    EXPECT_EQ(ByRow(kFrameCycleTime, kAverage), "20: - 20 - - -");
    const auto& row = Statistic(kFrameCycleTime).GetRow(kRowA);
    EXPECT_EQ(Values(row.GetFrameRow(row.FindFrameRow(kStatusA))), "30 30 30 30");
    EXPECT_EQ(Values(row.GetFrameRow(row.FindFrameRow(kEventA))), "10 10 10 10");

    Manager().ResetChannelStatistics(1);
    // The reset also forgets when a frame was last seen, so the first one after it has no cycle
    // yet.
    FeedNext(MakeFrame(kStatusA));
    EXPECT_EQ(Values(Statistic(kFrameCycleTime)), "- - - -");
    EXPECT_EQ(Values(row.GetFrameRow(0)), "- - - -");
}

TEST_F(Statistics, ReplayCountsAMissingStartOfFrameBackFromItsLength) {
    LoadText(MinimalLdf(), 3, "Other");
    for (const auto& [mode, cycle] :
         {std::pair(KMeasurementMode::kOffline, "9 9 9 9"), {KMeasurementMode::kOnline, "- - - -"}}) {
        Start(mode);
        for (const auto& [end, bits] : {std::pair(10 * kMs, 60), {20 * kMs, 80}}) {
            // A start of 0 stands for a missing one. Offline, 60 bits are 3 ms and 80 bits are 4
            // ms, so the frames start at 7 and 16 ms and the cycle is 9 ms. Online nothing is
            // counted back.
            Feed(With(&KILinMessage::mFullTime, bits, During(0, end, MakeFrame(kStray, {}, 2))));
        }
        EXPECT_EQ(Values(Statistic(kFrameCycleTime, 2)), cycle);
    }
}

TEST_F(Statistics, ResponseErrorSignalsAreDecodedFromTheFrames) {
    Start();
    // The two nodes with such a signal begin at 0, while the other rows stay unset throughout.
    EXPECT_EQ(ByRow(kResponseErrorSignal), "0: - 0 0 - -");
    FeedNext(MakeFrame(kStatusA, {0xFE, 0xFF}));
    FeedNext(MakeFrame(kStatusA, {0x01, 0x00}));
    FeedNext(MakeFrame(kStatusA, {0x01, 0x00}, 2));
    FeedNext(MakeFrame<KILinCRCError>(kStatusA, {0x01, 0x00}));
    FeedNext(MakeFrame(kEventA, {0xE2}));
    FeedNext(InETFSlot(MakeFrame(kEvents, {0xE2, 0x01})));
    FeedNext(InETFSlot(MakeFrame(kEvents, {0xA3, 0x01})));
    FeedNext(MakeFrame(kStatusB, {3, 0}));
    FeedNext(MakeFrame(kStatusB, {4, 0}));
    EXPECT_EQ(ByRow(kResponseErrorSignal), "3: - 2 1 - -");

    mMeasurement->Stop();
    // A new measurement counts from 0 again, so the three from before are gone.
    Start();
    FeedNext(MakeFrame(kStatusA, {0x01, 0x00}));
    EXPECT_EQ(ByRow(kResponseErrorSignal), "1: - 1 0 - -");
}

TEST_F(Statistics, AResetGivesZeroesDuringAMeasurementAndUnsetValuesAfterIt) {
    Start();
    FeedNext(MakeFrame<KILinCRCError>(kStatusB));
    Feed(KILinSleepModeEvent());
    EXPECT_EQ(ByRow(kResponseError), "1: 0 0 1 0 0");

    Manager().ResetChannelStatistics(1);
    EXPECT_EQ(ByRow(kResponseError), "0: 0 0 0 0 0");
    // The reset sets the bus to awake again, whatever the sleep event before it did.
    EXPECT_EQ(ByRow(kBusAwake), "1:");

    mMeasurement->Stop();
    Manager().ResetChannelStatistics(1);
    EXPECT_EQ(ByRow(kResponseError), "-: - - - - -");
    EXPECT_EQ(ByRow(kBusAwake), "-:");
}

TEST_F(Statistics, WildTimesOverflowNothing) {
    constexpr std::array kTimes{std::numeric_limits<std::int64_t>::min(), std::int64_t{1},
                                std::numeric_limits<std::int64_t>::max()};
    Start();
    // Each of the three times serves as end and as start, which makes nine rounds with starts
    // after their ends and differences that do not fit into 64 bits.
    for (const std::int64_t end : kTimes) {
        for (const std::int64_t start : kTimes) {
            const auto feed = [&](auto record) {
                // Not every record type has these members. The condition depends on the type of
                // the record, so the assignment is left out for the others.
                if constexpr (requires { record.mStartOfFrame; }) {
                    record.mStartOfFrame = start;
                }
                record.mTimeStamp = end;
                if constexpr (requires { record.mByteTimestamps; }) {
                    record.mByteTimestamps = {end, start};
                    record.mEarlyStopbitOffset = start;
                }
                Feed(record);
            };
            feed(KILinWakeupEvent());
            feed(MakeFrame(kStatusA, {1}));
            feed(MakeFrame<KILinCRCError>(kStatusA, {1}));
            feed(With(&KILinReceiveError::mEndOfErrorTime, start, ReceiveError(kStatusA, 0x15)));
            feed(KILinLongDominantSignal());
            feed(With(&KILinLongDominantSignal::mDomSigType, KILinLongDominantSignal::KType::kFinished));
            feed(KILinSendError(kStatusA));
            feed(With(&KILinSyncError::mEndOfErrorTime, start));
            feed(KILinSpikeEvent());
            // The report closes the windows of the bus load and of the rates at its own time.
            feed(KILinCyclicStatusReport());
        }
    }
    // Each round has one frame without an error, and the frames with a CRC error are not counted,
    // hence 9.
    EXPECT_EQ(ByRow(kFramesTotalCount), "9: 0 9 0 0 0");
    EXPECT_LE(Statistic(kBusload).mMaximum, 100);
    // The jump to the largest time must not bring a report for every interval on the way there.
    EXPECT_LT(Forwarded(KEventType::kLinCyclicStatusReport), 100);
    // No wild time makes a value negative or endless: each is unset, a missing average (-1), or a finite amount.
    for (std::size_t index = 0; index < kLINStatisticCount; ++index) {
        const auto& values = Statistic(KLINStatisticIndex{index});
        for (const double value : {values.mCurrent, values.mMinimum, values.mMaximum, values.mAverage}) {
            EXPECT_TRUE(std::isnan(value) || value == -1 || (value >= 0 && std::isfinite(value)))
                << index << ": " << value;
        }
    }
}

}  // namespace
