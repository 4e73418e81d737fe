// The configured event that each LIN event class makes when the user picks one of its trace lines.

#include "host/base/texts/ConfigEventTexts.h"
#include "lin/base/Channel.h"
#include "lin/event/LinEvents.h"
#include "lin/trigger/ConfigDirectedEvent.h"
#include "lin/trigger/ConfigIdEvent.h"
#include "lin/trigger/ConfigLinMessage.h"

namespace {

using KVariant = KConfigEventMetaTypeVariant;

// Reads type and channel from the event and takes only the name from the caller, so it suits the
// classes whose pattern is nothing more than those three.
std::unique_ptr<KConfigEvent> MakeEventType(const KLinEvent& event, std::string name) {
    return std::make_unique<KConfigEventType>(event.GetType(), LinAppChannel(event.GetChannel()), std::move(name));
}

}  // namespace

std::unique_ptr<KConfigEvent> KLinBaudrateEvent::GetConfigEvent() const {
    return MakeEventType(*this, "LinBaudrateEvent");
}

std::unique_ptr<KConfigEvent> KLinCRCError::GetConfigEvent() const {
    using enum KConfigEventMetaType;
    // The last argument says that the pattern has a direction, as the factory does for the same
    // event type; sDirection is filled below.
    auto pEvent = std::make_unique<KConfigIdEvent>(KEventType::kLinCRCError, KBusType::kLin, true);
    pEvent->Set(sId, KVariant::Long(GetId()));
    // Everything but kRx counts as sent, so exactly one of the two flags is set.
    pEvent->Set(sDirection, KVariant::Long(static_cast<std::int32_t>(GetDir() != KLinDirection::kRx ? kTX : kRX)));
    // Refused: the length is no property of the pattern.
    pEvent->Set(sDlc, KVariant::Long(GetDlc()));
    // The bare channel number is enough here, because the constructor has been given the bus.
    pEvent->Set(sChannel, KVariant::Long(GetChannel()));
    return pEvent;
}

std::unique_ptr<KConfigEvent> KLinMessage::GetConfigEvent() const {
    constexpr std::uint32_t kDataFrame = 1;
    constexpr std::uint32_t kRemoteRequest = 2;
    auto pEvent = std::make_unique<KConfigLinMessage>(GetId(), false);
    pEvent->SetChannel(GetChannel());
    // The mask keeps the index within 0 to 15 whatever value the direction has; 0x12, for example,
    // reads entry 2.
    pEvent->SetDir(KConfigEvent::sDirMaskToFlagsMap[static_cast<std::uint8_t>(GetDir()) & 0xF]);
    // One flag and never both: a picked remote request gives 2 and any other frame 1, so the
    // pattern is for the kind of frame that was picked.
    pEvent->SetRemoteFlags(GetRTR() ? kRemoteRequest : kDataFrame);
    return pEvent;
}

std::unique_ptr<KConfigEvent> KLinReceiveError::GetConfigEvent() const {
    // The name is a resource text, where the other patterns here that have a name use a literal.
    return std::make_unique<KConfigEventType>(KEventType::kLinReceiveError, LinAppChannel(GetChannel()),
                                              std::string(LoadResourceText(NConfigEventText::kLinReceiveError)));
}

std::unique_ptr<KConfigEvent> KLinSchedulerModeChange::GetConfigEvent() const {
    // The event supplies a complete KAppChannel itself, so the helper, which builds one from the
    // channel number, is not used.
    return std::make_unique<KConfigEventType>(GetType(), GetAppChannel(), "LinSchedulerModeChange");
}

std::unique_ptr<KConfigEvent> KLinSlaveTimeout::GetConfigEvent() const {
    return MakeEventType(*this, "LinSlaveTimeout");
}

std::unique_ptr<KConfigEvent> KLinSleepModeEvent::GetConfigEvent() const {
    return MakeEventType(*this, "LinSleepModeEvent");
}

std::unique_ptr<KConfigEvent> KLinSyncError::GetConfigEvent() const {
    return MakeEventType(*this, "LinSyncError");
}

std::unique_ptr<KConfigEvent> KLinWakeupEvent::GetConfigEvent() const {
    return std::make_unique<KConfigDirectedEvent>(GetType(), KBusType::kLin);
}
