/*
 * Clones an event, shares its handle between two threads and checks that the copy keeps its fields
 * and frees its memory at the end.
 */
#include <thread>

#include "lin/event/EventClassesFixture.h"
#include "lin/event/LinEvents.h"

namespace {

using testing::IsEmpty;

TEST_F(EventClasses, ACloneOutlivesItsSourceAndGoesWithItsLastHandle) {
    KEventClone clone;
    {
        KLinWakeupEvent wakeup(0x80, true);
        wakeup.SetPlaceholder(true);
        clone = wakeup.DoClone();
    }
    {
        const auto share = [clone] {
            for (int round = 0; round < 10'000; ++round) {
                // Both threads copy and drop handles to one event, so a count that isn't atomic
                // could lose updates and free it early or leak it.
                EXPECT_TRUE(KEventClone(clone));
            }
        };
        const std::jthread first(share);
        const std::jthread second(share);
    }
    const auto& wakeup = dynamic_cast<const KLinWakeupEvent&>(*clone);
    EXPECT_TRUE(wakeup.IsPlaceholder());
    EXPECT_EQ(wakeup.GetSignal(), 0x80);
    EXPECT_EQ(wakeup.GetDirString(), "Rx");
    EXPECT_EQ(wakeup.GetAnlyzData(), nullptr);
    clone = {};
    EXPECT_THAT(mMemory.mBlocks, IsEmpty());
}

}  // namespace
