/*
 * Checks that each thread has a baud rate manager of its own, with rates that other threads
 * neither see nor change.
 */
#include <thread>

#include "lin/channel/LinBaudrateManager.h"
#include "support/ModuleFixture.h"

namespace {

class Baudrate : public KModuleFixture {
protected:
    KLinBaudrateManager& mManager = GetLinBaudrateManager();
};

TEST_F(Baudrate, BelongsToOneThreadUntilItsManagerIsDestroyed) {
    mManager.SetBaudrate(1, 19200);
    std::thread([] {
        EXPECT_EQ(GetLinBaudrateManager().GetBaudrate(1), 0U);
        GetLinBaudrateManager().SetBaudrate(1, 9600);
    }).join();
    EXPECT_EQ(GetLinBaudrateManager().GetBaudrate(1), 19200U);

    // The next access creates a fresh manager, in which the rate is 0 again.
    DestroyLinBaudrateManager();
    EXPECT_EQ(GetLinBaudrateManager().GetBaudrate(1), 0U);
}

}  // namespace
