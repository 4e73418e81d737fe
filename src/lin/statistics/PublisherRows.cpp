/*
 * Works out from the bus description which row belongs to the publisher of a frame, and looks this
 * up for events. The constructor names the rows first, because the later steps find nodes by name,
 * and then assigns frames, event-triggered frames and NADs. GetPublisherRow goes by the
 * identifier, except for slave responses, where the NAD decides first.
 */
#include "lin/statistics/PublisherRows.h"

#include "host/base/DiagnosticIds.h"
#include "host/database/Bus.h"
#include "lin/event/LinEvent.h"

namespace NLIN::NStatisticsMonitor {
namespace {

/// 0 is the sleep command and 127 the broadcast.
bool IsNadOfOneNode(std::optional<std::uint8_t> nad) {
    constexpr std::uint8_t kHighestNad = NDiagnosticServices::kBroadcastNAD - 1;
    return nad && *nad >= 1 && *nad <= kHighestNad;
}

}  // namespace

KPublisherRows::KPublisherRows(const TarnLib::ILINBus* pBus) {
    NameRows(pBus);
    if (pBus != nullptr) {
        AssignFrames(*pBus);
        AssignEventTriggeredFrames(*pBus);
        AssignNads(*pBus);
    }
}

void KPublisherRows::NameRows(const TarnLib::ILINBus* pBus) {
    const auto addRow = [this](const std::string& name) {
        mNames.push_back(name);
        return mRowsByName[name] = static_cast<int>(mNames.size()) - 1;
    };
    if (pBus != nullptr) {
        for (const TarnLib::ILINNode* pNode : pBus->GetNodes()) {
            addRow(pNode->GetName());
        }
    }
    // Three nodes get rows 0 to 2, the unknown publisher row 3 and the errors row 4. With fewer
    // than two nodes there is no row for unknown publishers, and identifiers without a publisher
    // give kNoRow.
    mRowsById.fill(mNames.size() >= 2 ? addRow("Unknown publisher") : kNoRow);
    addRow("Errors");
}

int KPublisherRows::FindPublisherRow(const TarnLib::ILINFrame& frame) const {
    // Only the first publisher counts. Its name must be among the nodes of the bus, or the lookup
    // throws.
    const TarnLib::ILINNode* pPublisher = frame.GetPublishers().At(0);
    return pPublisher != nullptr ? mRowsByName.at(pPublisher->GetName()) : kNoRow;
}

void KPublisherRows::AssignFrames(const TarnLib::ILINBus& bus) {
    // Collecting in a map first keeps each identifier once, with the last frame winning, and
    // yields the ascending order that KNodeFrames promises.
    std::map<std::uint8_t, int> publishers;
    for (const TarnLib::ILINFrame* pFrame : bus.GetFrames()) {
        if (const int row = FindPublisherRow(*pFrame); row != kNoRow && !pFrame->IsExcluded()) {
            publishers[pFrame->GetId()] = row;
        }
    }
    for (const auto& [id, row] : publishers) {
        mNodeFrames[row].push_back(id);
        if (id < mRowsById.size()) {
            mRowsById[id] = row;
        }
    }
    // Comes after the frames, so that the master request belongs to the master node whatever its
    // frame says.
    if (const TarnLib::ILINNode* pMaster = bus.GetMasterNode()) {
        mRowsById[kLinMasterRequestId] = mRowsByName.at(pMaster->GetName());
    }
}

void KPublisherRows::AssignEventTriggeredFrames(const TarnLib::ILINBus& bus) {
    for (const TarnLib::ILINFrame* pCarrier : bus.GetEventTriggeredFrames()) {
        mEventTriggeredFrames.mIds.insert(pCarrier->GetId());
        for (const TarnLib::ILINFrame* pFrame : pCarrier->GetAssociatedFrames()) {
            mEventTriggeredFrames.mAssociated[pFrame->GetId()] = pCarrier->GetId();
            if (const int row = FindPublisherRow(*pFrame); row != kNoRow) {
                mEventTriggeredFrames.mPublisherRows.insert(row);
            }
        }
    }
}

void KPublisherRows::AssignNads(const TarnLib::ILINBus& bus) {
    for (const TarnLib::ILINSlaveNode* pNode : bus.GetSlaveNodes()) {
        const int row = mRowsByName.at(pNode->GetName());
        const TarnLib::KSlaveAttributes& attributes = pNode->GetAttributes();
        if (IsNadOfOneNode(attributes.mConfiguredNad)) {
            // If two nodes share a configured NAD, the first one keeps it.
            mRowsByConfiguredNad.emplace(*attributes.mConfiguredNad, row);
        }
        // Identical parts leave the factory with the same NAD, which then tells none of them apart.
        if (IsNadOfOneNode(attributes.mInitialNad) && !mRowsByInitialNad.emplace(*attributes.mInitialNad, row).second) {
            // With two nodes on initial NAD 5, neither gets it: it leads to the row of the slave
            // response identifier instead.
            mRowsByInitialNad[*attributes.mInitialNad] = mRowsById[kLinSlaveResponseId];
        }
    }
}

int KPublisherRows::GetPublisherRow(const KLinEvent& event) const {
    const std::uint8_t id = event.GetIdForPublisher();
    if (id >= mRowsById.size()) {
        return kNoRow;
    }
    if (id == kLinSlaveResponseId) {
        bool isInitialNad = false;
        const std::uint8_t nad = event.GetNADForPublisher(isInitialNad);
        // A response without a NAD has no row at all, unlike one whose NAD is merely not in the
        // table.
        if (nad == KLinEvent::kNoNAD) {
            return kNoRow;
        }
        const auto& rows = isInitialNad ? mRowsByInitialNad : mRowsByConfiguredNad;
        if (const auto found = rows.find(nad); found != rows.end()) {
            return found->second;
        }
    }
    // A slave response with a NAD that was not found also ends here, with the row of its
    // identifier.
    return mRowsById[id];
}

}  // namespace NLIN::NStatisticsMonitor
