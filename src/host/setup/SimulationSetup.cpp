#include "host/setup/SimulationSetup.h"

#include "host/base/GlobalParameters.h"
#include "host/setup/Setup.h"

namespace {

template <typename Kind>
ISSCollection<Kind> GetItemsOfKind(const ISSBus& bus) {
    ISSCollection<Kind> items;
    for (ISSBusItem* pItem : bus.GetItems()) {
        if (auto* pMatch = dynamic_cast<Kind*>(pItem)) {
            items.push_back(pMatch);
        }
    }
    return items;
}

}  // namespace

std::vector<std::string> ISSBus::GetDatabaseNames() const {
    std::vector<std::string> names;
    for (const ISSDataBase* pDatabase : GetDatabases()) {
        names.push_back(pDatabase->GetName());
    }
    return names;
}

ISSCollection<ISSNode> ISSBus::GetNodes() const {
    return GetItemsOfKind<ISSNode>(*this);
}

ISSCollection<ISSInteractiveGenerator> ISSBus::GetInteractiveGenerators() const {
    return GetItemsOfKind<ISSInteractiveGenerator>(*this);
}

ISSCollection<ISSReplayBlock> ISSBus::GetReplayBlocks() const {
    return GetItemsOfKind<ISSReplayBlock>(*this);
}

ISSConfiguration* SSGetConfiguration() {
    return gApplicationIsQuillon ? nullptr : &KSetup::Instance();
}

KChannel GetChannelNumberForSimulationSetupLinNetwork(const ISSBus* pBus) {
    if (pBus == nullptr || pBus->GetBusType() != KBusType::kLin) {
        return kNoChannel;
    }
    const auto channels = pBus->GetChannels();
    return channels.empty() ? kNoChannel : channels.front()->GetNumber();
}

ISSBus* GetSimulationSetupBusForLinChannelNumber(KChannel channel) {
    return gApplicationIsQuillon ? nullptr : KSetup::Instance().FindBus({channel, KBusType::kLin});
}
