/*
 * Runs the LIN statistics manager inside a measurement chain and checks what it counts, which row
 * it charges, what it passes on and what it publishes. Frames are fed with fixed bus times, and an
 * observer behind the manager records the type of each event that comes out. Options, ini text and
 * channel counts are in place before Start, which also clears the recorded events. The window
 * tests add a second observer that hands the forwarded events to a grid.
 */
#include "StatisticsFixture.h"
#include "host/base/IniFile.h"
#include "host/setup/MBBusSystemMgr.h"
#include "host/setup/Networks.h"
#include "host/statistics/PerformanceSettings.h"
#include "host/statistics/StatisticSystemVariables.h"
#include "lin/module/fnLIN.h"
#include "lin/statistics/LINStatisticObj.h"

using enum KLINStatisticIndex;
using enum KEventType;
using HalvNet::StatisticCallbacks::KValueKind;
using testing::ElementsAre;

namespace {

using StatisticsManager = KStatisticsFixture;

void ConfigureChannels(KChannel count) {
    KMBBusSystemMgr::Instance().SetConfiguredChannels(KBusType::kLin, count);
}

// The NAD is byte 0 and the service byte 2, the two bytes by which the manager finds the slave
// that answered.
KILinMessage SlaveResponse(std::uint8_t nad, std::uint8_t service) {
    return MakeFrame(kLinSlaveResponseId, {nad, 1, service, 0, 0, 0, 0, 0});
}

TEST_F(StatisticsManager, GivesEachChannelTheRowsOfItsNetwork) {
    LoadText(R"(LIN_description_file; LIN_protocol_version = "2.1"; LIN_language_version = "2.1"; LIN_speed = 20 kbps;
                Nodes { Master: Alone, 5 ms, 0.1 ms; })",
             2, "Alone");
    ConfigureChannels(70);
    Start();
    // The list is indexed from 0, so channel 1 is entry 0. Of the 70 configured channels only 64
    // get statistics, which makes 63 the last valid index. A network without slaves has no row for
    // unknown publishers, and a channel without a network has only the error row.
    const auto channels = Manager().GetAllChannelStatistics();
    ASSERT_EQ(channels.size(), 64);
    EXPECT_THAT(channels[0]->GetRowNames(), ElementsAre("M", "A", "B", "Unknown publisher", "Errors"));
    EXPECT_THAT(channels[1]->GetRowNames(), ElementsAre("Alone", "Errors"));
    EXPECT_THAT(channels[63]->GetRowNames(), ElementsAre("Errors"));
    EXPECT_EQ(channels[0]->GetStatistic(kLINStatisticCount), nullptr);
    EXPECT_EQ(Manager().GetChannelStatistics(64), nullptr);
}

TEST_F(StatisticsManager, FindsThePublisherOfDiagnosticFrames) {
    const auto rowOf = [&](KILinMessage record) {
        return Manager().GetChannelStatistics(0)->GetPublisherRow(KLinMessage(record));
    };
    Start();
    EXPECT_EQ(rowOf(MakeFrame(kLinMasterRequestId)), kMasterRow);
    EXPECT_EQ(rowOf(SlaveResponse(0x0B, 0x62)), kRowB);
    // With service 0xF0 the NAD is matched against the initial NADs instead of the configured
    // ones: 0x0B is only B's configured NAD and finds nobody, while 1 is A's initial NAD.
    EXPECT_EQ(rowOf(SlaveResponse(0x0B, 0xF0)), kUnknownRow);
    EXPECT_EQ(rowOf(SlaveResponse(0x01, 0xF0)), kRowA);
    // A response too short to hold a service, or an identifier above 0x3F, gives -1 and not the
    // row for unknown publishers.
    EXPECT_EQ(rowOf(MakeFrame(kLinSlaveResponseId, {0x0B})), -1);
    EXPECT_EQ(rowOf(MakeFrame(0x50)), -1);

    mMeasurement->Stop();
    // Now A and B share the initial NAD 1, so the answer can't be pinned on either of them.
    LoadText(TestNetwork(1));
    Start();
    EXPECT_EQ(rowOf(SlaveResponse(0x01, 0xF0)), kUnknownRow);
}

