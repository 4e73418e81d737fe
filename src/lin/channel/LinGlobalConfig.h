#pragma once

#include "host/setup/ConfigurationEvents.h"

/// Keeps the channels' protocols in step with the host's application channels.
class KLinGlobalConfig final : public KAppChannelConfigurationEventSink {
public:
    KLinGlobalConfig();

    bool OnAppChannelConfigurationChanged(std::string& objection) override;
};
