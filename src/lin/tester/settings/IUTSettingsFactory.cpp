#include "host/base/Check.h"
#include "host/database/Bus.h"
#include "host/setup/SimulationSetup.h"
#include "lin/base/Initialization.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/tester/settings/J2602IUTSettings.h"
#include "lin/tester/settings/Lin13IUTSettings.h"
#include "lin/tester/settings/Lin20IUTSettings.h"
#include "lin/tester/settings/Lin21AndHigherIUTSettings.h"

using TarnLib::ILINSlaveNode;

namespace SlaveConformanceTester {

using enum KIUTSettingsVersion;

KIUTSettingsVersion IIUTSettings::GetIUTSettingsVersionForSlaveNode(const ILINSlaveNode& slaveNode) {
    using enum KLinProtocolVersion;
    switch (GetProtocolVersionOf(slaveNode)) {
        case k1_0:
        case k1_1:
        case k1_2:
        case k1_3:
            return kLin13IUTSettingsVersion;
        case k2_0:
            return kLin20IUTSettingsVersion;
        case k2_1:
            return kLin21IUTSettingsVersion;
        case k2_2:
            return kLin22IUTSettingsVersion;
        case kJ2602:
            return kJ2602IUTSettingsVersion;
        case kIso17987:
            return kISO17987IUTSettingsVersion;
        default:
            return kInvalidIUTSettingsVersion;
    }
}

bool IIUTSettings::CanIUTSettingsBeCreatedForSlaveNode(const ILINSlaveNode* pNodeToCreateIUTSettingsFor,
                                                       const ISSBus* pSimSetupBusOfSlave) {
    TQAssertInitializedLinDll();
    return HOST_CHECK(pNodeToCreateIUTSettingsFor != nullptr) && HOST_CHECK(pSimSetupBusOfSlave != nullptr) &&
           GetIUTSettingsVersionForSlaveNode(*pNodeToCreateIUTSettingsFor) != kInvalidIUTSettingsVersion;
}

boost::shared_ptr<IIUTSettings> IIUTSettings::CreateIUTSettings(const ILINSlaveNode* pSlaveNodeUnderTest,
                                                                const ISSBus* pSimSetupBusOfSlave) {
    TQAssertInitializedLinDll();
    if (!HOST_CHECK(pSlaveNodeUnderTest != nullptr) || !HOST_CHECK(pSimSetupBusOfSlave != nullptr)) {
        return {};
    }
    const ILINSlaveNode& node = *pSlaveNodeUnderTest;
    const ISSBus& bus = *pSimSetupBusOfSlave;
    switch (GetIUTSettingsVersionForSlaveNode(node)) {
        case kJ2602IUTSettingsVersion:
            return boost::make_shared<KJ2602IUTSettings>(node, bus);
        case kLin22IUTSettingsVersion:
        case kLin21IUTSettingsVersion:
            return boost::make_shared<KLin21OrLIN22IUTSettings>(node, bus);
        case kLin20IUTSettingsVersion:
            return boost::make_shared<KLin20IUTSettings>(node, bus);
        case kLin13IUTSettingsVersion:
            return boost::make_shared<KLin13IUTSettings>(node, bus);
        case kISO17987IUTSettingsVersion:
            return boost::make_shared<KISO17987IUTSettings>(node, bus);
        default:
            return {};
    }
}

boost::shared_ptr<IIUTSettings> IIUTSettings::CreateDefaultIUTSettings(const ISSBus* pSimSetupBus) {
    TQAssertInitializedLinDll();
    if (!HOST_CHECK(pSimSetupBus != nullptr)) {
        return {};
    }
    if (const auto* pDescription = GetLinBusForChannel(GetChannelNumberForSimulationSetupLinNetwork(pSimSetupBus))) {
        for (const ILINSlaveNode* pSlaveNode : pDescription->GetSlaveNodes()) {
            if (auto pSettings = CreateIUTSettings(pSlaveNode, pSimSetupBus)) {
                return pSettings;
            }
        }
    }
    return {};
}

}  // namespace SlaveConformanceTester
