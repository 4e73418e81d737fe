#pragma once

#include "host/setup/ConfigEvent.h"
#include "lin/trigger/LINPersistentBase.h"

/// Any LIN event of one type. Receive errors, sleep and wake-up follow rules of their own.
class KConfigLINEventWithoutID : public KConfigEventType, public KLINPersistentBase {
public:
    KConfigLINEventWithoutID() = default;
    KConfigLINEventWithoutID(KEventType type, KAppChannel channel) : KConfigEventType(type, channel) {}
    KConfigLINEventWithoutID(const KConfigLINEventWithoutID&) = default;
    KConfigLINEventWithoutID(KPersistentConstructor tag, int version);

    bool IsEventConfigured(const KGeneralEvent& event, bool isRuntime) const override;
    /// A clone of its own, so that the rules stay with it.
    std::unique_ptr<KConfigEvent> Clone() const override;

    int GetSerializationVersion() const override { return 1; }
    KBool WriteObject() const override;
};
