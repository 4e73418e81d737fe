/*
 * Plays event-triggered slots with single answers, collisions and errors and checks how their
 * outcomes are counted. In these statistics the current value is the count and the minimum holds
 * the number it refers to: all slots, or for resolutions all collisions. Maximum and average stay
 * unset.
 */
#include "StatisticsFixture.h"

using enum KLINStatisticIndex;
using enum HalvNet::StatisticCallbacks::KValueKind;

namespace {

class EventTriggeredSlots : public KStatisticsFixture {
protected:
    EventTriggeredSlots() { Start(); }

    // The first data byte tells which frame answered, and so which node's row gets the response.
    void Answer(std::uint8_t firstByte, std::uint8_t associatedIndex = KILinMessage::kETFSingleResponse) {
        KILinMessage frame = InETFSlot(MakeFrame(kEvents, {firstByte, 0}));
        frame.mETFAssocIndex = associatedIndex;
        FeedNext(frame);
    }
    void Collide() { FeedNext(MakeFrame<KILinCRCError>(kEvents, {0xA2, 0})); }
};

TEST_F(EventTriggeredSlots, AreCountedByTheirOutcome) {
    Answer(kEventA);
    Answer(kEventA);
    Answer(kEventA, 1);
    Answer(kEventB, KILinMessage::kETFCollision);
    FeedNext(InETFSlot(KILinSendError(kEvents)));
    FeedNext(InETFSlot(ReceiveError(kEvents, 0x05)));
    FeedNext(InETFSlot(ReceiveError(kEvents, 0x13)));
    FeedNext(MakeFrame<KILinCRCError>(kStatusA));
    Collide();

    EXPECT_EQ(ByRow(kETFResponse), "2: - 2 0 - -");
    // Two responses, two collisions and one illegal response make five, yet there were six slots:
    // one of the failed ones counts as a slot without an outcome.
    EXPECT_EQ(ByRow(kETFResponse, kMinimum), "6: - 6 6 - -");
    EXPECT_EQ(Values(Statistic(kETFCollision)), "2 6 - -");
    EXPECT_EQ(Values(Statistic(kETFSingleIllegalResp)), "1 6 - -");
    EXPECT_EQ(Values(Statistic(kETFResolution)), "0 2 - -");
}

TEST_F(EventTriggeredSlots, AnAnswerWithoutAPublisherCountsOnNoRow) {
    Answer(kLinSlaveResponseId);
    EXPECT_EQ(ByRow(kETFResponse), "1: - 0 0 - -");
}

TEST_F(EventTriggeredSlots, ACollisionIsResolvedByPollingAllFramesBeforeTheNextSlot) {
    Collide();
    FeedNext(MakeFrame(kEventA));
    FeedNext(MakeFrame(kEventA));
    // Polling kEventA twice does not replace kEventB, and a send error for kEventB does not count
    // as its answer either.
    EXPECT_EQ(Values(Statistic(kETFResolution)), "0 1 - -");
    FeedNext(KILinSendError(kEventB));
    FeedNext(MakeFrame(kEventB));
    EXPECT_EQ(Values(Statistic(kETFResolution)), "1 1 - -");

    Collide();
    FeedNext(MakeFrame(kEventA));
    // This is the next slot and ends the polling. The kEventB that follows comes too late, so the
    // second collision stays unresolved.
    Answer(kEventA);
    FeedNext(MakeFrame(kEventB));
    EXPECT_EQ(Values(Statistic(kETFResolution)), "1 2 - -");

    Collide();
    FeedNext(MakeFrame(kEventA));
    // The reset drops the open collision as well, otherwise kEventB would resolve one that is no
    // longer counted.
    Manager().ResetChannelStatistics(1);
    FeedNext(MakeFrame(kEventB));
    EXPECT_EQ(Values(Statistic(kETFResolution)), "0 0 - -");
}

TEST_F(EventTriggeredSlots, StayUnsetInANetworkThatHasNone) {
    // The network is replaced between two measurements, so that Start sets up the statistics for
    // the new one.
    mMeasurement->Stop();
    LoadText(MinimalLdf());
    Start();
    Answer(kEventA);
    Collide();
    for (const KLINStatisticIndex index : {kETFResponse, kETFCollision, kETFResolution, kETFSingleIllegalResp}) {
        EXPECT_EQ(Values(Statistic(index)), "- - - -");
    }
}

}  // namespace
