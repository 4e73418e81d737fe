// The facade's answers to the host's filters and configured events.

#include <algorithm>

#include "host/setup/ConfigEvent.h"
#include "host/setup/FilterItems.h"
#include "lin/event/LinMessage.h"
#include "lin/module/LINCallbacks.h"
#include "lin/trigger/LINConfigEventFactory.h"

namespace {

using KRelation = KConfigEvent::KIdRelation;

/// The frame, if it is one and goes in one of the item's directions.
const KLinMessage* FrameInDirection(const KGeneralEvent* pEvent, std::uint8_t dirFlags) {
    const auto* pFrame = dynamic_cast<const KLinMessage*>(pEvent);
    if (pFrame == nullptr) {
        return nullptr;
    }
    const std::uint8_t flags = KConfigEvent::sDirMaskToFlagsMap[static_cast<std::uint8_t>(pFrame->GetDir()) & 0xF];
    return (flags & 7 & dirFlags) != 0 ? pFrame : nullptr;
}

bool IsOfNode(const KLinMessage& frame, KDatabaseNode& node) {
    if (!node.AreIdsValid()) {
        node.ValidateIDs();
    }
    return std::ranges::find(node.GetIds(), frame.GetId()) != node.GetIds().end();
}

std::int32_t AsInt(KRelation relation) {
    return static_cast<std::int32_t>(relation);
}

}  // namespace

IConfigEventFactory* KLINCallbacks::GetConfigEventFactory() {
    static KLINConfigEventFactory sFactory;
    return &sFactory;
}

bool KLINCallbacks::IsLinMessageInIdRange(const KGeneralEvent* pEvent, const KIdRangeItem& item) {
    const auto* pFrame = dynamic_cast<const KLinMessage*>(pEvent);
    if (pFrame == nullptr || pFrame->GetId() < item.mLower || pFrame->GetId() > item.mUpper) {
        return false;
    }
    return FrameInDirection(pEvent, item.mDirFlags) != nullptr;
}

bool KLINCallbacks::IsLinMessageOfNode(const KGeneralEvent* pEvent, const KDatabaseNodeItem& item) {
    const KLinMessage* pFrame = FrameInDirection(pEvent, item.mDirFlags);
    return pFrame != nullptr && IsOfNode(*pFrame, *item.mpNode);
}

std::int32_t KLINCallbacks::GetLinMessageIdRangeRelation(const KGeneralEvent* pEvent, const KIdRangeItem& item) {
    const KLinMessage* pFrame = FrameInDirection(pEvent, item.mDirFlags);
    if (pFrame == nullptr) {
        return AsInt(KRelation::kUnrelated);
    }
    if (pFrame->GetId() < item.mLower) {
        return AsInt(KRelation::kBelow);
    }
    return AsInt(pFrame->GetId() > item.mUpper ? KRelation::kAbove : KRelation::kConfigured);
}

std::int32_t KLINCallbacks::GetLinMessageNodeRelation(const KGeneralEvent* pEvent, const KDatabaseNodeItem& item) {
    const KLinMessage* pFrame = FrameInDirection(pEvent, item.mDirFlags);
    if (pFrame == nullptr) {
        return AsInt(KRelation::kUnrelated);
    }
    return AsInt(IsOfNode(*pFrame, *item.mpNode) ? KRelation::kConfigured : KRelation::kOutside);
}
