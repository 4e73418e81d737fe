/*
 * Sends LIN events to the host's receivers and checks what arrives: calls on a mock for
 * statistics, windows and hooks, frame counts from the signal gatherer, and answers from the LIN
 * callbacks. The mock is strict, so an unexpected call fails a test just as a missing one does.
 * The gatherer is reached through a global accessor, and its current gatherer has to be set before
 * frames are gathered.
 */
#include "host/base/LINCallbacks.h"
#include "host/measurement/EventConsumers.h"
#include "host/measurement/SignalGatherer.h"
#include "host/setup/ConfigEvent.h"
#include "lin/event/LinEvents.h"
#include "support/Frames.h"
#include "support/ModuleFixture.h"

namespace {

class Actions : public KModuleFixture {};
using KCode = IStatisticConsumer::KEventCode;

// Stands in for three host interfaces at once. ProcessEvent is overloaded between the window and
// the hook, so expectations have to name the parameter type with testing::A to pick one.
struct KMockConsumer : IStatisticConsumer, IWindowBox, IRuntimeEventHook {
    virtual ~KMockConsumer() = default;

    MOCK_METHOD(void, CountFrame, (KAppChannel, std::uint32_t, std::uint8_t, std::int64_t), (override));
    MOCK_METHOD(void, CountEvent, (KAppChannel, KEventCode, std::int64_t), (override));
    MOCK_METHOD(void, ProcessEvent, (const KGeneralEvent&), (override));
    MOCK_METHOD(bool, ProcessEvent, (KLinEvent&), (override));
};

TEST_F(Actions, TheHistogramHearsOfFramesAndOfSixOtherEvents) {
    testing::StrictMock<KMockConsumer> consumer;
    const testing::InSequence inOrder;
    // A sent frame is reported with direction 1, and its 15'000 ns arrive as 2.
    EXPECT_CALL(consumer, CountFrame(KAppChannel{3, KBusType::kLin}, 0x21, 1, 2));
    // Seven events are sent after the frame, but just six calls are expected, with codes 1 to 6 in
    // the order of sending. One event therefore has to stay silent, since a seventh call would
    // fail the strict mock.
    for (int code = 1; code <= 6; ++code) {
        EXPECT_CALL(consumer, CountEvent(KAppChannel{1, KBusType::kLin}, KCode{code}, 0));
    }

    KLinMessage frame(MakeFrame(0x21, {}, 3));
    frame.SetDir(KLinDirection::kTx);
    frame.SetMsgTimeNS(15'000);
    frame.StatisticAction(consumer);
    KLinSendError().StatisticAction(consumer);
    KLinCRCError().StatisticAction(consumer);
    KLinReceiveError().StatisticAction(consumer);
    KLinSchedulerModeChange().StatisticAction(consumer);
    KLinBaudrateEvent().StatisticAction(consumer);
    KLinSleepModeEvent().StatisticAction(consumer);
    KLinWakeupEvent().StatisticAction(consumer);
}

TEST_F(Actions, WindowsGetTheEventsWithSignalsAndHooksGetAll) {
    testing::StrictMock<KMockConsumer> consumer;
    // Four of the calls below pass a window and three deliveries are expected, so one event has to
    // be held back. The null window must be accepted without a delivery.
    EXPECT_CALL(consumer, ProcessEvent(testing::A<const KGeneralEvent&>())).Times(3);
    KLinMessage().DataWinAction(&consumer);
    KLinMessage().DataWinAction(nullptr);
    KLinStatisticEvent().GraphWinAction(&consumer);
    KLinCyclicStatusReport().DataWinAction(&consumer);
    KLinCRCError().GraphWinAction(&consumer);

    EXPECT_CALL(consumer, ProcessEvent(testing::A<KLinEvent&>())).WillOnce(testing::Return(true));
    EXPECT_TRUE(KLinSpikeEvent().NETControlAction(consumer));
}

TEST_F(Actions, AFrameIsCountedOnlyByTheCurrentGatherer) {
    KSignalGatherer& signals = KSignalGatherer::GetSignalGatherer();
    const KGatherer current{signals};
    const KGatherer other{signals};
    // Both gatherers belong to the same KSignalGatherer, so this choice alone separates them. Of
    // the three GatherAction calls below, the two with the current one count.
    signals.SetCurrentGatherer(&current);

    const KLinMessage frame(MakeFrame(0x10));
    frame.GatherAction(current);
    frame.GatherAction(other);
    frame.GatherAction(current);
    std::uint64_t count = 0;
    EXPECT_EQ(frame.GetCountOfEvents(count), S_OK);
    EXPECT_EQ(count, 2U);
    // The same identifier on channel 2 has gathered nothing, which is reported as a failure rather
    // than as a count of 0.
    EXPECT_EQ(KLinMessage(MakeFrame(0x10, {}, 2)).GetCountOfEvents(count), E_FAIL);
}

TEST_F(Actions, TheHostCanClassifyEvents) {
    TQModules::ILINCallbacks& lin = *TQModules::GetLINCallbacks();
    // Joins the words of all predicates that hold, so an event that falls into two classes gives,
    // for example, "errorsleep" and fails the comparison.
    const auto classify = [&lin](const KGeneralEvent& event) {
        return std::string(lin.IsReceiveErrorEvent(&event) ? "error" : "") +
               (lin.IsGoToSleepEvent(&event) ? "sleep" : "") + (lin.IsWakeupEvent(&event) ? "wake-up" : "");
    };
    KLinReceiveError error;
    // Before the response, in sleep mode, or a sync break or delimiter of the wrong length; not within the data.
    for (const auto& [reason, expected] :
         {std::pair(0x03, "error"), std::pair(0x2F, "error"), std::pair(0xD5, "error"), std::pair(0x25, "")}) {
        error.SetStateReason(static_cast<std::uint8_t>(reason));
        EXPECT_EQ(classify(error), expected) << reason;
    }
    EXPECT_EQ(classify(KLinUnexpectedWakeupEvent()), "error");
    EXPECT_EQ(classify(KLinWakeupEvent()), "wake-up");
    // Go-to-sleep needs both identifier 0x3C and a first data byte of 0; the next two lines break
    // one condition each.
    EXPECT_EQ(classify(KLinMessage(MakeFrame(0x3C, {0}))), "sleep");
    EXPECT_EQ(classify(KLinMessage(MakeFrame(0x3C, {1}))), "");
    EXPECT_EQ(classify(KLinMessage(MakeFrame(0x3D, {0}))), "");
    KLinSleepModeEvent sleepMode;
    EXPECT_EQ(classify(sleepMode), "");
    // A sleep mode event isn't a go-to-sleep by type alone; the record has to say that the bus is
    // no longer awake.
    sleepMode.GetRecord().mIsAwake = 0;
    EXPECT_EQ(classify(sleepMode), "sleep");
    EXPECT_FALSE(lin.IsReceiveErrorEvent(nullptr) || lin.IsGoToSleepEvent(nullptr) || lin.IsWakeupEvent(nullptr));

    // Comparing addresses shows that the host gets a reference into the event's own record, not a
    // copy.
    EXPECT_EQ(&lin.GetLinSubIdentifier(error), &error.GetRecord().mSubIdentifier);
}

TEST_F(Actions, TheHostCanMakePlaceholdersForStateChanges) {
    TQModules::ILINCallbacks& lin = *TQModules::GetLINCallbacks();
    const KAppChannel channel{7, KBusType::kLin};
    // The channel comes from the configured event; its own type doesn't count.
    const KConfigEventType configEvent(KEventType::kLinWakeup, channel);
    for (const KEventType type : {KEventType::kLinSchedulerModeChange, KEventType::kLinSleepMode}) {
        const auto pEvent = lin.CreatePlaceholderEvent(configEvent, type);
        ASSERT_NE(pEvent, nullptr);
        EXPECT_EQ(pEvent->GetType(), type);
        EXPECT_EQ(pEvent->GetAppChannel(), channel);
        EXPECT_TRUE(pEvent->IsPlaceholder());
    }
    // A type that isn't a state change yields null, so callers have to check the result.
    EXPECT_EQ(lin.CreatePlaceholderEvent(configEvent, KEventType::kLinMessage), nullptr);
}

}  // namespace
