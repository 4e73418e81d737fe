#include "host/measurement/LINAdapter.h"
#include "host/measurement/RuntimeKernel.h"
#include "support/ModuleFixture.h"
#include "support/RecordingRealTime.h"

using testing::ElementsAre;

namespace {

TEST(RealTimeLayer, GetsTheCallsWhileItStandsBehindThem) {
    // No layer exists yet, so this call goes nowhere and does not turn up in the recorded list
    // below; the query after it answers false.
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
    // A property that was never reported for a channel stays empty, which differs from a reported
    // false. The report for channel 2 leaves channel 1 alone.
    EXPECT_EQ(state.mIsDisturbed, std::nullopt);
    EXPECT_EQ(HalvNet::KLINAdapter::Instance().GetChannelState(2).mIsDisturbed, true);
}

}  // namespace
