// The interactive master during a measurement: its run mode, and its commands to the real-time side.

#include <array>
#include <utility>

#include "host/base/ControlCallbacks.h"
#include "host/base/GlobalParameters.h"
#include "host/base/WriteWindow.h"
#include "host/base/texts/MasterTexts.h"
#include "host/measurement/RuntimeKernel.h"
#include "host/setup/MBBusSystemMgr.h"
#include "lin/master/ImLinConfiguration.h"

namespace {

constexpr std::int32_t kFirstSlot = 0;

// Maps the state a slot has in the window to the command that produces it. A slot enabled once
// becomes one that is switched off after its next turn. SendSlotState sends nothing for a state
// that isn't listed.
constexpr std::array kSlotActions{
    std::pair{KSlotState::kEnabled, KRTSlotAction::kEnable},
    std::pair{KSlotState::kEnabledOnce, KRTSlotAction::kDisableAfterNextTurn},
    std::pair{KSlotState::kDisabled, KRTSlotAction::kDisable},
};

bool ExplainRegistration() {
    TQModules::GetControlCallbacks().ReportRegistrationProblem(LoadResourceText(NMasterText::kNeedsLinChannel));
    return true;
}

// Expects at least one condition to be false, and names just one reason. With neither a simulated
// master nor master mode, for example, the user first reads about the missing master node.
std::string_view GetRefusalText(const KImLinData::KSchedulerConditions& conditions) {
    if (!conditions.mIsMasterSimulated) {
        return "To enable the LIN Interactive Master a LIN Master node must be simulated!";
    }
    return conditions.mIsScheduleOk ? "To enable the LIN Interactive Master activate the Master Mode on LIN HW!"
                                    : "To enable the LIN Interactive Master a valid schedule should be used!";
}

}  // namespace

void KImLinConfiguration::SetRunMode(KMode mode) {
    // Just one earlier mode is remembered. Going from running to stopped and then to inactive
    // leaves kSchedulerStopped as the saved mode.
    mSavedRunMode = std::exchange(mRunMode, mode);
}

void KImLinConfiguration::Deactivate() {
    // EvaluateBlock may call this repeatedly. Without the test, a second call would save kInactive
    // over the mode saved by the first: running, then inactive with running saved, then inactive
    // with inactive saved, and Restore would have nothing to bring back.
    if (!IsRuntimeInactive()) {
        SetRunMode(KMode::kInactive);
    }
}

void KImLinConfiguration::Restore() {
    // Acts only on an inactive block, so a notification during a run doesn't throw the current
    // mode back to the previous one. A saved kRefused comes back as kRefused.
    if (IsRuntimeInactive()) {
        mRunMode = mSavedRunMode;
    }
}

void KImLinConfiguration::EndMeasurement() {
    // The saved mode too, or a Restore would bring the ended measurement's mode back.
    mRunMode = mSavedRunMode = KMode::kInactive;
    GetData().UpdateView(KImLinViewUpdate::kMeasurementEnd);
}

void KImLinConfiguration::SchedulerModeChange(std::int32_t table) const {
    if (IsRunningOk()) {
        // A table that is started by hand gives up its role as wake-up table on the real-time side
        // before the change is requested.
        if (table == mWakeupTable) {
            RTLINSchedulerSetWakeupTable(GetChannel(), kRTNoTable);
        }
        RTLinChangeScheduletable(GetChannel(), table, kFirstSlot, kRTAfterCurrentSlot);
    }
}

void KImLinConfiguration::SchedulerModifyEntry(std::int32_t table, std::int32_t slot, KRTSlotAction action) const {
    if (IsRunningOk()) {
        RTLINSchedulerApplySlotAction(GetChannel(), table, slot, action);
    }
}

void KImLinConfiguration::SendSlotState(const KLinIMTable& table, const KLinIMEntry& slot) const {
    for (const auto& [state, action] : kSlotActions) {
        if (state == slot.GetState()) {
            SchedulerModifyEntry(table.GetIndex(), slot.GetIndex(), action);
        }
    }
}

