#pragma once

#include <cstdint>
#include <exception>

#include "host/measurement/NodeChain.h"

class IDeferredProcCallManager;
class KAnTimeMgr;

/// One thread's share of a measurement: its clock and its chain. All calls come from the thread that made it. Several
/// can run side by side while a KMeasurement runs; an event takes no lock and no memory on its way.
class KAnalysis {
public:
    /// `chain` has to outlive it.
    explicit KAnalysis(KNodeChain& chain) : KAnalysis(chain, false) {}
    KAnalysis(const KAnalysis&) = delete;
    KAnalysis& operator=(const KAnalysis&) = delete;

    /// Sets the clock to 0, initialises and activates the nodes and sends the start event through them.
    void Start();

    /// Moves the clock to the event's time and sends the event through its own hooks and the chain. Timers that are
    /// due at that time fire before it, and those that it arms for that time right after it.
    void Feed(KGeneralEvent& event);

    /// Lets time pass without an event.
    void AdvanceTo(std::int64_t timeNs);

    /// Sends the stop event, then deactivates and ends the nodes.
    void Stop();

private:
    friend class KMeasurement;

    KAnalysis(KNodeChain& chain, bool isPrimary);

    void Initialize();
    void Activate();
    void FeedPhaseEvent(KEventType type);

    KNodeChain& mChain;
    KAnTimeMgr& mClock;

    /// Process-wide services hear of events and deferred calls only through the measurement's own analysis.
    bool mIsPrimary;
    IDeferredProcCallManager* mpDeferredCalls;
};

enum class KMeasurementMode { kOffline, kOnline };

/// Runs a measurement on the calling thread: the process-wide phases around one analysis. One runs at a time.
class KMeasurement {
public:
    /// `chain` has to outlive it.
    KMeasurement(KMeasurementMode mode, KNodeChain& chain) : mMode(mode), mAnalysis(chain, true) {}

    ~KMeasurement() { EnsureStopped(); }

    void Start();
    void Feed(KGeneralEvent& event) { mAnalysis.Feed(event); }
    void AdvanceTo(std::int64_t timeNs) { mAnalysis.AdvanceTo(timeNs); }

    /// Does nothing unless the measurement runs. Where a node fails at the stop, the measurement ends all the same, and
    /// the failure is passed on.
    void Stop();

    /// Stops the measurement if it still runs, as an owner's destructor does. What fails at that stop is dropped: a
    /// measurement still runs there only where an error is on its way out, and that error tells what went wrong.
    void EnsureStopped() noexcept;

private:
    /// Ends the measurement if it runs, whatever fails at its stop, and gives the first failure.
    std::exception_ptr Finish() noexcept;

    KMeasurementMode mMode;
    KAnalysis mAnalysis;
    bool mIsRunning = false;
};
