#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/archive/FileVersion.h"
#include "host/base/SymbolListItem.h"
#include "host/base/Types.h"
#include "host/measurement/GeneralEvent.h"
#include "host/setup/ConfigEventMetaType.h"

class KConfigEvent;
class KConfigMessage;

/// Hears of every accepted change of a configured event's properties.
class IConfigEventObserver {
public:
    virtual void OnConfigEventChanged(const KConfigEvent& event) = 0;

protected:
    ~IConfigEventObserver() = default;
};

/// The observers of one configured event, told in the order in which they came. A copy has none.
class KConfigEventObservable {
public:
    KConfigEventObservable() = default;
    KConfigEventObservable(const KConfigEventObservable& /*other*/) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): observers stay with their object.
    KConfigEventObservable& operator=(const KConfigEventObservable& /*other*/) { return *this; }

    void AddObserver(IConfigEventObserver* pObserver);

protected:
    ~KConfigEventObservable() = default;

    /// Tells all observers but `pExcluded`.
    void NotifyObservers(const KConfigEvent& event, const IConfigEventObserver* pExcluded = nullptr) const;

private:
    std::vector<IConfigEventObserver*> mObservers;
};

/// What holds a configured event: a filter, a trigger, a list of conditions. The module only passes it on to the
/// events that it makes.
class KConfEventOwnerInterface {
protected:
    ~KConfEventOwnerInterface() = default;
};

/// The host's direction flags of configured events.
inline constexpr std::uint32_t kRX = 1;
inline constexpr std::uint32_t kTX = 2;

/// A pattern that events are held against: a filter's, a trigger's or a condition's.
class KConfigEvent : public KConfigEventObservable {
public:
    /// How an event stands to the identifier condition.
    enum class KIdRelation : std::int32_t {
        kUnrelated = 0,
        kBelow = 1,  ///< The event's identifier lies below the condition.
        kAbove = 2,
        kOutside = 3,  ///< Neither below nor above, yet not among the identifiers of the condition.
        kConfigured = 4,
    };

    /// Tells the classes apart where a list sorts or compares them.
    enum class KKind : std::int32_t { kEventType = 1, kDirected = 2, kMessage = 3, kIdEvent = 4 };

    // Words of the text form. Each class's line begins with its tag.
    static constexpr std::string_view sConfEventType = "ConfEventType";
    static constexpr std::string_view sConfDirEvent = "ConfDirEvent";
    static constexpr std::string_view sConfIdEvent = "ConfIdEvent";
    static constexpr std::string_view sConfLinMsg = "ConfLinMsg";
    static constexpr std::string_view sConfMsg = "ConfMsg";
    static constexpr std::string_view sBusEvent = "BusEvent";

    /// From a record's direction value (its low four bits) to direction flags, and back.
    static const std::array<std::uint8_t, 16> sDirMaskToFlagsMap;
    static const std::array<std::uint8_t, 16> sFlagsToDirMaskMap;

    virtual ~KConfigEvent() = default;

    /// Reads a line of the text form, tag first, through the factory of the module that knows the tag. Null for an
    /// unknown tag or a line that can't be read.
    static std::unique_ptr<KConfigEvent> CreateObject(std::istream& stream, KConfEventOwnerInterface* pOwner,
                                                      bool considerEventTriggeredFrames);

    KConfEventOwnerInterface* GetOwner() const { return mpOwner; }
    void SetOwner(KConfEventOwnerInterface* pOwner) { mpOwner = pOwner; }

    // Matching
    /// `isRuntime` is set when the question comes from a measurement.
    virtual bool IsEventConfigured(const KGeneralEvent& event, bool isRuntime) const = 0;
    virtual KIdRelation GetIdRelation(const KGeneralEvent& /*event*/) const { return KIdRelation::kUnrelated; }
    /// Whether the event is of the kind that this one stands for, whatever its details.
    virtual bool IsSimilarEvent(const KGeneralEvent& /*event*/) const { return false; }
    virtual bool IsIgnorableEvent() const { return false; }
    /// Whether IsEventConfigured may run on several threads at once.
    virtual bool AreRuntimeTestsThreadsafe() const { return true; }

    /// The caller owns both.
    virtual std::unique_ptr<KConfigEvent> Clone() const = 0;
    /// An event that stands for this pattern in generators; null where there is none.
    virtual std::unique_ptr<KGeneralEvent> CreateKGeneralEvent() const { return nullptr; }

    virtual bool IsSimilarConfigEvent(const KConfigEvent& other) const {
        return GetConfigEventType() == other.GetConfigEventType();
    }
    virtual std::string GetName() const = 0;
    virtual std::string GetType() const = 0;

    // Meta types
    virtual KConfigEventMetaTypes GetMetaTypes() const = 0;
    virtual KConfigEventMetaTypeValues GetMetaTypeValues(KConfigEventMetaType type) const;
    virtual KConfigEventMetaTypeVariant Get(KConfigEventMetaType type) const = 0;
    /// False if the meta type is not writeable or the value is refused. Tells the observers of a change.
    virtual bool Set(KConfigEventMetaType type, const KConfigEventMetaTypeVariant& value) = 0;
    virtual bool IsMetaTypeWriteable(KConfigEventMetaType /*type*/) const { return false; }
    bool HasMetaType(KConfigEventMetaType type) const;

    virtual KKind GetConfigEventType() const = 0;
    /// Equality for the host's lists.
    virtual bool Compare(const KConfigEvent& other) const = 0;

    // The text form
    /// One line, tag first, in the form of the file version.
    virtual KBool WriteText(std::ostream& stream, KFileVersion version) const = 0;
    /// Reads what follows the tag; non-zero on success.
    virtual int ReadObject(std::istream& stream) = 0;

protected:
    KConfigEvent() = default;
    KConfigEvent(const KConfigEvent&) = default;
    KConfigEvent& operator=(const KConfigEvent&) = default;

private:
    KConfEventOwnerInterface* mpOwner = nullptr;
};

