#include "host/measurement/RTStub.h"

#include <atomic>

namespace {

std::atomic<IRealTimeLayer*> gpLayer = nullptr;

}  // namespace

IRealTimeLayer* SetRealTimeLayer(IRealTimeLayer* pLayer) {
    return gpLayer.exchange(pLayer);
}

IRealTimeLayer* GetRealTimeLayer() {
    return gpLayer;
}

bool RTLinIsMasterMode(KChannel channel) {
    const IRealTimeLayer* pLayer = gpLayer;
    return pLayer != nullptr && pLayer->IsMasterMode(channel);
}

bool RTLinCanSetMasterModeDuringMeasurement(KChannel channel) {
    const IRealTimeLayer* pLayer = gpLayer;
    return pLayer != nullptr && pLayer->CanSetMasterModeDuringMeasurement(channel);
}

KRTHardwareInfo RTLinGetHWInfo(KChannel channel) {
    return RTLinGetHWInfoEx(channel).value_or(KRTHardwareInfo{});
}

std::optional<KRTHardwareInfo> RTLinGetHWInfoEx(KChannel channel) {
    const IRealTimeLayer* pLayer = gpLayer;
    return pLayer != nullptr ? pLayer->GetHardwareInfo(channel) : std::nullopt;
}
