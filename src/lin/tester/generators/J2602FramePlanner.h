#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "lin/tester/generators/FrameQueries.h"
#include "lin/tester/generators/GeneratorMessages.h"

namespace SlaveConformanceTester {

struct KJ2602FrameAssignment {
    const TarnLib::ILINFrame* mpFrame = nullptr;  ///< Of the LDF or of the NCF; never null in a list.
    KFrameDirection mDirection = KFrameDirection::kSubscribed;
    std::uint32_t mMessageId = TarnLib::ILINConfigurableFrame::kDefaultMessageId;
    std::uint8_t mFrameId = TarnLib::kNoFrameId;
    std::uint8_t mPosition = 0xFF;
};

using KJ2602FrameAssignments = std::vector<KJ2602FrameAssignment>;

struct KJ2602FramePlan {
    /// In the order in which the module numbers them.
    KJ2602FrameAssignments mFrameAssignments;

    /// Whether the IDs follow from the DNN, so that the tests can give the IUT another one.
    bool mDNNReselectionSupport = false;
};

/// Works out the frame IDs of an SAE J2602 slave. The low four bits of its NAD are its device node number (DNN), and
/// its frames have consecutive IDs from four times the DNN up to 55. Where the files break these rules, the planner
/// warns and tries the next way; not every error that it reports is the end.
class KJ2602FramePlanner {
public:
    /// Either node may be null.
    KJ2602FramePlanner(const TarnLib::ILINSlaveNode* pLdfNode, const TarnLib::ILINSlaveNode* pNcfNode,
                       std::uint8_t initialNAD, std::uint8_t configuredNAD, const KGeneratorMessages& messages)
        : mLDFNode(pLdfNode), mNCFNode(pNcfNode), mInitNAD(initialNAD), mConfNAD(configuredNAD), mMessages(messages) {}

    /// Nothing if a NAD is out of range or no way leads to a list.
    std::optional<KJ2602FramePlan> Plan() &&;

private:
    bool CheckNodeAddresses() const;
    bool CheckFrameIds();
    bool BuildFrameListFromNcf();
    bool DetermineFrameIdsFromLdf();
    bool DetermineFrameIdsFromConfigurableFrames();
    std::optional<KJ2602FrameAssignments> BuildFrameListFromLdfFrameSets();
    bool CheckConfigurableFrameOrder(const KJ2602FrameAssignments& frames) const;
    bool AreAllLdfFramesConfigurable() const;
    bool MatchNcfFramesWithLdf(KJ2602FrameAssignments& frames) const;
    bool TakeLdfFrameIdsForConfigurableFrames(KJ2602FrameAssignments& frames) const;
    bool CheckAssignedFrameIdWindow(KJ2602FrameAssignments& frames, unsigned dnn);
    bool AssignConsecutiveFrameIds(KJ2602FrameAssignments& frames) const;

    const TarnLib::ILINSlaveNode* mLDFNode;
    const TarnLib::ILINSlaveNode* mNCFNode;
    std::uint8_t mInitNAD;
    std::uint8_t mConfNAD;
    const KGeneratorMessages& mMessages;
    KJ2602FramePlan mPlan;
    bool mFrameIdGapWarned = false;
};

}  // namespace SlaveConformanceTester
