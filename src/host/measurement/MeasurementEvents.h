#pragma once

#include <atomic>

enum class KRTState { kStopped = 0, kStarting = 1, kRunning = 2 };

/// kStarting from a measurement's initialisation on, kRunning from its start to its stop.
extern std::atomic<KRTState> gIsRTRunning;

/// Set while events come from a bus, real or simulated; clear while they are replayed from a log.
extern bool gIsOnlineModeImplementationFlag;

/// The phases of a measurement. They come from the thread that starts and stops it.
class IMeasurementEvents {
public:
    virtual void OnMeasurementInit() = 0;
    virtual void OnMeasurementStart() = 0;
    virtual void OnMeasurementStop() = 0;

    /// The user wants all statistics to begin anew.
    virtual void OnResetStatistics() = 0;

protected:
    ~IMeasurementEvents() = default;
};

/// Listens to the phases for as long as it lives; override those that matter.
class KMeasurementEvents : public IMeasurementEvents {
public:
    KMeasurementEvents(const KMeasurementEvents&) = delete;
    KMeasurementEvents& operator=(const KMeasurementEvents&) = delete;

    void OnMeasurementInit() override {}
    void OnMeasurementStart() override {}
    void OnMeasurementStop() override {}
    void OnResetStatistics() override {}

protected:
    KMeasurementEvents();
    virtual ~KMeasurementEvents();
};

/// Tells the listeners, oldest first: `FireMeasurementEvent(&IMeasurementEvents::OnMeasurementInit)`.
void FireMeasurementEvent(void (IMeasurementEvents::*phase)());
