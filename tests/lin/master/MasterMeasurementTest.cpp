#include "host/base/GlobalParameters.h"
#include "host/base/LINCallbacks.h"
#include "host/measurement/Measurement.h"
#include "host/setup/InteractiveMasterInterfaces.h"
#include "host/setup/MBBusSystemMgr.h"
#include "lin/event/LinEvents.h"
#include "lin/master/LinIMMgr.h"
#include "support/MasterFixture.h"
#include "support/RecordingRealTime.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using TQModules::GetLINCallbacks;

class MasterMeasurement : public KMasterFixture {
protected:
    using KMasterFixture::KMasterFixture;

    void FeedTableChange(KChannel channel, std::uint8_t table) {
        KLinSchedulerModeChange event;
        event.GetRecord().mChannel = channel;
        event.GetRecord().mNewMode = table;
        mMeasurement.Feed(event);
    }

    void FeedSleep(KChannel channel, bool isAwake) {
        KLinSleepModeEvent event;
        event.GetRecord().mChannel = channel;
        event.GetRecord().mIsAwake = isAwake;
        mMeasurement.Feed(event);
    }

    /// Returns what reaches the real-time side.
    std::vector<std::string> GiveEveryCommand(KImLinConfiguration& block) {
        mRealTime.TakeCalls();
        block.SetTableToExecOnWakeup(2);
        block.SchedulerModeChange(1);
        block.SchedulerModeChange(2);
        block.SchedulerModifyEntry(1, 0, KRTSlotAction::kSendOnce);
        block.PerformSendTableOnce(3);
        block.PerformSporadicEntryModify(KImLinConfiguration::KFrameAction::kSendOnce, 0x12);
        block.UpdateAPIFilter(block.GetAPIFilter());
        block.StopScheduler();
        block.StartScheduler();
        block.PerformSleepCommand();
        block.PerformWakeup();
        return mRealTime.TakeCalls();
    }

    static constexpr auto kWakeup = "RTLinSendWakeupFrameDefault(1)";

    KRecordingRealTime mRealTime;
    KNodeChain mChain;
    KMeasurement mMeasurement{KMeasurementMode::kOnline, mChain};
};

TEST_F(MasterMeasurement, TheStartCopiesTheSettingsToTheRealTimeSide) {
    LoadText(MinimalLdf() + "Schedule_tables { A { Status delay 5 ms; } B { Status delay 5 ms; Status delay 5 ms; } }");
    KImLinConfiguration& block = AddBlock();
    block.GetData().SetShouldStartWithStoppedScheduler(true);
    block.GetData().GetConfigDialog().GetAPIFilter().mAllowsSchedulerControl = false;
    Table(block, 0).SetState(KTableState::kOnWakeup);
    Table(block, 1).SetState(KTableState::kRunning);
    Slot(block, 1, 0).SetState(KSlotState::kEnabledOnce);
    Slot(block, 1, 1).SetState(KSlotState::kDisabled);

    mMeasurement.Start();
    EXPECT_THAT(mRealTime.TakeCalls(),
                ElementsAre("PrepareLINCommandFilter(1)", "RTLINStopScheduler(1)", "SetLINCommandFilter(1, 1, 0)",
                            "SetLINDatabaseName(1, Net)", "RTLINSchedulerSetWakeupTable(1, 0)",
                            "RTLINSchedulerApplySlotAction(1, 0, 0, 0)", "RTLinChangeScheduletable(1, 1, 0, -2)",
                            "RTLINSchedulerApplySlotAction(1, 1, 0, 2)", "RTLINSchedulerApplySlotAction(1, 1, 1, 1)",
                            "RTLINSchedulerSendTableOnce(1, 0, 0, -2)"));
    EXPECT_TRUE(block.IsSchedulerStopped());
    EXPECT_THAT(mOutput.Texts(KSeverity::kWarning), IsEmpty());
}