void KImLinConfiguration::SetTableToExecOnWakeup(std::int32_t table) {
    if (IsRunningOk()) {
        RTLINSchedulerSetWakeupTable(GetChannel(), table);
        mWakeupTable = table;
    }
}

void KImLinConfiguration::PerformSendTableOnce(std::int32_t table) const {
    if (IsRunningOk()) {
        RTLINSchedulerSendTableOnce(GetChannel(), table, kFirstSlot, kRTAfterLastSlot);
    }
}

void KImLinConfiguration::PerformSporadicEntryModify(KFrameAction action, std::uint8_t frameId) const {
    // The run mode is tested first, so the action is checked only while commands are accepted.
    if (IsRunningOk() && HOST_CHECK_AS(action == KFrameAction::kSendOnce, "false")) {
        RTLINSchedulerSendFrameOnce(GetChannel(), frameId);
    }
}

void KImLinConfiguration::PerformSleepCommand() const {
    constexpr bool kIsSilent = false;
    constexpr bool kRestartsTable = false;
    if (IsRunningOk()) {
        RTLinSendSleepModeFrame(GetChannel(), kIsSilent, kRestartsTable, kRTNoWakeupId);
    }
}

void KImLinConfiguration::PerformWakeup() const {
    RTLinSendWakeupFrameDefault(GetChannel());
}

void KImLinConfiguration::StartScheduler() {
    if (IsRunningOk()) {
        RTLINStartScheduler(GetChannel());
        // The call returns to this block: the data sets the run mode through SetRunMode and then
        // updates the window. Since IsRunningOk guards the method, a refused or inactive block
        // can't be brought to running this way.
        GetData().OnSchedulerRunStateChanged(true);
    }
}

void KImLinConfiguration::StopScheduler() {
    if (IsRunningOk()) {
        RTLINStopScheduler(GetChannel());
        GetData().OnSchedulerRunStateChanged(false);
    }
}

void KImLinConfiguration::RegisterAPIFilter(const KImLinAPIFilter& filter) const {
    if (IsRunningOk() && GetChannel() != kNoChannel) {
        GetRuntimeKernel().SetLINCommandFilter(GetChannel(), filter.mAllowsTableChanges,
                                               filter.mAllowsSchedulerControl);
    }
}

void KImLinConfiguration::UpdateAPIFilter(const KImLinAPIFilter& filter) const {
    if (IsRunningOk() && GetChannel() != kNoChannel) {
        RTLINUpdateAPIFilter(GetChannel(), filter.mAllowsTableChanges, filter.mAllowsSchedulerControl);
    }
}

bool KImLinConfiguration::RegisterRT(bool explain) {
    // A block outside real-time mode or without active buses needs nothing registered, and reports
    // success so that it doesn't count as a problem.
    if (GetNodeMode() != KNodeMode::kRealTime || !VerifyActiveBuses()) {
        return true;
    }
    return explain ? ExplainRegistration() : KMBBusSystemMgr::Instance().GetConfiguredChannels(KBusType::kLin) > 0;
}

bool KImLinConfiguration::RegisterAnlyzNodeToRT(bool explain) {
    if (!gApplicationIsQuillon) {
        return false;
    }
    if (explain) {
        return ExplainRegistration();
    }
    // Rebuilt only when there are no tables, so existing ones keep the states the user gave them.
    // CopyTablesToRT sends nothing for an empty list.
    if (KLinIMSchedtableMgr& manager = GetData().GetSchedtableMgr(); manager.GetTables().empty()) {
        manager.RebuildFromDatabase();
        GetData().UpdateView(KImLinViewUpdate::kTablesRebuilt);
    }
    return true;
}

bool KImLinConfiguration::TakesPartInMeasurement() const {
    // In this edition the channel comes from the simulated node and not from a bus, so the buses
    // aren't asked.
    return IsBlockActive() && (gApplicationIsQuillon || VerifyActiveBuses());
}

void KImLinConfiguration::OnMeasurementInit() {
    if (TakesPartInMeasurement()) {
        // The filter and the tables are handed over in this phase already, while
        // IsMeasurementRunning is still false; OnMeasurementStart only raises that flag.
        PrepareForMeasurementStart();
    }
}

