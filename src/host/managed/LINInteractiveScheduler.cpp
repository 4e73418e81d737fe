#include "host/managed/LINInteractiveScheduler.h"

namespace HalvNet {

ILINInteractiveScheduler& GetLINInteractiveScheduler() {
    return KLINInteractiveScheduler::Instance();
}

KLINInteractiveScheduler& KLINInteractiveScheduler::Instance() {
    // Never destroyed: components may leave from exit-time destructors.
    static auto& sScheduler = *new KLINInteractiveScheduler;
    return sScheduler;
}

KLINInteractiveScheduler::KComponentState KLINInteractiveScheduler::GetState(KNETComponentId id) const {
    const auto found = mStates.find(id);
    return found != mStates.end() ? found->second : KComponentState();
}

std::shared_ptr<IRTNode> KLINInteractiveScheduler::CreateRuntimeNode(KNETComponentId id) {
    return GetState(id).mIsInitialized ? std::make_shared<IRTNode>() : nullptr;
}

}  // namespace HalvNet
