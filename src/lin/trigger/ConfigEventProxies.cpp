/*
 * Gives access to configured LIN events through interfaces, whether the event comes from persisted
 * text or is built from a few numbers. The public constructors delegate to a private one that
 * casts the event to the class the proxy serves. If the cast fails, the helper's pointer and the
 * typed pointer are both null; getters then answer with neutral values and setters do nothing.
 * Otherwise both point to the same object, so what a setter changes through the typed pointer also
 * shows in the text that the helper persists.
 */
#include "lin/trigger/ConfigEventProxies.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "host/base/Check.h"
#include "lin/base/Channel.h"

namespace HalvNet {

namespace {

using enum KConfigEventMetaType;
using KKind = LINCallbacks::IConfigLINStatusAndErrorEvent::KKind;

// Ties a kind of the interface to an event type. CreateStatusEvent searches by kind and GetKind by
// type, so neither column may hold a value twice: the first match would win.
struct KStatusKind {
    KKind mKind;
    KEventType mType;
};

// A kind without a row can't be created, and an event type without a row can't be told as a kind;
// both cases are reported.
constexpr std::array kStatusKinds{
    KStatusKind{KKind::kReceiveError, KEventType::kLinReceiveError},
    KStatusKind{KKind::kSyncError, KEventType::kLinSyncError},
    KStatusKind{KKind::kLongDominantSignal, KEventType::kLinLongDominantSignal},
    KStatusKind{KKind::kSpike, KEventType::kLinSpike},
    KStatusKind{KKind::kWakeup, KEventType::kLinWakeup},
    KStatusKind{KKind::kSleepMode, KEventType::kLinSleepMode},
    KStatusKind{KKind::kSchedulerModeChange, KEventType::kLinSchedulerModeChange},
    KStatusKind{KKind::kBitDisturbance, KEventType::kLinBitDisturbance},
};

// Null for a kind without a row, which leaves the proxy built from it without an event.
std::shared_ptr<KConfigEvent> CreateStatusEvent(KKind kind, std::uint32_t channel) {
    const auto* pKind = std::ranges::find(kStatusKinds, kind, &KStatusKind::mKind);
    if (pKind == kStatusKinds.end()) {
        HOST_REPORT("false");
        return nullptr;
    }
    return std::make_shared<KConfigLINEventWithoutID>(pKind->mType, LinAppChannel(static_cast<KChannel>(channel)));
}

}  // namespace

// The text is empty if there is no event, if the event isn't persistent, if the object form isn't
// available or if writing fails. A cast of a null pointer gives null, so a proxy without an event
// needs no test of its own. What a failed write left in the stream is dropped.
std::string KConfigEventHelper::GetPersistedString() const {
    const auto* pPersistent = dynamic_cast<const KPersistentBase*>(mpConfigEvent.get());
    std::ostringstream stream;
    if (pPersistent == nullptr || !KPersistency::HasForwardCompatibility() || !pPersistent->WriteToStream(stream)) {
        return {};
    }
    return std::move(stream).str();
}

std::int32_t KConfigEventHelper::GetBusType() const {
    return mpConfigEvent != nullptr ? mpConfigEvent->Get(sBusType).GetLong() : 0;
}

std::string KConfigEventHelper::GetDatabaseName() const {
    return mpConfigEvent != nullptr ? mpConfigEvent->Get(sDatabaseName).GetString() : std::string();
}

// False without an event, whatever the list holds. With an event, an empty list gives true.
bool KConfigEventHelper::HasMetaTypes(std::initializer_list<KConfigEventMetaType> types) const {
    return mpConfigEvent != nullptr &&
           std::ranges::all_of(types, [this](KConfigEventMetaType type) { return mpConfigEvent->HasMetaType(type); });
}

std::shared_ptr<KConfigEvent> KConfigEventHelper::ReadPersisted(const std::string& text) {
    // The global setting alone picks the form that is expected; the text itself isn't inspected
    // for it.
    if (KPersistency::HasForwardCompatibility()) {
        std::unique_ptr<KPersistentBase> pObject = KPersistency::ReadFromString(text);
        // Only a test: pObject still owns the object, so one that is no configured event is
        // destroyed on return. Releasing it before this test would leak it.
        if (dynamic_cast<KConfigEvent*>(pObject.get()) == nullptr) {
            return nullptr;
        }
        return std::shared_ptr<KConfigEvent>(dynamic_cast<KConfigEvent*>(pObject.release()));
    }
    std::istringstream stream(text);
    return KConfigEvent::CreateObject(stream, nullptr, false);
}

namespace LINCallbacks {

// The event is cast once for the helper and once for the typed pointer. The base class is
// initialised first, so the move in the second cast can't empty pEvent before the helper has its
// share.
KConfigLINResponseEventProxy::KConfigLINResponseEventProxy(std::shared_ptr<KConfigEvent> pEvent)
    : KConfigEventHelper(std::dynamic_pointer_cast<KConfigLinResponseEvent>(pEvent)),
      mpResponseEvent(std::dynamic_pointer_cast<KConfigLinResponseEvent>(std::move(pEvent))) {}

KConfigLINResponseEventProxy::KConfigLINResponseEventProxy(const std::string& persisted)
    : KConfigLINResponseEventProxy(ReadPersisted(persisted)) {}

KConfigLINResponseEventProxy::KConfigLINResponseEventProxy(std::uint32_t id, std::uint32_t channel)
    : KConfigLINResponseEventProxy(
          std::make_shared<KConfigLinResponseEvent>(id, static_cast<KChannel>(channel), true)) {}

// Asks the frame's database message itself, whereas the status proxy decides by the meta types
// that its event offers.
bool KConfigLINResponseEventProxy::IsBoundToDatabase() const {
    return mpResponseEvent != nullptr && mpResponseEvent->GetDbMessage().IsInDatabase() != 0;
}

bool KConfigLINResponseEventProxy::HasDatabaseMetaTypes() const {
    return HasMetaTypes({sBusType, sName, sDatabaseName});
}

std::string KConfigLINResponseEventProxy::GetName() const {
    return mpResponseEvent != nullptr ? mpResponseEvent->Get(sName).GetString() : std::string();
}

// Goes through the generic meta type and gives a signed number, while GetId asks the event
// directly. Both are 0 without an event.
std::int32_t KConfigLINResponseEventProxy::GetFrameId() const {
    return mpResponseEvent != nullptr ? mpResponseEvent->Get(sId).GetLong() : 0;
}

KChannel KConfigLINResponseEventProxy::GetChannel() const {
    return mpResponseEvent != nullptr ? mpResponseEvent->GetChannel() : kNoChannel;
}

void KConfigLINResponseEventProxy::SetChannel(KChannel channel) {
    ChangeEvent(mpResponseEvent, [channel](KConfigLinResponseEvent& event) { event.SetChannel(channel); });
}

std::uint32_t KConfigLINResponseEventProxy::GetDirFlags() const {
    return mpResponseEvent != nullptr ? mpResponseEvent->GetDirFlags() : 0;
}

void KConfigLINResponseEventProxy::SetDir(std::uint32_t dirFlags) {
    ChangeEvent(mpResponseEvent, [dirFlags](KConfigLinResponseEvent& event) { event.SetDir(dirFlags); });
}

std::uint32_t KConfigLINResponseEventProxy::GetId() const {
    return mpResponseEvent != nullptr ? mpResponseEvent->GetId() : 0;
}

void KConfigLINResponseEventProxy::SetId(std::uint32_t id) {
    ChangeEvent(mpResponseEvent, [id](KConfigLinResponseEvent& event) { event.SetId(id, true); });
}

const std::vector<std::uint8_t>& KConfigLINResponseEventProxy::GetComparedContentList() const {
    // The result is a reference, so a proxy without an event needs an empty list that outlives the
    // call. All such proxies share this one.
    static const std::vector<std::uint8_t> sNone;
    return mpResponseEvent != nullptr ? mpResponseEvent->ComparedContentList() : sNone;
}

void KConfigLINResponseEventProxy::SetComparedContentList(const std::vector<std::uint8_t>& content) {
    ChangeEvent(mpResponseEvent, [&content](KConfigLinResponseEvent& event) { event.ComparedContentList(content); });
}

KLINConfigStatusAndErrorEventProxy::KLINConfigStatusAndErrorEventProxy(std::shared_ptr<KConfigEvent> pEvent)
    : KConfigEventHelper(std::dynamic_pointer_cast<KConfigLINEventWithoutID>(pEvent)),
      mpStatusEvent(std::dynamic_pointer_cast<KConfigLINEventWithoutID>(std::move(pEvent))) {}

KLINConfigStatusAndErrorEventProxy::KLINConfigStatusAndErrorEventProxy(const std::string& persisted)
    : KLINConfigStatusAndErrorEventProxy(ReadPersisted(persisted)) {}

KLINConfigStatusAndErrorEventProxy::KLINConfigStatusAndErrorEventProxy(KKind kind, std::uint32_t channel)
    : KLINConfigStatusAndErrorEventProxy(CreateStatusEvent(kind, channel)) {}

// The event has to offer a database name besides the bus type and the name. HasDatabaseMetaTypes
// asks for the last two only, so it holds whenever this does.
bool KLINConfigStatusAndErrorEventProxy::IsBoundToDatabase() const {
    return HasMetaTypes({sBusType, sName, sDatabaseName});
}

bool KLINConfigStatusAndErrorEventProxy::HasDatabaseMetaTypes() const {
    return HasMetaTypes({sBusType, sName});
}

std::string KLINConfigStatusAndErrorEventProxy::GetName() const {
    return mpStatusEvent != nullptr ? mpStatusEvent->GetName() : std::string();
}

KChannel KLINConfigStatusAndErrorEventProxy::GetChannel() const {
    return mpStatusEvent != nullptr ? mpStatusEvent->GetChannel() : kNoChannel;
}

void KLINConfigStatusAndErrorEventProxy::SetChannel(KChannel channel) {
    ChangeEvent(mpStatusEvent, [channel](KConfigLINEventWithoutID& event) { event.SetChannel(channel); });
}

// Finds the row by event type: kLinSpike leads to kSpike. kReceiveError is also the answer without
// an event and for a type that has no row, so the result alone doesn't tell these cases apart; the
// missing row is reported as well.
KKind KLINConfigStatusAndErrorEventProxy::GetKind() const {
    if (mpStatusEvent == nullptr) {
        return KKind::kReceiveError;
    }
    const auto* pKind = std::ranges::find(kStatusKinds, mpStatusEvent->GetEventType(), &KStatusKind::mType);
    if (pKind == kStatusKinds.end()) {
        HOST_REPORT("false");
        return KKind::kReceiveError;
    }
    return pKind->mKind;
}

}  // namespace LINCallbacks
}  // namespace HalvNet
