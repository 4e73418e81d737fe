#include "host/base/Threads.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "host/base/BackgroundTasks.h"

namespace {

const std::thread::id gMainThread = std::this_thread::get_id();

std::mutex gQueueMutex;
std::vector<std::packaged_task<void()>> gQueue;

}  // namespace

// A key and not a thread_local object: the main thread's environment must outlast the exit-time destructors.
pthread_key_t KThreadEnvironment::GetTlsIndex() {
    static const pthread_key_t sKey = [] {
        pthread_key_t key{};
        pthread_key_create(&key,
                           [](void* pEnvironment) { delete static_cast<KAnlyzThreadEnvironment*>(pEnvironment); });
        return key;
    }();
    return sKey;
}

KAnlyzThreadEnvironment* KAnlyzThreadEnvironment::Instance() {
    auto* pEnvironment = static_cast<KAnlyzThreadEnvironment*>(pthread_getspecific(GetTlsIndex()));
    if (pEnvironment == nullptr) {
        pEnvironment = new KAnlyzThreadEnvironment;
        pthread_setspecific(GetTlsIndex(), pEnvironment);
    }
    return pEnvironment;
}

namespace NThreads {

bool IsMainThread() {
    return std::this_thread::get_id() == gMainThread;
}

std::future<void> ExecuteOnMainThread(std::function<void()> call) {
    std::packaged_task<void()> task(std::move(call));
    std::future<void> done = task.get_future();
    if (IsMainThread()) {
        task();
    } else {
        const std::scoped_lock lock(gQueueMutex);
        gQueue.push_back(std::move(task));
    }
    return done;
}

void ProcessMainThreadCalls() {
    if (BGTasks::AreSuspended()) {
        return;
    }
    std::unique_lock lock(gQueueMutex);
    auto tasks = std::exchange(gQueue, {});
    lock.unlock();
    for (auto& task : tasks) {
        task();
    }
}

}  // namespace NThreads
