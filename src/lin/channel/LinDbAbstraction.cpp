/*
 * Extracts the sub-identifiers of dynamic frames from the slave nodes of each LIN network and
 * caches them by network and frame name. The constructor and every database change rebuild the
 * cache, and a query for a network that it lacks adds an entry. The lists handed out lie inside
 * the cache, so callers must drop them at the next change. GetLINDynamicFrame() goes the opposite
 * way, from identifiers to the frame, and bypasses the cache.
 */
#include "lin/channel/LinDbAbstraction.h"

#include <algorithm>

#include "lin/base/Initialization.h"
#include "lin/channel/DatabaseLookup.h"

KLinDbAbstraction::KLinDbAbstraction() {
    TQAssertInitializedLinDll();
    // With the loaded networks in the cache from the start, analysis threads only ever read it.
    OnVellumChanged();
}

const TarnLib::ILINFrame* KLinDbAbstraction::GetLINDynamicFrame(std::uint8_t id, std::uint8_t nad,
                                                                std::uint16_t messageId, std::uint16_t supplierId,
                                                                const TarnLib::ILINBus* pBus) const {
    if (pBus == nullptr) {
        return nullptr;
    }
    const auto& slaves = pBus->GetSlaveNodes();
    const auto slave = std::ranges::find_if(slaves, [nad, supplierId](const TarnLib::ILINSlaveNode* pSlave) {
        // The supplier is optional in the node's attributes, so a node without one never matches,
        // not even for supplier 0.
        return pSlave->GetNAD() == nad && pSlave->GetAttributes().mSupplierId == supplierId;
    });
    if (slave == slaves.end()) {
        return nullptr;
    }
    // Only the first matching node is searched, and a frame must agree in message identifier,
    // frame identifier and being dynamic.
    for (const auto* pEntry : (*slave)->GetConfigurableFrames()) {
        const TarnLib::ILINFrame& frame = pEntry->GetLINFrame();
        if (GetConfigFrameMessageId(pEntry) == messageId && frame.GetId() == id && frame.IsDynamic()) {
            return &frame;
        }
    }
    return nullptr;
}

const std::vector<KLinSubIdentifier>* KLinDbAbstraction::GetDynamicFrameSubIdentifiers(
    const TarnLib::ILINFrame* pFrame) {
    if (pFrame == nullptr) {
        return nullptr;
    }
    const auto& lists = ProvideDbData(pFrame->GetBus()).mSubIdentifiers;
    const auto found = lists.find(pFrame->GetName());
    return found != lists.end() ? &found->second : nullptr;
}

const KLinSubIdentifier* KLinDbAbstraction::GetStdDynamicFrameSubIdentifier(const TarnLib::ILINFrame* pFrame) {
    const auto* pList = GetDynamicFrameSubIdentifiers(pFrame);
    // A list comes into being together with its first element, so front() is valid. It stems from
    // the first slave node that offers the frame.
    return pList != nullptr ? &pList->front() : nullptr;
}

void KLinDbAbstraction::OnVellumChanged() {
    // Entries are found by the address of their network, so none may outlive the database it was
    // read from.
    DeleteAllLocalEntries();
    for (const TarnLib::ILINBus* pBus : GetLinBuses()) {
        mCache.push_back(ReadLinDb(*pBus));
    }
}

const KLinDbAbstraction::KLinAbstractDb& KLinDbAbstraction::ProvideDbData(const TarnLib::ILINBus& bus) {
    const KLinAbstractDb* pEntry = FindExistingEntry(bus);
    // Appending to a deque leaves references to its elements valid, so lists handed out earlier
    // survive this.
    return pEntry != nullptr ? *pEntry : mCache.emplace_back(ReadLinDb(bus));
}

const KLinDbAbstraction::KLinAbstractDb* KLinDbAbstraction::FindExistingEntry(const TarnLib::ILINBus& bus) const {
    const auto found = std::ranges::find(mCache, &bus, &KLinAbstractDb::mpNetwork);
    return found != mCache.end() ? &*found : nullptr;
}

KLinDbAbstraction::KLinAbstractDb KLinDbAbstraction::ReadLinDb(const TarnLib::ILINBus& bus) {
    KLinAbstractDb entry{&bus, {}};
    for (const TarnLib::ILINSlaveNode* pSlave : bus.GetSlaveNodes()) {
        const auto supplierId = pSlave->GetAttributes().mSupplierId;
        for (const auto* pConfigFrame : pSlave->GetConfigurableFrames()) {
            if (supplierId && pConfigFrame->GetLINFrame().IsDynamic()) {
                // A frame that several slave nodes can configure gets one element for each, in the
                // order of the nodes.
                entry.mSubIdentifiers[pConfigFrame->GetName()].push_back(
                    {*supplierId, GetConfigFrameMessageId(pConfigFrame), pSlave->GetNAD()});
            }
        }
    }
    return entry;
}
