#include "host/measurement/NodeChain.h"

#include <algorithm>
#include <utility>

#include "host/base/Check.h"

namespace {

bool DispatchThrough(std::span<IEventDispatcher* const> row, KGeneralEvent& event) {
    const auto column = static_cast<std::size_t>(event.GetType());
    return column >= row.size() || row[column] == nullptr || row[column]->MainDispatcher(event);
}

}  // namespace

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

bool KRNTransferbox::Forward(KGeneralEvent& event) const {
    return DispatchThrough(mSuccessors, event);
}

void KNodeChain::Append(std::unique_ptr<KRuntimeNode> pNode) {
    if (pNode != nullptr) {
        pNode->RegisterInBypassMatrix();
        mNodes.push_back(std::move(pNode));
        mIsWired = false;
    }
}

void KNodeChain::Notify(void (KRuntimeNode::*phase)()) {
    WireIfChanged();
    for (const auto& pNode : mNodes) {
        (*pNode.*phase)();
    }
}

bool KNodeChain::MainDispatcher(KGeneralEvent& event) {
    WireIfChanged();
    return mNodes.empty() || DispatchThrough(std::span(mBypassMatrix).first(kEventTypeCount), event);
}

void KNodeChain::WireIfChanged() {
    if (std::exchange(mIsWired, true)) {
        return;
    }
    mBypassMatrix.assign((mNodes.size() + 1) * kEventTypeCount, nullptr);
    const auto rowOf = [this](std::size_t n) {
        return std::span(mBypassMatrix).subspan(n * kEventTypeCount, kEventTypeCount);
    };
    for (std::size_t n = mNodes.size(); n-- > 0;) {
        KRuntimeNode& node = *mNodes[n];
        node.mSuccessors = rowOf(n + 1);
        const std::span row = rowOf(n);
        // Most nodes take every event: their row is theirs alone.
        if (node.mTypes.all()) {
            std::ranges::fill(row, &node);
            continue;
        }
        for (std::size_t type = 0; type < kEventTypeCount; ++type) {
            row[type] = node.mTypes[type] ? &node : node.mSuccessors[type];
        }
    }
}
