/*
 * Checks that deferred calls posted on one thread wait in the manager until ExecutePending, and
 * then reach the function registered for their id. The fixture is that function and notes each
 * call's channel and payload.
 */
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "host/measurement/DeferredCalls.h"
#include "support/ModuleFixture.h"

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
    // A repeated registration of the same function must not double its calls.
    manager.Register(KDeferredCallId::kLinMasterNode, *this);
    std::thread([&] {
        manager.Post(KDeferredCallId::kLinMasterNode, 1, std::uint32_t{7});
        // No function is registered for this id, so the call leaves no trace.
        manager.Post(KDeferredCallId::kLinMasterMode, 2, std::uint8_t{1});
        // A one-byte payload read as four bytes yields an empty optional, but the call itself
        // still arrives.
        manager.Post(KDeferredCallId::kLinMasterNode, 3, std::uint8_t{1});
    }).join();
    EXPECT_TRUE(mCalls.empty());

    manager.ExecutePending();
    manager.Unregister(KDeferredCallId::kLinMasterNode, *this);
    // Posted after the function was unregistered, so channel 4 is missing from the result.
    manager.Post(KDeferredCallId::kLinMasterNode, 4, std::uint32_t{7});
    manager.ExecutePending();
    EXPECT_THAT(mCalls, ElementsAre(Pair(1, 7), Pair(3, std::nullopt)));
}

}  // namespace
