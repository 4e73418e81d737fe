/*
 * Creates the statistics of each handled LIN channel when the measurement is initialised, feeds
 * them the LIN events that come through ProcessEvent and passes events on to the next dispatcher.
 * Cyclic status reports set the pace of publishing; in replay a timer generates them. The stop
 * event publishes the final values, ends the counting and gives up the dispatcher, but leaves the
 * statistics in place for reading.
 */
#include "lin/statistics/LINStatisticsManager.h"

#include <utility>

#include "host/base/IniFile.h"
#include "host/measurement/RuntimeNode.h"
#include "host/statistics/PerformanceSettings.h"
#include "lin/channel/ChannelSetup.h"
#include "lin/event/LinInfoEvents.h"

namespace {

constexpr std::int64_t kCycleNs = 1'000'000'000;

// Evaluated once, in the constructor, so a later change of the setting does not reach an existing
// manager.
bool IsPublicationWanted() {
    return gIsSysVarBackendEnabled &&
           KGetPrivateProfileIntA("Busstatistic", "UpdatePredefinedStatisticSystemVariables", gTessaroIniPath) == 1;
}

}  // namespace

KLINStatisticsManager::KLINStatisticsManager(NSingletons::NDetail::KConstructionTag)
    : mIsPublishing(IsPublicationWanted()) {
    if (IDeferredProcCallManager* pCalls = GetDPCManager()) {
        pCalls->Register(KDeferredCallId::kLinResetStatistics, *this);
    }
}

KLINStatisticsManager::~KLINStatisticsManager() {
    if (IDeferredProcCallManager* pCalls = GetDPCManager()) {
        pCalls->Unregister(KDeferredCallId::kLinResetStatistics, *this);
    }
}

void KLINStatisticsManager::ResetChannelStatistics(std::uint32_t channel) {
    for (std::size_t index = 0; index < mChannels.size(); ++index) {
        if (channel == kAllChannels || channel == index + 1) {
            mChannels[index]->ResetStatistics();
            // Outside a measurement a reset changes only the values that are kept for reading, and
            // nothing is published.
            if (mIsRunning) {
                Publish(*mChannels[index]);
            }
        }
    }
}

KLINStatisticsManager::KChannelStatistics* KLINStatisticsManager::GetChannelStatistics(std::size_t index) const {
    return index < mChannels.size() ? mChannels[index].get() : nullptr;
}

void KLINStatisticsManager::Execute(const KDeferredCall& call) {
    // The parameter of the call below is unsigned, so a negative channel would turn into a huge
    // number.
    if (call.mChannel >= 0) {
        ResetChannelStatistics(call.mChannel);
    }
}

void KLINStatisticsManager::InitMeasurement() {
    // Must come first: channels are appended below, and leftovers of the last measurement would
    // shift every index away from its channel number.
    ClearStatistics();
    mIsEnabled = KGlOpPerformanceSettings::Instance().mAreStatisticsEnabled;
    const KChannel count = mIsEnabled ? GetHandledLinChannelCount() : 0;
    const bool isMonitored = count > 0 && NLIN::NStatisticsMonitor::AreLINNetworkStatisticsMonitored();
    for (KChannel channel = 1; channel <= count; ++channel) {
        KChannelStatistics& statistics =
            *mChannels.emplace_back(NLIN::NStatisticsMonitor::MakeLINChannelStatistics(channel, isMonitored));
        // The pointer stays valid when the vectors grow, because the object itself is on the heap
        // and owned by mChannels.
        mInterfaces.push_back(&statistics);
        statistics.EnablePublishing(mIsPublishing);
        statistics.StartStatistics();
    }
}

void KLINStatisticsManager::ClearStatistics() {
    KTimeMgr::CancelTimer(mTimer);
    // The plain pointers go before the objects that they point to.
    mInterfaces.clear();
    mChannels.clear();
}

