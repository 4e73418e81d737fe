/*
 * Keeps one process-wide list for each listener type: constructors add the object, destructors
 * remove it, and the static NotifyAll functions pass a member function to the list. A separate
 * counter tells whether a configuration is being opened.
 */
#include "host/setup/ConfigurationEvents.h"

#include "host/base/ListenerList.h"
#include "host/base/WriteWindow.h"

namespace {

// A count rather than a flag, so that scopes can nest: with two alive it is 2, and the end of the
// inner one leaves 1, which still reads as opening.
int gOpeningScopes = 0;

template <typename Listener>
KListenerList<Listener>& Listeners() {
    // Never destroyed: listeners leave from exit-time destructors.
    static auto& sListeners = *new KListenerList<Listener>;
    return sListeners;
}

}  // namespace

KConfigurationEvents::KConfigurationEvents() {
    Listeners<IConfigurationEvents>().Add(this);
}

KConfigurationEvents::~KConfigurationEvents() {
    Listeners<IConfigurationEvents>().Remove(this);
}

void KConfigurationEvents::NotifyAll(void (IConfigurationEvents::*pEvent)()) {
    Listeners<IConfigurationEvents>().Notify(pEvent);
}

KAppChannelConfigurationEventSink::KAppChannelConfigurationEventSink() {
    Listeners<KAppChannelConfigurationEventSink>().Add(this);
}

KAppChannelConfigurationEventSink::~KAppChannelConfigurationEventSink() {
    Listeners<KAppChannelConfigurationEventSink>().Remove(this);
}

void KAppChannelConfigurationEventSink::NotifyAll() {
    Listeners<KAppChannelConfigurationEventSink>().Notify(&KAppChannelConfigurationEventSink::Deliver);
}

void KAppChannelConfigurationEventSink::Deliver() {
    // Text that a sink leaves in the string while returning true is dropped.
    if (std::string objection; !OnAppChannelConfigurationChanged(objection)) {
        WriteOutput(KOutputPage::kSystem, KSeverity::kWarning, objection);
    }
}

bool IsOpeningConfiguration() {
    return gOpeningScopes != 0;
}

KOpeningConfigurationScope::KOpeningConfigurationScope() {
    ++gOpeningScopes;
}

KOpeningConfigurationScope::~KOpeningConfigurationScope() {
    --gOpeningScopes;
}
