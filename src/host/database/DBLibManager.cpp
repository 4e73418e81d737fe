/*
 * Keeps an ordered list of shared networks, each paired with a filter for the channels it
 * describes, and finds networks and frames in it. A change follows one order: the list takes its
 * new state, KVellumEventMgr is notified, and only then does the manager drop its reference to an
 * outgoing network. Sinks thus see the current list while their old pointers still work.
 */
#include "host/database/DBLibManager.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "host/base/WriteWindow.h"
#include "host/database/DatabaseReader.h"
#include "host/database/VellumEventMgr.h"

KDBLibManagerBase* const gDBLibManager = new KDBLibManagerBase;

namespace {

// Channel 1 gives bit 0 and channel 64 bit 63. Other numbers give 0, which meets no mask; using
// them as a shift count could be undefined.
std::uint64_t GetChannelBit(KChannel channel) {
    const bool hasBit = channel >= 1 && channel <= std::numeric_limits<std::uint64_t>::digits;
    return hasBit ? std::uint64_t{1} << (channel - 1) : 0;
}

const TarnLib::IDBNetwork* GetNetwork(const KDBLibManagerBase::KEntry& entry) {
    return entry.mpNetwork.get();
}

/// Warns on every load, where IDBManager::Open warns only when a file's warnings have changed.
std::shared_ptr<const TarnLib::ILINBus> ReadAndWarn(const NPathUtils::KPath& file, const std::string& name) {
    TarnLib::KReadResult result = TarnLib::ReadDatabaseFile(file, name);
    for (const std::string& warning : result.mWarnings) {
        WriteOutput(KOutputPage::kSystem, KSeverity::kWarning, warning);
    }
    return std::move(result.mpBus);
}

}  // namespace

KChannelFilter KChannelFilter::ForLinChannel(KChannel channel) {
    return {KBusType::kLin, channel == kAnyChannel ? kAllChannels : GetChannelBit(channel)};
}

bool KChannelFilter::Matches(KAppChannel channel) const {
    const bool isSameBus =
        mBusType == channel.mBusType || mBusType == KBusType::kAny || channel.mBusType == KBusType::kAny;
    // kAnyChannel needs a test of its own, because a number without a bit fails even against
    // kAllChannels.
    return isSameBus && (channel.mChannel == kAnyChannel || (mChannelMask & GetChannelBit(channel.mChannel)) != 0);
}

const TarnLib::IDBNetwork* KDBLibManagerBase::GetDBNetwork(std::string_view name) const {
    const auto found =
        std::ranges::find_if(mDatabases, [name](const KEntry& entry) { return entry.mpNetwork->GetName() == name; });
    return found != mDatabases.end() ? GetNetwork(*found) : nullptr;
}

std::string KDBLibManagerBase::GetDBNetworkName(const TarnLib::IDBNetwork* pNetwork) {
    return pNetwork != nullptr ? pNetwork->GetName() : std::string();
}

KAppChannel KDBLibManagerBase::GetAppChannelMapping(const TarnLib::IDBNetwork* pNetwork) const {
    const auto found = std::ranges::find(mDatabases, pNetwork, GetNetwork);
    if (found == mDatabases.end()) {
        return {kAnyChannel, KBusType::kAny};
    }
    const auto [busType, mask] = found->mFilter;
    // A single set bit is turned back into its channel: mask 0b100 has bit width 3, so channel 3.
    // A mask with several bits or none gives kAnyChannel.
    return {std::has_single_bit(mask) ? static_cast<KChannel>(std::bit_width(mask)) : kAnyChannel, busType};
}

const TarnLib::ILINBus& KDBLibManagerBase::Load(const NPathUtils::KPath& file, KChannelFilter filter,
                                                const TarnLib::IDBNetwork* pOutgoing) {
    const std::string stem = TarnLib::GetDefaultDatabaseName(file);
    std::string name = stem;
    // With "Door" and "Door_2" taken, the next file of that stem becomes "Door_3". If pOutgoing is
    // the one called "Door", the name is reused at once, and until the caller unloads it
    // GetDBNetwork finds the older entry.
    for (int number = 2; GetDBNetwork(name) != nullptr && GetDBNetwork(name) != pOutgoing; ++number) {
        name = fmt::format("{}_{}", stem, number);
    }
    auto pBus = ReadAndWarn(file, name);
    // Taken before the pointer is moved away; the list entry then keeps the network alive.
    const TarnLib::ILINBus& bus = *pBus;
    Add(std::move(pBus), filter);
    return bus;
}

void KDBLibManagerBase::Add(std::shared_ptr<const TarnLib::IDBNetwork> pNetwork, KChannelFilter filter) {
    mDatabases.push_back({std::move(pNetwork), filter});
    KVellumEventMgr::GetInstance().NotifyChanged();
}

const TarnLib::ILINBus& KDBLibManagerBase::Reload(const TarnLib::IDBNetwork& network) {
    const auto entry = Locate(network);
    // Reading comes before any change, so a file that fails to read throws and leaves the old
    // network in place.
    auto pBus = ReadAndWarn(network.GetFile(), network.GetName());
    const TarnLib::ILINBus& bus = *pBus;
    // `network` may be destroyed with pOutgoing on return, so callers must go on with the returned
    // reference.
    const auto pOutgoing = std::exchange(entry->mpNetwork, std::move(pBus));
    KVellumEventMgr::GetInstance().NotifyChanged();
    return bus;
}

void KDBLibManagerBase::Unload(const TarnLib::IDBNetwork& network) {
    const auto entry = Locate(network);
    const auto pOutgoing = std::move(entry->mpNetwork);
    mDatabases.erase(entry);
    KVellumEventMgr::GetInstance().NotifyChanged();
}

void KDBLibManagerBase::UnloadAll() {
    mDBManager.CloseAll();
    // `outgoing` holds the networks until the if statement ends, past the notification. A list
    // that was empty already announces nothing.
    if (const auto outgoing = std::exchange(mDatabases, {}); !outgoing.empty()) {
        KVellumEventMgr::GetInstance().NotifyChanged();
    }
}

std::vector<KDBLibManagerBase::KEntry>::iterator KDBLibManagerBase::Locate(const TarnLib::IDBNetwork& network) {
    const auto found = std::ranges::find(mDatabases, &network, GetNetwork);
    if (found == mDatabases.end()) {
        throw std::invalid_argument("the network is not loaded");
    }
    return found;
}

const TarnLib::IFrameOrPDU* GetMessageA(std::uint8_t id, const TarnLib::IDBNetwork* pNetwork) {
    return pNetwork != nullptr ? pNetwork->FindFrame(id) : nullptr;
}

const TarnLib::IFrameOrPDU* GetMessageA(std::uint8_t id, KAppChannel channel) {
    // The first hit in loading order wins. A database that covers the channel but lacks the frame
    // doesn't end the search.
    for (const auto& [pNetwork, filter] : gDBLibManager->GetDatabases()) {
        if (const auto* pFrame = filter.Matches(channel) ? pNetwork->FindFrame(id) : nullptr) {
            return pFrame;
        }
    }
    return nullptr;
}
