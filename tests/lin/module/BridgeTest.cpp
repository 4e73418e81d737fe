/*
 * Checks the thin layer of free functions in HalvNet::LINCallbacks from both ends. Commands go in
 * through a Bridge function and come out as text lines in the fixture's KRecordingRealTime, and
 * the tests empty that record with TakeCalls after the calls they check. A mock adapter stands
 * beside it where the order of two effects counts. Queries are compared with values from a loaded
 * description or with the service they read from.
 */
#include <functional>

#include "host/measurement/RTStub.h"
#include "lin/channel/LinServiceIdManager.h"
#include "lin/module/ManagedLINCallbacks.h"
#include "support/MockLINAdapter.h"
#include "support/NetworkFixture.h"
#include "support/RecordingRealTime.h"

namespace {

namespace Bridge = HalvNet::LINCallbacks;

class ManagedBridge : public KNetworkFixture {
protected:
    KRecordingRealTime mRealTime;
};

TEST_F(ManagedBridge, EveryCommandReachesTheRealTimeLayerWithItsArgumentsInOrder) {
    // Pairs a call with the text it must leave in the recorder. Numbers are recorded in decimal
    // and flags as 1 or 0, so the identifier 0x12 is expected as 18 and true as 1.
    struct KCase {
        std::function<void()> mCall;
        std::string mExpected;
    };
    const std::vector<KCase> cases{
        {[] { Bridge::RTStartScheduler(1); }, "RTLINStartScheduler(1)"},
        {[] { Bridge::RTStopScheduler(2); }, "RTLINStopScheduler(2)"},
        {[] { Bridge::RTChangeScheduletable(1, 2, 3, 4); }, "RTLinChangeScheduletable(1, 2, 3, 4)"},
        {[] { Bridge::RTSendScheduleTableOnce(1, 5, 6, 7); }, "RTLINSchedulerSendTableOnce(1, 5, 6, 7)"},
        {[] { Bridge::RTSendSleepModeFrame(3, 1, 0, 9); }, "RTLinSendSleepModeFrame(3, 1, 0, 9)"},
        {[] { Bridge::RTSendWakeupFrame(1, 150, 3, 250); }, "RTLinSendWakeupFrame(1, 150, 3, 250)"},
        {[] { Bridge::RTSendWakeupFrameDefault(4); }, "RTLinSendWakeupFrameDefault(4)"},
        {[] { Bridge::RTSetDlc(1, 0x12, 4); }, "RTLinSetDlc(1, 18, 4)"},
        {[] { Bridge::RTSendBitStream(1, {1, 2}, 13, true); }, "RTLINSendBitStream(1, [1, 2], 13, 1)"},
        {[] { Bridge::RTSetRespBitStream(1, 0x20, {3}, 7, false, 1); }, "RTLINSetRespBitStream(1, 32, [3], 7, 0, 1)"},
        {[] { Bridge::RTDeactivateRespBitStream(1, 0x21); }, "RTLINDeactivateRespBitStream(1, 33)"},
        {[] { Bridge::RTLINSetResponseCounter(1, 5, 6); }, "RTLINSetResponseCounter(1, 5, 6)"},
        {[] { Bridge::SetMasterMode(1, true, false); }, "RTLinSetMasterMode(1, 1, 0)"},
        {[] { Bridge::SetMasterNode(1, 77); }, "RTLinSetMasterNode(1, 77)"},
        {[] { Bridge::RTStartDisturbance(1, 20, 1); }, "RTLINStartDisturbance(1, 20, 1)"},
        {[] { Bridge::RTStopDisturbance(1); }, "RTLINStopDisturbance(1)"},
        {[] { Bridge::RTSetRespDisturbance(1, 0x10, 2, 1, 3); }, "RTLINSetRespDisturbance(1, 16, 2, 1, 3)"},
        {[] { Bridge::RTResetRespDisturbance(1, 0x10); }, "RTLINResetRespDisturbance(1, 16)"},
        {[] { Bridge::RTInvertMultipleHeaderBits(1, 0x10, {1}, {2}, {3}, {4}, 1, 5); },
         "RTLINInvertMultipleHeaderBits(1, 16, [1], [2], [3], [4], 1, 5)"},
        {[] { Bridge::RTInvertMultipleRespBits(1, 0x11, {5, 6}, {7}, {}, {8}, 0, 2); },
         "RTLINInvertMultipleRespBits(1, 17, [5, 6], [7], [], [8], 0, 2)"},
        {[] { Bridge::RTDeactivateBitInversion(1); }, "RTLINDeactivateBitInversion(1)"},
    };
    for (const KCase& each : cases) {
        each.mCall();
        // Comparing with a list of one also catches a command that is sent twice or left over from
        // the case before.
        EXPECT_EQ(mRealTime.TakeCalls(), std::vector{each.mExpected});
    }
}

TEST_F(ManagedBridge, DisturbanceCommandsSetTheStateBeforeTheyAreSent) {
    testing::NiceMock<KMockLINAdapter> adapter;
    // With 0 as the second argument nothing may reach the real-time layer.
    Bridge::RTStartDisturbance(1, 0, 3);
    EXPECT_TRUE(mRealTime.TakeCalls().empty());

    // The four expected changes match the four commands below: start, stop, invert, deactivate.
    // The action runs inside the notification, and finding no recorded call there proves that the
    // state changes before the command goes out. This works only because the record is emptied
    // after each command.
    const testing::InSequence inOrder;
    for (const bool isDisturbed : {true, false, true, false}) {
        EXPECT_CALL(adapter, OnDisturbanceStateChanged(1, isDisturbed)).WillOnce([this] {
            EXPECT_TRUE(mRealTime.TakeCalls().empty());
        });
    }
    // The largest 32-bit value has to arrive unsigned, as 4294967295 and not as -1.
    Bridge::RTStartDisturbance(1, 0xFFFFFFFF, 3);
    EXPECT_EQ(mRealTime.TakeCalls(), std::vector<std::string>{"RTLINStartDisturbance(1, 4294967295, 3)"});
    Bridge::RTStopDisturbance(1);
    EXPECT_EQ(mRealTime.TakeCalls().size(), 1U);
    Bridge::RTInvertMultipleRespBits(1, 0x10, {}, {}, {}, {}, 0, 4);
    EXPECT_EQ(mRealTime.TakeCalls().size(), 1U);
    Bridge::RTDeactivateBitInversion(1);
    EXPECT_EQ(mRealTime.TakeCalls().size(), 1U);
}

TEST_F(ManagedBridge, QueriesReadTheChannelServices) {
    LoadText(MinimalLdf());
    EXPECT_EQ(Bridge::GetChannelBaudrate(1), 19200);
    EXPECT_EQ(Bridge::GetMasterNode(1), 0U);
    EXPECT_EQ(Bridge::GetProtocolVersion(1), static_cast<std::int32_t>(TarnLib::LINBaseProtocolVersion::k2_1));
    EXPECT_EQ(Bridge::GetProtocolType(1), KLinProtocolType::kStandard);

    // Both begin at 1 so that the zeros can only have been written by the call, which has no break
    // to report for channel 0.
    double breakLength = 1;
    double delimiterLength = 1;
    Bridge::GetBreakLength(0, breakLength, delimiterLength);
    EXPECT_EQ(breakLength, 0);
    EXPECT_EQ(delimiterLength, 0);

    // The stale entry shows that the map is replaced and not merely added to.
    std::map<std::uint16_t, std::string> suppliers{{0xBEEF, "stale"}};
    KLinServiceIdManager::KSuppliers expected;
    KLinServiceIdManager::Instance().GetSuppliersInfo(expected);
    Bridge::GetSupplierInfos(suppliers);
    EXPECT_EQ(suppliers, expected);

    // The classic sum leaves the identifier out: 0x01 + 0x02 = 0x03, inverted 0xFC. With 0x3C
    // counted in, it would be 0xC0.
    const std::uint8_t data[] = {0x01, 0x02};
    EXPECT_EQ(Bridge::CalcChecksum(1, 0x3C, 2, data, KLinChecksumModel::kClassic), 0xFC);
}

}  // namespace
