#include "linhost/ChannelStartup.h"

#include <fmt/format.h>

#include "host/base/WriteWindow.h"
#include "lin/channel/ChannelSetup.h"
#include "lin/channel/LinBaudrateManager.h"
#include "lin/channel/LinChecksumModelManager.h"
#include "lin/channel/LinDbAbstraction.h"
#include "lin/channel/LinEventTriggeredFrameManager.h"
#include "lin/channel/LinMasterManager.h"
#include "lin/channel/LinNetworkInfoManager.h"
#include "lin/channel/LinProtocolVersionManager.h"
#include "lin/statistics/LinDisturbanceStateObserver.h"

namespace {

KLinChannelStartupData PrepareChannel(KChannel channel) {
    KLinChannelStartupData data;
    KLinChannelStartupWarnInfo warnings;
    GetLinChannelStartupData(channel, data, &warnings, true);
    // An identifier above 63 has been reported when the database was read.
    if (warnings.mHasLengthMismatch) {
        WriteOutput(KOutputPage::kSystem, KSeverity::kWarning,
                    fmt::format("LIN {}: {} has a frame of another length than LIN 1.0 and 1.1 prescribe for its "
                                "identifier. Check the frame, or the protocol version.",
                                channel, data.mNetworkName));
    }

    for (const auto& frame : data.mEventTriggeredFrames) {
        KLinEventTriggeredFrameManager::Instance().SetEventTriggeredFrame(channel, frame.mId);
    }
    // Serves events that carry no rate until one is announced. The chip's default would only be a guess.
    if (!data.mNetworkName.empty()) {
        GetLinBaudrateManager().SetBaudrate(channel, data.mBaudrate);
    }
    return data;
}

}  // namespace

KStartedChannels PrepareLinChannels() {
    // These are made on first use, which would be too late for the first phase and unsafe on an analysis thread.
    KLinProtocolVersionManager::GetInstance();
    KLinDbAbstraction::GetInstance();
    KLinMasterManager::GetInstance();
    KLinDisturbanceStateObserver::GetInstance();
    KLinNetworkInfoManager::GetInstance().Initialize();

    gLinBaudrateList().assign(kMaxLinChannels + 1, 0);
    GetLinBaudrateManager().Reset();
    KLinChecksumModelManager::GetInstance().Reset();
    KLinEventTriggeredFrameManager::Instance().Reset();

    KStartedChannels channels;
    for (KChannel channel = 1; channel <= GetHandledLinChannelCount(); ++channel) {
        channels.emplace(channel, PrepareChannel(channel));
    }
    return channels;
}
