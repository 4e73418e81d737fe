#include "host/setup/MBBusSystemMgr.h"

#include "host/base/LinTypes.h"
#include "host/setup/ConfigurationEvents.h"

KMBBusSystemMgr& KMBBusSystemMgr::Instance() {
    // Never destroyed: exit-time destructors may still ask.
    static auto& sManager = *new KMBBusSystemMgr;
    return sManager;
}

KChannel KMBBusSystemMgr::GetConfiguredChannels(KBusType type) const {
    const auto found = mChannelCounts.find(type);
    return found != mChannelCounts.end() ? found->second : 0;
}

void KMBBusSystemMgr::SetConfiguredChannels(KBusType type, KChannel count) {
    mChannelCounts[type] = count;
    KAppChannelConfigurationEventSink::NotifyAll();
}

KBusSpecification KMBBusSystemMgr::GetBusSpecification(KBusType type) const {
    constexpr std::uint32_t kMaxCanId = 0x1FFFFFFF;
    return {type == KBusType::kLin ? kLinMaxFrameId : kMaxCanId};
}
