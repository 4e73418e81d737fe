/*
 * Rebuilds a node's identifier list from the databases whose filter matches its channel.
 */
#include "host/setup/FilterItems.h"

#include <algorithm>

#include "host/database/DBLibManager.h"

void KDatabaseNode::ValidateIDs() {
    mIds.clear();
    for (const auto& [pNetwork, filter] : gDBLibManager->GetDatabases()) {
        const TarnLib::ILINBus* pBus = pNetwork->AsLINBus();
        const TarnLib::ILINNode* pNode =
            pBus != nullptr && filter.Matches(mChannel) ? pBus->GetNodes().Find(mName) : nullptr;
        if (pNode == nullptr) {
            continue;
        }
        for (const auto* pFrames : {&pNode->GetPublishedFrames(), &pNode->GetSubscribedFrames()}) {
            for (const TarnLib::ILINFrame* pFrame : *pFrames) {
                // A frame identifier met again, in the other list or another database, keeps its
                // first place.
                if (std::ranges::find(mIds, pFrame->GetId()) == mIds.end()) {
                    mIds.push_back(pFrame->GetId());
                }
            }
        }
    }
    // Set even if no node was found: an empty list is then valid.
    mAreIdsValid = true;
}
