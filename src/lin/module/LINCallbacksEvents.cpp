#include "host/setup/ConfigEvent.h"
#include "lin/event/LinEvents.h"
#include "lin/module/LINCallbacks.h"

namespace {

template <typename Event>
std::unique_ptr<KGeneralEvent> CreatePlaceholder(KChannel channel) {
    auto pEvent = std::make_unique<Event>();
    if (!pEvent->HasRecord()) {
        return nullptr;
    }
    pEvent->SetChannel(channel);
    pEvent->SetPlaceholder(true);
    return pEvent;
}

}  // namespace

const KLinSubIdentifier& KLINCallbacks::GetLinSubIdentifier(const KGeneralEvent& frameEvent) {
    return static_cast<const KLinMessageDescriptor&>(frameEvent).GetSubIdentifier();
}

std::unique_ptr<KGeneralEvent> KLINCallbacks::CreatePlaceholderEvent(const KConfigBusEvent& configEvent,
                                                                     KEventType type) {
    const KChannel channel = configEvent.GetAppChannel().mChannel;
    switch (type) {
        case KEventType::kLinSchedulerModeChange:
            return CreatePlaceholder<KLinSchedulerModeChange>(channel);
        case KEventType::kLinSleepMode:
            return CreatePlaceholder<KLinSleepModeEvent>(channel);
        default:
            return nullptr;
    }
}

bool KLINCallbacks::IsReceiveErrorEvent(const KGeneralEvent* pEvent) {
    if (const auto* pError = dynamic_cast<const KLinReceiveError*>(pEvent)) {
        return pError->IsHeaderError();
    }
    return dynamic_cast<const KLinUnexpectedWakeupEvent*>(pEvent) != nullptr;
}

bool KLINCallbacks::IsGoToSleepEvent(const KGeneralEvent* pEvent) {
    if (const auto* pFrame = dynamic_cast<const KLinMessage*>(pEvent)) {
        return pFrame->IsGoToSleepFrame();
    }
    const auto* pSleepMode = dynamic_cast<const KLinSleepModeEvent*>(pEvent);
    return pSleepMode != nullptr && !pSleepMode->IsAwake();
}

bool KLINCallbacks::IsWakeupEvent(const KGeneralEvent* pEvent) {
    return dynamic_cast<const KLinWakeupEvent*>(pEvent) != nullptr;
}
