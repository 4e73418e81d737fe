#include "host/setup/ConfigEvent.h"

#include <algorithm>
#include <iomanip>
#include <istream>
#include <ostream>
#include <typeinfo>

#include "host/archive/TypedEntries.h"
#include "host/base/Check.h"
#include "host/base/LINCallbacks.h"
#include "host/measurement/GeneralEvent.h"

namespace {

using enum KConfigEventMetaType;

/// A record's direction: 0 received, 1 sent, 4 either.
constexpr std::array<std::uint8_t, 16> kDirMaskToFlags{kRX, kTX, 0, 0, kRX | kTX};
constexpr std::array<std::uint8_t, 16> kFlagsToDirMask{0, 0, 1, 4};

}  // namespace

const std::array<std::uint8_t, 16> KConfigEvent::sDirMaskToFlagsMap = kDirMaskToFlags;
const std::array<std::uint8_t, 16> KConfigEvent::sFlagsToDirMaskMap = kFlagsToDirMask;

void KConfigEventObservable::AddObserver(IConfigEventObserver* pObserver) {
    mObservers.push_back(pObserver);
}

void KConfigEventObservable::NotifyObservers(const KConfigEvent& event, const IConfigEventObserver* pExcluded) const {
    for (IConfigEventObserver* pObserver : std::vector(mObservers)) {
        if (pObserver != pExcluded) {
            pObserver->OnConfigEventChanged(event);
        }
    }
}

std::unique_ptr<KConfigEvent> KConfigEvent::CreateObject(std::istream& stream, KConfEventOwnerInterface* pOwner,
                                                         bool considerEventTriggeredFrames) {
    std::string tag;
    if (!(stream >> tag)) {
        return nullptr;
    }
    if (tag == sConfEventType) {
        return KConfigEventType::CreateObject(stream, pOwner);
    }
    TQModules::ILINCallbacks* pCallbacks = TQModules::GetLINCallbacks();
    IConfigEventFactory* pFactory = pCallbacks != nullptr ? pCallbacks->GetConfigEventFactory() : nullptr;
    return pFactory != nullptr ? pFactory->CreateObject(tag, stream, pOwner, considerEventTriggeredFrames) : nullptr;
}

KConfigEventMetaTypeValues KConfigEvent::GetMetaTypeValues(KConfigEventMetaType type) const {
    return HasMetaType(type) ? KConfigEventMetaTypeValues::Free() : KConfigEventMetaTypeValues{};
}

bool KConfigEvent::HasMetaType(KConfigEventMetaType type) const {
    const KConfigEventMetaTypes types = GetMetaTypes();
    return std::ranges::find(types, type) != types.end();
}

bool KConfigBusEvent::TestEventConfigured(const KGeneralEvent& event) const {
    if (!event.HasChannel()) {
        return false;
    }
    const KAppChannel channel = event.GetAppChannel();
    const bool isSameBus = mAppChannel.mBusType == KBusType::kAny || channel.mBusType == mAppChannel.mBusType;
    return isSameBus && (mAppChannel.mChannel == kAnyChannel || channel.mChannel == mAppChannel.mChannel);
}

KConfigEventMetaTypes KConfigBusEvent::GetMetaTypes() const {
    return {sName, sChannel, sBusType};
}

KConfigEventMetaTypeValues KConfigBusEvent::GetMetaTypeValues(KConfigEventMetaType type) const {
    if (type == sChannel && HasMetaType(type)) {
        return KConfigEventMetaTypeValues::Range(1, kAnyChannel);
    }
    return KConfigEvent::GetMetaTypeValues(type);
}

KConfigEventMetaTypeVariant KConfigBusEvent::Get(KConfigEventMetaType type) const {
    switch (type) {
        case sName:
            return KConfigEventMetaTypeVariant::String(GetName());
        case sType:
            return KConfigEventMetaTypeVariant::String(GetType());
        case sChannel:
            return KConfigEventMetaTypeVariant::Long(mAppChannel.mChannel);
        case sBusType:
            return KConfigEventMetaTypeVariant::Long(static_cast<std::int32_t>(mAppChannel.mBusType));
        default:
            return {};
    }
}

bool KConfigBusEvent::Set(KConfigEventMetaType type, const KConfigEventMetaTypeVariant& value) {
    if (!IsMetaTypeWriteable(type) || type != sChannel || value.GetType() != KConfigEventMetaTypeVariant::LONG) {
        return false;
    }
    SetChannel(static_cast<KChannel>(value.GetLong()));
    NotifyObservers(*this);
    return true;
}

