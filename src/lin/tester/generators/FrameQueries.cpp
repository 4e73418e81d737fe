#include "lin/tester/generators/FrameQueries.h"

#include <algorithm>

#include "host/base/Check.h"
#include "lin/tester/generators/ILINXmlGenerator.h"

using namespace TarnLib;

namespace SlaveConformanceTester {

const ILINSlaveNode* FindSlaveNode(const ILINBus* pBus, std::string_view name) {
    return pBus != nullptr ? pBus->GetSlaveNodes().Find(name) : nullptr;
}

const KFrameSet& GetFrames(const ILINSlaveNode& node, KFrameDirection direction) {
    return direction == KFrameDirection::kPublished ? node.GetPublishedFrames() : node.GetSubscribedFrames();
}

const ILINConfigurableFrame* FindConfigurableFrame(std::string_view name, const ILINSlaveNode& node) {
    return node.GetConfigurableFrames().Find(name);
}

bool HasDirection(const ILINFrame& frame, const ILINSlaveNode& node, KFrameDirection direction) {
    const auto& nodes = direction == KFrameDirection::kPublished ? frame.GetPublishers() : frame.GetSubscribers();
    return nodes.Find(node.GetName()) != nullptr;
}

bool IsTestFrame(const ILINFrame& frame, KFrameKind kind) {
    return frame.GetKind() == kind && !frame.IsExcluded();
}

bool IsSameFrame(const ILINFrame& left, const ILINFrame& right) {
    return left.GetName() == right.GetName() && left.GetKind() == right.GetKind() &&
           left.GetLength() == right.GetLength();
}

const ILINFrame* FindSameFrame(const KFrameSet& frames, const ILINFrame& frame) {
    const auto found =
        std::ranges::find_if(frames, [&](const ILINFrame* pOther) { return IsSameFrame(*pOther, frame); });
    return found != frames.end() ? *found : nullptr;
}

int GetResponseErrorBitOffset(const ILINSlaveNode& slave, const ILINFrame& frame) {
    const ILINSignal* pSignal = slave.GetResponseErrorSignal();
    const IMappedSignal* pMapped = pSignal != nullptr ? frame.GetMappedSignals().Find(pSignal->GetName()) : nullptr;
    return pMapped != nullptr ? static_cast<int>(pMapped->GetBitOffset()) : -1;
}

const ILINFrame* ILINXmlGenerator::GetStatusFrameOfNode(const ILINSlaveNode* pSlaveNode) {
    if (!HOST_CHECK(pSlaveNode != nullptr)) {
        return nullptr;
    }
    for (const ILINFrame* pFrame : pSlaveNode->GetPublishedFrames()) {
        if (!pFrame->IsExcluded() && GetResponseErrorBitOffset(*pSlaveNode, *pFrame) >= 0) {
            return pFrame;
        }
    }
    return nullptr;
}

}  // namespace SlaveConformanceTester
