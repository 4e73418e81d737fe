/*
 * Answers questions about LIN networks, their channels and their frames from the databases that
 * the host's gDBLibManager holds. The lookups ask it anew and keep no result here. AsLINBus does
 * the filtering by bus type: where it gives null, the network is passed over or the answer is
 * null.
 */
#include "lin/channel/DatabaseLookup.h"

#include "host/base/Check.h"
#include "host/base/Saturate.h"
#include "host/database/DBLibManager.h"
#include "lin/base/Channel.h"

const TarnLib::ILINBus* GetLinBusForChannel(KChannel channel) {
    for (const auto& [pNetwork, filter] : gDBLibManager->GetDatabases()) {
        // A network of another bus type may match the channel too, so the search goes on until a
        // match is also a LIN bus.
        if (const auto* pBus = filter.Matches(LinAppChannel(channel)) ? pNetwork->AsLINBus() : nullptr) {
            return pBus;
        }
    }
    return nullptr;
}

const TarnLib::ILINBus* GetLinBusByName(std::string_view name) {
    const TarnLib::IDBNetwork* pNetwork = gDBLibManager->GetDBNetwork(name);
    return pNetwork != nullptr ? pNetwork->AsLINBus() : nullptr;
}

std::vector<const TarnLib::ILINBus*> GetLinBuses() {
    std::vector<const TarnLib::ILINBus*> buses;
    for (const auto& database : gDBLibManager->GetDatabases()) {
        if (const auto* pBus = database.mpNetwork->AsLINBus()) {
            buses.push_back(pBus);
        }
    }
    return buses;
}

bool IsSharedByChannels(const TarnLib::IDBNetwork& network) {
    return gDBLibManager->GetAppChannelMapping(&network).mChannel == kAnyChannel;
}

KChannel GetChannelOfNetwork(const TarnLib::IDBNetwork& network) {
    // The mapping of a shared network holds kAnyChannel, which names no single channel, so callers
    // get 1.
    return IsSharedByChannels(network) ? 1 : gDBLibManager->GetAppChannelMapping(&network).mChannel;
}

std::uint32_t GetBusBaudrate(const TarnLib::ILINBus& bus) {
    constexpr double kHalfBitPerSecond = 0.0005;  // In kbit/s, so that the cast rounds.
    // A speed of 10.417 kbit/s becomes 10417.5 here and is cut to 10417, even if the plain product
    // would fall just below the whole number.
    return SaturatingCast<std::uint32_t>((bus.GetSpeed() + kHalfBitPerSecond) * 1000);
}

const TarnLib::IFrameOrPDU* FindLinFrameById(std::uint8_t id, KAppChannel channel) {
    return GetMessageA(id, channel);
}

std::uint16_t GetConfigFrameMessageId(const TarnLib::ILINConfigurableFrame* pConfigFrame) {
    if (!HOST_CHECK_AS(pConfigFrame != nullptr, "NULL != configFrame")) {
        return 0;
    }
    return pConfigFrame->GetMessageId().value_or(TarnLib::ILINConfigurableFrame::kDefaultMessageId);
}

const TarnLib::ILINNode* GetFirstFrameEntry(const TarnLib::ILINFrame& frame) {
    return frame.GetPublishers().At(0);
}
