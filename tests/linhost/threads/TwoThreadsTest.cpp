/*
 * Runs two analyses at once, fed the same frames on the same channel but told different baud rates
 * and checksum models, and checks that neither affects the other. Each KAnalysisThread has its own
 * chain and collects its lines through an observer there. The main thread prepares the measurement
 * before it starts them, and reads their lists only after both have been joined.
 */
#include <latch>
#include <thread>

#include <fmt/format.h>

#include "host/database/DBLibManager.h"
#include "host/measurement/Measurement.h"
#include "lin/event/LinEvents.h"
#include "lin/module/Entry.h"
#include "support/Frames.h"
#include "support/NetworkFixture.h"

namespace {

using testing::AllOf;
using testing::Each;
using testing::HasSubstr;
using testing::SizeIs;

constexpr std::size_t kRounds = 200;

/// Both threads hear of the same channel and the same frames, but are told different things about them.
struct KAnalysisThread {
    std::int32_t mBaudrate;
    KLinChecksumModel mModel;
    std::vector<std::string> mTaughtFrames{};
    std::vector<std::string> mUntaughtFrames{};

    static constexpr std::uint8_t kTaughtId = 0x10;
    static constexpr std::uint8_t kUntaughtId = 0x20;

    void Run(std::latch& start) {
        KNodeChain chain;
        chain.Emplace<KRNObserver>([this](const KGeneralEvent& event) { Describe(event); });
        KAnalysis analysis(chain);
        // Holds each thread until both analyses are built, so that their feeding overlaps. The
        // latch must count exactly the threads that arrive; with a higher count they would wait
        // for good.
        start.arrive_and_wait();
        analysis.Start();
        for (std::size_t round = 0; round < kRounds; ++round) {
            FeedRound(analysis);
        }
        analysis.Stop();
    }

    void FeedRound(KAnalysis& analysis) const {
        const auto feed = [&analysis](auto record) {
            KAnlyzEventData anlyzData;
            analysis.Feed(*CreateLinEvent(record, &anlyzData));
        };
        KILinBaudrateEvent rate;
        rate.mBaudrate = mBaudrate;
        KILinChecksumInfo checksum;
        checksum.mId = kTaughtId;
        checksum.mModel = mModel;

        // These three go to services that the threads share.
        feed(KILinBitDisturbanceEvent());
        feed(KILinSleepModeEvent());
        feed(KILinSchedulerModeChange());
        // Rate and model go ahead of the frames they apply to. The checksum info names kTaughtId
        // alone.
        feed(rate);
        feed(checksum);
        feed(MakeFrame(kTaughtId, {1, 2}));
        feed(MakeFrame(kUntaughtId, {1, 2}));
    }

    void Describe(const KGeneralEvent& event) {
        KLogLine line;
        event.CoerceToString(line, {KPrintMode::kSymbolic}, event.GetMsgTimeNS());
        if (const auto* pFrame = dynamic_cast<const KLinMessage*>(&event)) {
            (pFrame->GetId() == kTaughtId ? mTaughtFrames : mUntaughtFrames)
                .push_back(fmt::format("{} bit = {}", line.data(), pFrame->GetBitTimeNs()));
        }
    }
};

// The size has to be checked as well, since Each also holds for an empty list.
auto AllRoundsHave(auto... texts) {
    return AllOf(SizeIs(kRounds), Each(AllOf(HasSubstr(texts)...)));
}

class TwoThreads : public KNetworkFixture {};

TEST_F(TwoThreads, DispatchAtOnceAndKeepTheirOwnRatesAndChecksumModels) {
    const TarnLib::ILINBus& network = LoadExample("door.ldf");
    TQPrepareLinMeasurement();
    KNodeChain chain;
    KMeasurement measurement(KMeasurementMode::kOnline, chain);
    measurement.Start();

    KAnalysisThread slow{10'000, KLinChecksumModel::kClassic};
    KAnalysisThread fast{20'000, KLinChecksumModel::kEnhanced};
    std::latch start(2);
    {
        const std::jthread first([&] { slow.Run(start); });
        const std::jthread second([&] { fast.Run(start); });
    }

    const std::string name = GetMessageA(KAnalysisThread::kTaughtId, &network)->GetName();
    // For the bytes 1 and 2, the classic checksum is ~(1 + 2) = fc. The enhanced one adds the
    // protected id, 0x50 for 0x10, so ~(0x50 + 3) = ac. A bit at 10000 baud lasts 100000 ns.
    EXPECT_THAT(slow.mTaughtFrames, AllRoundsHave(name, "checksum = fc", "bit = 100000"));
    EXPECT_THAT(fast.mTaughtFrames, AllRoundsHave(name, "checksum = ac", "bit = 50000"));
    // Here the channel's protocol decides, for both.
    EXPECT_THAT(slow.mUntaughtFrames, AllRoundsHave("checksum = dc", "bit = 100000"));
    // Enhanced in both threads: 0x20 is its own protected id, and ~(0x20 + 3) = dc.
    EXPECT_THAT(fast.mUntaughtFrames, AllRoundsHave("checksum = dc", "bit = 50000"));
}

}  // namespace
