/*
 * Keeps what the interactive master knows of its channel's master and decides from it whether the
 * block may control the scheduler. Changes of the channel configuration, the master node or the
 * master mode arrive as notifications, which refresh mState, let EvaluateBlock restore or
 * deactivate the block, and then update the window. The channel is looked up at each call instead
 * of being stored, either from the block's first bus or, in one edition, from the simulated node.
 * Whether a measurement runs selects which of two master mode flags counts, so the measured one
 * has to be set before OnMeasurementStart.
 */
#include "lin/master/ImLinData.h"

#include "host/base/ControlCallbacks.h"
#include "host/base/GlobalParameters.h"
#include "lin/base/Initialization.h"
#include "lin/channel/LINConfigDataAccess.h"
#include "lin/channel/LinMasterManager.h"
#include "lin/master/ImLinConfiguration.h"
#include "lin/master/LINSleepModeObserver.h"

namespace {

/// Nothing unless a node or a replay block is the channel's master.
std::optional<std::string> FindCurrentMasterName(KChannel channel) {
    // A dynamic_cast of a null pointer gives null, so a channel without a master falls through
    // both casts and ends in nullopt.
    const ILINMasterNode* pMaster = KLinMasterManager::GetInstance().GetCurrentMasterNode(channel);
    if (const auto* pNode = dynamic_cast<const ISSNode*>(pMaster)) {
        return pNode->GetName();
    }
    if (const auto* pReplay = dynamic_cast<const ISSReplayBlock*>(pMaster)) {
        return pReplay->GetName();
    }
    return std::nullopt;
}

}  // namespace

KImLinData::KImLinData() {
    TQAssertInitializedLinDll();
    // It has to hear of a measurement's phases before the block does, whose window asks it.
    KLINSleepModeObserver::Instance();
    mpChipConfiguration = TQModules::GetControlCallbacks().GetChipLINConfiguration();
    if (mpChipConfiguration != nullptr) {
        mpChipConfiguration->Register(*this);
    }
}

// Delegating to the default constructor registers the copy with the chip configuration on its own
// account, which its destructor undoes. The assignment then fills in the contents and leaves
// mpBlock null.
KImLinData::KImLinData(const KImLinData& other) : KImLinData() {
    *this = other;
}

KImLinData& KImLinData::operator=(const KImLinData& other) {
    if (this != &other) {
        mState = other.mState;
        mSchedtableMgr.CopyFrom(other.mSchedtableMgr);
        mConfigDialog.CopyFrom(other.mConfigDialog);
        UpdateView(KViewUpdateType::kTablesRebuilt);
    }
    return *this;
}

KImLinData::~KImLinData() {
    if (mpChipConfiguration != nullptr) {
        mpChipConfiguration->Unregister(*this);
    }
}

ISSCollection<ISSBus> KImLinData::GetBuses() const {
    return HOST_CHECK(GetBlock()) ? mpBlock->GetBuses() : ISSCollection<ISSBus>();
}

ISSBus* KImLinData::GetAttachedBus() const {
    const auto buses = GetBuses();
    return buses.empty() ? nullptr : buses.front();
}

KAppChannel KImLinData::GetAppChannel(std::string* pDatabaseName) const {
    KAppChannel channel{kNoChannel, KBusType::kLin};
    std::string name;
    bool isFound = false;
    // Here the simulated node supplies both channel and database name in one call. Otherwise they
    // are asked separately from the bus, and only the channel lookup decides isFound.
    if (gApplicationIsQuillon) {
        isFound = KLINConfigDataAccess::GetChannelAndDbNameFromLinSimulatedNode(channel.mChannel, name);
    } else {
        const ISSBus* pBus = GetAttachedBus();
        isFound = KLINConfigDataAccess::GetAppChannelFromBus(pBus, channel);
        name = KLINConfigDataAccess::GetBusDbName(pBus);
    }
    if (pDatabaseName != nullptr) {
        *pDatabaseName = isFound ? name : std::string();
    }
    return isFound ? channel : KAppChannel{};
}

bool KImLinData::IsChannelAllowedForMeasurement(KAppChannel channel) {
    return channel.mBusType == KBusType::kLin && channel.mChannel != kNoChannel && channel.mChannel != kAnyChannel;
}

bool KImLinData::RTIsInSleepMode() const {
    return KLINSleepModeObserver::Instance().IsInSleepMode(GetChannel());
}

bool KImLinData::IsChannelMasterMode() const {
    // The configured flag can change with the setup at any time, while the measured one comes from
    // OnChannelMasterModeHasChanged. With configured true and measured false, the answer is true
    // before the start and false once the measurement runs.
    return mState.mIsMeasurementRunning ? mState.mIsMeasuredMasterMode : mState.mIsConfiguredMasterMode;
}

