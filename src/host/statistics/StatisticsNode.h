#pragma once

#include "host/measurement/RuntimeNode.h"
#include "host/statistics/StatisticCallbacks.h"

/// Puts the signal server and a module's statistics manager into a chain. The nodes behind it also get the status
/// reports and the system-variable events that the manager makes.
class KStatisticsNode final : public KRNTransferbox {
public:
    explicit KStatisticsNode(HalvNet::StatisticCallbacks::IStatisticsManager& manager)
        : KRNTransferbox(0, {}), mManager(manager) {}

    void DoInitMeasurement() override;
    bool MainDispatcher(KGeneralEvent& event) override;

private:
    class KOutlet final : public IEventDispatcher {
    public:
        explicit KOutlet(KStatisticsNode& node) : mNode(node) {}
        bool MainDispatcher(KGeneralEvent& event) override { return mNode.Forward(event); }

    private:
        KStatisticsNode& mNode;
    };

    HalvNet::StatisticCallbacks::IStatisticsManager& mManager;
    KOutlet mOutlet{*this};
};
