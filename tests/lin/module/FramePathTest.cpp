#include "AllocationCount.h"
#include "host/base/LINCallbacks.h"
#include "host/measurement/Measurement.h"
#include "host/statistics/StatisticsNode.h"
#include "lin/channel/BitTimes.h"
#include "lin/channel/LinBaudrateManager.h"
#include "lin/event/LinEvents.h"
#include "lin/record/RecordTimes.h"
#include "support/Frames.h"
#include "support/NetworkFixture.h"

namespace {

class FramePath : public KNetworkFixture {};

/// Asks what an analysis may ask of each frame.
void Analyse(KLinMessage& frame) {
    KILinMessage& record = frame.GetRecord();
    // The first checksum goes by the protocol, the second by the model that the frame has been given.
    record.mChecksum = frame.GetChecksum();
    record.SetOfflineModeCSM();
    EXPECT_EQ(frame.GetChecksum(), record.mChecksum);

    EXPECT_EQ(frame.GetBitTimeNs(), 50'000);
    EXPECT_EQ(LINTime2BitsAnlyzNS(1, frame.GetEventDuration()), 64U);
    EXPECT_EQ(LINTime2BitsAnlyz(1, LINBits2TimeAnlyz(1, 64)), 64U);
    EXPECT_EQ(LINGetStartOfFrame(record), frame.GetStartOfFrame());
    EXPECT_EQ(LINGetByteEndTime(record, 1), LINGetEndOfHeader(record));
}

TEST_F(FramePath, TakesNoMemoryOnceTheThreadHasItsTables) {
    LoadExample("door.ldf");
    GetLinBaudrateManager().SetBaudrate(1, 20'000);
    int analysed = 0;
    KNodeChain chain;
    chain.Emplace<KStatisticsNode>(TQModules::GetLINCallbacks()->GetStatisticsManager());
    chain.Emplace<KRNObserver>([&analysed](KGeneralEvent& event) {
        if (auto* pFrame = dynamic_cast<KLinMessage*>(&event)) {
            Analyse(*pFrame);
            ++analysed;
        }
    });
    KMeasurement measurement(KMeasurementMode::kOnline, chain);
    measurement.Start();

    std::int64_t time = 0;
    const auto feed = [&](std::uint8_t id) {
        KILinMessage record = MakeFrame(id, {1, 2});
        record.mStartOfFrame = time += LINBits2TimeAnlyzNS(1, 200);
        record.mTimeStamp = time + LINBits2TimeAnlyzNS(1, 64);
        KLinMessage frame(&record, nullptr);
        measurement.Feed(frame);
    };
    // That the module's tables show here proves that the count reaches into it.
    EXPECT_GT(CountAllocationsOf([&] { feed(0); }), 0U);

    // With and without a frame in the database, and none of them seen before.
    for (std::uint8_t id = 1; id <= kLinMaxFrameId; ++id) {
        EXPECT_EQ(CountAllocationsOf([&] { feed(id); }), 0U) << int{id};
    }
    EXPECT_EQ(analysed, kLinMaxFrameId + 1);
}

}  // namespace
