#pragma once

#include <cstdint>

#include "host/base/ListenerList.h"
#include "host/base/Singletons.h"
#include "host/measurement/DeferredCalls.h"
#include "host/measurement/MeasurementEvents.h"
#include "host/setup/LINMasterNode.h"
#include "lin/base/Channel.h"

class ILinMasterChangedHandler {
public:
    virtual void OnChannelMasterModeChanged(KChannel channel, bool isMasterMode) = 0;
    virtual void OnMasterNodeChanged(KChannel channel, std::uint32_t clientIndex) = 0;

protected:
    ~ILinMasterChangedHandler() = default;
};

/// Who is the master of each channel. During a measurement it follows the real-time layer's reports and passes them
/// on; outside one it answers from the configuration. It has to exist before the measurement begins.
class KLinMasterManager final : public KSingletonBase<KLinMasterManager>,
                                public KMeasurementEvents,
                                public IDeferredFunction {
public:
    void Register(ILinMasterChangedHandler* pHandler) { mHandlers.Add(pHandler); }
    void Unregister(const ILinMasterChangedHandler* pHandler) { mHandlers.Remove(pHandler); }

    /// Null outside a measurement.
    ILINMasterNode* GetCurrentMasterNode(KChannel channel) const;

    bool IsChannelMasterModeEnabled(KChannel channel) const;
    bool IsMasterNodeSimulated(KChannel channel) const;

    /// From the measurement's initialisation to its stop.
    bool IsMeasurementRunning() const { return mIsMeasurementRunning; }

    void OnMeasurementInit() override;
    void OnMeasurementStart() override;
    void OnMeasurementStop() override;

    void Execute(const KDeferredCall& call) override;

private:
    friend KSingletonBase<KLinMasterManager>;

    KLinMasterManager() = default;

    void ChangeMasterMode(KChannel channel, bool isMasterMode);
    void ChangeMasterNode(KChannel channel, std::uint32_t clientIndex);
    static ILINMasterNode* GetSimNodeFromClientIndex(KChannel channel, std::uint32_t clientIndex);

    KListenerList<ILinMasterChangedHandler> mHandlers;
    KChannelTable<ILINMasterNode*> mMasterNodes;
    bool mIsMeasurementRunning = false;
};
