#include "host/setup/ConfigMessage.h"

#include <iomanip>
#include <istream>
#include <ostream>
#include <tuple>

#include "host/archive/TypedEntries.h"
#include "host/base/Check.h"
#include "host/database/DBLibManager.h"
#include "host/measurement/GeneralEvent.h"

namespace {

using enum KConfigEventMetaType;

/// The database part of "database::frame", or empty.
std::string_view DatabasePartOf(std::string_view name) {
    const std::size_t separator = name.find("::");
    return separator != std::string_view::npos ? name.substr(0, separator) : std::string_view{};
}

}  // namespace

KDatabaseBusMessageId::KDatabaseBusMessageId(KAppChannel channel, std::uint32_t id)
    : KNotifiableObject(true), mChannel(channel) {
    SetId(id);
}

KDatabaseBusMessageId::KDatabaseBusMessageId(std::string_view name, KAppChannel channel)
    : KNotifiableObject(true), mChannel(channel), mName(SymbolPartOf(name)), mDatabaseName(DatabasePartOf(name)) {
    LookUpByName();
}

KDatabaseBusMessageId::KDatabaseBusMessageId(const KDatabaseBusMessageId& other)
    : KNotifiableObject(other),
      mChannel(other.mChannel),
      mId(other.mId),
      mName(other.mName),
      mDatabaseName(other.mDatabaseName) {}

KDatabaseBusMessageId& KDatabaseBusMessageId::operator=(const KDatabaseBusMessageId& other) {
    if (this == &other) {
        return *this;
    }
    mChannel = other.mChannel;
    mId = other.mId;
    mName = other.mName;
    mDatabaseName = other.mDatabaseName;
    return *this;
}

void KDatabaseBusMessageId::SetId(std::uint32_t id) {
    mId = id;
    LookUpById();
}

void KDatabaseBusMessageId::SetAppChannel(KAppChannel channel) {
    mChannel = channel;
    LookUpById();
}

const TarnLib::ILINFrame* KDatabaseBusMessageId::GetFrame() const {
    if (mId > 0xFF) {
        return nullptr;
    }
    const auto id = static_cast<std::uint8_t>(mId);
    return mDatabaseName.empty() ? GetMessageA(id, mChannel)
                                 : GetMessageA(id, gDBLibManager->GetDBNetwork(mDatabaseName));
}

void KDatabaseBusMessageId::Restore(KAppChannel channel, std::uint32_t id, std::string_view database,
                                    std::string_view name) {
    mChannel = channel;
    mId = id;
    mName = name;
    mDatabaseName = database;
    if (mName.empty() || !LookUpByName()) {
        LookUpById();
    }
}

void KDatabaseBusMessageId::Notify() {
    const auto before = std::tie(mId, mName, mDatabaseName);
    const std::tuple<std::uint32_t, std::string, std::string> previous = before;
    if (mName.empty() || !LookUpByName()) {
        // A frame that is gone keeps its name and identifier, so that it is found again when it comes back.
        if (const TarnLib::ILINFrame* pFrame = GetFrame()) {
            mName = pFrame->GetName();
            mDatabaseName = pFrame->GetBus().GetName();
        }
    }
    mHasChanged = before != previous;
    if (mpNOClient != nullptr) {
        mpNOClient->OnNOChanged();
    }
}

void KDatabaseBusMessageId::LookUpById() {
    const TarnLib::ILINFrame* pFrame = GetFrame();
    mName = pFrame != nullptr ? pFrame->GetName() : std::string();
    mDatabaseName = pFrame != nullptr ? pFrame->GetBus().GetName() : std::string();
}

bool KDatabaseBusMessageId::LookUpByName() {
    for (const auto& [pNetwork, filter] : gDBLibManager->GetDatabases()) {
        const TarnLib::ILINBus* pBus = pNetwork->AsLINBus();
        if (pBus == nullptr || !filter.Matches(mChannel) ||
            (!mDatabaseName.empty() && pNetwork->GetName() != mDatabaseName)) {
            continue;
        }
        for (const TarnLib::ILINFrame* pFrame : pBus->GetFrames()) {
            if (pFrame->GetName() == mName) {
                mId = pFrame->GetId();
                mDatabaseName = pNetwork->GetName();
                return true;
            }
        }
    }
    return false;
}

