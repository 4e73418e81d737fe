/*
 * Pairs one LIN event type with a set of direction flags, on top of the channel and bus type that
 * the bus event base holds. Both persisted forms carry the base's part first and then the type and
 * the flags. The constructor with the persistence tag restores the object form, while ReadObject
 * fills an existing object from the text form.
 */
#pragma once

#include <cstdint>

#include "host/setup/ConfigEvent.h"
#include "lin/trigger/LINPersistentBase.h"
#include "lin/trigger/TypeAndDirection.h"

/// One event type in one or both directions; the wake-up is the one that it serves.
class KConfigDirectedEvent : public KConfigBusEvent, public KLINPersistentBase {
public:
    KConfigDirectedEvent() = default;
    /// On every channel of the bus type, in both directions.
    KConfigDirectedEvent(KEventType type, KBusType busType);
    KConfigDirectedEvent(const KConfigDirectedEvent&) = default;
    KConfigDirectedEvent(KPersistentConstructor tag, int version);

    KEventType GetEventType() const { return mEventType; }
    /// kRX and kTX.
    std::uint32_t GetDirFlags() const { return mDirFlags; }
    // Replaces the whole set, so a caller that wants to add one direction has to pass the other
    // one along. The value is stored unchecked, and no observer is told.
    void SetDirFlags(std::uint32_t dirFlags) { mDirFlags = dirFlags; }

    // Matching
    bool IsEventConfigured(const KGeneralEvent& event, bool isRuntime) const override;
    bool IsSimilarEvent(const KGeneralEvent& event) const override;
    bool IsIgnorableEvent() const override { return true; }
    std::unique_ptr<KConfigEvent> Clone() const override;
    /// A wake-up that stands for the pattern.
    std::unique_ptr<KGeneralEvent> CreateKGeneralEvent() const override;

    // Description
    std::string GetName() const override { return GetType(); }
    std::string GetType() const override;
    KConfigEventMetaTypes GetMetaTypes() const override;
    KConfigEventMetaTypeValues GetMetaTypeValues(KConfigEventMetaType type) const override;
    KConfigEventMetaTypeVariant Get(KConfigEventMetaType type) const override;
    bool Set(KConfigEventMetaType type, const KConfigEventMetaTypeVariant& value) override;
    bool IsMetaTypeWriteable(KConfigEventMetaType type) const override;
    KKind GetConfigEventType() const override { return KKind::kDirected; }
    bool Compare(const KConfigEvent& other) const override;

    // Persistence
    int GetSerializationVersion() const override { return 1; }
    KBool WriteObject() const override;
    KBool WriteText(std::ostream& stream, KFileVersion version) const override;
    // Gives 1 on success and 0 on failure. After a failure the type and the flags are as before,
    // though the base's part may already have been read.
    int ReadObject(std::istream& stream) override;

private:
    // Has to read in the order in which WriteObject writes.
    void ReadFields(int version);

    KEventType mEventType = kNoConfiguredType;
    std::uint32_t mDirFlags = 0;
};
