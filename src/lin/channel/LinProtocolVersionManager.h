#pragma once

#include <boost/core/noncopyable.hpp>

#include "host/base/Singletons.h"
#include "host/database/VellumEventMgr.h"
#include "host/setup/ChipLINConfiguration.h"
#include "host/setup/LinChannelInterfaces.h"
#include "lin/base/Channel.h"

/// Ahead of all other listeners to database changes, which may ask for a channel's protocol.
inline constexpr int kProtocolVersionNotification = 31;

/// The protocol that each channel runs. It follows the databases, the chip configuration and the configured channels.
class KLinProtocolVersionManager final : public ILinProtocolVersionManager,
                                         public KDestructableSingletonBase<KLinProtocolVersionManager>,
                                         private boost::noncopyable,
                                         public KVellumChangedSinkHelper<kProtocolVersionNotification>,
                                         public KChipLINCfgChangesSinkPrior {
public:
    explicit KLinProtocolVersionManager(NSingletons::NDetail::KConstructionTag);
    ~KLinProtocolVersionManager();

    TarnLib::LINBaseProtocolVersion GetProtocolVersion(KChannel channel) const override;
    KLinProtocolType GetProtocolType(KChannel channel) const override;
    /// Whether the channel's protocol has the enhanced checksum at all: the OEM variants and LIN 1.x know the classic
    /// one only.
    bool HasEnhancedChecksum(KChannel channel) const;

    void Reinitialize() { InitProtocolData(); }

    void OnVellumChanged() override { InitProtocolData(); }
    void OnChipLINCfgChange() override { InitProtocolData(); }

private:
    void Reset();
    void InitProtocolData();
    void Assign(KChannel channel, const TarnLib::ILINBus& bus);

    KChannelTable<TarnLib::LINBaseProtocolVersion> mProtocolVersions;
    KChannelTable<KLinProtocolType> mProtocolTypes;
    KChipLINConfiguration* mpWatchedChip;  ///< Null if the host offers none.
};
