#pragma once

#include <string>
#include <string_view>

#include "host/base/Types.h"
#include "lin/event/LinMessage.h"

namespace NLinTrace {

/// To two decimals, halves away from 0.
double RoundToHundredths(double value);

/// "LIN 1", or "LIN all" for kAnyChannel.
std::string ChannelText(KChannel channel);

/// The name that a master request or a slave response has without a database, or empty.
std::string_view NameWithoutDatabase(KChannel channel, std::uint8_t id);

/// Whether a frame of that type configures a node or resets it, rather than carrying data or diagnostics.
bool IsConfigurationType(KLinMessage::KMessageType type);

}  // namespace NLinTrace
