/*
 * Takes a measurement through its phases and passes each event through the node chain. KAnalysis
 * moves the clock, runs deferred calls and feeds events between their dispatch hooks; starting and
 * stopping are fed as events too. KMeasurement wraps one analysis with the global run state and
 * tells the listeners about each phase. Its two ways of stopping share Finish and differ only in
 * what becomes of a failure.
 */
#include "host/measurement/Measurement.h"

#include <exception>
#include <utility>

#include "host/base/Check.h"
#include "host/base/LINCallbacks.h"
#include "host/measurement/DeferredCalls.h"
#include "host/measurement/MeasurementEvents.h"
#include "host/measurement/Timers.h"
#include "host/setup/InteractiveMasterInterfaces.h"
#include "host/setup/block/ConfigurationRoot.h"

namespace {

/// What the LIN module doesn't learn through the hooks of its own events.
void TellLinModule(const KGeneralEvent& event) {
    const KEventType type = event.GetType();
    if ((type != KEventType::kLinSleepMode && type != KEventType::kMeasurementStop) ||
        TQModules::GetLINCallbacks() == nullptr) {
        return;
    }
    if (type == KEventType::kLinSleepMode) {
        TQModules::GetLINCallbacks()->GetSleepModeObserver().OnSleepModeEvent(event);
    } else {
        TQModules::GetLINCallbacks()->GetIMMgr().DispatchEvent(event.GetRecord());
    }
}

}  // namespace

KAnalysis::KAnalysis(KNodeChain& chain, bool isPrimary)
    : mChain(chain),
      mClock(KAnTimeMgr::Instance()),
      mIsPrimary(isPrimary),
      mpDeferredCalls(isPrimary ? GetDPCManager() : nullptr) {}

void KAnalysis::Start() {
    mClock.Restart();
    Initialize();
    Activate();
}

void KAnalysis::Initialize() {
    mChain.Notify(&KRuntimeNode::DoInitMeasurement);
}

void KAnalysis::Activate() {
    mChain.Notify(&KRuntimeNode::DoActivateMeasurement);
    FeedPhaseEvent(KEventType::kMeasurementStart);
}

void KAnalysis::Feed(KGeneralEvent& event) {
    AdvanceTo(event.GetMsgTimeNS());
    event.PreAnlyzDispatch(mIsPrimary);
    mChain.MainDispatcher(event);
    if (mIsPrimary) {
        TellLinModule(event);
    }
    event.PostAnlyzDispatch(mIsPrimary);
    // Hands the clock its own time: time does not move on, but the clock gets another pass after
    // the handlers have run.
    mClock.AdvanceTo(mClock.GetCurrentTimeNS());
}

void KAnalysis::AdvanceTo(std::int64_t timeNs) {
    if (mpDeferredCalls != nullptr) {
        // Queued calls run before the clock moves, so they still find it at its earlier time.
        mpDeferredCalls->ExecutePending();
    }
    mClock.AdvanceTo(timeNs);
}

void KAnalysis::Stop() {
    // The stop event has to pass through the chain while the nodes are still active.
    FeedPhaseEvent(KEventType::kMeasurementStop);
    mChain.Notify(&KRuntimeNode::DoDeactivateMeasurement);
    mChain.Notify(&KRuntimeNode::DoEndMeasurement);
}

void KAnalysis::FeedPhaseEvent(KEventType type) {
    KIGeneralEvent record(type);
    record.mTimeStamp = mClock.GetCurrentTimeNS();
    KAnlyzEventData anlyzData;
    // The event borrows both locals, so whoever wants it after Feed returns needs a clone.
    KGeneralEvent event(&record, &anlyzData);
    Feed(event);
}

void KMeasurement::Start() {
    if (!HOST_CHECK(gIsRTRunning == KRTState::kStopped)) {
        return;
    }
    // Set before anything below can throw, so that Finish still cleans up after a start that
    // failed halfway.
    mIsRunning = true;
    gIsOnlineModeImplementationFlag = mMode == KMeasurementMode::kOnline;
    gIsRTRunning = KRTState::kStarting;
    mAnalysis.mClock.Restart();
    if (gIsOnlineModeImplementationFlag) {
        RegisterBlocksToRT();
    }
    FireMeasurementEvent(&IMeasurementEvents::OnMeasurementInit);
    // KAnalysis::Start is not used here because the run state and the listeners' start call must
    // come between its two phases.
    mAnalysis.Initialize();

    gIsRTRunning = KRTState::kRunning;
    FireMeasurementEvent(&IMeasurementEvents::OnMeasurementStart);
    mAnalysis.Activate();
}

void KMeasurement::Stop() {
    if (const std::exception_ptr pFailure = Finish()) {
        std::rethrow_exception(pFailure);
    }
}

void KMeasurement::EnsureStopped() noexcept {
    static_cast<void>(Finish());
}

std::exception_ptr KMeasurement::Finish() noexcept {
    // Clearing the flag first turns a repeated or nested stop into a no-op.
    if (!std::exchange(mIsRunning, false)) {
        return nullptr;
    }
    std::exception_ptr pFailure;
    try {
        mAnalysis.Stop();
    } catch (...) {
        pFailure = std::current_exception();
    }
    // Reached even if the analysis threw, so the listeners below hear of the stop and a new Start
    // passes its check.
    gIsRTRunning = KRTState::kStopped;
    try {
        FireMeasurementEvent(&IMeasurementEvents::OnMeasurementStop);
    } catch (...) {
        // The first failure wins; a later one from a listener is dropped.
        if (!pFailure) {
            pFailure = std::current_exception();
        }
    }
    return pFailure;
}
