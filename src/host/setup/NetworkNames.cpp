#include "host/setup/NetworkNames.h"

#include "host/setup/SimulationSetup.h"

namespace NetworkNames {

int GetAppChannel(std::string_view networkName, KAppChannel& channel) {
    const ISSConfiguration* pSetup = SSGetConfiguration();
    if (pSetup == nullptr) {
        return -1;
    }
    for (const ISSBus* pBus : pSetup->GetBuses()) {
        const KChannel number = GetChannelNumberForSimulationSetupLinNetwork(pBus);
        if (pBus->GetName() == networkName && number != kNoChannel) {
            channel = {number, KBusType::kLin};
            return 0;
        }
    }
    return -1;
}

}  // namespace NetworkNames
