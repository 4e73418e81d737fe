/*
 * Answers for directed and identifier events the meta types they share, one function giving the
 * current value and the other the permitted ones. A caller asks here first and gives its own
 * answer only on std::nullopt.
 */
#include "lin/trigger/TypeAndDirection.h"

using enum KConfigEventMetaType;

std::optional<KConfigEventMetaTypeVariant> GetTypeAndDirection(const KConfigEvent& event, KConfigEventMetaType type,
                                                               std::uint32_t dirFlags) {
    // This test comes first so that a meta type the event lacks gives a filled optional with an
    // empty value; std::nullopt would send the caller on to its own answer.
    if (!event.HasMetaType(type)) {
        return KConfigEventMetaTypeVariant();
    }
    switch (type) {
        case sName:
            return KConfigEventMetaTypeVariant::String(event.GetName());
        case sType:
            return KConfigEventMetaTypeVariant::String(event.GetType());
        case sDirection:
            return KConfigEventMetaTypeVariant::Long(static_cast<std::int32_t>(dirFlags));
        default:
            return std::nullopt;
    }
}

std::optional<KConfigEventMetaTypeValues> GetTypeAndDirectionValues(const KConfigEvent& event,
                                                                    KConfigEventMetaType type) {
    if (!event.HasMetaType(type)) {
        return KConfigEventMetaTypeValues();
    }
    switch (type) {
        case sName:
        case sType:
            return KConfigEventMetaTypeValues::Free();
        case sDirection:
            // A flag set, since dirFlags may hold either direction or both at once.
            return KConfigEventMetaTypeValues::FlagSet(kRX | kTX);
        default:
            return std::nullopt;
    }
}