KConfigMessage::KConfigMessage() : KConfigMessage(KDatabaseBusMessageId::kUnknownId, {kAnyChannel, KBusType::kAny}) {}

KConfigMessage::KConfigMessage(std::uint32_t id, KAppChannel channel)
    : KConfigBusEvent(channel), mDbMessage(channel, id) {
    mDbMessage.SetNOClient(this);
}

KConfigMessage::KConfigMessage(std::string_view name, KAppChannel channel)
    : KConfigBusEvent(channel, std::string(name)), mDbMessage(name, channel) {
    mDbMessage.SetNOClient(this);
}

KConfigMessage::KConfigMessage(const KConfigMessage& other)
    : KConfigBusEvent(other),
      KNOClient(other),
      mDbMessage(other.mDbMessage),
      mDirFlags(other.mDirFlags),
      mDlc(other.mDlc),
      mSubIdentifierPart(other.mSubIdentifierPart),
      mSubIdentifierNAD(other.mSubIdentifierNAD) {
    mDbMessage.SetNOClient(this);
}

KConfigMessage& KConfigMessage::operator=(const KConfigMessage& other) {
    if (this == &other) {
        return *this;
    }
    KConfigBusEvent::operator=(other);
    mDbMessage = other.mDbMessage;
    mDirFlags = other.mDirFlags;
    mDlc = other.mDlc;
    mSubIdentifierPart = other.mSubIdentifierPart;
    mSubIdentifierNAD = other.mSubIdentifierNAD;
    return *this;
}

void KConfigMessage::SetId(std::uint32_t id, bool isNotified) {
    mDbMessage.SetId(id);
    if (isNotified) {
        NotifyObservers(*this);
    }
}

void KConfigMessage::SetChannel(KChannel channel) {
    KConfigBusEvent::SetChannel(channel);
    mDbMessage.SetAppChannel(GetAppChannel());
}

void KConfigMessage::SetRemoteFlags(std::uint32_t remoteFlags) {
    constexpr std::uint32_t kRemoteRequest = 2;
    mDirFlags = remoteFlags == kRemoteRequest ? mDirFlags | kRemoteFlag : mDirFlags & ~kRemoteFlag;
}

void KConfigMessage::OnNOChanged() {
    if (mDbMessage.HasChangedOnLastNotification()) {
        NotifyObservers(*this);
    }
}

bool KConfigMessage::IsEventConfigured(const KGeneralEvent& event, bool /*isRuntime*/) const {
    return TestEventConfigured(event) && event.GetEventKey() == GetId();
}

std::string KConfigMessage::GetName() const {
    return mDbMessage.GetMessageName().empty() ? GetStoredName() : mDbMessage.GetMessageName();
}

KConfigEventMetaTypes KConfigMessage::GetMetaTypes() const {
    return {sId, sName, sType, sDlc, sChannel, sDirection, sDatabaseName, sBusType};
}

KConfigEventMetaTypeValues KConfigMessage::GetMetaTypeValues(KConfigEventMetaType type) const {
    if (type == sDirection) {
        return KConfigEventMetaTypeValues::FlagSet(kRX | kTX);
    }
    return KConfigBusEvent::GetMetaTypeValues(type);
}

KConfigEventMetaTypeVariant KConfigMessage::Get(KConfigEventMetaType type) const {
    switch (type) {
        case sId:
            return KConfigEventMetaTypeVariant::Long(static_cast<std::int32_t>(GetId()));
        case sDlc:
            return KConfigEventMetaTypeVariant::Long(mDlc);
        case sDirection:
            return KConfigEventMetaTypeVariant::Long(static_cast<std::int32_t>(mDirFlags));
        case sDatabaseName:
            return KConfigEventMetaTypeVariant::String(mDbMessage.GetDatabaseName());
        default:
            return KConfigBusEvent::Get(type);
    }
}

