#pragma once

#include <vector>

#include "host/setup/LinChannelInterfaces.h"

class KLINInteractiveSchedulerConfiguration;

/// The live blocks of the interactive scheduler. In the analysis edition a new block makes the scheduler the simulated
/// node, and the last one gives that up.
class KLINInteractiveSchedulerInstanceManager final : public ILINInteractiveSchedulerInstanceManager {
public:
    KLINInteractiveSchedulerInstanceManager(const KLINInteractiveSchedulerInstanceManager&) = delete;
    KLINInteractiveSchedulerInstanceManager& operator=(const KLINInteractiveSchedulerInstanceManager&) = delete;

    static KLINInteractiveSchedulerInstanceManager& Instance();

    /// False for null and for a block that is registered already.
    bool RegisterInstance(KLINInteractiveSchedulerConfiguration* pBlock);

    /// False for a block that is not registered.
    bool UnregisterInstance(const KLINInteractiveSchedulerConfiguration* pBlock);

    std::size_t GetInstanceCount(const ISSBus* pBus) const override;
    bool IsMasterNodeSimulated(KChannel channel) const override;

    /// Has each block find out whether it is the simulated node.
    void NotifySimulatedLINNodeHasChanged() const;

private:
    KLINInteractiveSchedulerInstanceManager() = default;

    std::vector<KLINInteractiveSchedulerConfiguration*> mBlocks;
};
