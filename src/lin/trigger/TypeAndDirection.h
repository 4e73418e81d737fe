#pragma once

#include <cstdint>
#include <optional>

#include "host/setup/ConfigEvent.h"

// The half that directed and identifier events have in common: one event type, named by GetType, and direction flags.

/// The event type of a directed or an identifier event that has not been given one.
inline constexpr auto kNoConfiguredType = static_cast<KEventType>(0xFFFF);

/// The value of the event's sName, sType or sDirection, and an empty one for a meta type that the event lacks.
/// Nothing for the meta types that each class answers itself.
std::optional<KConfigEventMetaTypeVariant> GetTypeAndDirection(const KConfigEvent& event, KConfigEventMetaType type,
                                                               std::uint32_t dirFlags);

/// The same for the values that those meta types take.
std::optional<KConfigEventMetaTypeValues> GetTypeAndDirectionValues(const KConfigEvent& event,
                                                                    KConfigEventMetaType type);
