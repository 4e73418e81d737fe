/*
 * Decides how many LIN channels the module serves, and whether the chip's settings or a database
 * describe a given channel.
 */
#include "lin/channel/ChannelSetup.h"

#include <algorithm>

#include "host/base/ControlCallbacks.h"
#include "host/setup/MBBusSystemMgr.h"
#include "lin/base/Channel.h"
#include "lin/channel/DatabaseLookup.h"

KChannel GetHandledLinChannelCount() {
    return std::min(KMBBusSystemMgr::Instance().GetConfiguredChannels(KBusType::kLin), kMaxLinChannels);
}

std::optional<KChipLINSettings> GetRulingChipSettings(KChannel channel) {
    const KChipLINConfiguration* pChip = TQModules::GetControlCallbacks().GetChipLINConfiguration();
    if (pChip == nullptr) {
        return std::nullopt;
    }
    const KChipLINSettings settings = pChip->GetSettings(channel);
    // With a LIN database present, only mHandlesChannel lets the chip's settings win; without one
    // they count regardless of that flag.
    return settings.mHandlesChannel || GetLinBusForChannel(channel) == nullptr ? std::optional(settings) : std::nullopt;
}