TEST_F(StatisticsManager, MakesStatusReportsOnlyInReplay) {
    ConfigureChannels(2);
    for (const auto& [mode, reports] : {std::pair(KMeasurementMode::kOffline, 6), {KMeasurementMode::kOnline, 0}}) {
        Start(mode);
        // The replayed time passes the full seconds 1, 2 and 3, which makes three reports for each
        // of the two channels, 6 in all. Advancing the clock after the stop adds none.
        Feed(During(3495 * kMs, 3500 * kMs, MakeFrame(kCommand)));
        mMeasurement->Stop();
        mMeasurement->AdvanceTo(10 * kSecond);
        EXPECT_EQ(Forwarded(kLinCyclicStatusReport), reports);
        EXPECT_EQ(Forwarded(kSystemVariable), 0);
    }
}

TEST_F(StatisticsManager, ReplacesAReportThatAsksForLateEvaluation) {
    std::vector<std::pair<std::int64_t, bool>> reports;
    mChain.Emplace<KRNObserver>([&](KGeneralEvent& event) {
        if (const auto* pReport = dynamic_cast<KLinCyclicStatusReport*>(&event)) {
            reports.emplace_back(pReport->GetMsgTimeNS(), pReport->RequiresLateEvaluation());
        }
    });
    Start(KMeasurementMode::kOnline);
    Feed(During(kSecond, 2 * kSecond, MakeFrame(kCommand)));
    KILinCyclicStatusReport report;
    // The report is older than the end of the frame at 2 s. The one that replaces it carries the
    // later time and no longer asks for late evaluation. One busy second out of two gives the load
    // of 50 %.
    report.mTimeStamp = kSecond;
    report.mBusState = KILinCyclicStatusReport::KBusState::kLateEvaluation;
    Feed(report);
    // The observer writes into a local vector, so the measurement has to end while that vector
    // still exists.
    mMeasurement.reset();
    EXPECT_THAT(reports, ElementsAre(std::pair(2 * kSecond, false)));
    EXPECT_EQ(Statistic(kBusload).mCurrent, 50);
}

TEST_F(StatisticsManager, OnlyForwardsTheEventsOfOtherChannels) {
    Start();
    for (const KChannel channel : {0, 2, 65, 0xFFFF}) {
        FeedNext(MakeFrame(kCommand, {}, channel));
    }
    EXPECT_EQ(Forwarded(kLinMessage), 4);
    EXPECT_EQ(Statistic(kFramesTotalCount).mCurrent, 0);
}

TEST_F(StatisticsManager, ResetsOneChannelOrAllOnRequest) {
    ConfigureChannels(2);
    Start();
    // Clears all channels, counts one frame on each of the two and then makes the request. Pending
    // deferred calls are run before the totals are read, as a posted request takes effect only
    // then. Throughout, 0 means all channels, a positive number one channel, and -1 resets
    // nothing.
    const auto totalsAfter = [&](const std::function<void()>& request) {
        Manager().ResetChannelStatistics(0);
        FeedNext(MakeFrame(kCommand, {}, 1));
        FeedNext(MakeFrame(kCommand, {}, 2));
        request();
        GetDPCManager()->ExecutePending();
        return std::vector{Statistic(kFramesTotalCount, 1).mCurrent, Statistic(kFramesTotalCount, 2).mCurrent};
    };
    const auto call = [](int channel) {
        return [=] { GetDPCManager()->Post({KDeferredCallId::kLinResetStatistics, channel}); };
    };
    EXPECT_THAT(totalsAfter(call(-1)), ElementsAre(1, 1));
    EXPECT_THAT(totalsAfter(call(2)), ElementsAre(1, 0));
    EXPECT_THAT(totalsAfter(call(0)), ElementsAre(0, 0));
    EXPECT_THAT(totalsAfter([] { FireMeasurementEvent(&IMeasurementEvents::OnResetStatistics); }), ElementsAre(0, 0));
    EXPECT_THAT(totalsAfter([] { fnLINResetStatistics(-1); }), ElementsAre(1, 1));
    EXPECT_THAT(totalsAfter([] { fnLINResetStatistics(2); }), ElementsAre(1, 0));
    EXPECT_THAT(totalsAfter([] { fnLINResetStatistics(0); }), ElementsAre(0, 0));
}

