/*
 * Resets the module's shared channel data and then starts the channels one after another,
 * collecting their start-up data by channel number. The order matters: StartChannel registers
 * event-triggered frames with a singleton, so the managers must be reset before the loop.
 */
#include "linhost/ChannelStartup.h"

#include <fmt/format.h>

#include "host/base/WriteWindow.h"
#include "lin/channel/ChannelSetup.h"
#include "lin/channel/LinBaudrateManager.h"
#include "lin/channel/LinEventTriggeredFrameManager.h"
#include "lin/channel/LinNetworkInfoManager.h"
#include "lin/module/Entry.h"

namespace {

KLinChannelStartupData StartChannel(KChannel channel) {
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
    // These identifiers add to what the manager holds for the channel; a Reset after this point
    // would lose them.
    for (const auto& frame : data.mEventTriggeredFrames) {
        KLinEventTriggeredFrameManager::Instance().SetEventTriggeredFrame(channel, frame.mId);
    }
    return data;
}

}  // namespace

KStartedChannels PrepareLinChannels() {
    TQPrepareLinMeasurement();

    // Entry n is channel n; the module fills it, but leaves its size to us.
    gLinBaudrateList().assign(kMaxLinChannels + 1, 0);
    // Without this, frames from an earlier start in the same process would remain registered.
    KLinEventTriggeredFrameManager::Instance().Reset();
    KLinNetworkInfoManager::GetInstance().Initialize();

    KStartedChannels channels;
    // Channels count from 1, so the bound is inclusive; a count of 0 gives an empty map.
    for (KChannel channel = 1; channel <= GetHandledLinChannelCount(); ++channel) {
        channels.emplace(channel, StartChannel(channel));
    }
    return channels;
}
