/*
 * Reinitialises the protocol version manager on each change of the application channels, and
 * raises no objection to the change.
 */
#include "lin/channel/LinGlobalConfig.h"

#include "lin/base/Initialization.h"
#include "lin/channel/LinProtocolVersionManager.h"

KLinGlobalConfig::KLinGlobalConfig() {
    TQAssertInitializedLinDll();
}

bool KLinGlobalConfig::OnAppChannelConfigurationChanged(std::string& /*objection*/) {
    KLinProtocolVersionManager::GetInstance().Reinitialize();
    return true;
}
