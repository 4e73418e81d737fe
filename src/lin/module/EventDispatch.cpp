// What the LIN events do while the host dispatches them. The services that they feed are the calling thread's own.

#include "lin/channel/LinBaudrateManager.h"
#include "lin/channel/LinChecksumModelManager.h"
#include "lin/event/LinEvents.h"
#include "lin/master/LinIMMgr.h"
#include "lin/statistics/NETLinEventListener.h"

namespace {

// In mode 0 the interactive masters hear nothing; any other mode passes the event's record on.
void TellInteractiveMasters(const KLinEvent& event, int mode) {
    if (mode != 0) {
        KLinIMMgr::Instance().DispatchEvent(event.GetRecord());
    }
}

}  // namespace

// Overrides that end in this method also reach the statistics listener. The baud rate and hardware
// info events do not call it, so the listener never hears of them from here.
bool KLinEvent::PreAnlyzDispatch(int mode) {
    KNETLinEventListener::Instance().OnEvent(*this);
    return KGeneralEvent::PreAnlyzDispatch(mode);
}

// Only stores the rate for the channel and returns false, without asking the base class.
bool KLinBaudrateEvent::PreAnlyzDispatch(int /*mode*/) {
    GetLinBaudrateManager().SetBaudrate(GetChannel(), GetBaudrate());
    return false;
}

bool KLinHardwareInfo::PreAnlyzDispatch(int /*mode*/) {
    GetLinBaudrateManager().SetHardwareInfo(this);
    return false;
}

bool KLinChecksumInfo::PreAnlyzDispatch(int mode) {
    // Set before the call to the base, so that the listener and whatever follows already find the
    // new model.
    KLinChecksumModelManager::GetInstance().SetChecksumModel(&GetRecord());
    return KLinEvent::PreAnlyzDispatch(mode);
}

bool KLinCSModelUpdate::PreAnlyzDispatch(int mode) {
    KLinChecksumModelManager::GetInstance().SetChecksumModel(&GetRecord());
    return KLinEvent::PreAnlyzDispatch(mode);
}

void KLinSchedulerModeChange::PostAnlyzDispatch(int mode) {
    TellInteractiveMasters(*this, mode);
}

void KLinSleepModeEvent::PostAnlyzDispatch(int mode) {
    TellInteractiveMasters(*this, mode);
}

void KLinWakeupEvent::PostAnlyzDispatch(int mode) {
    TellInteractiveMasters(*this, mode);
}
