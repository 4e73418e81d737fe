#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "host/base/Types.h"
#include "host/database/Bus.h"

/// The first LIN network that describes the channel, or null. kAnyChannel takes the first of any channel.
const TarnLib::ILINBus* GetLinBusForChannel(KChannel channel);

/// Null unless a LIN network is loaded under this name.
const TarnLib::ILINBus* GetLinBusByName(std::string_view name);

/// All LIN networks, in the order of loading.
std::vector<const TarnLib::ILINBus*> GetLinBuses();

/// Whether the network is loaded for several channels or for all.
bool IsSharedByChannels(const TarnLib::IDBNetwork& network);

/// The one channel that the network is loaded for; 1 for a shared network.
KChannel GetChannelOfNetwork(const TarnLib::IDBNetwork& network);

/// The speed of an LDF's bus in bit/s.
std::uint32_t GetBusBaudrate(const TarnLib::ILINBus& bus);

/// The first frame with the identifier in any of the channel's databases, or null.
const TarnLib::IFrameOrPDU* FindLinFrameById(std::uint8_t id, KAppChannel channel);

/// The entry's default if it has no message id. Null is reported and gives 0.
std::uint16_t GetConfigFrameMessageId(const TarnLib::ILINConfigurableFrame* pConfigFrame);

/// The frame's first publisher, or null.
const TarnLib::ILINNode* GetFirstFrameEntry(const TarnLib::ILINFrame& frame);