bool KConfigMessage::Set(KConfigEventMetaType type, const KConfigEventMetaTypeVariant& value) {
    if (!IsMetaTypeWriteable(type) || value.GetType() != KConfigEventMetaTypeVariant::LONG) {
        return false;
    }
    switch (type) {
        case sId:
            SetId(static_cast<std::uint32_t>(value.GetLong()), false);
            break;
        case sDlc:
            mDlc = value.GetLong();
            break;
        case sDirection:
            SetDir(static_cast<std::uint32_t>(value.GetLong()));
            break;
        default:
            return KConfigBusEvent::Set(type, value);
    }
    NotifyObservers(*this);
    return true;
}

bool KConfigMessage::IsMetaTypeWriteable(KConfigEventMetaType type) const {
    return type == sId || type == sDlc || type == sDirection || KConfigBusEvent::IsMetaTypeWriteable(type);
}

bool KConfigMessage::Compare(const KConfigEvent& other) const {
    const auto* pOther = dynamic_cast<const KConfigMessage*>(&other);
    return pOther != nullptr && GetConfigEventType() == other.GetConfigEventType() && *this == *pOther;
}

bool KConfigMessage::operator==(const KConfigMessage& other) const {
    return KConfigBusEvent::operator==(other) && GetId() == other.GetId() && mDirFlags == other.mDirFlags &&
           mDlc == other.mDlc;
}

KBool KConfigMessage::WriteText(std::ostream& stream, KFileVersion /*version*/) const {
    stream << sConfMsg << ' ' << GetAppChannel().mChannel << ' ' << static_cast<int>(GetAppChannel().mBusType) << ' '
           << GetId() << ' ' << mDirFlags << ' ' << mDlc << ' ' << mSubIdentifierPart << ' '
           << static_cast<unsigned>(mSubIdentifierNAD) << ' ' << std::quoted(mDbMessage.GetDatabaseName()) << ' '
           << std::quoted(mDbMessage.GetMessageName());
    return !stream.fail();
}

int KConfigMessage::ReadObject(std::istream& stream) {
    KChannel channel = 0;
    int busType = 0;
    std::uint32_t id = 0;
    unsigned nad = 0;
    std::string database;
    std::string name;
    if (!(stream >> channel >> busType >> id >> mDirFlags >> mDlc >> mSubIdentifierPart >> nad >>
          std::quoted(database) >> std::quoted(name))) {
        return 0;
    }
    mSubIdentifierNAD = static_cast<std::uint8_t>(nad);
    SetAppChannel({channel, static_cast<KBusType>(busType)});
    mDbMessage.Restore(GetAppChannel(), id, database, name);
    return 1;
}

void KConfigMessage::WriteBaseFields() const {
    WriteBusEventObject();
    WriteEntryOrThrow(static_cast<std::uint32_t>(GetId()));
    WriteEntryOrThrow(mDirFlags);
    WriteEntryOrThrow(mDlc);
    WriteEntryOrThrow(mSubIdentifierPart);
    WriteEntryOrThrow(mSubIdentifierNAD);
    WriteEntryOrThrow(mDbMessage.GetDatabaseName());
    WriteEntryOrThrow(mDbMessage.GetMessageName());
}

void KConfigMessage::ReadBaseFields(int /*version*/) {
    ReadBusEventObject();
    std::uint32_t id = GetId();
    std::string database;
    std::string name;
    ReadEntryOrReport(id);
    ReadEntryOrReport(mDirFlags);
    ReadEntryOrReport(mDlc);
    ReadEntryOrReport(mSubIdentifierPart);
    ReadEntryOrReport(mSubIdentifierNAD);
    ReadEntryOrReport(database);
    ReadEntryOrReport(name);
    mDbMessage.Restore(GetAppChannel(), id, database, name);
}
