#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <limits>
#include <variant>

#include "lin/channel/LinChannelStartupData.h"
#include "linhost/bus/SimulatedScheduler.h"

class KMeasurement;

/// One channel of the simulated bus: its wire, its sleep state and its master. It keeps no reference to the database.
class KSimulatedChannel {
public:
    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

    KSimulatedChannel(KChannel channel, const KLinChannelStartupData& data, const TarnLib::ILINBus& network);

    /// Safe on any thread.
    bool IsMasterMode() const { return mIsMasterMode; }

    /// What needs the wire waits for the end of the running slot. Commands that shape responses or disturb the bus
    /// have no effect.
    void Obey(const KRTCommand& command, std::int64_t nowNs);

    std::int64_t GetNextStepNs() const;

    /// Feeds the next event, or begins the next slot.
    void Step(KMeasurement& measurement);

private:
    using KRecord = std::variant<KILinMessage, KILinSendError, KILinSchedulerModeChange, KILinSleepModeEvent,
                                 KILinWakeupEvent, KILinBaudrateEvent, KILinCyclicStatusReport>;
    using KReason = KILinSleepModeEvent::KReason;

    std::int64_t GetNextEventNs() const;
    void Feed(KRecord record, KMeasurement& measurement) const;

    void BeginSlot();
    void Transmit(KILinMessage frame);
    void Transmit(KILinSendError header);

    /// Queues a record that takes no time on the wire.
    template <typename Record>
    void Report(Record record);

    void SetRunning(bool isRunning);
    void SetMasterMode(bool isMasterMode);
    void SetAwake(bool isAwake, KReason reason);
    void GoToSleep(bool isSilent, bool restartsTable);
    void WakeUp();

    KChannel mChannel;
    KSimulatedFrames mFrames;
    KSimulatedScheduler mScheduler;

    bool mHasMaster;
    std::atomic<bool> mIsMasterMode;
    bool mIsRunning = true;
    bool mIsAwake = false;

    /// Set while only a command can give the scheduler something to do.
    bool mIsIdle = false;

    std::deque<KRecord> mUnderWay;  ///< In the order of their times, none of which is after mWireFreeNs.
    std::int64_t mWireFreeNs = 0;
    std::int64_t mNextStatusReportNs;
};