bool KImLinData::IsLDFMasterCurrentMaster() const {
    return !mState.mIsMeasurementRunning ||
           (!mState.mLdfMasterName.empty() && mState.mLdfMasterName == mState.mCurrentMasterName);
}

KImLinData::KSchedulerConditions KImLinData::IsRTSchedulerAllowed() {
    const KChannel channel = GetChannel();
    mState.mIsMasterSimulated = KLINConfigDataAccess::IsMasterNodeSimulated(channel);
    // The schedule only has to have a manager, and the data is never without one.
    return {.mIsMasterMode = KLINConfigDataAccess::IsMasterModeActivated(channel),
            .mIsScheduleOk = true,
            .mIsMasterSimulated = mState.mIsMasterSimulated};
}

void KImLinData::UpdateChannelConfiguration() {
    if (mpBlock != nullptr) {
        mState.mIsConfiguredMasterMode = KLINConfigDataAccess::IsMasterModeActivated(GetChannel());
        OnMasterNodeHasChanged();
    }
}

bool KImLinData::OnAppChannelConfigurationChanged(std::string& /*objection*/) {
    // The first notification after reading a block with an open window ends the waiting state and
    // lets the tables catch up once. The flag is already false when OnVellumChanged runs, and
    // later notifications skip this step.
    if (std::exchange(mState.mDoOpen, false)) {
        mSchedtableMgr.OnVellumChanged();
    }
    UpdateChannelConfiguration();
    return true;
}

void KImLinData::OnMasterNodeHasChanged() {
    std::string databaseName;
    const KAppChannel appChannel = GetAppChannel(&databaseName);
    const KChannel channel = appChannel.mChannel;

    // Cleared first because the result of GetMasterNodeName is ignored, and the name of an earlier
    // channel must not survive a failed lookup.
    mState.mLdfMasterName.clear();
    KLINConfigDataAccess::GetMasterNodeName(channel, mState.mLdfMasterName);
    // Without a node or replay block as master, both names are equal, so a non-empty name makes
    // IsLDFMasterCurrentMaster true during a measurement too.
    mState.mCurrentMasterName = FindCurrentMasterName(channel).value_or(mState.mLdfMasterName);

    // In this edition the block moves with the simulated node.
    if (gApplicationIsQuillon && !mSchedtableMgr.IsSameChannelAndDatabase(&appChannel, databaseName)) {
        mSchedtableMgr.OnVellumChanged();
    }
    EvaluateBlock();
    mState.mIsMasterSimulated = KLINConfigDataAccess::IsMasterNodeSimulated(channel);
    UpdateView(KViewUpdateType::kMasterChanged);
}

void KImLinData::OnChannelMasterModeHasChanged(bool isMasterMode) {
    mState.mIsMeasuredMasterMode = isMasterMode;
    EvaluateBlock();
    UpdateView(KViewUpdateType::kMasterChanged);
}

void KImLinData::EvaluateBlock() const {
    if (mpBlock == nullptr) {
        return;
    }
    if (IsLDFMasterCurrentMaster() && IsChannelMasterMode()) {
        mpBlock->Restore();
    } else {
        mpBlock->Deactivate();
    }
}

void KImLinData::OnSchedModeChange(std::int32_t table) {
    // The old table is reset before the new one is marked. If both are the same table, it goes
    // inactive and then running again; in the reverse order it would end up inactive. An index
    // without a table leaves none running.
    if (KLinIMTable* pOld = mSchedtableMgr.FindTableByRuntimeMode(KTableState::kRunning)) {
        pOld->SetRuntimeMode(KTableState::kInactive);
    }
    if (KLinIMTable* pNew = mSchedtableMgr.GetTable(table)) {
        pNew->SetRuntimeMode(KTableState::kRunning);
    }
    UpdateView(KViewUpdateType::kRunningTableChanged);
}

void KImLinData::OnSchedulerRunStateChanged(bool isRunning) {
    using enum KImLinConfiguration::KMode;
    if (HOST_CHECK(GetBlock())) {
        // This only records the state. The command to the real-time side has been given by
        // StartScheduler or StopScheduler before they call here.
        mpBlock->SetRunMode(isRunning ? kSchedulerRunning : kSchedulerStopped);
    }
    UpdateView(isRunning ? KViewUpdateType::kSchedulerStarted : KViewUpdateType::kSchedulerStopped);
}

void KImLinData::OnMeasurementStart() {
    mState.mIsMeasurementRunning = true;
    UpdateView(KViewUpdateType::kMeasurementStart);
}

void KImLinData::OnMeasurementStop() {
    mState.mIsMeasurementRunning = false;
    UpdateView(KViewUpdateType::kMeasurementEnd);
}
