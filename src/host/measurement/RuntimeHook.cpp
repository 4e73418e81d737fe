#include "host/measurement/RuntimeHook.h"

#include <thread>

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

KMSThreadMgr& KMSThreadMgr::Instance() {
    static KMSThreadMgr sInstance;
    return sInstance;
}

void KMSThreadMgr::SynchronizeBGThreads() {
    ++mSynchronizations;
    while (KRuntimeHookBase::GetBusyThreads() != 0) {
        std::this_thread::yield();
    }
}
