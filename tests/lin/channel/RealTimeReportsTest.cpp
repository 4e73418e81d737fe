/*
 * Checks how reports from the real-time layer change the LIN state kept on the host and get passed
 * on. A test posts a deferred call, runs it at once, and then looks at the master and network info
 * managers and at two strict mocks, the adapter and a registered handler. Reports count only
 * between the start and the stop of a measurement or after an explicit initialization, so the
 * order of Start, Report and Stop matters.
 */
#include "lin/channel/ChannelFixture.h"
#include "lin/channel/LINConfigDataAccess.h"
#include "lin/channel/LinMasterManager.h"
#include "lin/channel/LinNetworkInfoManager.h"
#include "support/MockLINAdapter.h"
#include "support/RecordingRealTime.h"

namespace {

using enum KDeferredCallId;

// One mock serves both handler interfaces, so the same object can be registered with either
// manager.
class KMockHandler : public ILinMasterChangedHandler, public ILinSchedulerRunStateChangedHandler {
public:
    virtual ~KMockHandler() = default;

    MOCK_METHOD(void, OnChannelMasterModeChanged, (KChannel, bool), (override));
    MOCK_METHOD(void, OnMasterNodeChanged, (KChannel, std::uint32_t), (override));
    MOCK_METHOD(void, OnSchedulerRunStateChanged, (KChannel, bool), (override));
};

class RealTimeReports : public KChannelFixture {
protected:
    // Runs both phases in the order of a real measurement, initialization before start.
    static void Start() {
        FireMeasurementEvent(&IMeasurementEvents::OnMeasurementInit);
        FireMeasurementEvent(&IMeasurementEvents::OnMeasurementStart);
    }

    static void Stop() { FireMeasurementEvent(&IMeasurementEvents::OnMeasurementStop); }

    // The payload's type is part of the message: a master node report needs four bytes, and one
    // with a single byte is ignored. Running the pending calls right away lets a test check the
    // effect on its next line.
    template <typename T>
    static void Report(KDeferredCallId id, int channel, T payload) {
        GetDPCManager()->Post(id, channel, payload);
        GetDPCManager()->ExecutePending();
    }

    KLinBreakLengths BreakOf(KChannel channel) const {
        // Values left unwritten by the getter would show up as -1 instead of the expected lengths.
        KLinBreakLengths lengths{-1, -1};
        mNetworkInfo.GetBreakLength(channel, lengths.mBreak, lengths.mDelimiter);
        return lengths;
    }

