// The block's run-time side: its modes, its part in a measurement, and what the managed component asks of it.

#include <utility>

#include <boost/signals2/connection.hpp>

#include "host/base/ControlCallbacks.h"
#include "host/base/GlobalParameters.h"
#include "host/base/texts/BlockTexts.h"
#include "host/base/texts/SchedulerTexts.h"
#include "host/measurement/RTStub.h"
#include "host/measurement/RuntimeKernel.h"
#include "host/setup/MBBusSystemMgr.h"
#include "lin/channel/LINConfigDataAccess.h"
#include "lin/channel/LinMasterManager.h"
#include "lin/master/LinIMMgr.h"
#include "lin/scheduler/LINInteractiveSchedulerConfiguration.h"

namespace {

void ExplainMissingRegistration() {
    TQModules::GetControlCallbacks().ReportRegistrationProblem(LoadResourceText(NSchedulerText::kCannotRegister));
}

}  // namespace

// A value outside the enumeration is stored and reported, but leaves the node mode as it was.
void KLINInteractiveSchedulerConfiguration::SetRuntimeMode(KLINInteractiveSchedulerRuntimeMode mode) {
    mRuntimeMode = mode;
    if (mode == KLINInteractiveSchedulerRuntimeMode::kRealTime) {
        SetNodeMode(KNodeMode::kRealTime);
    } else if (mode == KLINInteractiveSchedulerRuntimeMode::kAnalysis) {
        SetNodeMode(KNodeMode::kAnalysis);
    } else {
        HOST_REPORT("false");
    }
}

// Carries a mode change on to the component, the title and, in the analysis edition, KLinIMMgr.
// ReadFields calls the base version instead, because the component has not been read at that
// point; the constructor calls this one afterwards.
void KLINInteractiveSchedulerConfiguration::SetNodeMode(KNodeMode mode) {
    // Comes first, because IsBlockActive and the title read the mode back through GetNodeMode.
    KConfigurationRoot::SetNodeMode(mode);
    mComponent.SetNodeActive(IsBlockActive());
    UpdateWindowTitle();
    if (gApplicationIsQuillon) {
        KLinIMMgr::Instance().NotifyMasterNodeHasChanged();
    }
}

bool KLINInteractiveSchedulerConfiguration::IsBlockActive() const {
    return GetNodeMode() == KNodeMode::kRealTime || GetNodeMode() == KNodeMode::kAnalysis;
}

bool KLINInteractiveSchedulerConfiguration::MaySimulate() const {
    return !gApplicationIsQuillon || mIsSelected;
}

// Outside a measurement an active block that may simulate and has a channel counts as master;
// during one, mIsLinMaster has to be set too. With such a block on channel 1 and mIsLinMaster
// false, the hint is "Master" before the start and "Master(Off)" while the measurement runs.
std::optional<std::string> KLINInteractiveSchedulerConfiguration::GetHint() const {
    const bool isMaster = IsBlockActive() && MaySimulate() && mMasterSimulationChannel != kNoChannel &&
                          (mIsLinMaster || !KLinMasterManager::GetInstance().IsMeasurementRunning());
    return isMaster ? "Master" : "Master(Off)";
}

void KLINInteractiveSchedulerConfiguration::UpdateWindowTitle() {
    std::string title = mName;
    if (!IsBlockActive() || !MaySimulate()) {
        title += " --- ";
        // Inactivity takes precedence: a block that is both inactive and not selected shows only
        // the inactive text. In the simulation edition MaySimulate is true, so the other text
        // can't appear there.
        title += LoadResourceText(IsBlockActive() ? NSchedulerText::kNotSelected : NBlockText::kInactive);
    }
    mComponent.SetWindowTitle(std::move(title));
}

void KLINInteractiveSchedulerConfiguration::NotifySimulatedLINNodeHasChanged() {
    const bool isSelected =
        gApplicationIsQuillon && GetGlobalParametersData().mSimulatedLinNode == kInteractiveSchedulerNodeName;
    // The flag holds its new value before the handlers run, so they can query it. An unchanged
    // result fires nothing, whatever the number of calls.
    if (std::exchange(mIsSelected, isSelected) != isSelected) {
        mIsSelectedChanged.Fire();
        UpdateWindowTitle();
        FireChange();
    }
}

void KLINInteractiveSchedulerConfiguration::InitializeObject() {
    mComponent.Initialize(this, &mCommunicator);
    UpdateWindowTitle();
}

// With explain set, this only reports the problem and registers nothing. The result is true in
// either case, also for an inactive block or when VerifyActiveBuses fails. The analysis edition
// leaves the runtime node to RegisterAnlyzNodeToRT, so that a block doesn't register it in both.
bool KLINInteractiveSchedulerConfiguration::RegisterRT(bool explain) {
    if (explain) {
        ExplainMissingRegistration();
    } else if (IsBlockActive() && VerifyActiveBuses()) {
        if (!gApplicationIsQuillon) {
            InitializeRuntimeNode();
        }
        UpdateWindowTitle();
    }
    return true;
}

