#pragma once

#include <cstdint>

#include "host/setup/ConfigEvent.h"
#include "lin/trigger/LINPersistentBase.h"
#include "lin/trigger/TypeAndDirection.h"

/// A frame error of one type for all identifiers, one identifier or a range, and optionally in one direction.
class KConfigIdEvent : public KConfigBusEvent, public KLINPersistentBase {
public:
    // The bits of mConfigType: the identifier condition in bits 0 to 2, and whether a direction applies.
    static constexpr std::uint32_t kAllIds = 1;
    static constexpr std::uint32_t kOneId = 2;
    static constexpr std::uint32_t KRange = 4;
    static constexpr std::uint32_t kIdTypeMask = 7;
    static constexpr std::uint32_t KHasDirFlag = 8;

    static constexpr std::uint32_t kAllIdentifiers = 0xFFFFFFFF;

    KConfigIdEvent() = default;
    /// All identifiers on every channel of the bus type; with a direction, both of them.
    KConfigIdEvent(KEventType type, KBusType busType, bool hasDirection);
    KConfigIdEvent(const KConfigIdEvent&) = default;
    KConfigIdEvent(KPersistentConstructor tag, int version);

    KEventType GetEventType() const { return mEventType; }
    std::uint32_t GetDirFlags() const { return mDirFlags; }
    std::uint32_t GetIdType() const { return mConfigType & kIdTypeMask; }
    bool HasDirection() const { return (mConfigType & KHasDirFlag) != 0; }

    // Matching
    bool IsEventConfigured(const KGeneralEvent& event, bool isRuntime) const override;
    KIdRelation GetIdRelation(const KGeneralEvent& event) const override;
    bool IsSimilarEvent(const KGeneralEvent& event) const override;
    bool IsIgnorableEvent() const override { return true; }
    std::unique_ptr<KConfigEvent> Clone() const override;

    // Description
    bool IsSimilarConfigEvent(const KConfigEvent& other) const override;
    std::string GetName() const override;
    std::string GetType() const override;
    KConfigEventMetaTypes GetMetaTypes() const override;
    KConfigEventMetaTypeValues GetMetaTypeValues(KConfigEventMetaType type) const override;
    KConfigEventMetaTypeVariant Get(KConfigEventMetaType type) const override;
    bool Set(KConfigEventMetaType type, const KConfigEventMetaTypeVariant& value) override;
    bool IsMetaTypeWriteable(KConfigEventMetaType type) const override;
    KKind GetConfigEventType() const override { return KKind::kIdEvent; }
    bool Compare(const KConfigEvent& other) const override;

    // Persistence
    int GetSerializationVersion() const override { return 1; }
    KBool WriteObject() const override;
    KBool WriteText(std::ostream& stream, KFileVersion version) const override;
    int ReadObject(std::istream& stream) override;

private:
    void ReadFields(int version);
    /// Steps 1 and 2 of the match: type, bus and direction.
    bool PassesTypeAndDirection(const KGeneralEvent& event) const;
    bool SetIdCondition(const KConfigEventMetaTypeVariant& value);

    KEventType mEventType = kNoConfiguredType;
    std::uint32_t mId = kAllIdentifiers;
    std::uint32_t mUpperId = kAllIdentifiers;
    std::uint32_t mDirFlags = 0;
    std::uint32_t mConfigType = 0;
};
