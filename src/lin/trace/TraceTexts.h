#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/base/Types.h"
#include "lin/event/LinMessage.h"

namespace NLinTrace {

/// The byte of the sync field, which every header begins with.
inline constexpr std::uint8_t kSyncByte = 0x55;
/// The trace's colour of a LIN line that has no colour of its own.
inline constexpr std::int32_t kPlainColor = 82;

/// To two decimals, halves away from 0.
double RoundToHundredths(double value);

/// "LIN 1", or "LIN all" for kAnyChannel.
std::string ChannelText(KChannel channel);

/// The name that a master request or a slave response has without a database, or empty.
std::string_view NameWithoutDatabase(KChannel channel, std::uint8_t id);

/// Whether a frame of that type configures a node or resets it, rather than carrying data or diagnostics.
bool IsConfigurationType(KLinMessage::KMessageType type);

}  // namespace NLinTrace
