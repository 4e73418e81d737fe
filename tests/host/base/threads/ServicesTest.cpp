/*
 * Checks that another thread sees its own environment, and that a call it hands to the main thread
 * waits until the main thread processes its queue, even after the caller has ended.
 */
#include <thread>

#include <gmock/gmock.h>

#include "host/base/Threads.h"

namespace {

TEST(Threads, OthersHaveTheirOwnEnvironmentAndQueueMainThreadCalls) {
    const auto* pMainEnvironment = KAnlyzThreadEnvironment::Instance();
    bool ranOnMainThread = false;
    std::thread([&] {
        EXPECT_NE(KAnlyzThreadEnvironment::Instance(), pMainEnvironment);
        NThreads::ExecuteOnMainThread([&] { ranOnMainThread = NThreads::IsMainThread(); });
    }).join();

    EXPECT_FALSE(ranOnMainThread);
    NThreads::ProcessMainThreadCalls();
    EXPECT_TRUE(ranOnMainThread);
}

}  // namespace
