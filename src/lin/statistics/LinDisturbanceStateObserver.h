#pragma once

#include <cstdint>

#include "host/base/Singletons.h"
#include "host/measurement/MeasurementEvents.h"
#include "host/measurement/Timers.h"
#include "lin/base/Channel.h"

/// Tells the managed adapter whether a disturbance that was commanded on a channel is still going on.
class KLinDisturbanceStateObserver final : public KMeasurementEvents,
                                           public KDestructableSingletonBase<KLinDisturbanceStateObserver> {
public:
    // A state above 0 is the number of bit disturbances that are still to come.
    static constexpr std::int32_t kNoDisturbance = 0;
    static constexpr std::int32_t kUnlimited = -1;

    explicit KLinDisturbanceStateObserver(NSingletons::NDetail::KConstructionTag);

    /// Takes the place of any earlier command. Unless `bitCount` is 0, the disturbance ends half a second after that
    /// many bit times, on the calling thread's clock.
    void SetDisturbanceState(std::uint32_t channel, std::int32_t state, std::uint32_t bitCount);

    void OnBitDisturbance(KChannel channel);

    void OnMeasurementInit() override { mStates.Fill(kNoDisturbance); }
    void OnMeasurementStop() override { mStates.Fill(kNoDisturbance); }

private:
    struct KLinTimerData : KOnTimerData {
        KLinDisturbanceStateObserver* mpObserver = nullptr;
        KChannel mChannel = kNoChannel;
        KAnTimer mTimer{&OnTimer, *this, kPreRamificationBranch};
    };

    static void OnTimer(KOnTimerData& data);

    void PushStateToAdapter(KChannel channel) const;

    KChannelTable<std::int32_t> mStates;
    KChannelTable<KLinTimerData> mTimers;
};
