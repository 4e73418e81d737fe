/*
 * Keeps the state of the commanded disturbance for each channel and tells the adapter whether one
 * is active. A command stores its state and may set a timer; the end comes from that timer or from
 * OnBitDisturbance counting down to 0.
 */
#include "lin/statistics/LinDisturbanceStateObserver.h"

#include "host/base/Saturate.h"
#include "host/measurement/LINAdapter.h"
#include "lin/channel/LinBaudrateManager.h"

namespace {

/// Covers the command's way to the bus.
constexpr std::int64_t kGraceNs = 500'000'000;

}  // namespace

KLinDisturbanceStateObserver::KLinDisturbanceStateObserver(NSingletons::NDetail::KConstructionTag) {
    for (KChannel channel = 1; KLinTimerData & data : mTimers) {
        data.mpObserver = this;
        data.mChannel = channel++;
    }
}

void KLinDisturbanceStateObserver::SetDisturbanceState(std::uint32_t channel, std::int32_t state,
                                                       std::uint32_t bitCount) {
    KLinTimerData* pData = mTimers.Find(static_cast<int>(channel));
    if (pData == nullptr) {
        return;
    }
    // Otherwise the timer of an earlier command could end the new disturbance too soon.
    KTimeMgr::CancelTimer(pData->mTimer);
    mStates.Set(pData->mChannel, state);
    PushStateToAdapter(pData->mChannel);
    if (bitCount != 0) {
        // With bits of 50,000 ns, 10,000 of them take 0.5 s, and the timer fires after 1 s with
        // the grace time.
        const std::int64_t duration =
            SaturatingMultiply(GetLinBaudrateManager().GetBitLength(pData->mChannel), bitCount);
        KAnTimeMgr& clock = KAnTimeMgr::Instance();
        clock.SetTimerNS(pData->mTimer, SaturatingAdd(clock.GetCurrentTimeNS(), SaturatingAdd(duration, kGraceNs)));
    }
}

void KLinDisturbanceStateObserver::OnBitDisturbance(KChannel channel) {
    std::int32_t* pState = mStates.Find(channel);
    if (pState == nullptr) {
        return;
    }
    // kUnlimited is negative and so is never counted down. A state of 2 reaches 0 with the second
    // disturbance, which then reports the end.
    if (*pState > 0) {
        --*pState;
    }
    if (*pState == kNoDisturbance) {
        PushStateToAdapter(channel);
    }
}

void KLinDisturbanceStateObserver::OnTimer(KOnTimerData& data) {
    const auto& timerData = static_cast<KLinTimerData&>(data);
    timerData.mpObserver->SetDisturbanceState(timerData.mChannel, kNoDisturbance, 0);
}

void KLinDisturbanceStateObserver::PushStateToAdapter(KChannel channel) const {
    HalvNet::GetLINAdapter().OnDisturbanceStateChanged(channel, *mStates.Find(channel) != kNoDisturbance);
}
