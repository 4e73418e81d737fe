/*
 * Receives reports on break lengths and the scheduler's run state from the real-time layer and
 * passes them to the adapter. Break lengths are also stored for each channel, while the run state
 * is not kept but goes on to the registered handlers. Initialize() begins the reception and
 * OnMeasurementStop() ends it, both restoring the default lengths.
 */
#include "lin/channel/LinNetworkInfoManager.h"

#include <array>

#include "host/measurement/LINAdapter.h"

namespace {

constexpr std::array kDeferredCalls{KDeferredCallId::kLinBreakLengths, KDeferredCallId::kLinSchedulerRunState};

constexpr KLinBreakLengths kDefaultBreakLengths{18.0, 2.0};

}  // namespace

void KLinNetworkInfoManager::Initialize() {
    // Comes before the registration, so that the defaults can't overwrite a reported value.
    Reset();
    RegisterDeferredCalls(kDeferredCalls, *this);
}

void KLinNetworkInfoManager::GetBreakLength(KChannel channel, double& breakLength, double& delimiterLength) const {
    // A channel without an entry gives a default-constructed pair; 18 and 2 come only from
    // Reset().
    const KLinBreakLengths lengths = mBreakLengths.ValueOr(channel, {});
    breakLength = lengths.mBreak;
    delimiterLength = lengths.mDelimiter;
}

void KLinNetworkInfoManager::OnMeasurementStop() {
    UnregisterDeferredCalls(kDeferredCalls, *this);
    Reset();
}

void KLinNetworkInfoManager::Execute(const KDeferredCall& call) {
    const auto channel = static_cast<KChannel>(call.mChannel);
    if (call.mId == KDeferredCallId::kLinBreakLengths) {
        KLinBreakLengths* pStored = mBreakLengths.Find(call.mChannel);
        // An unreadable payload or an unknown channel is dropped without telling the adapter.
        if (const auto lengths = call.PayloadAs<KLinBreakLengths>(); lengths && pStored != nullptr) {
            *pStored = *lengths;
            HalvNet::GetLINAdapter().OnBreakLengthsChanged(channel, *lengths);
        }
    } else if (call.mId == KDeferredCallId::kLinSchedulerRunState) {
        if (const auto state = call.PayloadAs<std::uint8_t>()) {
            const bool isRunning = *state != 0;
            HalvNet::GetLINAdapter().OnSchedulerRunStateChanged(channel, isRunning);
            mHandlers.Notify(&ILinSchedulerRunStateChangedHandler::OnSchedulerRunStateChanged, channel, isRunning);
        }
    }
}

void KLinNetworkInfoManager::Reset() {
    mBreakLengths.Fill(kDefaultBreakLengths);
}
