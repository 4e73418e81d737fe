/*
 * Plays the traffic of one channel as a queue of timestamped records, fed to the measurement one
 * per step. When the queue is empty, a step begins the next slot, which asks the scheduler for a
 * turn and queues its frame. `mWireFreeNs` is the time from which the wire can be used again; it
 * stamps the reports and only moves forward, which keeps the queue in order of time. A channel
 * with nothing to send turns idle until the next command, but its cyclic status reports go on.
 */
#include "linhost/bus/SimulatedChannel.h"

#include <algorithm>
#include <utility>

#include "host/measurement/Measurement.h"
#include "lin/channel/LINConfigDataAccess.h"
#include "lin/event/LinEvents.h"

namespace {

constexpr std::int64_t kMillisecond = 1'000'000;
constexpr std::int64_t kStatusReportPeriodNs = 1000 * kMillisecond;

/// A start of frame at time 0 would read as unknown.
constexpr std::int64_t kFirstSlotNs = kMillisecond;

/// Keeps time going in a table whose delays are 0.
constexpr std::int64_t kShortestSlotNs = kMillisecond;

/// The time that slaves may take to get ready after a wake-up.
constexpr std::int64_t kWakeupPauseNs = 100 * kMillisecond;

// Without a manager the call is dropped.
template <typename Payload>
void PostDeferredCall(KDeferredCallId id, KChannel channel, const Payload& payload) {
    if (IDeferredProcCallManager* pManager = GetDPCManager()) {
        pManager->Post(id, channel, payload);
    }
}

KSimulatedScheduler::KRequest ToRequest(const KRTCommand& command) {
    return {command.GetNumber(0), command.GetNumber(1), command.GetNumber(2)};
}

}  // namespace

KSimulatedChannel::KSimulatedChannel(KChannel channel, const KLinChannelStartupData& data,
                                     const TarnLib::ILINBus& network)
    : mChannel(channel),
      mFrames(channel, data.mBaudrate),
      mScheduler(network, mFrames),
      mHasMaster(KLINConfigDataAccess::IsMasterNodeSimulated(channel)),
      mIsMasterMode(KLINConfigDataAccess::IsMasterModeActivated(channel)),
      mNextStatusReportNs(kStatusReportPeriodNs) {
    // The baud rate and the start state are queued before the wire's time is set to the first
    // slot, so they carry the earlier time.
    KILinBaudrateEvent rate;
    rate.mBaudrate = SaturatingCast<std::int32_t>(data.mBaudrate);
    Report(rate);
    SetAwake(true, KReason::kStartState);
    PostDeferredCall(KDeferredCallId::kLinBreakLengths, channel, KSimulatedFrames::kBreakLengths);
    mWireFreeNs = kFirstSlotNs;
}

void KSimulatedChannel::Obey(const KRTCommand& command, std::int64_t nowNs) {
    // A command can't act in the past or cut into a frame: with the wire free at 20 ms, one that
    // comes at 50 ms acts at 50 ms, and one at 15 ms still at 20 ms.
    mWireFreeNs = std::max(mWireFreeNs, nowNs);
    // Any command wakes an idle channel, so that the next step tries to begin a slot again.
    mIsIdle = false;
    if (RTLINStartScheduler.Matches(command) || RTLINStopScheduler.Matches(command)) {
        SetRunning(RTLINStartScheduler.Matches(command));
    } else if (RTLinChangeScheduletable.Matches(command)) {
        mScheduler.ChangeTable(ToRequest(command));
    } else if (RTLINSchedulerSendTableOnce.Matches(command)) {
        mScheduler.SendTableOnce(ToRequest(command));
    } else if (RTLINSchedulerSetWakeupTable.Matches(command)) {
        mScheduler.SetWakeupTable(command.GetNumber(0));
    } else if (RTLINSchedulerApplySlotAction.Matches(command)) {
        mScheduler.ApplySlotAction(command.GetNumber(0), command.GetNumber(1),
                                   static_cast<KRTSlotAction>(command.GetNumber(2)));
    } else if (RTLINSchedulerSendFrameOnce.Matches(command)) {
        mScheduler.SendFrameOnce(command.GetNumber(0));
    } else if (RTLinSendSleepModeFrame.Matches(command)) {
        GoToSleep(command.GetNumber(0) != 0, command.GetNumber(1) != 0);
    } else if (RTLinSendWakeupFrameDefault.Matches(command) || RTLinSendWakeupFrame.Matches(command)) {
        WakeUp();
    } else if (RTLinSetMasterMode.Matches(command)) {
        SetMasterMode(command.GetNumber(0) != 0);
    } else if (RTLinSetMasterNode.Matches(command)) {
        PostDeferredCall(KDeferredCallId::kLinMasterNode, mChannel, static_cast<std::uint32_t>(command.GetNumber(0)));
    }
}

std::int64_t KSimulatedChannel::GetNextStepNs() const {
    return std::min(GetNextEventNs(), mNextStatusReportNs);
}

// If a record and a status report are due at the same time, the record goes first. Each call feeds
// at most one event, so the bus can move its clock between them.
void KSimulatedChannel::Step(KMeasurement& measurement) {
    if (mNextStatusReportNs < GetNextEventNs()) {
        KILinCyclicStatusReport report;
        report.mTimeStamp = mNextStatusReportNs;
        mNextStatusReportNs = SaturatingAdd(mNextStatusReportNs, kStatusReportPeriodNs);
        Feed(report, measurement);
    } else if (mUnderWay.empty()) {
        BeginSlot();
    } else {
        Feed(mUnderWay.front(), measurement);
        mUnderWay.pop_front();
    }
}

