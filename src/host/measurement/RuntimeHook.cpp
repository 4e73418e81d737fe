#include "host/measurement/RuntimeHook.h"

std::atomic<int> KRuntimeHookBase::sBusyThreads = 0;

void KRuntimeHookBase::CallInitMeasurement() const {
    if (mpWrapper != nullptr) {
        mpWrapper->OnInitMeasurement();
    }
}

void KRuntimeHookBase::CallStartMeasurement() const {
    if (mpWrapper != nullptr) {
        mpWrapper->OnStartMeasurement();
    }
}

void KRuntimeHookBase::CallStopMeasurement() const {
    if (mpWrapper != nullptr) {
        mpWrapper->OnStopMeasurement();
    }
}

void KRuntimeHookBase::CallEndMeasurement() const {
    if (mpWrapper != nullptr) {
        mpWrapper->OnEndMeasurement();
    }
}

void KRuntimeHookBase::WaitUntilNoneIsBusy() {
    for (int busy = sBusyThreads.load(std::memory_order_acquire); busy != 0;
         busy = sBusyThreads.load(std::memory_order_acquire)) {
        sBusyThreads.wait(busy, std::memory_order_acquire);
    }
}

KMSThreadMgr& KMSThreadMgr::Instance() {
    static KMSThreadMgr sInstance;
    return sInstance;
}

void KMSThreadMgr::SynchronizeBGThreads() {
    ++mSynchronizations;
    KRuntimeHookBase::WaitUntilNoneIsBusy();
}
