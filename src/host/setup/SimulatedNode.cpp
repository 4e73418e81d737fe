#include "host/setup/SimulatedNode.h"

std::uint32_t KSimulatedNode::AllocateClientIndex() {
    static std::uint32_t sLastIndex = 0;
    return ++sLastIndex;
}

void KSimulatedNode::SetLinMaster(bool isMaster) {
    if (std::exchange(mIsMaster, isMaster) != isMaster) {
        FireChange();
    }
}
