#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "host/measurement/Measurement.h"
#include "host/measurement/RealTimeLayer.h"

class KSimulatedChannel;

/// Stands behind the real-time calls while it lives, and runs an online measurement on every channel that has a
/// database. It has no clock of its own: time passes in AdvanceTo, as fast as the caller likes. Commands may come from
/// any thread; all else belongs to the thread that made it.
class KSimulatedBus final : public IRealTimeLayer {
public:
    /// The events go through `chain`, which has to outlive it.
    explicit KSimulatedBus(KNodeChain& chain);
    KSimulatedBus(const KSimulatedBus&) = delete;
    KSimulatedBus& operator=(const KSimulatedBus&) = delete;
    ~KSimulatedBus();

    /// Readies the module's channel services and starts the measurement at time 0. A channel whose master is simulated
    /// begins with its first schedule table unless it is told otherwise.
    void Start();

    /// Obeys the commands that have come since the last call, then feeds the events up to that measurement time.
    void AdvanceTo(std::int64_t timeNs);

    /// Does nothing unless the measurement runs.
    void Stop();

    void Execute(const KRTCommand& command) override;
    bool IsMasterMode(KChannel channel) const override;
    bool CanSetMasterModeDuringMeasurement(KChannel channel) const override;
    std::optional<KRTHardwareInfo> GetHardwareInfo(KChannel channel) const override;

private:
    void ObeyCommands();

    /// The one that has something to do first, if that is by `timeNs`.
    KSimulatedChannel* FindDueChannel(std::int64_t timeNs) const;

    KMeasurement mMeasurement;
    IRealTimeLayer* mpPreviousLayer;
    bool mWasSimulatedMode;

    /// Guards the commands, and the set of channels against the questions of other threads.
    mutable std::mutex mMutex;
    std::vector<KRTCommand> mCommands;
    std::map<KChannel, std::unique_ptr<KSimulatedChannel>> mChannels;
};
