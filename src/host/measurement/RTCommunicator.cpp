#include "host/measurement/RTCommunicator.h"

#include <atomic>

namespace {

/// The indexes below are left to the simulated nodes of the setup.
std::atomic<std::uint32_t> gNextClientIndex = 0x10000;

}  // namespace

void RTCommunicator::RegisterRuntimeNode(std::shared_ptr<IRTNode> pNode) {
    mpNode = std::move(pNode);
    if (mClientIndex == 0) {
        mClientIndex = gNextClientIndex++;
    }
}
