/*
 * Passes LIN events and master changes on to the registered blocks of the channel concerned. The
 * single instance subscribes to the network info manager for its whole life, but to the master
 * manager only while there are blocks. A measurement stop goes to every block, whereas scheduler
 * mode and sleep events go to one block per channel. The list holds raw pointers, so a block has
 * to unregister before it is destroyed.
 */
#include "lin/master/LinIMMgr.h"

#include <algorithm>

#include "host/base/WriteWindow.h"
#include "lin/base/Initialization.h"
#include "lin/channel/LINConfigDataAccess.h"
#include "lin/master/ImLinConfiguration.h"
#include "lin/record/StateRecords.h"

KLinIMMgr& KLinIMMgr::Instance() {
    static KLinIMMgr sInstance;
    return sInstance;
}

KLinIMMgr::KLinIMMgr() {
    TQAssertInitializedLinDll();
    KLinNetworkInfoManager::GetInstance().Register(this);
}

KLinIMMgr::~KLinIMMgr() {
    KLinNetworkInfoManager::GetInstance().Unregister(this);
}

void KLinIMMgr::Register(KImLinConfiguration* pBlock) {
    mBlocks.push_back(pBlock);
    // Only the step from zero to one block subscribes and writes the notice. A second block adds
    // neither.
    if (mBlocks.size() == 1) {
        KLinMasterManager::GetInstance().Register(this);
        TessaroWriteParams(kNoticeInteractiveMasterInUse);
    }
}

void KLinIMMgr::Unregister(const KImLinConfiguration* pBlock) {
    // Erasing keeps the order of the rest, so the channel's next oldest block moves up to receive
    // what DispatchEvent gives to the front one.
    if (const auto found = std::ranges::find(mBlocks, pBlock); found != mBlocks.end()) {
        mBlocks.erase(found);
    }
    if (mBlocks.empty()) {
        KLinMasterManager::GetInstance().Unregister(this);
    }
}

void KLinIMMgr::DispatchEvent(const KIGeneralEvent& record) {
    if (record.mType == KEventType::kMeasurementStop) {
        std::ranges::for_each(mBlocks, &KImLinConfiguration::EndMeasurement);
        return;
    }
    if (record.mType != KEventType::kLinSchedulerModeChange && record.mType != KEventType::kLinSleepMode) {
        return;
    }
    // The cast is valid only because the check above lets just the two LIN event types through.
    const auto blocks = GetBlocksOf(static_cast<const KILinEvent&>(record).mChannel);
    if (blocks.empty()) {
        return;
    }
    if (record.mType == KEventType::kLinSchedulerModeChange) {
        blocks.front()->NotifyModeChange(static_cast<const KILinSchedulerModeChange&>(record).mNewMode);
    } else if (static_cast<const KILinSleepModeEvent&>(record).mIsAwake != 0) {
        blocks.front()->NotifyWakeUpEvent();
    } else {
        blocks.front()->NotifySleepModeEvent();
    }
}

bool KLinIMMgr::IsRegistered(KAppChannel channel) const {
    return std::ranges::any_of(
        mBlocks, [channel](const KImLinConfiguration* pBlock) { return pBlock->GetData().GetAppChannel() == channel; });
}

bool KLinIMMgr::IsRegistered(const ISSBus* pBus) const {
    KAppChannel channel;
    KLINConfigDataAccess::GetAppChannelFromBus(pBus, channel);
    return IsRegistered(channel);
}

void KLinIMMgr::NotifyMasterNodeHasChanged() const {
    for (KImLinConfiguration* pBlock : mBlocks) {
        pBlock->GetData().OnMasterNodeHasChanged();
    }
}

void KLinIMMgr::OnChannelMasterModeChanged(KChannel channel, bool isMasterMode) {
    for (KImLinConfiguration* pBlock : GetBlocksOf(channel)) {
        pBlock->GetData().OnChannelMasterModeHasChanged(isMasterMode);
    }
}

void KLinIMMgr::OnMasterNodeChanged(KChannel channel, std::uint32_t /*clientIndex*/) {
    for (KImLinConfiguration* pBlock : GetBlocksOf(channel)) {
        pBlock->GetData().OnMasterNodeHasChanged();
    }
}

void KLinIMMgr::OnSchedulerRunStateChanged(KChannel channel, bool isRunning) {
    for (KImLinConfiguration* pBlock : GetBlocksOf(channel)) {
        pBlock->GetData().OnSchedulerRunStateChanged(isRunning);
    }
}

// Filters a copy, which leaves mBlocks intact and keeps the order of registration. With blocks on
// channels 1, 2 and 1, channel 1 yields the first and the third, and DispatchEvent tells only the
// first.
std::vector<KImLinConfiguration*> KLinIMMgr::GetBlocksOf(KChannel channel) const {
    std::vector<KImLinConfiguration*> blocks = mBlocks;
    std::erase_if(blocks, [channel](const KImLinConfiguration* pBlock) { return pBlock->GetChannel() != channel; });
    return blocks;
}