/// A configured event of one bus system's channel.
class KConfigBusEvent : public KConfigEvent {
public:
    static constexpr int sCurrentSerializationVersion = 1;

    /// Its channel and bus type both match an event's. kAnyChannel stands for all channels of the bus type.
    bool TestEventConfigured(const KGeneralEvent& event) const;

    const KAppChannel& GetAppChannel() const { return mAppChannel; }
    KChannel GetChannel() const { return mAppChannel.mChannel; }
    virtual void SetChannel(KChannel channel) { mAppChannel.mChannel = channel; }
    void SetAppChannel(const KAppChannel& channel) { mAppChannel = channel; }
    const std::string& GetStoredName() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }

    KConfigEventMetaTypes GetMetaTypes() const override;
    KConfigEventMetaTypeValues GetMetaTypeValues(KConfigEventMetaType type) const override;
    KConfigEventMetaTypeVariant Get(KConfigEventMetaType type) const override;
    bool Set(KConfigEventMetaType type, const KConfigEventMetaTypeVariant& value) override;
    bool IsMetaTypeWriteable(KConfigEventMetaType type) const override {
        return type == KConfigEventMetaType::sChannel;
    }

    bool operator==(const KConfigBusEvent& other) const { return mAppChannel == other.mAppChannel; }

    // Persistence of the base part. The object form's fields go between the frame that the derived class writes.
    void WriteBaseFields() const;
    void ReadBaseFields(int version);
    /// The base part as an object of its own, with its version, inside a derived class's object form.
    void WriteBusEventObject() const;
    void ReadBusEventObject();
    /// The base's text: its tag, channel and bus type.
    static void WriteObject50(std::ostream& stream, const KConfigBusEvent& event);
    /// Reads what follows the tag; 0 if a field is missing.
    int ReadObject(std::istream& stream) override;

protected:
    KConfigBusEvent() = default;
    explicit KConfigBusEvent(KAppChannel channel, std::string name = {})
        : mAppChannel(channel), mName(std::move(name)) {}
    KConfigBusEvent(const KConfigBusEvent&) = default;
    KConfigBusEvent& operator=(const KConfigBusEvent&) = default;

private:
    KAppChannel mAppChannel{kAnyChannel, KBusType::kAny};
    std::string mName;
};

/// Any event of one type on a channel.
class KConfigEventType : public KConfigBusEvent {
public:
    static constexpr int sCurrentSerializationVersion = 1;

    KConfigEventType() = default;
    KConfigEventType(KEventType type, KAppChannel channel, std::string name = {})
        : KConfigBusEvent(channel, std::move(name)), mEventType(type) {}

    /// Reads the rest of a line tagged sConfEventType; null if it can't be read.
    static std::unique_ptr<KConfigEventType> CreateObject(std::istream& stream, KConfEventOwnerInterface* pOwner);

    KEventType GetEventType() const { return mEventType; }

    /// The type and the bus test. It doesn't ask IsConfigEvent, so that it also matches the kinds that have no
    /// finer pattern.
    bool IsEventConfigured(const KGeneralEvent& event, bool isRuntime) const override;
    bool IsSimilarEvent(const KGeneralEvent& event) const override;
    std::unique_ptr<KConfigEvent> Clone() const override { return std::make_unique<KConfigEventType>(*this); }
    std::string GetName() const override { return GetStoredName(); }
    std::string GetType() const override { return GetStoredName(); }
    KConfigEventMetaTypes GetMetaTypes() const override;
    KConfigEventMetaTypeVariant Get(KConfigEventMetaType type) const override;
    KKind GetConfigEventType() const override { return KKind::kEventType; }
    bool Compare(const KConfigEvent& other) const override;

    KBool WriteText(std::ostream& stream, KFileVersion version) const override;
    int ReadObject(std::istream& stream) override;

    void WriteBaseFields() const;
    void ReadBaseFields(int version);

private:
    KEventType mEventType = KEventType::kNone;
};

/// Reads and writes a KEventType as its number.
std::ostream& operator<<(std::ostream& stream, KEventType type);
std::istream& operator>>(std::istream& stream, KEventType& type);

/// Makes the configured events of one bus system. Every result belongs to the caller; null means that the input is
/// not the factory's, could not be read, or that memory ran out.
class IConfigEventFactory {
public:
    virtual std::unique_ptr<KConfigEvent> CreateObject(const KSymbolListItem* pItem, const std::string& text,
                                                       bool considerEventTriggeredFrames) = 0;
    /// The tag has been read.
    virtual std::unique_ptr<KConfigEvent> CreateObject(std::string_view tag, std::istream& stream,
                                                       KConfEventOwnerInterface* pOwner,
                                                       bool considerEventTriggeredFrames) = 0;
    virtual std::unique_ptr<KConfigEvent> CreateConfigEventFromConfigMessage(const KConfigMessage* pMessage,
                                                                             bool considerEventTriggeredFrames) = 0;
    virtual std::unique_ptr<KConfigEvent> CreateRawMessage(std::uint32_t id, KAppChannel channel, bool isRemote,
                                                           bool considerEventTriggeredFrames) = 0;
    virtual std::unique_ptr<KConfigEvent> CreateNode(KAppChannel channel, const std::string& name,
                                                     std::uint32_t dirFlags, bool considerEventTriggeredFrames) = 0;
    virtual std::unique_ptr<KConfigEvent> CreateRange(std::uint32_t low, std::uint32_t high, KAppChannel channel,
                                                      bool considerEventTriggeredFrames) = 0;

protected:
    ~IConfigEventFactory() = default;
};
