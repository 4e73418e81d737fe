#include "lin/tester/generators/FrameIdReassignment.h"

#include <algorithm>

using namespace TarnLib;

namespace SlaveConformanceTester {

bool KFrameIdReassignments::PrepareFrameIdReassignment(const ILINSlaveNode& ncfNode, const ILINBus* pLdfBus,
                                                       bool isReconfigurationEnabled,
                                                       const KGeneratorMessages& messages) {
    // All IDs that are kept come first, so that none of them can be handed out as free.
    mFrames.clear();
    const ILINSlaveNode* pLdfNode = FindSlaveNode(pLdfBus, ncfNode.GetName());
    for (const KFrameDirection direction : kFrameDirections) {
        MapFramesOfList(GetFrames(ncfNode, direction),
                        pLdfNode != nullptr ? &GetFrames(*pLdfNode, direction) : nullptr);
    }
    for (KFrameIdReassignment& frame : mFrames) {
        if (frame.mFrameId != kNoFrameId) {
            continue;
        }
        if (!isReconfigurationEnabled) {
            return messages.Error(NGeneratorText::kFrameNeedsReconfiguration);
        }
        frame.mFrameId = FindFreeFrameId(pLdfBus);
        if (frame.mFrameId == kNoFrameId) {
            return messages.Error(NGeneratorText::kNoFreeFrameId);
        }
    }
    return true;
}

std::uint32_t KFrameIdReassignments::GetReassignedFrameId(std::string_view frameName) const {
    const auto found = std::ranges::find(mFrames, frameName, &KFrameIdReassignment::mFrameName);
    return found != mFrames.end() ? found->mFrameId : kNoFrameId;
}

void KFrameIdReassignments::MapFramesOfList(const KFrameSet& frames, const KFrameSet* pLdfFrames) {
    for (const ILINFrame* pFrame : frames) {
        const ILINFrame* pLdfFrame = pLdfFrames != nullptr ? FindSameFrame(*pLdfFrames, *pFrame) : nullptr;
        mFrames.push_back({pFrame->GetName(), pLdfFrame != nullptr ? pLdfFrame->GetId() : kNoFrameId});
    }
}

/// The lowest ID that the whole network leaves free, or else the lowest that the IUT does.
std::uint32_t KFrameIdReassignments::FindFreeFrameId(const ILINBus* pLdfBus) const {
    std::uint32_t fallback = kNoFrameId;
    for (std::uint8_t id = 0; id <= kLinMaxSignalFrameId; ++id) {
        if (std::ranges::find(mFrames, id, &KFrameIdReassignment::mFrameId) != mFrames.end()) {
            continue;
        }
        if (pLdfBus == nullptr || pLdfBus->FindFrame(id) == nullptr) {
            return id;
        }
        fallback = std::min<std::uint32_t>(fallback, id);
    }
    return fallback;
}

}  // namespace SlaveConformanceTester