TEST_F(MasterMeasurement, CommandsReachTheSchedulerOnlyWhileTheBlockControlsIt) {
    KImLinConfiguration& block = AddBlock();
    EXPECT_THAT(GiveEveryCommand(block), ElementsAre(kWakeup));

    mMeasurement.Start();
    EXPECT_THAT(
        GiveEveryCommand(block),
        ElementsAre("RTLINSchedulerSetWakeupTable(1, 2)", "RTLinChangeScheduletable(1, 1, 0, -2)",
                    "RTLINSchedulerSetWakeupTable(1, -1)", "RTLinChangeScheduletable(1, 2, 0, -2)",
                    "RTLINSchedulerApplySlotAction(1, 1, 0, 3)", "RTLINSchedulerSendTableOnce(1, 3, 0, -1)",
                    "RTLINSchedulerSendFrameOnce(1, 18)", "RTLINUpdateAPIFilter(1, 1, 1)", "RTLINStopScheduler(1)",
                    "RTLINStartScheduler(1)", "RTLinSendSleepModeFrame(1, 0, 0, -1)", kWakeup));
    {
        const KExpectedChecks checks{"false"};
        block.PerformSporadicEntryModify(KImLinConfiguration::KFrameAction::kSendAlways, 0x12);
        EXPECT_THAT(mRealTime.TakeCalls(), IsEmpty());
    }

    block.StopScheduler();
    KLinIMMgr::Instance().OnChannelMasterModeChanged(1, false);
    EXPECT_THAT(GiveEveryCommand(block), ElementsAre(kWakeup));
    KLinIMMgr::Instance().OnChannelMasterModeChanged(1, true);
    EXPECT_TRUE(block.IsSchedulerStopped());

    mMeasurement.Stop();
    KLinIMMgr::Instance().NotifyMasterNodeHasChanged();
    EXPECT_THAT(GiveEveryCommand(block), ElementsAre(kWakeup)) << "the ended measurement's mode must not come back";
}

TEST_F(MasterMeasurement, TheBlockStepsBackWhileAnotherNodeIsTheMaster) {
    KImLinConfiguration& block = AddBlock();
    mMeasurement.Start();
    const auto makeMaster = [this](const ISSNode* pNode) {
        GetDPCManager()->Post(KDeferredCallId::kLinMasterNode, 1,
                              dynamic_cast<const ILINMasterNode&>(*pNode).GetClientIndex());
        mMeasurement.AdvanceTo(0);
    };
    const auto nodes = SetupBus().GetNodes();
    makeMaster(nodes.back());
    EXPECT_EQ(block.GetData().GetCurrentMasterNodeName(), nodes.back()->GetName());
    EXPECT_TRUE(block.IsRuntimeInactive());
    makeMaster(nodes.front());
    EXPECT_TRUE(block.IsSchedulerRunning());
}

TEST_F(MasterMeasurement, ARefusalIsExplainedOnceByItsFirstCause) {
    KImLinConfiguration& block = AddBlock();
    const auto run = [&] {
        mOutput.Clear();
        mMeasurement.Start();
        EXPECT_THAT(mRealTime.TakeCalls(), IsEmpty());
        EXPECT_FALSE(block.IsRunningOk());
        mMeasurement.Stop();
        return mOutput.Texts(KSeverity::kWarning);
    };
    KChipLINConfiguration::Instance().SetSettings(1, {.mHandlesChannel = true, .mIsMasterMode = false});
    EXPECT_THAT(run(), ElementsAre("LIN 1: To enable the LIN Interactive Master activate the Master Mode on LIN HW!"));

    RemoveMasterNode();
    EXPECT_THAT(run(), ElementsAre("LIN 1: To enable the LIN Interactive Master a LIN Master node must be simulated!"));

    KMBBusSystemMgr::Instance().SetConfiguredChannels(KBusType::kLin, 0);
    EXPECT_THAT(run(), Contains(testing::HasSubstr("needs a LIN channel")));

    SetupBus().SetActive(false);
    EXPECT_THAT(run(), IsEmpty());
    SetupBus().SetActive(true);
    block.SetActive(SetupBus(), false);
    EXPECT_THAT(run(), IsEmpty());
}

