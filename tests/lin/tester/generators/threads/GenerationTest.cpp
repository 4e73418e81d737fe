/*
 * Checks that calls queued for the main thread are held back while a module is generated, and that
 * the queue works again after an exception has ended the generation.
 */
#include <stdexcept>
#include <thread>

#include "host/base/GUICallbacks.h"
#include "host/base/Threads.h"
#include "lin/tester/generators/GeneratorFixture.h"

namespace {

using Generation = KGeneratorFixture;

TEST_F(Generation, BackgroundTasksWaitAndGoOnEvenAfterAnException) {
    Choose(LoadExample("door.ldf"), "Window");
    bool hasRun = false;
    // Joining here would deadlock if ExecuteOnMainThread waited for its call to run.
    std::jthread([&] { NThreads::ExecuteOnMainThread([&] { hasRun = true; }); }).join();
    TQModules::GetGUICallbacks().SetRefreshHandler([] {
        NThreads::ProcessMainThreadCalls();
        throw std::runtime_error("the window broke");
    });
    EXPECT_THROW(Generate(), std::runtime_error);
    EXPECT_FALSE(hasRun);
    NThreads::ProcessMainThreadCalls();
    EXPECT_TRUE(hasRun);
}

}  // namespace
