#pragma once

#include <utility>

#include "host/measurement/RuntimeHook.h"

/// Makes `change` of what the judges on other threads judge by, such as a checker's entries or a configured event
/// that a checker holds, whole before any of them runs again, from whichever thread and within whatever call it
/// comes. Where SynchronizeBGThreads refuses, the change is not made.
template <typename Change>
void MakeSynchronizedChange(Change&& change) {
    const KMSThreadMgr::KSetupCall call;
    if (KMSThreadMgr::Instance().SynchronizeBGThreads()) {
        std::forward<Change>(change)();
    }
}
