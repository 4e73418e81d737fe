#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/Types.h"
#include "host/database/Bus.h"
#include "host/database/DBManager.h"

/// The channels that a database describes.
struct KChannelFilter {
    static constexpr std::uint64_t kAllChannels = ~std::uint64_t{0};

    KBusType mBusType = KBusType::kLin;
    std::uint64_t mChannelMask = kAllChannels;  ///< Bit n stands for channel n + 1.

    /// kAnyChannel gives all channels; any other number outside 1..64 gives none.
    static KChannelFilter ForLinChannel(KChannel channel);

    /// kAnyChannel matches every mask, and KBusType::kAny on either side every bus type.
    bool Matches(KAppChannel channel) const;
};

/// The databases of the configuration. They change on the main thread only, and never during a measurement. Each
/// change is announced through KVellumEventMgr; a database that goes lives until all sinks have been told.
class KDBLibManagerBase {
public:
    struct KEntry {
        std::shared_ptr<const TarnLib::IDBNetwork> mpNetwork;  ///< Never null; may be held elsewhere too.
        KChannelFilter mFilter;
    };

    /// The filter table, in the order of loading.
    std::span<const KEntry> GetDatabases() const { return mDatabases; }
    bool HasDatabases() const { return !mDatabases.empty(); }

    /// Null for an unknown name.
    const TarnLib::IDBNetwork* GetDBNetwork(std::string_view name) const;

    /// Empty for null.
    static std::string GetDBNetworkName(const TarnLib::IDBNetwork* pNetwork);

    /// The channel is kAnyChannel unless the network is loaded for exactly one channel.
    KAppChannel GetAppChannelMapping(const TarnLib::IDBNetwork* pNetwork) const;
    KAppChannel GetAppChannelMapping(std::string_view name) const { return GetAppChannelMapping(GetDBNetwork(name)); }

    TarnLib::IDBManager* GetDBManagerPtr() { return &mDBManager; }

    /// Names the network after its file, with a number added if that name is taken. Warnings go to the write window.
    /// Throws TarnLib::KDatabaseError and changes nothing if the file is broken.
    /// The name of `pOutgoing`, a network that the caller is about to unload, counts as free.
    const TarnLib::ILINBus& Load(const NPathUtils::KPath& file, KChannelFilter filter,
                                 const TarnLib::IDBNetwork* pOutgoing = nullptr);

    /// Takes over a network that is built already.
    void Add(std::shared_ptr<const TarnLib::IDBNetwork> pNetwork, KChannelFilter filter);

    /// Reads the file again; name, filter and place in the list stay. Throws like Load.
    const TarnLib::ILINBus& Reload(const TarnLib::IDBNetwork& network);

    void Unload(const TarnLib::IDBNetwork& network);

    /// Also closes what was opened through GetDBManagerPtr.
    void UnloadAll();

private:
    /// Throws std::invalid_argument for a network that is not loaded.
    std::vector<KEntry>::iterator Locate(const TarnLib::IDBNetwork& network);

    std::vector<KEntry> mDatabases;
    TarnLib::IDBManager mDBManager;
};

/// Never null, and still usable while statics are destroyed.
extern KDBLibManagerBase* const gDBLibManager;

/// The network's first frame with the identifier; null if there is none, or no network.
const TarnLib::IFrameOrPDU* GetMessageA(std::uint8_t id, const TarnLib::IDBNetwork* pNetwork);

/// The same over all databases of the channel.
const TarnLib::IFrameOrPDU* GetMessageA(std::uint8_t id, KAppChannel channel);

/// What follows the last colon of a qualified name such as "network::frame"; all of a plain name.
constexpr std::string_view SymbolPartOf(std::string_view name) {
    return name.substr(name.rfind(':') + 1);
}
