#pragma once

#include <vector>

#include "host/setup/InteractiveMasterInterfaces.h"
#include "lin/channel/LinMasterManager.h"
#include "lin/channel/LinNetworkInfoManager.h"

class KImLinConfiguration;

/// Knows all interactive masters, and passes on to each what happens on its channel. It only borrows them.
class KLinIMMgr final : public ILinIMManager,
                        public ILinMasterChangedHandler,
                        public ILinSchedulerRunStateChangedHandler {
public:
    static KLinIMMgr& Instance();

    KLinIMMgr(const KLinIMMgr&) = delete;
    KLinIMMgr& operator=(const KLinIMMgr&) = delete;

    void Register(KImLinConfiguration* pBlock);
    void Unregister(const KImLinConfiguration* pBlock);

    /// A table change or a sleep-mode event reaches only the oldest block of its channel.
    void DispatchEvent(const KIGeneralEvent& record) override;

    bool IsRegistered(KAppChannel channel) const;
    bool IsRegistered(const ISSBus* pBus) const override;
    bool IsRegisteredAtLeastOne() const override { return !mBlocks.empty(); }

    /// Has every block look at its channel's master anew.
    void NotifyMasterNodeHasChanged() const;

    void OnChannelMasterModeChanged(KChannel channel, bool isMasterMode) override;
    void OnMasterNodeChanged(KChannel channel, std::uint32_t clientIndex) override;
    void OnSchedulerRunStateChanged(KChannel channel, bool isRunning) override;

private:
    KLinIMMgr();
    ~KLinIMMgr();

    /// Oldest first.
    std::vector<KImLinConfiguration*> GetBlocksOf(KChannel channel) const;

    std::vector<KImLinConfiguration*> mBlocks;
};