    // Being strict, the mocks fail on any call without an expectation. That is how the tests prove
    // that a report was dropped.
    testing::StrictMock<KMockLINAdapter> mAdapter;
    testing::StrictMock<KMockHandler> mHandler;
    KRecordingRealTime mRealTime;
    KLinMasterManager& mMasters = KLinMasterManager::GetInstance();
    KLinNetworkInfoManager& mNetworkInfo = KLinNetworkInfoManager::GetInstance();
};

TEST_F(RealTimeReports, StartWithTheDatabasesMasterAndEndWithTheConfiguredOne) {
    gIsSimulatedMode = true;
    LoadExample("door.ldf", 2);
    ILINMasterNode& node = *KLINConfigDataAccess::GetLDFMasterNode(2);
    const ILINMasterNode& generator = AddMasterBlock<ISSInteractiveGenerator>(2);
    // Cleared first, so that the flag seen after the start must come from the start itself.
    node.SetLinMaster(false);
    EXPECT_EQ(mMasters.GetCurrentMasterNode(2), nullptr);
    EXPECT_TRUE(mMasters.IsChannelMasterModeEnabled(2));

    Start();
    EXPECT_TRUE(mMasters.IsMeasurementRunning());
    EXPECT_EQ(mMasters.GetCurrentMasterNode(2), &node);
    EXPECT_TRUE(node.IsLinMaster());
    EXPECT_FALSE(mMasters.IsChannelMasterModeEnabled(2)) << "now the real-time layer answers";

    Stop();
    EXPECT_FALSE(mMasters.IsMeasurementRunning());
    EXPECT_EQ(mMasters.GetCurrentMasterNode(2), nullptr);
    EXPECT_FALSE(node.IsLinMaster());
    EXPECT_TRUE(generator.IsLinMaster());
    // Comes after the stop and has no expectation, so it must not reach the adapter.
    Report(kLinMasterMode, 2, std::uint8_t{1});
}

TEST_F(RealTimeReports, SwitchTheMasterModeAndReachEachRegistration) {
    LoadExample("door.ldf");
    // Registered twice on purpose: each registration gets its own call, and a single Unregister
    // below takes away just one of them.
    mMasters.Register(&mHandler);
    mMasters.Register(&mHandler);
    Start();
    // 0x10001 would turn into channel 1 if it were cut to 16 bits before the range check.
    for (const int channel : {0, 65, 0x10001}) {
        Report(kLinMasterMode, channel, std::uint8_t{0});
        Report(kLinMasterNode, channel, std::uint32_t{1});
    }
    Report(kLinMasterNode, 1, std::uint8_t{1});

    EXPECT_CALL(mAdapter, OnMasterModeChanged(1, false));
    EXPECT_CALL(mHandler, OnChannelMasterModeChanged(1, false)).Times(2);
    Report(kLinMasterMode, 1, std::uint8_t{0});
    EXPECT_FALSE(mMasters.GetCurrentMasterNode(1)->IsLinMaster());

    mMasters.Unregister(&mHandler);
    EXPECT_CALL(mAdapter, OnMasterModeChanged(1, true));
    EXPECT_CALL(mHandler, OnChannelMasterModeChanged(1, true));
    Report(kLinMasterMode, 1, std::uint8_t{1});
    EXPECT_TRUE(mMasters.GetCurrentMasterNode(1)->IsLinMaster());
}

TEST_F(RealTimeReports, HandTheMastersRoleToTheItemWithTheClientIndex) {
    LoadExample("door.ldf");
    // The role passes from the database's master to another database node, to a replay block, to a
    // generator and finally to nobody. The null entry has to stay last, because each round
    // dereferences the master of the round before.
    const std::array<ILINMasterNode*, 4> successors{KLINConfigDataAccess::GetConfiguredMasterNode(1, "Mirror"),
                                                    &AddMasterBlock<ISSReplayBlock>(1),
                                                    &AddMasterBlock<ISSInteractiveGenerator>(1), nullptr};
    mRealTime.mMasterChannels = {1};
    mMasters.Register(&mHandler);
    Start();
    for (const ILINMasterNode* pNext : successors) {
        const ILINMasterNode* pPrevious = mMasters.GetCurrentMasterNode(1);
        // 999 stands for a client index that belongs to none of the items.
        const std::uint32_t clientIndex = pNext != nullptr ? pNext->GetClientIndex() : 999;
        EXPECT_CALL(mAdapter, OnMasterNodeChanged(1, clientIndex));
        EXPECT_CALL(mHandler, OnMasterNodeChanged(1, clientIndex));
        Report(kLinMasterNode, 1, clientIndex);
        // Later rounds build on this master, so a mismatch ends the test here.
        ASSERT_EQ(mMasters.GetCurrentMasterNode(1), pNext);
        EXPECT_FALSE(pPrevious->IsLinMaster());
        EXPECT_TRUE(pNext == nullptr || pNext->IsLinMaster());
        EXPECT_EQ(mMasters.IsMasterNodeSimulated(1), pNext != nullptr);
    }
    Stop();
    // The stop ends the state without a master that the last report had left, and the configured
    // master counts as simulated again.
    EXPECT_TRUE(mMasters.IsMasterNodeSimulated(1));
}

TEST_F(RealTimeReports, SetTheBreakLengthsUntilTheMeasurementStops) {
    constexpr KLinBreakLengths kDefault{18, 2};
    constexpr KLinBreakLengths kReported{13.5, 1};
    EXPECT_EQ(BreakOf(64), kDefault);
    mNetworkInfo.Initialize();

    // Expects exactly one call, so the reports for channels 0 and 65, and the late one after the
    // stop, would each fail the test if they got through.
    EXPECT_CALL(mAdapter, OnBreakLengthsChanged(64, kReported));
    for (const int channel : {0, 64, 65}) {
        Report(kLinBreakLengths, channel, kReported);
        EXPECT_EQ(BreakOf(channel), channel == 64 ? kReported : KLinBreakLengths{});
    }
    // The neighbouring channel keeps its default of 18 and 2.
    EXPECT_EQ(BreakOf(63), kDefault);

    Stop();
    Report(kLinBreakLengths, 64, kReported);
    EXPECT_EQ(BreakOf(64), kDefault);
}

TEST_F(RealTimeReports, PassOnTheSchedulersRunStateOfAnyChannel) {
    mNetworkInfo.Register(&mHandler);
    mNetworkInfo.Initialize();
    const testing::InSequence sequence;
    // Channel 70 lies outside the 1 to 64 that the other reports accept, yet the run state is
    // passed on for it too. The sequence asks for the adapter before the handler.
    for (const auto& [channel, isRunning] : {std::pair{1, true}, {70, false}}) {
        EXPECT_CALL(mAdapter, OnSchedulerRunStateChanged(channel, isRunning));
        EXPECT_CALL(mHandler, OnSchedulerRunStateChanged(channel, isRunning));
        Report(kLinSchedulerRunState, channel, std::uint8_t{isRunning});
    }
}

}  // namespace
