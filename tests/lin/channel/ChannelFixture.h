#pragma once

#include <string>
#include <string_view>

#include <boost/algorithm/string/replace.hpp>

#include "host/base/GlobalParameters.h"
#include "host/database/DBLibManager.h"
#include "host/setup/ChipLINConfiguration.h"
#include "host/setup/LINMasterNode.h"
#include "host/setup/MBBusSystemMgr.h"
#include "host/setup/SSItemBase.h"
#include "host/setup/Setup.h"
#include "support/NetworkFixture.h"

/// Well above the client indexes of the simulated nodes.
inline std::uint32_t gNextBlockIndex = 1000;

/// A generator or a replay block that can be its bus's master.
template <typename Kind>
class KMasterBlock final : public KSSItemBase<Kind>, public ILINMasterNode {
public:
    std::string GetName() const override { return "Block"; }
    std::uint32_t GetClientIndex() const override { return mClientIndex; }
    bool IsLinMaster() const override { return mIsMaster; }
    void SetLinMaster(bool isMaster) override { mIsMaster = isMaster; }

private:
    std::uint32_t mClientIndex = gNextBlockIndex++;
    bool mIsMaster = false;
};

class KChannelFixture : public KNetworkFixture {
protected:
    /// Loads an example for several channels, without a bus in the setup.
    static const TarnLib::ILINBus& LoadShared(const std::string& name, KChannelFilter filter = {}) {
        return gDBLibManager->Load(SourceFile("examples/" + name), filter);
    }

    const TarnLib::ILINBus& LoadWithProtocol(std::string_view protocol, KChannel channel) {
        return LoadText(boost::replace_first_copy(MinimalLdf(), "2.1", protocol), channel);
    }

    template <typename Kind>
    static ILINMasterNode& AddMasterBlock(KChannel channel) {
        return KSetup::Instance().Insert(std::make_unique<KMasterBlock<Kind>>(), &SetupBus(channel));
    }

    static void SetChannelCount(KChannel count) {
        KMBBusSystemMgr::Instance().SetConfiguredChannels(KBusType::kLin, count);
    }

    KChipLINConfiguration& mChip = KChipLINConfiguration::Instance();
};
