#include "host/measurement/DeferredCalls.h"

#include <atomic>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "host/base/Application.h"
#include "host/base/ListenerList.h"

namespace {

class KDeferredProcCallManager final : public IDeferredProcCallManager {
public:
    void Register(KDeferredCallId id, IDeferredFunction& function) override {
        Unregister(id, function);
        mFunctions[id].Add(&function);
    }

    void Unregister(KDeferredCallId id, IDeferredFunction& function) override { mFunctions[id].Remove(&function); }

    void Post(const KDeferredCall& call) override {
        const std::scoped_lock lock(mQueueMutex);
        mQueue.push_back({call.mId, call.mChannel, {call.mPayload.begin(), call.mPayload.end()}});
        mHasCalls = true;
    }

    void ExecutePending() override {
        while (mHasCalls) {
            for (const KQueuedCall& call : TakeQueue()) {
                mFunctions[call.mId].Notify(&IDeferredFunction::Execute,
                                            KDeferredCall{call.mId, call.mChannel, call.mPayload});
            }
        }
    }

private:
    struct KQueuedCall {
        KDeferredCallId mId;
        int mChannel;
        std::vector<std::byte> mPayload;
    };

    std::vector<KQueuedCall> TakeQueue() {
        const std::scoped_lock lock(mQueueMutex);
        mHasCalls = false;
        return std::exchange(mQueue, {});
    }

    std::map<KDeferredCallId, KListenerList<IDeferredFunction>> mFunctions;
    std::mutex mQueueMutex;
    std::vector<KQueuedCall> mQueue;
    std::atomic<bool> mHasCalls = false;
};

}  // namespace

IDeferredProcCallManager* GetDPCManager() {
    // Never destroyed: functions may unregister from exit-time destructors.
    static auto& sManager = *new KDeferredProcCallManager;
    return IsApplicationRunning() ? &sManager : nullptr;
}

void RegisterDeferredCalls(std::span<const KDeferredCallId> ids, IDeferredFunction& function) {
    if (IDeferredProcCallManager* pManager = GetDPCManager()) {
        for (const KDeferredCallId id : ids) {
            pManager->Register(id, function);
        }
    }
}

void UnregisterDeferredCalls(std::span<const KDeferredCallId> ids, IDeferredFunction& function) {
    if (IDeferredProcCallManager* pManager = GetDPCManager()) {
        for (const KDeferredCallId id : ids) {
            pManager->Unregister(id, function);
        }
    }
}