TEST_F(StatisticsManager, KeepsItsValuesAfterTheStopUntilTheConfigurationChanges) {
    Start();
    FeedNext(MakeFrame(kCommand));
    mMeasurement->Stop();
    {
        // The frame after the stop has to trip exactly this check, and it isn't counted: the total
        // stays at 1.
        const KExpectedChecks checks{"nullptr != mpDispatcher"};
        FeedNext(MakeFrame(kCommand));
    }
    EXPECT_EQ(Statistic(kFramesTotalCount).mCurrent, 1);
    CloseConfiguration();
    EXPECT_TRUE(Manager().GetAllChannelStatistics().empty());
}

TEST_F(StatisticsManager, OnlyForwardsWhileTheOptionIsOff) {
    KGlOpPerformanceSettings::Instance().mAreStatisticsEnabled = false;
    Start();
    Feed(During(kSecond, 2 * kSecond, MakeFrame(kCommand)));
    mMeasurement->Stop();
    // The frame crosses full seconds of a replay, yet no report comes out, because with the option
    // off there are no channel statistics at all.
    EXPECT_THAT(mForwarded, ElementsAre(kLinMessage, kMeasurementStop));
    EXPECT_TRUE(Manager().GetAllChannelStatistics().empty());
}

TEST_F(StatisticsManager, HasChannelsWithoutStatisticsWhereTheIniFileSaysSo) {
    gTessaroIniPath = mFolder.Write("off.ini", "[Debug]\nDisableLINNetworkMonitorStatistics=1\n");
    Start();
    Feed(During(kSecond, 2 * kSecond, MakeFrame(kCommand)));
    EXPECT_EQ(Forwarded(kLinMessage), 1);
    // Unlike with the option off, the channel object exists and gives its usual count, but its
    // entries are null. Whoever loops up to the count has to check each pointer.
    EXPECT_EQ(Manager().GetChannelStatistics(0)->GetStatisticCount(), 33);
    EXPECT_EQ(Manager().GetChannelStatistics(0)->GetStatistic(0), nullptr);
}

class Publication : public KStatisticsFixture {
protected:
    Publication() : KStatisticsFixture("[Busstatistic]\nUpdatePredefinedStatisticSystemVariables=1\n") {}

    // Reads a variable of channel 1. The element found is dereferenced unchecked, so the variable
    // must exist.
    static KVariant Variable(KLINStatisticIndex index, KValueKind kind = KValueKind::kCurrent) {
        const auto id = NStatisticSystemVariables::GetStatisticSysVarManager()->GetVariableId(1, index, kind);
        return SystemVariables::GetSystemVariableManager()->FindValueElement(id)->mValue;
    }
};

TEST_F(Publication, WritesTwentyTwoTypedVariablesWithEachReport) {
    Start();
    FeedNext(MakeFrame(kCommand));
    // Too large for a 32-bit integer, so the published value is held at the largest one instead of
    // wrapping.
    Statistic(kBusError).mCurrent = 1e12;
    mMeasurement->AdvanceTo(kSecond);
    EXPECT_EQ(Forwarded(kSystemVariable), 22);
    // The variables go out before the report, so whoever receives the report already finds the new
    // values.
    EXPECT_EQ(mForwarded.back(), kLinCyclicStatusReport);

    mMeasurement->AdvanceTo(2 * kSecond);
    // The frame fills 5 ms of the first second, a load of 0.5 %, and the next second is empty:
    // current 0, maximum 0.5, average 0.25. Loads are published as real numbers and counts as
    // integers. The variable for send errors is still empty after two reports, so it isn't among
    // the 22.
    EXPECT_EQ(Variable(kBusload), KVariant(0.0));
    EXPECT_EQ(Variable(kBusload, KValueKind::kMaximum), KVariant(0.5));
    EXPECT_EQ(Variable(kBusload, KValueKind::kAverage), KVariant(0.25));
    EXPECT_EQ(Variable(kFramesTotalCount), KVariant(1));
    EXPECT_EQ(Variable(kBusError), KVariant(std::numeric_limits<std::int32_t>::max()));
    EXPECT_EQ(Variable(kWakeupDuration), KVariant(0.0));
    EXPECT_EQ(Variable(kSendError), KVariant());
}

