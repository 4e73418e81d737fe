#include "host/base/BackgroundTasks.h"

#include <atomic>

#include "host/base/Check.h"

namespace BGTasks {
namespace {

std::atomic<int> gSuspensions = 0;

}  // namespace

void CancelBGTasks() {
    ++gSuspensions;
}

void ResumeBGTasks() {
    if (HOST_CHECK(AreSuspended())) {
        --gSuspensions;
    }
}

bool AreSuspended() {
    return gSuspensions > 0;
}

}  // namespace BGTasks
