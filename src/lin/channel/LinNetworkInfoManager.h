#pragma once

#include "host/base/ListenerList.h"
#include "host/base/Singletons.h"
#include "host/measurement/DeferredCalls.h"
#include "host/measurement/MeasurementEvents.h"
#include "lin/base/Channel.h"

class ILinSchedulerRunStateChangedHandler {
public:
    virtual void OnSchedulerRunStateChanged(KChannel channel, bool isRunning) = 0;

protected:
    ~ILinSchedulerRunStateChangedHandler() = default;
};

/// Keeps the break lengths that the real-time layer reports, and passes on whether a channel's scheduler runs.
class KLinNetworkInfoManager final : public KSingletonBase<KLinNetworkInfoManager>,
                                     public KMeasurementEvents,
                                     public IDeferredFunction {
public:
    /// The host calls it before each measurement. Reports are taken from then until the measurement stops.
    void Initialize();

    /// In bit times; both 0 for a channel outside 1..64.
    void GetBreakLength(KChannel channel, double& breakLength, double& delimiterLength) const;

    void Register(ILinSchedulerRunStateChangedHandler* pHandler) { mHandlers.Add(pHandler); }
    void Unregister(const ILinSchedulerRunStateChangedHandler* pHandler) { mHandlers.Remove(pHandler); }

    void OnMeasurementStop() override;

    void Execute(const KDeferredCall& call) override;

private:
    friend KSingletonBase<KLinNetworkInfoManager>;

    KLinNetworkInfoManager() { Reset(); }

    void Reset();

    KChannelTable<KLinBreakLengths> mBreakLengths;
    KListenerList<ILinSchedulerRunStateChangedHandler> mHandlers;
};