bool KLINInteractiveSchedulerConfiguration::RegisterAnlyzNodeToRT(bool explain) {
    if (explain) {
        ExplainMissingRegistration();
        return true;
    }
    if (gApplicationIsQuillon && mIsSelected) {
        InitializeRuntimeNode();
    }
    return gApplicationIsQuillon;
}

// The node is registered first, because the client index is read from the communicator afterwards.
// The filters are set here from the stored flags, which the component may have changed before the
// measurement.
void KLINInteractiveSchedulerConfiguration::InitializeRuntimeNode() {
    mCommunicator.RegisterRuntimeNode(mComponent.CreateRuntimeNode());
    mClientIndex = mCommunicator.GetRuntimeNodeClientIndex();
    mCommunicator.SetRuntimeNodeName(mName);
    InitializeTASLCommandFilters();
}

void KLINInteractiveSchedulerConfiguration::InitializeTASLCommandFilters() const {
    for (const KChannel channel : GetFilteredChannels()) {
        GetRuntimeKernel().PrepareLINCommandFilter(channel);
        GetRuntimeKernel().SetLINCommandFilter(channel, mFirstCommandFilter, mSecondCommandFilter);
    }
}

// The flags are kept in any case, so that values given before a start are applied by
// InitializeTASLCommandFilters. In a running measurement that step is over, so they go to the
// channels at once.
void KLINInteractiveSchedulerConfiguration::SetTaslCommandFilters(bool first, bool second) {
    mFirstCommandFilter = first;
    mSecondCommandFilter = second;
    if (gIsRTRunning == KRTState::kRunning && MaySimulate()) {
        for (const KChannel channel : GetFilteredChannels()) {
            RTLINUpdateAPIFilter(channel, first, second);
        }
    }
}

// Channel numbers start at 1. With 3 configured LIN channels and the bus on channel 2, the result
// is {2} in the simulation edition and {1, 2, 3} in the analysis edition. An assigned channel
// above the count is left out: channel 4 of 3 gives an empty list.
std::vector<KChannel> KLINInteractiveSchedulerConfiguration::GetFilteredChannels() const {
    const KChannel assigned = GetChannelOfAssignedBus();
    const int count = KMBBusSystemMgr::Instance().GetConfiguredChannels(KBusType::kLin);
    std::vector<KChannel> channels;
    for (int channel = 1; channel <= count; ++channel) {
        if (gApplicationIsQuillon || channel == assigned) {
            channels.push_back(static_cast<KChannel>(channel));
        }
    }
    return channels;
}

KChannel KLINInteractiveSchedulerConfiguration::GetChannelOfAssignedBus() const {
    if (mpAttachedBus == nullptr) {
        return kNoChannel;
    }
    const auto channels = mpAttachedBus->GetChannels();
    return channels.size() == 1 ? channels.front()->GetNumber() : kNoChannel;
}

std::string KLINInteractiveSchedulerConfiguration::GetAssignedSimulationNetworkName() const {
    return mpAttachedBus != nullptr ? mpAttachedBus->GetName() : std::string();
}

std::string KLINInteractiveSchedulerConfiguration::GetAssignedDatabasePath() const {
    if (mpAttachedBus != nullptr) {
        for (const ISSDataBase* pDatabase : mpAttachedBus->GetDatabases()) {
            // Databases of other types are skipped, and the first LDF wins if the bus has several.
            if (const auto* pDescription = dynamic_cast<const KSSLinLDF*>(pDatabase)) {
                return pDescription->GetPath().ToStdString();
            }
        }
    }
    return {};
}

// The handler runs after mpAttachedBus has changed, so it can ask for the new network name and
// database path.
boost::signals2::connection KLINInteractiveSchedulerConfiguration::RegisterAssignedNetworkChangedHandler(
    KHandler handler) {
    return mAssignedNetworkChanged.Connect(handler);
}

boost::signals2::connection
KLINInteractiveSchedulerConfiguration::RegisterIsSelectedQuillonSimulationNodeChangedHandler(KHandler handler) {
    return mIsSelectedChanged.Connect(handler);
}

void KLINInteractiveSchedulerConfiguration::SetMasterSimulationChannel(KChannel channel) {
    // Stored before the notice, because the instance manager's IsMasterNodeSimulated answers from
    // this value.
    mMasterSimulationChannel = channel;
    KLinIMMgr::Instance().NotifyMasterNodeHasChanged();
    FireChange();
}

void KLINInteractiveSchedulerConfiguration::SetLinMaster(bool isMaster) {
    mIsLinMaster = isMaster;
    FireChange();
}
