#include <thread>

#include "host/measurement/DeferredCalls.h"
#include "host/measurement/LINAdapter.h"
#include "host/measurement/RuntimeKernel.h"
#include "support/ModuleFixture.h"
#include "support/RecordingRealTime.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

class DeferredCalls : public KModuleFixture, public IDeferredFunction {
protected:
    void Execute(const KDeferredCall& call) override {
        mCalls.emplace_back(call.mChannel, call.PayloadAs<std::uint32_t>());
    }

    std::vector<std::pair<int, std::optional<std::uint32_t>>> mCalls;
};

TEST_F(DeferredCalls, ReachTheRegisteredFunctionOnceAndOnlyWhenExecuted) {
    IDeferredProcCallManager& manager = *GetDPCManager();
    manager.Register(KDeferredCallId::kLinMasterNode, *this);
    manager.Register(KDeferredCallId::kLinMasterNode, *this);
    std::thread([&] {
        manager.Post(KDeferredCallId::kLinMasterNode, 1, std::uint32_t{7});
        manager.Post(KDeferredCallId::kLinMasterMode, 2, std::uint8_t{1});
        manager.Post(KDeferredCallId::kLinMasterNode, 3, std::uint8_t{1});
    }).join();
    EXPECT_TRUE(mCalls.empty());

    manager.ExecutePending();
    manager.Unregister(KDeferredCallId::kLinMasterNode, *this);
    manager.Post(KDeferredCallId::kLinMasterNode, 4, std::uint32_t{7});
    manager.ExecutePending();
    EXPECT_THAT(mCalls, ElementsAre(Pair(1, 7), Pair(3, std::nullopt)));
}

TEST(RealTimeLayer, GetsTheCallsWhileItStandsBehindThem) {
    RTLINStartScheduler(1);
    EXPECT_FALSE(RTLinIsMasterMode(2));

    KRecordingRealTime layer;
    layer.mMasterChannels = {2};
    RTLinChangeScheduletable(2, 1, 0, kRTAfterCurrentSlot);
    RTLINSendBitStream(3, {1, 255}, 16, true);
    GetRuntimeKernel().SetLINDatabaseName(4, "door");
    EXPECT_TRUE(RTLinIsMasterMode(2));
    EXPECT_THAT(layer.TakeCalls(),
                ElementsAre("RTLinChangeScheduletable(2, 1, 0, -2)", "RTLINSendBitStream(3, [1, 255], 16, 1)",
                            "SetLINDatabaseName(4, door)"));
}

TEST(LINAdapter, KeepsTheLastWordForEachChannel) {
    HalvNet::GetLINAdapter().OnBaudrateChanged(1, 9600);
    HalvNet::GetLINAdapter().OnBaudrateChanged(1, 19200);
    HalvNet::GetLINAdapter().OnDisturbanceStateChanged(2, true);

    const HalvNet::KLinChannelState state = HalvNet::KLINAdapter::Instance().GetChannelState(1);
    EXPECT_EQ(state.mBaudrate, 19200);
    EXPECT_EQ(state.mIsDisturbed, std::nullopt);
    EXPECT_EQ(HalvNet::KLINAdapter::Instance().GetChannelState(2).mIsDisturbed, true);
}

}  // namespace
