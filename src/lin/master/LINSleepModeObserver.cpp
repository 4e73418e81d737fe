/*
 * Keeps a flag for each channel, which sleep mode events set or clear and IsInSleepMode reads;
 * events of other types are ignored.
 */
#include "lin/master/LINSleepModeObserver.h"

#include "lin/event/LinStateEvents.h"

KLINSleepModeObserver& KLINSleepModeObserver::Instance() {
    static KLINSleepModeObserver sInstance;
    return sInstance;
}

void KLINSleepModeObserver::OnSleepModeEvent(const KGeneralEvent& event) {
    if (const auto* pChange = dynamic_cast<const KLinSleepModeEvent*>(&event)) {
        mIsAsleep.Set(pChange->GetChannel(), !pChange->IsAwake());
    }
}
