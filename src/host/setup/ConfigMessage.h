#pragma once

#include <cstdint>
#include <string>

#include "host/database/NotifiableObject.h"
#include "host/setup/ConfigEvent.h"

namespace TarnLib {
class ILINFrame;
}

/// Hears whenever the databases have changed and a database object has looked itself up again.
class KNOClient {
public:
    virtual void OnNOChanged() = 0;

protected:
    ~KNOClient() = default;
};

/// A frame of the databases of a channel, known by name where it has one and else by identifier. On every change of
/// the databases it looks itself up again, first by name, and then tells its client.
class KDatabaseBusMessageId : public KNotifiableObject {
public:
    static constexpr std::uint32_t kUnknownId = 0xFFFFFFFF;

    /// By identifier; the name is the database's.
    KDatabaseBusMessageId(KAppChannel channel, std::uint32_t id);
    /// By name, "database::frame" or a plain frame name; the identifier is the database's.
    KDatabaseBusMessageId(std::string_view name, KAppChannel channel);
    KDatabaseBusMessageId(const KDatabaseBusMessageId& other);
    KDatabaseBusMessageId& operator=(const KDatabaseBusMessageId& other);

    std::uint32_t GetId() const { return mId; }
    /// The frame's name, or empty for an identifier that no database knows.
    const std::string& GetMessageName() const { return mName; }
    const std::string& GetDatabaseName() const { return mDatabaseName; }
    KAppChannel GetAppChannel() const { return mChannel; }

    void SetId(std::uint32_t id);
    void SetAppChannel(KAppChannel channel);
    /// Takes a stored frame: by name where the databases have it, and else by identifier.
    void Restore(KAppChannel channel, std::uint32_t id, std::string_view database, std::string_view name);

    /// The frame that it stands for now; null if no database of the channel has it.
    const TarnLib::ILINFrame* GetFrame() const;
    /// Non-zero while a database has the frame.
    int IsInDatabase() const { return GetFrame() != nullptr ? 1 : 0; }

    void SetNOClient(KNOClient* pClient) { mpNOClient = pClient; }
    /// Whether the last look-up found another frame, or another name or identifier for it.
    bool HasChangedOnLastNotification() const { return mHasChanged; }

    void Notify() override;

private:
    void LookUpById();
    bool LookUpByName();

    KAppChannel mChannel;
    std::uint32_t mId = kUnknownId;
    std::string mName;
    std::string mDatabaseName;
    KNOClient* mpNOClient = nullptr;
    bool mHasChanged = false;
};

/// A frame condition: identifier (or database frame), direction, length and sub-identifier on a channel.
class KConfigMessage : public KConfigBusEvent, public KNOClient {
public:
    static constexpr int sCurrentSerializationVersion = 1;

    /// Bit 4 of the direction flags: the frame is a remote request.
    static constexpr std::uint32_t kRemoteFlag = 0x10;
    static constexpr std::int32_t kAnyDlc = -1;

    KConfigMessage();
    KConfigMessage(std::uint32_t id, KAppChannel channel);
    KConfigMessage(std::string_view name, KAppChannel channel);
    KConfigMessage(const KConfigMessage& other);
    KConfigMessage& operator=(const KConfigMessage& other);
    ~KConfigMessage() override = default;

    std::uint32_t GetId() const { return mDbMessage.GetId(); }
    /// `isNotified` tells the observers.
    virtual void SetId(std::uint32_t id, bool isNotified);
    void SetChannel(KChannel channel) override;

    /// kRX, kTX and kRemoteFlag.
    std::uint32_t GetDirFlags() const { return mDirFlags; }
    void SetDir(std::uint32_t dirFlags) { mDirFlags = (mDirFlags & kRemoteFlag) | (dirFlags & ~kRemoteFlag); }
    /// 1 for data frames, 2 for remote requests.
    void SetRemoteFlags(std::uint32_t remoteFlags);
    std::int32_t GetDlc() const { return mDlc; }

    /// Supplier and message id, as one value.
    std::uint32_t GetSubIdentifierPart() const { return mSubIdentifierPart; }
    std::uint8_t GetSubIdentifierNAD() const { return mSubIdentifierNAD; }
    void SetSubIdentifier(std::uint32_t part, std::uint8_t nad) {
        mSubIdentifierPart = part;
        mSubIdentifierNAD = nad;
    }

    const KDatabaseBusMessageId& GetDbMessage() const { return mDbMessage; }
    /// Whether the condition has an identifier at all.
    bool HasValidId() const { return GetId() != KDatabaseBusMessageId::kUnknownId; }

    /// Tells the observers if the frame has changed.
    void OnNOChanged() override;

    bool IsEventConfigured(const KGeneralEvent& event, bool isRuntime) const override;
    std::unique_ptr<KConfigEvent> Clone() const override { return std::make_unique<KConfigMessage>(*this); }
    std::string GetName() const override;
    std::string GetType() const override { return "Frame"; }
    KConfigEventMetaTypes GetMetaTypes() const override;
    KConfigEventMetaTypeValues GetMetaTypeValues(KConfigEventMetaType type) const override;
    KConfigEventMetaTypeVariant Get(KConfigEventMetaType type) const override;
    bool Set(KConfigEventMetaType type, const KConfigEventMetaTypeVariant& value) override;
    bool IsMetaTypeWriteable(KConfigEventMetaType type) const override;
    KKind GetConfigEventType() const override { return KKind::kMessage; }
    bool Compare(const KConfigEvent& other) const override;
    bool operator==(const KConfigMessage& other) const;

    KBool WriteText(std::ostream& stream, KFileVersion version) const override;
    /// Reads the fields that follow the tag; non-zero on success.
    int ReadObject(std::istream& stream) override;

    void WriteBaseFields() const;
    void ReadBaseFields(int version);

private:
    KDatabaseBusMessageId mDbMessage;
    std::uint32_t mDirFlags = 0;
    std::int32_t mDlc = kAnyDlc;
    std::uint32_t mSubIdentifierPart = 0;
    std::uint8_t mSubIdentifierNAD = 0;
};
