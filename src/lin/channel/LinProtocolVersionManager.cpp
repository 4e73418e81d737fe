/*
 * Works out a protocol version and a protocol type for each handled channel and keeps them in two
 * tables, which the getters read. InitProtocolData rebuilds both tables from scratch, at
 * construction and on each change of the databases or the chip configuration. For each channel it
 * weighs the channel's own network, a shared network and the chip's settings against each other.
 */
#include "lin/channel/LinProtocolVersionManager.h"

#include "host/base/ControlCallbacks.h"
#include "lin/base/Initialization.h"
#include "lin/channel/ChannelSetup.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/channel/LinProtocol.h"

namespace {

/// Stands in on every channel that has no network of its own. Of several, that of the highest channel counts.
const TarnLib::ILINBus* FindSharedBus(KChannel channelCount) {
    // Counting down makes the highest channel win when several have a shared network.
    for (KChannel channel = channelCount; channel >= 1; --channel) {
        if (const auto* pBus = GetLinBusForChannel(channel); pBus != nullptr && IsSharedByChannels(*pBus)) {
            return pBus;
        }
    }
    return nullptr;
}

}  // namespace

KLinProtocolVersionManager::KLinProtocolVersionManager(NSingletons::NDetail::KConstructionTag /*tag*/)
    : mpWatchedChip(TQModules::GetControlCallbacks().GetChipLINConfiguration()) {
    TQAssertInitializedLinDll();
    InitProtocolData();
    if (mpWatchedChip != nullptr) {
        mpWatchedChip->Register(*this);
    }
}

KLinProtocolVersionManager::~KLinProtocolVersionManager() {
    // Uses the pointer kept since construction instead of asking the host again, so that both
    // calls reach the same object.
    if (mpWatchedChip != nullptr) {
        mpWatchedChip->Unregister(*this);
    }
}

TarnLib::LINBaseProtocolVersion KLinProtocolVersionManager::GetProtocolVersion(KChannel channel) const {
    return mProtocolVersions.ValueOr(channel, kDefaultLinBaseVersion);
}

KLinProtocolType KLinProtocolVersionManager::GetProtocolType(KChannel channel) const {
    return mProtocolTypes.ValueOr(channel, KLinProtocolType::kStandard);
}

bool KLinProtocolVersionManager::HasEnhancedChecksum(KChannel channel) const {
    const KLinProtocolType type = GetProtocolType(channel);
    // The version alone is not enough: a kOem channel is stored with 2.0 by Assign and must still
    // be refused here.
    return TarnLib::IsLin2Version(GetProtocolVersion(channel)) && type != KLinProtocolType::kOem &&
           type != KLinProtocolType::kVariant4;
}

void KLinProtocolVersionManager::Reset() {
    mProtocolVersions.Fill(kDefaultLinBaseVersion);
    mProtocolTypes.Fill(KLinProtocolType::kStandard);
}

void KLinProtocolVersionManager::InitProtocolData() {
    // Channels above the handled count keep these defaults, and so do those with neither a network
    // nor a chip configuration. Without the reset they would show the values of the previous run.
    Reset();
    const KChannel channelCount = GetHandledLinChannelCount();
    const TarnLib::ILINBus* pSharedBus = FindSharedBus(channelCount);
    const KChipLINConfiguration* pChip = TQModules::GetControlCallbacks().GetChipLINConfiguration();

    for (KChannel channel = 1; channel <= channelCount; ++channel) {
        const TarnLib::ILINBus* pBus = GetLinBusForChannel(channel);
        // A shared network is replaced by the one that FindSharedBus chose, so all channels
        // without a network of their own agree.
        if (pBus == nullptr || IsSharedByChannels(*pBus)) {
            pBus = pSharedBus;
        }
        // The chip's settings win on a channel that the chip handles. They also fill in where no
        // network was found, even if the chip doesn't handle the channel.
        if (pChip != nullptr && (pBus == nullptr || pChip->GetSettings(channel).mHandlesChannel)) {
            const KChipLINSettings settings = pChip->GetSettings(channel);
            mProtocolVersions.Set(channel, settings.mProtocolVersion);
            mProtocolTypes.Set(channel, settings.mProtocolType);
        } else if (pBus != nullptr) {
            Assign(channel, *pBus);
        }
    }
}

void KLinProtocolVersionManager::Assign(KChannel channel, const TarnLib::ILINBus& bus) {
    // Both variants that a database can name build on LIN 2.0.
    const KLinProtocolType type = GetLinProtocolTypeFromString(bus.GetProtocolVersionString());
    const bool isStandard = type == KLinProtocolType::kStandard;
    // For a variant the base version that the bus states is ignored: a text with "J2602" in it is
    // stored as 2.0 and kJ2602 even if the bus says 2.1.
    mProtocolVersions.Set(channel, isStandard ? bus.GetBaseProtocolVersion() : TarnLib::LINBaseProtocolVersion::k2_0);
    mProtocolTypes.Set(channel, type);
}
