#include "host/measurement/MeasurementEvents.h"

#include <mutex>

#include "host/base/ListenerList.h"

std::atomic<KRTState> gIsRTRunning = KRTState::kStopped;
bool gIsOnlineModeImplementationFlag = true;

namespace {

struct KRegistry {
    /// Services that are made on first use join from any thread, also from within a phase.
    std::recursive_mutex mMutex;
    KListenerList<IMeasurementEvents> mListeners;
};

KRegistry& Registry() {
    // Never destroyed: listeners leave from exit-time destructors.
    static auto& sRegistry = *new KRegistry;
    return sRegistry;
}

}  // namespace

KMeasurementEvents::KMeasurementEvents() {
    const std::scoped_lock lock(Registry().mMutex);
    Registry().mListeners.Add(this);
}

KMeasurementEvents::~KMeasurementEvents() {
    const std::scoped_lock lock(Registry().mMutex);
    Registry().mListeners.Remove(this);
}

void FireMeasurementEvent(void (IMeasurementEvents::*phase)()) {
    const std::scoped_lock lock(Registry().mMutex);
    Registry().mListeners.Notify(phase);
}
