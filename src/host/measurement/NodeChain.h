#pragma once

#include <memory>
#include <vector>

#include "host/measurement/RuntimeNode.h"

/// The nodes that one analysis thread sends its events through, first to last.
class KNodeChain final : public IEventDispatcher {
public:
    /// A null node is left out, as factories give one where there is nothing to do.
    void Append(std::unique_ptr<KRuntimeNode> pNode);

    template <typename Node, typename... Arguments>
    Node& Emplace(Arguments&&... arguments) {
        auto pNode = std::make_unique<Node>(std::forward<Arguments>(arguments)...);
        Node& node = *pNode;
        Append(std::move(pNode));
        return node;
    }

    /// Tells all nodes in order: `Notify(&KRuntimeNode::DoInitMeasurement)`. A node may forward events from its phase.
    void Notify(void (KRuntimeNode::*phase)());

    bool MainDispatcher(KGeneralEvent& event) override;

private:
    std::vector<std::unique_ptr<KRuntimeNode>> mNodes;
};
