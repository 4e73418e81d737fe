#include "host/setup/ChipLINConfiguration.h"

KChipLINConfiguration& KChipLINConfiguration::Instance() {
    // Never destroyed: sinks leave from exit-time destructors.
    static auto& sConfiguration = *new KChipLINConfiguration;
    return sConfiguration;
}

KChipLINSettings KChipLINConfiguration::GetSettings(KChannel channel) const {
    const auto found = mSettings.find(channel);
    return found != mSettings.end() ? found->second : KChipLINSettings{};
}

void KChipLINConfiguration::SetSettings(KChannel channel, const KChipLINSettings& settings) {
    mSettings[channel] = settings;
    mPriorSinks.Notify(&KChipLINCfgChangesSinkPrior::OnChipLINCfgChange);
    mSinks.Notify(&KChipLINCfgChangesSink::OnChipLINCfgChange);
}
