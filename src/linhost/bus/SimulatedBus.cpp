/*
 * Runs the simulated channels by always taking the earliest step that is due, with the
 * measurement's clock moved to it first. Commands are only queued when they come in, and are
 * obeyed on the thread that calls AdvanceTo. The mutex guards that queue and the set of channels.
 */
#include "linhost/bus/SimulatedBus.h"

#include <utility>

#include "host/base/GlobalParameters.h"
#include "host/measurement/Timers.h"
#include "lin/channel/DatabaseLookup.h"
#include "linhost/ChannelStartup.h"
#include "linhost/bus/SimulatedChannel.h"

KSimulatedBus::KSimulatedBus(KNodeChain& chain)
    : mMeasurement(KMeasurementMode::kOnline, chain),
      mpPreviousLayer(SetRealTimeLayer(this)),
      mWasSimulatedMode(std::exchange(gIsSimulatedMode, true)) {}

// The measurement stops while this layer and the simulated mode are still in place; only then are
// the previous ones put back.
KSimulatedBus::~KSimulatedBus() {
    mMeasurement.EnsureStopped();
    gIsSimulatedMode = mWasSimulatedMode;
    SetRealTimeLayer(mpPreviousLayer);
}

void KSimulatedBus::Start() {
    Stop();
    for (const auto& [channel, data] : PrepareLinChannels()) {
        if (const TarnLib::ILINBus* pNetwork = GetLinBusForChannel(channel)) {
            auto pChannel = std::make_unique<KSimulatedChannel>(channel, data, *pNetwork);
            const std::scoped_lock lock(mMutex);
            mChannels.emplace(channel, std::move(pChannel));
        }
    }
    mMeasurement.Start();
    // Feeds at once whatever the channels have due at time 0.
    AdvanceTo(0);
}

// With steps at 3 ms and 5 ms, a call for 4 ms takes the first and leaves the clock at 4 ms. The
// commands are looked at again after each step, since they may change which channel is due next.
void KSimulatedBus::AdvanceTo(std::int64_t timeNs) {
    ObeyCommands();
    while (KSimulatedChannel* pChannel = FindDueChannel(timeNs)) {
        mMeasurement.AdvanceTo(pChannel->GetNextStepNs());
        pChannel->Step(mMeasurement);
        ObeyCommands();
    }
    mMeasurement.AdvanceTo(timeNs);
}

void KSimulatedBus::Stop() {
    mMeasurement.Stop();
    const std::scoped_lock lock(mMutex);
    mChannels.clear();
    mCommands.clear();
}

// Commands for a channel that isn't simulated are dropped here, which is why ObeyCommands can use
// `at` without a check.
void KSimulatedBus::Execute(const KRTCommand& command) {
    const std::scoped_lock lock(mMutex);
    if (mChannels.contains(command.mChannel)) {
        mCommands.push_back(command);
    }
}

bool KSimulatedBus::IsMasterMode(KChannel channel) const {
    const std::scoped_lock lock(mMutex);
    const auto found = mChannels.find(channel);
    return found != mChannels.end() && found->second->IsMasterMode();
}

bool KSimulatedBus::CanSetMasterModeDuringMeasurement(KChannel channel) const {
    const std::scoped_lock lock(mMutex);
    return mChannels.contains(channel);
}

std::optional<KRTHardwareInfo> KSimulatedBus::GetHardwareInfo(KChannel /*channel*/) const {
    return std::nullopt;
}

// The mutex is held throughout and isn't recursive, so nothing that Obey calls may come back to
// Execute or IsMasterMode on this thread.
void KSimulatedBus::ObeyCommands() {
    const std::scoped_lock lock(mMutex);
    for (const KRTCommand& command : mCommands) {
        mChannels.at(command.mChannel)->Obey(command, KAnTimeMgr::Instance().GetCurrentTimeNS());
    }
    mCommands.clear();
}

// Of channels due at the same time the lowest number goes first, as the map is ordered and the
// comparison strict. No lock is needed to read the map, because only the owning thread changes it.
KSimulatedChannel* KSimulatedBus::FindDueChannel(std::int64_t timeNs) const {
    KSimulatedChannel* pFirst = nullptr;
    std::int64_t firstNs = KSimulatedChannel::kNever;
    for (const auto& [channel, pChannel] : mChannels) {
        if (const std::int64_t stepNs = pChannel->GetNextStepNs(); stepNs < firstNs) {
            pFirst = pChannel.get();
            firstNs = stepNs;
        }
    }
    return firstNs <= timeNs ? pFirst : nullptr;
}
