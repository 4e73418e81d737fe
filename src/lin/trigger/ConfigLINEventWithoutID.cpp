#include "lin/trigger/ConfigLINEventWithoutID.h"

#include "host/base/LINCallbacks.h"

namespace {

constexpr bool IsLinEventType(KEventType type) {
    return KEventType::kLinMessage <= type && type <= KEventType::kLinSecondaryMessage;
}

}  // namespace

bool KConfigLINEventWithoutID::IsEventConfigured(const KGeneralEvent& event, bool /*isRuntime*/) const {
    TQModules::ILINCallbacks* pLin = TQModules::GetLINCallbacks();
    if (!TestEventConfigured(event) || !IsLinEventType(GetEventType()) || pLin == nullptr) {
        return false;
    }
    switch (GetEventType()) {
        case KEventType::kLinSleepMode:
            return pLin->IsGoToSleepEvent(&event);
        case KEventType::kLinWakeup:
            if (event.GetType() == KEventType::kLinSleepMode) {
                return pLin->IsWakeupEvent(&event) || !pLin->IsGoToSleepEvent(&event);
            }
            break;
        case KEventType::kLinReceiveError:
            return pLin->IsReceiveErrorEvent(&event);
        default:
            break;
    }
    return KConfigEventType::IsEventConfigured(event, false);
}

std::unique_ptr<KConfigEvent> KConfigLINEventWithoutID::Clone() const {
    return std::make_unique<KConfigLINEventWithoutID>(*this);
}
