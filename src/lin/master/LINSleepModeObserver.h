#pragma once

#include "host/measurement/MeasurementEvents.h"
#include "host/setup/InteractiveMasterInterfaces.h"
#include "lin/base/Channel.h"

/// Knows which channels are asleep. All are awake at the start of a measurement and after it.
class KLINSleepModeObserver final : public ILINSleepModeObserver, public KMeasurementEvents {
public:
    static KLINSleepModeObserver& Instance();

    void OnSleepModeEvent(const KGeneralEvent& event) override;
    bool IsInSleepMode(KChannel channel) const override { return mIsAsleep.ValueOr(channel, false); }

    void OnMeasurementStart() override { mIsAsleep.Fill(false); }
    void OnMeasurementStop() override { mIsAsleep.Fill(false); }

private:
    KLINSleepModeObserver() = default;

    KChannelTable<bool> mIsAsleep;
};