void KImLinConfiguration::OnMeasurementStart() {
    if (TakesPartInMeasurement()) {
        GetData().OnMeasurementStart();
    }
}

void KImLinConfiguration::OnMeasurementStop() {
    if (TakesPartInMeasurement()) {
        GetData().OnMeasurementStop();
    }
}

void KImLinConfiguration::PrepareForMeasurementStart() {
    const auto conditions = GetData().IsRTSchedulerAllowed();
    // The mode has to be set before anything below, because the commands are dropped unless
    // IsRunningOk. Even a start with a stopped scheduler passes through kSchedulerRunning, as
    // StopScheduler would otherwise do nothing; it then leaves kSchedulerStopped as the mode and
    // kSchedulerRunning as the saved one.
    SetRunMode(conditions ? KMode::kSchedulerRunning : KMode::kRefused);
    const KChannel channel = GetChannel();
    if (IsRunningOk()) {
        GetRuntimeKernel().PrepareLINCommandFilter(channel);
        if (GetData().GetShouldStartWithStoppedScheduler()) {
            StopScheduler();
        }
    }
    Init(channel, conditions);
}

void KImLinConfiguration::Init(KChannel channel, const KImLinData::KSchedulerConditions& conditions) {
    // Comes first because it stores the measured master mode and may set the block inactive
    // through EvaluateBlock. The filter and the scheduler commands below test the run mode and
    // then drop out.
    GetData().OnChannelMasterModeHasChanged(conditions.mIsMasterMode);
    if (conditions) {
        RegisterAPIFilter(GetAPIFilter());
        CopyTablesToRT(GetData().GetSchedtableMgr());
    } else {
        WriteOutput(KOutputPage::kSystem, KSeverity::kWarning,
                    fmt::sprintf("LIN %i: ", channel).append(GetRefusalText(conditions)));
    }
}

void KImLinConfiguration::CopyTablesToRT(const KLinIMSchedtableMgr& manager) {
    if (manager.GetTables().empty()) {
        return;
    }
    GetRuntimeKernel().SetLINDatabaseName(GetChannel(), manager.GetDatabaseName());
    std::int32_t wakeupTable = kRTNoTable;
    for (const KLinIMTable& table : manager.GetTables()) {
        if (table.GetState() == KTableState::kRunning) {
            SchedulerModeChange(table.GetIndex());
        } else if (table.GetState() == KTableState::kOnWakeup) {
            // If several tables are marked for wake-up, the last one in the list wins, both here
            // and on the real-time side.
            wakeupTable = table.GetIndex();
            SetTableToExecOnWakeup(wakeupTable);
        }
        // The slots of every table are sent, not just those of the running one, since the user can
        // switch to another table later.
        for (const KLinIMEntry& slot : table.GetSlots()) {
            CopySlotToRT(table, slot);
        }
    }
    // The start of a measurement is the bus's first wake-up.
    if (wakeupTable != kRTNoTable && IsRunningOk()) {
        // This goes to the real-time side directly, hence the explicit test of the run mode above.
        // It waits for the current slot only, whereas PerformSendTableOnce lets the last slot pass
        // first.
        RTLINSchedulerSendTableOnce(GetChannel(), wakeupTable, kFirstSlot, kRTAfterCurrentSlot);
    }
}

void KImLinConfiguration::CopySlotToRT(const KLinIMTable& table, const KLinIMEntry& slot) const {
    SendSlotState(table, slot);
    // For the other slot types the slot's own state is all there is to send; a sporadic slot also
    // has frames with states of their own.
    if (slot.GetSlotType() != KSlotType::kSporadic) {
        return;
    }
    for (const KLinIMAssocFrame& frame : slot.GetAssocFrames()) {
        if (frame.GetState() == KAssocFrameState::kAlways) {
            PerformSporadicEntryModify(KFrameAction::kSendAlways, frame.GetFrameId());
        } else if (frame.GetState() == KAssocFrameState::kOnce) {
            PerformSporadicEntryModify(KFrameAction::kSendOnce, frame.GetFrameId());
        }
    }
}