// The front record is the earliest, as the queue is in order of time. With an empty queue the next
// event is the start of a slot, or none if the channel is idle.
std::int64_t KSimulatedChannel::GetNextEventNs() const {
    if (mUnderWay.empty()) {
        return mIsIdle ? kNever : mWireFreeNs;
    }
    return std::visit([](const KILinEvent& record) { return record.mTimeStamp; }, mUnderWay.front());
}

// The record is taken by value, so the channel number is set on a copy and the queue stays as it
// is.
void KSimulatedChannel::Feed(KRecord record, KMeasurement& measurement) const {
    KILinEvent& head = std::visit([](KILinEvent& any) -> KILinEvent& { return any; }, record);
    head.mChannel = mChannel;
    KAnlyzEventData anlyzData;
    measurement.Feed(*CreateLinEvent(head, &anlyzData));
}

void KSimulatedChannel::BeginSlot() {
    // Idle is assumed until a turn has been taken; the early return and a scheduler without a turn
    // both leave it so.
    mIsIdle = true;
    if (!mHasMaster || !mIsMasterMode || !mIsAwake) {
        return;
    }
    // A stopped scheduler changes its table too, and stays stopped.
    if (const auto change = mScheduler.SwitchTables()) {
        Report(*change);
    }
    if (const auto turn = mIsRunning ? mScheduler.TakeTurn() : std::nullopt) {
        // Reckoned before the frame is sent, as Transmit moves `mWireFreeNs`. A slot from 1 ms
        // with a delay of 10 ms ends at 11 ms; a delay of 0 counts as 1 ms.
        const std::int64_t endOfSlotNs = SaturatingAdd(mWireFreeNs, std::max(turn->mDelayNs, kShortestSlotNs));
        // A turn without a frame lets its time pass with nothing on the wire.
        if (turn->mpFrame != nullptr) {
            std::visit([this](const auto& frame) { Transmit(frame); }, *turn->mpFrame);
        }
        // A frame that outlasts its slot, say until 13 ms instead of 11 ms, puts off the next slot
        // rather than overlap it.
        mWireFreeNs = std::max(mWireFreeNs, endOfSlotNs);
        mIsIdle = false;
    }
}

// A frame's timestamp is its end, from which the wire is free again.
void KSimulatedChannel::Transmit(KILinMessage frame) {
    PlaceFrame(frame, mWireFreeNs);
    mWireFreeNs = frame.mTimeStamp;
    mUnderWay.emplace_back(frame);
    // Holds for a sleep frame from a schedule table as well as for one sent by command. The change
    // of state is queued behind the frame and carries the time of its end.
    if (KLinMessage(&frame, nullptr).IsGoToSleepFrame()) {
        SetAwake(false, KReason::kSleepFrame);
    }
}

void KSimulatedChannel::Transmit(KILinSendError header) {
    PlaceFrame(header, mWireFreeNs);
    mWireFreeNs = header.mTimeStamp;
    mUnderWay.emplace_back(header);
}

template <typename Record>
void KSimulatedChannel::Report(Record record) {
    record.mTimeStamp = mWireFreeNs;
    mUnderWay.emplace_back(record);
}

// Only a real change is posted; starting a scheduler that already runs does nothing.
void KSimulatedChannel::SetRunning(bool isRunning) {
    if (std::exchange(mIsRunning, isRunning) != isRunning) {
        PostDeferredCall(KDeferredCallId::kLinSchedulerRunState, mChannel, static_cast<std::uint8_t>(isRunning));
    }
}

void KSimulatedChannel::SetMasterMode(bool isMasterMode) {
    // The exchange reads and sets the mode in one step, as other threads may ask for it meanwhile.
    if (mIsMasterMode.exchange(isMasterMode) != isMasterMode) {
        PostDeferredCall(KDeferredCallId::kLinMasterMode, mChannel, static_cast<std::uint8_t>(isMasterMode));
    }
}

// Unlike the run state and the master mode, this is reported even if the state stays the same.
void KSimulatedChannel::SetAwake(bool isAwake, KReason reason) {
    KILinSleepModeEvent change;
    change.mWasAwake = std::exchange(mIsAwake, isAwake);
    change.mIsAwake = isAwake;
    change.mReason = reason;
    Report(change);
}

// A silent sleep changes the state and puts no frame on the wire, so it needs no master mode. A
// channel that already sleeps ignores the command, and its table isn't restarted either.
void KSimulatedChannel::GoToSleep(bool isSilent, bool restartsTable) {
    if (!mIsAwake || (!isSilent && !mIsMasterMode)) {
        return;
    }
    if (isSilent) {
        SetAwake(false, KReason::kSilentSleepCommand);
    } else {
        Transmit(mFrames.MakeGoToSleepFrame());
    }
    if (restartsTable) {
        mScheduler.RestartTable();
    }
}

// Ignored while awake. The signal comes first, then the change of state at the signal's end.
void KSimulatedChannel::WakeUp() {
    if (mIsAwake) {
        return;
    }
    const KILinWakeupEvent signal = mFrames.MakeWakeupSignal(mWireFreeNs);
    mWireFreeNs = signal.mTimeStamp;
    mUnderWay.emplace_back(signal);
    SetAwake(true, KReason::kInternalWakeup);
    mScheduler.OnWakeup();
    // Added last, so that it delays the next slot and not the report above: a signal that ends at
    // 200 ms lets the slots go on at 300 ms.
    mWireFreeNs = SaturatingAdd(mWireFreeNs, kWakeupPauseNs);
}
