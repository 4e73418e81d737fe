/*
 * Matches bus events of one type by channel and direction, and can make a placeholder event that
 * fits the same settings. The direction flags are the state that the methods share: matching tests
 * them, the placeholder takes its origin from them, and the meta type accessors read and write
 * them. Matching and placeholders work for LIN wake-ups only. What isn't type or direction, such
 * as the channel, is left to the base class.
 */
#include "lin/trigger/ConfigDirectedEvent.h"

#include "host/base/Check.h"
#include "lin/event/LinBusEvents.h"

namespace {

using enum KConfigEventMetaType;

constexpr std::uint8_t kPlaceholderSignal = 128;

}  // namespace

// A new condition is as wide as it can be: any channel and both directions.
KConfigDirectedEvent::KConfigDirectedEvent(KEventType type, KBusType busType)
    : KConfigBusEvent({kAnyChannel, busType}), mEventType(type), mDirFlags(kRX | kTX) {}

bool KConfigDirectedEvent::IsEventConfigured(const KGeneralEvent& event, bool /*isRuntime*/) const {
    if (event.GetType() != mEventType || !TestEventConfigured(event)) {
        return false;
    }
    // Other event types have no direction test here, so they are reported and never match, even
    // when the type and the base class's conditions fit.
    if (mEventType != KEventType::kLinWakeup) {
        HOST_REPORT("false");
        return false;
    }
    const auto* pWakeup = dynamic_cast<const KLinWakeupEvent*>(&event);
    if (pWakeup == nullptr) {
        return false;
    }
    // An external wake-up counts as received, any other as sent. With only kRX set, an external
    // one matches and the node's own doesn't; with no flag set nothing matches.
    return ((pWakeup->IsExternal() ? kRX : kTX) & mDirFlags) != 0;
}

// Compares the type alone, so an event on another channel or in the other direction is still
// similar.
bool KConfigDirectedEvent::IsSimilarEvent(const KGeneralEvent& event) const {
    return event.GetType() == mEventType;
}

std::unique_ptr<KConfigEvent> KConfigDirectedEvent::Clone() const {
    return std::make_unique<KConfigDirectedEvent>(*this);
}

std::unique_ptr<KGeneralEvent> KConfigDirectedEvent::CreateKGeneralEvent() const {
    if (mEventType != KEventType::kLinWakeup) {
        return nullptr;
    }
    auto pWakeup = std::make_unique<KLinWakeupEvent>();
    // The fields below are written into the record, so an event without one can't be filled in and
    // is given up.
    if (!pWakeup->HasRecord()) {
        return nullptr;
    }
    pWakeup->GetRecord().mSignal = kPlaceholderSignal;
    // One event has only one direction. When both flags are set, the placeholder is an external
    // wake-up.
    pWakeup->GetRecord().mExternal = (mDirFlags & kRX) != 0;
    pWakeup->SetChannel(GetChannel());
    pWakeup->SetPlaceholder(true);
    return pWakeup;
}

std::string KConfigDirectedEvent::GetType() const {
    return mEventType == KEventType::kLinWakeup ? "LIN-WakeupFrame" : "";
}

KConfigEventMetaTypes KConfigDirectedEvent::GetMetaTypes() const {
    return {sName, sType, sChannel, sDirection, sBusType};
}

bool KConfigDirectedEvent::IsMetaTypeWriteable(KConfigEventMetaType type) const {
    return type == sDirection || type == sChannel;
}

// Type and direction come from the shared helper; an empty result means that the base class has to
// answer. Get works the same way.
KConfigEventMetaTypeValues KConfigDirectedEvent::GetMetaTypeValues(KConfigEventMetaType type) const {
    if (auto values = GetTypeAndDirectionValues(*this, type)) {
        return *values;
    }
    return KConfigBusEvent::GetMetaTypeValues(type);
}

KConfigEventMetaTypeVariant KConfigDirectedEvent::Get(KConfigEventMetaType type) const {
    if (auto value = GetTypeAndDirection(*this, type, mDirFlags)) {
        return *std::move(value);
    }
    return KConfigBusEvent::Get(type);
}

// False means that nothing was changed here: the meta type is read-only, or a direction didn't
// come as a LONG. The channel is passed on, and the base class's result is returned.
bool KConfigDirectedEvent::Set(KConfigEventMetaType type, const KConfigEventMetaTypeVariant& value) {
    if (!IsMetaTypeWriteable(type)) {
        return false;
    }
    if (type != sDirection) {
        return KConfigBusEvent::Set(type, value);
    }
    if (value.GetType() != KConfigEventMetaTypeVariant::LONG) {
        return false;
    }
    const auto dirFlags = static_cast<std::uint32_t>(value.GetLong());
    HOST_CHECK_AS((dirFlags & ~(kRX | kTX)) == 0, "(dirFlags & ~(kRX | kTX)) == 0");
    mDirFlags = dirFlags;
    // Observers are told after the flags are stored, so they read the new direction. They are told
    // even if the value is the same as before.
    NotifyObservers(*this);
    return true;
}

bool KConfigDirectedEvent::Compare(const KConfigEvent& other) const {
    // The cast gives null for a condition of another class, which then compares as different
    // before its members are read.
    const auto* pOther = dynamic_cast<const KConfigDirectedEvent*>(&other);
    return pOther != nullptr && GetConfigEventType() == other.GetConfigEventType() &&
           KConfigBusEvent::operator==(*pOther) && mEventType == pOther->mEventType && mDirFlags == pOther->mDirFlags;
}
