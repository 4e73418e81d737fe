/*
 * Checks that baud rates from dispatched events land in the calling thread's own manager, and how
 * a frame derives its bit time from them.
 */
#include <thread>

#include "lin/channel/LinBaudrateManager.h"
#include "lin/event/LinEvents.h"
#include "support/Frames.h"
#include "support/NetworkFixture.h"

namespace {

class Dispatch : public KNetworkFixture {};

TEST_F(Dispatch, RatesReachOnlyTheDispatchingThread) {
    KLinBaudrateEvent event;
    event.SetChannel(3);
    event.SetBaudrate(9600);
    std::jthread([&event] {
        EXPECT_FALSE(event.PreMSThreadDispatch(1));
        EXPECT_EQ(GetLinBaudrateManager().GetBaudrate(3), 9600U);
    }).join();
    EXPECT_EQ(GetLinBaudrateManager().GetBaudrate(3), 0U);
    // Now the main thread's manager learns 9600 too, which the frame below needs while it has no
    // rate of its own.
    EXPECT_FALSE(event.PreAnlyzDispatch(1));

    // The manager rounds a bit time, the event truncates its own.
    KLinMessage frame(MakeFrame(1, {}, 3));
    EXPECT_EQ(frame.GetBitTimeNs(), 104'167);
    frame.SetChannelBaudrate(9600);
    EXPECT_EQ(frame.GetBitTimeNs(), 104'166);

    KLinHardwareInfo hardware;
    hardware.SetChannel(3);
    hardware.GetRecord().mBaudrateBaseTx = hardware.GetRecord().mBaudrateBaseRx = 100'000;
    EXPECT_FALSE(hardware.PreMSThreadDispatch(1));
    // 1,000,000,000 ns / 100,000 ns per bit gives 10,000 baud.
    EXPECT_EQ(GetLinBaudrateManager().GetBaudrate(3), 10'000U);
}

}  // namespace