bool KLINStatisticsManager::ProcessEvent(KGeneralEvent& event) {
    if (!HOST_CHECK(nullptr != mpDispatcher)) {
        return false;
    }
    if (mIsEnabled) {
        if (!event.HasChannel()) {
            return ProcessMeasurementEvent(event);
        }
        // The channels of other bus systems have the same numbers, and a transport message is no KLinEvent.
        const auto [channel, busType] = event.GetAppChannel();
        const bool isLinEvent = busType == KBusType::kLin && event.GetType() != KEventType::kLinTransportMessage;
        // Channel numbers start at 1, so channel 2 uses index 1. Events that fail this test go on
        // down the chain without being counted.
        if (isLinEvent && channel != kNoChannel && channel <= mChannels.size()) {
            return ProcessChannelEvent(static_cast<KLinEvent&>(event), *mChannels[channel - 1]);
        }
    }
    return mpDispatcher->MainDispatcher(event);
}

bool KLINStatisticsManager::ProcessMeasurementEvent(KGeneralEvent& event) {
    if (event.GetType() == KEventType::kMeasurementStop) {
        StopStatistics();
        // StopStatistics still publishes through the dispatcher, so it has to run before the
        // pointer is given up. Afterwards a new dispatcher must be set before the next event can
        // be processed.
        return std::exchange(mpDispatcher, nullptr)->MainDispatcher(event);
    }
    if (event.GetType() == KEventType::kMeasurementStart) {
        StartStatistics();
    }
    return mpDispatcher->MainDispatcher(event);
}

void KLINStatisticsManager::StartStatistics() {
    mIsRunning = true;
    mResetter.ResetAllStatisticsAfterCurrentEvent();
    if (!gIsOnlineModeImplementationFlag) {
        KAnTimeMgr& clock = KAnTimeMgr::Instance();
        clock.SetTimerNS(mTimer, SaturatingAdd(clock.GetCurrentTimeNS(), kCycleNs));
    }
}

void KLINStatisticsManager::StopStatistics() {
    for (const auto& pStatistics : mChannels) {
        // Each channel is stopped before it is published, so that the values sent are the final
        // ones.
        pStatistics->StopStatistics();
        Publish(*pStatistics);
    }
    KTimeMgr::CancelTimer(mTimer);
    // From here on events are no longer counted, until InitMeasurement enables the statistics
    // again.
    mIsRunning = mIsEnabled = false;
}

bool KLINStatisticsManager::ProcessChannelEvent(KLinEvent& event, KChannelStatistics& statistics) {
    const bool isReport = event.GetType() == KEventType::kLinCyclicStatusReport;
    if (isReport && static_cast<KLinCyclicStatusReport&>(event).RequiresLateEvaluation()) {
        // A report for late evaluation is not passed on itself. A new one with the current time
        // takes its place and runs through ProcessEvent, where it is evaluated and dispatched.
        GenerateCyclicStatusReport(event.GetChannel());
        Publish(statistics);
        return true;
    }
    // Counting and publishing come before dispatching, so whoever handles the event further down
    // the chain finds it already included.
    statistics.ProcessEvent(event);
    if (isReport) {
        Publish(statistics);
    }
    return mpDispatcher->MainDispatcher(event);
}

void KLINStatisticsManager::GenerateCyclicStatusReport(KChannel channel) {
    KILinCyclicStatusReport record;
    record.mTimeStamp = KAnTimeMgr::Instance().GetCurrentTimeNS();
    record.mChannel = channel;
    KAnlyzEventData anlyzData;
    // The report refers to the two local records, so it must not be used after this method
    // returns.
    KLinCyclicStatusReport report(&record, &anlyzData);
    ProcessEvent(report);
}

void KLINStatisticsManager::OnCycleTimer(KOnTimerData& data) {
    if (gIsOnlineModeImplementationFlag) {
        return;
    }
    KLINStatisticsManager& manager = static_cast<KLinTimerData&>(data).mOwner;
    for (std::size_t index = 0; index < manager.mChannels.size(); ++index) {
        manager.GenerateCyclicStatusReport(static_cast<KChannel>(index + 1));
    }
    KAnTimeMgr::Instance().SetOfflineSkipTimerNS(manager.mTimer, kCycleNs, true);
}

void KLINStatisticsManager::Publish(KChannelStatistics& statistics) {
    // Without a dispatcher, for example after the stop event, there is nowhere to announce the
    // changes.
    if (mpDispatcher != nullptr) {
        statistics.PublishAll(*mpDispatcher);
    }
}
