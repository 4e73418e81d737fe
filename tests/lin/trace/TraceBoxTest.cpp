#include <gmock/gmock.h>

#include "host/trace/TraceWindow.h"
#include "lin/event/LinEvents.h"
#include "support/Frames.h"
#include "support/NetworkFixture.h"

namespace {

class TraceBox : public KNetworkFixture {
protected:
    TraceBox() { LoadExample("door.ldf"); }
};

// The events with columns of their own go to the trace box as copies; the others leave it as it is.
TEST_F(TraceBox, EventsWithColumnsOfTheirOwnHandACopyToTheBox) {
    KTraceWindow window(KTraceWindowMode::kScrolling, 100);
    const KLinMessage frame(MakeFrame(0x10, {1}));
    const KLinCRCError crcError(MakeFrame<KILinCRCError>(0x10, {1}));
    const KLinWakeupEvent wakeup;
    const KLinSleepModeEvent sleep;
    const KLinSchedulerModeChange schedulerChange;
    const KLinSlaveTimeout slaveTimeout;
    const KLinBitDisturbanceEvent disturbance;
    const KLinBaudrateEvent baudrate;
    const KLinChecksumInfo checksumInfo;

    for (const ITraceLine* pLine :
         std::initializer_list<const ITraceLine*>{&frame, &crcError, &wakeup, &sleep, &schedulerChange, &slaveTimeout,
                                                  &disturbance, &baudrate, &checksumInfo}) {
        pLine->TraceBoxAction(&window);
        pLine->TraceBoxAction(nullptr);  // Without a trace nothing happens.
    }

    std::vector<KEventType> boxed;
    for (const KEventClone& clone : window.GetTraceBox()) {
        ASSERT_TRUE(clone);
        EXPECT_NE(clone.Get(), static_cast<const KGeneralEvent*>(&frame));
        boxed.push_back(clone->GetType());
    }
    EXPECT_THAT(boxed, testing::ElementsAre(frame.GetType(), crcError.GetType(), wakeup.GetType(), sleep.GetType(),
                                            schedulerChange.GetType(), slaveTimeout.GetType(), disturbance.GetType()));
}

}  // namespace
