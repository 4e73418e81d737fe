#pragma once

#include <pthread.h>

#include <functional>
#include <future>
#include <memory>

#include "host/measurement/Timers.h"

class KLinBaudrateManager;
class KLinChecksumModelManager;
class KScriptNode;

/// What the host keeps for each thread that enters it; made on first use and released when the thread ends.
class KThreadEnvironment {
public:
    static pthread_key_t GetTlsIndex();
};

class KAnlyzThreadEnvironment : public KThreadEnvironment {
public:
    static KAnlyzThreadEnvironment* Instance();

    KAnTimeMgr mTimeMgr;

    // Shared pointers, because they can release objects whose classes the host doesn't know.
    std::shared_ptr<KLinChecksumModelManager> mLinChecksumModelManager;
    std::shared_ptr<KLinBaudrateManager> mLinBaudrateManager;

    /// Borrowed; set while the thread runs a script.
    KScriptNode* mpScriptNode = nullptr;
};

namespace NThreads {

/// The main thread is the one that loaded the host.
bool IsMainThread();

/// Runs `call` at once on the main thread. Any other thread only queues it and goes on, so that it can't deadlock
/// with a main thread that waits for it.
std::future<void> ExecuteOnMainThread(std::function<void()> call);

/// Runs what other threads have queued, unless the background tasks are suspended. For the main thread's loop.
void ProcessMainThreadCalls();

}  // namespace NThreads