void KConfigBusEvent::WriteBaseFields() const {
    WriteEntryOrThrow(static_cast<std::int32_t>(mAppChannel.mChannel));
    WriteEntryOrThrow(static_cast<std::int32_t>(mAppChannel.mBusType));
    WriteEntryOrThrow(mName);
}

void KConfigBusEvent::ReadBaseFields(int /*version*/) {
    std::int32_t channel = mAppChannel.mChannel;
    std::int32_t busType = static_cast<std::int32_t>(mAppChannel.mBusType);
    ReadEntryOrReport(channel);
    ReadEntryOrReport(busType);
    ReadEntryOrReport(mName);
    mAppChannel = {static_cast<KChannel>(channel), static_cast<KBusType>(busType)};
}

void KConfigBusEvent::WriteBusEventObject() const {
    KPersistency::WriteBaseObject(typeid(KConfigBusEvent), sCurrentSerializationVersion, [this] { WriteBaseFields(); });
}

void KConfigBusEvent::ReadBusEventObject() {
    KPersistency::ReadBaseObject(sCurrentSerializationVersion, [this](int version) { ReadBaseFields(version); });
}

void KConfigBusEvent::WriteObject50(std::ostream& stream, const KConfigBusEvent& event) {
    stream << sBusEvent << ' ' << event.mAppChannel.mChannel << ' ' << static_cast<int>(event.mAppChannel.mBusType)
           << ' ';
}

int KConfigBusEvent::ReadObject(std::istream& stream) {
    KChannel channel = 0;
    int busType = 0;
    if (!(stream >> channel >> busType)) {
        return 0;
    }
    mAppChannel = {channel, static_cast<KBusType>(busType)};
    return 1;
}

std::unique_ptr<KConfigEventType> KConfigEventType::CreateObject(std::istream& stream,
                                                                 KConfEventOwnerInterface* pOwner) {
    auto pEvent = std::make_unique<KConfigEventType>();
    pEvent->SetOwner(pOwner);
    return pEvent->ReadObject(stream) != 0 ? std::move(pEvent) : nullptr;
}

bool KConfigEventType::IsEventConfigured(const KGeneralEvent& event, bool /*isRuntime*/) const {
    return event.GetType() == mEventType && TestEventConfigured(event);
}

bool KConfigEventType::IsSimilarEvent(const KGeneralEvent& event) const {
    return event.GetType() == mEventType;
}

KConfigEventMetaTypes KConfigEventType::GetMetaTypes() const {
    return {sName, sType, sChannel, sBusType};
}

KConfigEventMetaTypeVariant KConfigEventType::Get(KConfigEventMetaType type) const {
    return KConfigBusEvent::Get(type);
}

bool KConfigEventType::Compare(const KConfigEvent& other) const {
    const auto* pOther = dynamic_cast<const KConfigEventType*>(&other);
    return pOther != nullptr && GetConfigEventType() == other.GetConfigEventType() &&
           KConfigBusEvent::operator==(*pOther) && mEventType == pOther->mEventType;
}

KBool KConfigEventType::WriteText(std::ostream& stream, KFileVersion /*version*/) const {
    stream << sConfEventType << " V1 ";
    WriteObject50(stream, *this);
    stream << mEventType << ' ' << std::quoted(GetStoredName());
    return !stream.fail();
}

int KConfigEventType::ReadObject(std::istream& stream) {
    std::string version;
    std::string tag;
    std::string name;
    if (!(stream >> version >> tag) || version != "V1" || tag != sBusEvent ||
        KConfigBusEvent::ReadObject(stream) == 0 || !(stream >> mEventType >> std::quoted(name))) {
        return 0;
    }
    SetName(std::move(name));
    return 1;
}

void KConfigEventType::WriteBaseFields() const {
    WriteBusEventObject();
    WriteEntryOrThrow(static_cast<std::int32_t>(mEventType));
}

void KConfigEventType::ReadBaseFields(int /*version*/) {
    ReadBusEventObject();
    std::int32_t type = static_cast<std::int32_t>(mEventType);
    ReadEntryOrReport(type);
    mEventType = static_cast<KEventType>(type);
}

std::ostream& operator<<(std::ostream& stream, KEventType type) {
    return stream << static_cast<unsigned>(type);
}

std::istream& operator>>(std::istream& stream, KEventType& type) {
    unsigned value = 0;
    if (stream >> value) {
        type = static_cast<KEventType>(value);
    }
    return stream;
}
