#include "host/base/GlobalOptionChanged.h"

#include "host/base/ListenerList.h"

namespace {

KListenerList<KGlobalOptionChanged>& Listeners() {
    // Never destroyed: listeners leave from exit-time destructors.
    static auto& sListeners = *new KListenerList<KGlobalOptionChanged>;
    return sListeners;
}

}  // namespace

KGlobalOptionChanged::KGlobalOptionChanged() {
    Listeners().Add(this);
}

KGlobalOptionChanged::~KGlobalOptionChanged() {
    Listeners().Remove(this);
}

void KGlobalOptionChanged::NotifyAll() {
    Listeners().Notify(&KGlobalOptionChanged::OnGlobalOptionChanged);
}