TEST_F(Publication, FollowsTheStartEventAndPrecedesTheStopEvent) {
    // Started by hand, because the fixture's Start would clear the start event from the record.
    mMeasurement.emplace(KMeasurementMode::kOnline, mChain).Start();
    mMeasurement->Stop();
    // 46 events: the start, two rounds of 22 variables, and the stop.
    std::vector expected(2 * 22 + 2, kSystemVariable);
    expected.front() = kMeasurementStart;
    expected.back() = kMeasurementStop;
    EXPECT_EQ(mForwarded, expected);
}

TEST_F(Publication, NeedsTheBackEnd) {
    gIsSysVarBackendEnabled = false;
    Start();
    mMeasurement->AdvanceTo(kSecond);
    EXPECT_THAT(mForwarded, ElementsAre(kLinCyclicStatusReport));
}

class StatisticsWindow : public KStatisticsFixture, public KBusStatisticBox {
protected:
    StatisticsWindow() {
        ConfigureChannels(2);
        mChain.Emplace<KRNObserver>([this](KGeneralEvent& event) { mpGrid->ReceiveEvent(event); });
        Start(KMeasurementMode::kOnline);
    }
    // The grid is destroyed before the base class's members, and the end of the measurement still
    // sends events to it through the observer. So the measurement has to go first.
    ~StatisticsWindow() override { mMeasurement.reset(); }

    void Refresh() override { ++mRefreshes; }

    std::string Column(std::size_t column) const {
        std::string text;
        for (std::size_t row = 0; row < mpGrid->GetRowCount(); ++row) {
            (text += row == 0 ? "" : " ") += mpGrid->GetValueStr(row, column);
        }
        return text;
    }

    void Report(KChannel channel, std::int64_t time) {
        KILinCyclicStatusReport report;
        report.mChannel = channel;
        report.mTimeStamp = time;
        Feed(report);
    }

    std::unique_ptr<KStatisticObj> mpGrid = CreateLINStatisticObject(0, this);
    int mRefreshes = 0;
};

TEST_F(StatisticsWindow, ShowsAChannelsValuesWithItsReportAndAtTheStop) {
    for (int i = 0; i < 50; ++i) {
        FeedNext(MakeFrame(kCommand, {}, 2));
    }
    FeedNext(MakeFrame(kCommand, {}, 1));
    Report(2, kSecond);
    EXPECT_EQ(mpGrid->GetTitle(0), "Bus load [%]");
    // 50 frames of 5 ms make 250 ms, a quarter of the second. Channel 2 begins at column 3.
    // Channel 1 has had a frame too, but its column stays at zero until a report of its own or the
    // stop.
    EXPECT_EQ(Column(3), "25.00 25.00 50 50 0 0 0 0 0 0 0 0 0 0 Asleep");
    EXPECT_EQ(Column(0), "0.00 0.00 0 0 0 0 0 0 0 0 0 0 0 0 Asleep");

    mMeasurement->Stop();
    EXPECT_EQ(mpGrid->GetValueStr(3, 0), "1");
    EXPECT_EQ(mRefreshes, 1);
}

TEST_F(StatisticsWindow, RoundsRatesAndResetsOneChannel) {
    const auto feed = [&](int count, auto record) {
        while (count-- > 0) {
            FeedNext(record);
        }
    };
    feed(1, KILinSendError());
    feed(3, KILinCRCError());
    feed(5, KILinReceiveError());
    feed(7, KILinSyncError());
    feed(9, KILinWakeupEvent());
    feed(1, MakeFrame(kCommand, {}, 2));
    Feed(KILinSleepModeEvent());
    Report(1, 2 * kSecond);
    // Rates come before totals and are rounded to whole numbers with halves going up: over 2 s, 3
    // CRC errors are 1.5 a second, shown as 2, and 5 receive errors are 2.5, shown as 3. The load
    // of 4.50 % is 90 ms out of 2 s.
    EXPECT_EQ(Column(0), "4.50 4.50 0 0 1 1 2 3 3 5 4 7 5 9 Awake");

    mpGrid->Reset(0);
    // The reset clears the numbers but not the sleep state, and leaves channel 2 alone.
    EXPECT_EQ(Column(0), "0.00 0.00 0 0 0 0 0 0 0 0 0 0 0 0 Awake");
    EXPECT_EQ(Statistic(kFramesTotalCount, 2).mCurrent, 1);
}

}  // namespace