TEST_F(MasterMeasurement, EventsReachTheFirstBlockOfTheirChannelAndReportsReachAll) {
    LoadExample("climate.ldf", 2);
    KImLinConfiguration& first = AddBlock();
    KImLinConfiguration& second = AddBlock();
    KImLinConfiguration& other = AddBlock(2);
    EXPECT_EQ(mOutput.Texts(KSeverity::kInformation).size(), 1U);
    const auto running = [](KImLinConfiguration& block) {
        const KLinIMTable* pTable = block.GetData().GetSchedtableMgr().FindTableByRuntimeMode(KTableState::kRunning);
        return pTable != nullptr ? pTable->GetIndex() : -1;
    };
    mMeasurement.Start();

    FeedTableChange(1, 1);
    FeedTableChange(1, 3);
    FeedTableChange(9, 0);
    KLinSchedulerModeChange ofAnotherThread;
    ofAnotherThread.GetRecord().mChannel = 2;
    ofAnotherThread.PostAnlyzDispatch(0);
    EXPECT_THAT((std::array{running(first), running(second), running(other)}), ElementsAre(3, -1, -1));
    FeedTableChange(1, 200);
    EXPECT_EQ(running(first), -1);

    KLinIMMgr::Instance().OnSchedulerRunStateChanged(1, false);
    EXPECT_TRUE(first.IsSchedulerStopped() && second.IsSchedulerStopped() && other.IsSchedulerRunning());
    mMeasurement.Stop();
    EXPECT_TRUE(first.IsRuntimeInactive() && second.IsRuntimeInactive() && other.IsRuntimeInactive());
}

TEST_F(MasterMeasurement, AChannelSleepsUntilItWakesOrTheMeasurementEnds) {
    const ILINSleepModeObserver& observer = GetLINCallbacks()->GetSleepModeObserver();
    mMeasurement.Start();
    for (const KChannel channel : {0, 1, 64, 65}) {
        FeedSleep(channel, false);
        EXPECT_EQ(observer.IsInSleepMode(channel), channel == 1 || channel == 64);
    }
    FeedSleep(1, true);
    EXPECT_FALSE(observer.IsInSleepMode(1));
    EXPECT_TRUE(observer.IsInSleepMode(64));
    mMeasurement.Stop();
    EXPECT_FALSE(observer.IsInSleepMode(64));
}

class MasterInAnalysisEdition : public MasterMeasurement {
protected:
    MasterInAnalysisEdition() : MasterMeasurement(true) {}
};

TEST_F(MasterInAnalysisEdition, TheBlockFollowsTheSimulatedNode) {
    LoadExample("wiper.ldf", 2);
    KImLinConfiguration& block = AddBlock();
    EXPECT_EQ(block.GetConfigurationBox().GetTitle(), "LIN Interactive Master ( no LIN channel )");
    EXPECT_EQ(DescribeStates(block.GetData()), "");

    GetGlobalParametersData().mSimulatedLinNode = "DoorEcu";
    KAppChannelConfigurationEventSink::NotifyAll();
    EXPECT_EQ(DescribeStates(block.GetData()), kFreshDoorStates);

    GetGlobalParametersData().mSimulatedLinNode = "wiper::BodyEcu";
    KLinIMMgr::Instance().NotifyMasterNodeHasChanged();
    EXPECT_EQ(DescribeStates(block.GetData()), "0:000");
    EXPECT_EQ(GetLINCallbacks()->GetSimulatedMasterAppChannel(&block), LinAppChannel(2));
    EXPECT_EQ(GetLINCallbacks()->GetSimulatedMasterAppChannel(nullptr), std::nullopt);

    mMeasurement.Start();
    EXPECT_THAT(mRealTime.TakeCalls(), Contains("RTLinChangeScheduletable(2, 0, 0, -2)"));
    mMeasurement.Stop();

    GetGlobalParametersData().mSimulatedLinNode.clear();
    EXPECT_EQ(GetLINCallbacks()->GetSimulatedMasterAppChannel(&block), std::nullopt);
}

}  // namespace
