#include "host/measurement/NodeChain.h"

#include "host/base/Check.h"

KRuntimeNode& KRuntimeNode::operator=(const KRuntimeNode& other) {
    if (this != &other) {
        mName = other.mName;
    }
    return *this;
}

void KRuntimeNode::RegisterInBypassMatrix(KEventType type) {
    if (const auto column = static_cast<std::size_t>(type); HOST_CHECK(column < kEventTypeCount)) {
        mTypes.set(column);
    }
}

bool KRuntimeNode::DispatchFrom(KRuntimeNode* pNode, KGeneralEvent& event) {
    // Most nodes take every type, so an event seldom passes more than a node or two before it is taken, and a chain
    // costs nothing to put together.
    const auto type = static_cast<std::size_t>(event.GetType());
    if (type >= kEventTypeCount) {
        return true;
    }
    while (pNode != nullptr && !pNode->mTypes[type]) {
        pNode = pNode->mpNext;
    }
    return pNode == nullptr || pNode->MainDispatcher(event);
}

bool KRNTransferbox::Forward(KGeneralEvent& event) const {
    return DispatchFrom(mpNext, event);
}

void KNodeChain::Append(std::unique_ptr<KRuntimeNode> pNode) {
    if (pNode != nullptr) {
        pNode->RegisterInBypassMatrix();
        if (!mNodes.empty()) {
            mNodes.back()->mpNext = pNode.get();
        }
        mNodes.push_back(std::move(pNode));
    }
}

void KNodeChain::Notify(void (KRuntimeNode::*phase)()) {
    for (const auto& pNode : mNodes) {
        (*pNode.*phase)();
    }
}

bool KNodeChain::MainDispatcher(KGeneralEvent& event) {
    return mNodes.empty() || KRuntimeNode::DispatchFrom(mNodes.front().get(), event);
}
