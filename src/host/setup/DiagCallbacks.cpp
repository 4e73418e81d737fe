/*
 * Hands out the diagnostic callbacks: the object that was set, or else a built-in one that derives
 * its descriptions from the loaded databases anew at every call.
 */
#include "host/setup/DiagCallbacks.h"

#include "host/database/DBLibManager.h"
#include "host/setup/Networks.h"

namespace {

class KDiagCallbacks final : public TQModules::IDiagCallbacks {
public:
    std::vector<std::shared_ptr<const KDiagDescription>> GetDescriptions() const override {
        std::vector<std::shared_ptr<const KDiagDescription>> descriptions;
        for (const auto& [pNetwork, filter] : gDBLibManager->GetDatabases()) {
            const TarnLib::ILINBus* pBus = pNetwork->AsLINBus();
            // A database without a LIN bus fails the condition at once. One whose filter matches
            // channels 1 and 3 is described for both, so two slaves with a NAD give four entries.
            for (KChannel channel = 1; pBus != nullptr && channel <= kMaxNetworkChannel; ++channel) {
                if (const KAppChannel appChannel{channel, KBusType::kLin}; filter.Matches(appChannel)) {
                    DescribeSlaves(*pBus, appChannel, descriptions);
                }
            }
        }
        return descriptions;
    }

    /// A LIN description defines no services beyond the standard ones, which the trace decodes by itself.
    void OnTransportMessage(const KGeneralEvent& /*message*/, const KDiagDescription& /*description*/) override {}

private:
    static void DescribeSlaves(const TarnLib::ILINBus& bus, KAppChannel channel,
                               std::vector<std::shared_ptr<const KDiagDescription>>& descriptions) {
        for (const TarnLib::ILINSlaveNode* pSlave : bus.GetSlaveNodes()) {
            // Tests whether a NAD is present, not its value, so a slave with NAD 0 is described
            // too.
            if (const auto nad = pSlave->GetAttributes().mConfiguredNad) {
                descriptions.push_back(
                    std::make_shared<KDiagDescription>(KDiagDescription{channel, *nad, pSlave->GetName()}));
            }
        }
    }
};

TQModules::IDiagCallbacks* gpCallbacks = nullptr;

}  // namespace

TQModules::IDiagCallbacks& TQModules::GetDiagCallbacks() {
    static KDiagCallbacks sStandIn;
    // Chosen at every call, so a reference fetched before a change still names the earlier object.
    return gpCallbacks != nullptr ? *gpCallbacks : sStandIn;
}

void TQModules::SetDiagCallbacks(IDiagCallbacks* pCallbacks) {
    gpCallbacks = pCallbacks;
}
