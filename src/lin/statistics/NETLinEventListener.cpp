/*
 * Passes changes of the scheduler mode and of the sleep state to the LIN adapter, and bit
 * disturbances to KLinDisturbanceStateObserver, which counts them. Events without a channel and
 * those of other types are ignored. The shared instance has no state of its own.
 */
#include "lin/statistics/NETLinEventListener.h"

#include "host/measurement/LINAdapter.h"
#include "lin/event/LinStateEvents.h"
#include "lin/statistics/LinDisturbanceStateObserver.h"

KNETLinEventListener& KNETLinEventListener::Instance() {
    static KNETLinEventListener sInstance;
    return sInstance;
}

void KNETLinEventListener::OnEvent(const KLinEvent& event) const {
    using enum HalvNet::KLinSleepState;
    const KChannel channel = event.GetChannel();
    if (channel == kNoChannel) {
        return;
    }
    switch (event.GetType()) {
        case KEventType::kLinSchedulerModeChange: {
            const auto& change = static_cast<const KLinSchedulerModeChange&>(event);
            HalvNet::GetLINAdapter().OnSchedulerModeChanged(
                channel, {change.GetOldMode(), change.GetNewMode(), change.GetOldSlot(), change.GetNewSlot(),
                          change.GetFirstEventAfterWakeUp()});
            break;
        }
        case KEventType::kLinSleepMode:
            HalvNet::GetLINAdapter().OnSleepStateChanged(
                channel, static_cast<const KLinSleepModeEvent&>(event).IsAwake() ? kAwake : kAsleep);
            break;
        case KEventType::kLinBitDisturbance:
            // A replayed disturbance must not be counted, since each one counted brings a limited
            // command closer to its end.
            if (!static_cast<const KLinBitDisturbanceEvent&>(event).IsReplayed()) {
                KLinDisturbanceStateObserver::GetInstance().OnBitDisturbance(channel);
            }
            break;
        default:
            break;
    }
}
