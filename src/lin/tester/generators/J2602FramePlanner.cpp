/*
 * Builds the list of frames with their IDs that the module for a J2602 slave is written from. The
 * NADs are checked first, because the device node number taken from them sets the lowest ID
 * allowed. The NCF's frames are then put into mPlan, and the LDF's ways either replace that list
 * or leave it as it was. The ID window check and the consecutive numbering are shared by several
 * of these ways, and both reorder the list they are given.
 */
#include "lin/tester/generators/J2602FramePlanner.h"

#include <algorithm>
#include <utility>

#include "lin/tester/settings/IProtocolIUTSettings.h"

using namespace NGeneratorText;
using namespace TarnLib;

namespace SlaveConformanceTester {
namespace {

constexpr std::uint8_t kFirstNAD = 0x60;

/// A slave with this NAD has frame IDs of its own choice.
constexpr std::uint8_t kFreeChoiceNAD = 0x6E;

/// The same for every DNN. The IDs above it are outside the rules.
constexpr unsigned kJ2602MaxFrameId = 55;

// 0x63 gives 3, and the free choice NAD 0x6E gives 14.
constexpr unsigned GetDNN(std::uint8_t nad) {
    return nad & 0x0FU;
}

// DNN 3 starts at 12. DNN 13 starts at 52, which leaves room for four frames up to 55. DNN 14 and
// 15 have no lower limit.
constexpr unsigned GetJ2602MinFrameId(unsigned dnn) {
    return dnn < GetDNN(kFreeChoiceNAD) ? 4 * dnn : 0;
}

// 0x60 to 0x6E, both included. The unconfigured NAD is tested separately, since it is allowed only
// as the initial NAD.
constexpr bool IsConfiguredNAD(std::uint8_t nad) {
    return nad >= kFirstNAD && nad <= kFreeChoiceNAD;
}

/// Stable. The stable_sort of libstdc++ 12 calls a deprecated function, which clang refuses.
void SortBy(std::uint8_t KJ2602FrameAssignment::* pKey, KJ2602FrameAssignments& frames) {
    // An insertion sort: everything before `next` is already in order. upper_bound finds the place
    // behind equal keys, so these keep their order. With the keys 3, 5, 3 the last one is rotated
    // to just before the 5.
    for (auto next = frames.begin(); next != frames.end(); ++next) {
        std::rotate(std::ranges::upper_bound(frames.begin(), next, (*next).*pKey, {}, pKey), next, next + 1);
    }
}

void SortByPosition(KJ2602FrameAssignments& frames) {
    SortBy(&KJ2602FrameAssignment::mPosition, frames);
}

/// Without IDs yet.
KJ2602FrameAssignments BuildFrameListFromConfigurableFrames(const ILINSlaveNode& node) {
    using enum KFrameDirection;
    KJ2602FrameAssignments frames;
    for (const ILINConfigurableFrame* pEntry : node.GetConfigurableFrames()) {
        if (const ILINFrame& frame = pEntry->GetLINFrame(); IsTestFrame(frame, KFrameKind::kUnconditional)) {
            // A frame that the node does not publish is entered as subscribed, without a further
            // test.
            frames.push_back({.mpFrame = &frame,
                              .mDirection = HasDirection(frame, node, kPublished) ? kPublished : kSubscribed,
                              .mMessageId = pEntry->GetMessageId().value_or(ILINConfigurableFrame::kDefaultMessageId),
                              .mPosition = static_cast<std::uint8_t>(pEntry->GetPosition())});
        }
    }
    SortByPosition(frames);
    return frames;
}

// The two diagnostic frames are left out. The message ID is set to the frame ID, so that a later
// AssignConsecutiveFrameIds lets a frame with an ID above 55 keep it: 58 stays 58.
void AppendFramesOfFrameSet(const ILINSlaveNode& node, KFrameDirection direction, KJ2602FrameAssignments& frames) {
    for (const ILINFrame* pFrame : GetFrames(node, direction)) {
        if (const std::uint8_t id = pFrame->GetId(); id != kLinMasterRequestId && id != kLinSlaveResponseId) {
            frames.push_back({.mpFrame = pFrame, .mDirection = direction, .mMessageId = id, .mFrameId = id});
        }
    }
}

}  // namespace

// Moves the plan out, so a planner serves for one call. No frame is looked at if a NAD is out of
// range.
std::optional<KJ2602FramePlan> KJ2602FramePlanner::Plan() && {
    return CheckNodeAddresses() && CheckFrameIds() ? std::optional(std::move(mPlan)) : std::nullopt;
}

bool KJ2602FramePlanner::CheckNodeAddresses() const {
    if (!IsConfiguredNAD(mInitNAD) && mInitNAD != kJ2602UnconfiguredNAD) {
        return mMessages.Error(kInitialNADOutOfRange, mInitNAD);
    }
    return IsConfiguredNAD(mConfNAD) || mMessages.Error(kConfiguredNADOutOfRange, mConfNAD);
}

// The NCF's list has to be built first, as the LDF's second way matches against it. Both calls run
// before either result is judged, because one source is enough.
bool KJ2602FramePlanner::CheckFrameIds() {
    const bool hasNcfFrames = BuildFrameListFromNcf();
    const bool hasLdfIds = DetermineFrameIdsFromLdf();
    if (!hasNcfFrames && !hasLdfIds) {
        return mMessages.Error(kNoFrameIds);
    }
    // The NCF's frames were found here, or the error above would have ended the run. Their list
    // stays in the plan as built, and DNN reselection stays off.
    if (mLDFNode != nullptr && !hasLdfIds) {
        mMessages.Warning(kNoDNNReselection);
        return true;
    }
    mPlan.mDNNReselectionSupport = true;
    // The LDF's IDs were judged by the LDF's own NAD, but the initial NAD counts here. With an LDF
    // NAD of 0x62 the IDs may start at 8, which is too low for an initial NAD of 0x63, so new ones
    // are assigned from 12.
    if (mLDFNode != nullptr) {
        if (CheckAssignedFrameIdWindow(mPlan.mFrameAssignments, GetDNN(mInitNAD))) {
            return true;
        }
        mMessages.Warning(kAssigningFrameIds);
    }
    return AssignConsecutiveFrameIds(mPlan.mFrameAssignments);
}

bool KJ2602FramePlanner::BuildFrameListFromNcf() {
    if (mNCFNode == nullptr) {
        return false;
    }
    // An NCF with several slaves gives no list, but planning goes on if the LDF yields one.
    if (mNCFNode->GetBus().GetSlaveNodes().size() > 1) {
        return mMessages.Error(kNcfHasSeveralNodes);
    }
    mPlan.mFrameAssignments = BuildFrameListFromConfigurableFrames(*mNCFNode);
    return true;
}

/// Three ways, in turn: the LDF's IDs in their own order, in the order of the NCF, and the configurable frames.
bool KJ2602FramePlanner::DetermineFrameIdsFromLdf() {
    if (mLDFNode == nullptr) {
        return false;
    }
    // With a free choice NAD the IDs say nothing about the order of the frames, so the first way
    // is left out.
    const bool followsDNN = mLDFNode->GetNAD() != kFreeChoiceNAD;
    if (followsDNN) {
        if (std::optional<KJ2602FrameAssignments> frames = BuildFrameListFromLdfFrameSets()) {
            // A contradiction in the LDF itself ends the search. The other two ways are tried only
            // if its IDs do not fit its NAD.
            if (!CheckConfigurableFrameOrder(*frames)) {
                mMessages.Warning(kConfigurableOrderDiffers);
                return false;
            }
            mPlan.mFrameAssignments = std::move(*frames);
            return true;
        }
        mMessages.Warning(kLdfFrameIdsUnusable);
    }
    // Not empty only if there is an NCF node, which MatchNcfFramesWithLdf relies on.
    if (!mPlan.mFrameAssignments.empty()) {
        if (followsDNN) {
            mMessages.Warning(kTryingNcfFrames);
        }
        if (MatchNcfFramesWithLdf(mPlan.mFrameAssignments)) {
            return true;
        }
        mMessages.Warning(kNcfFramesUnmatched);
    }
    if (followsDNN) {
        mMessages.Warning(kTryingConfigurableFrames);
    }
    return DetermineFrameIdsFromConfigurableFrames();
}

bool KJ2602FramePlanner::DetermineFrameIdsFromConfigurableFrames() {
    if (mLDFNode->GetConfigurableFrames().empty() || !AreAllLdfFramesConfigurable()) {
        mMessages.Warning(kNoConfigurableFrames);
        return false;
    }
    // Works on a copy, so that the plan keeps the NCF's list on failure.
    KJ2602FrameAssignments frames = BuildFrameListFromConfigurableFrames(*mLDFNode);
    if (mLDFNode->GetNAD() != kFreeChoiceNAD) {
        if (!AssignConsecutiveFrameIds(frames)) {
            return false;
        }
    } else if (!TakeLdfFrameIdsForConfigurableFrames(frames)) {
        // The list is used even if this runs out of IDs.
        AssignConsecutiveFrameIds(frames);
    }
    mPlan.mFrameAssignments = std::move(frames);
    return true;
}

/// The position of each frame is the rank of its ID.
std::optional<KJ2602FrameAssignments> KJ2602FramePlanner::BuildFrameListFromLdfFrameSets() {
    KJ2602FrameAssignments frames;
    for (const KFrameDirection direction : kFrameDirections) {
        AppendFramesOfFrameSet(*mLDFNode, direction, frames);
    }
    // The check also sorts the frames by ID, so the positions can be given only after it. The IDs
    // 14, 12, 13 become 12, 13, 14 with the positions 0, 1, 2.
    if (!IsConfiguredNAD(mLDFNode->GetNAD()) || !CheckAssignedFrameIdWindow(frames, GetDNN(mLDFNode->GetNAD()))) {
        return std::nullopt;
    }
    for (std::uint8_t position = 0; KJ2602FrameAssignment & frame : frames) {
        frame.mPosition = position++;
    }
    return frames;
}

/// `frames` is in the order of its positions.
bool KJ2602FramePlanner::CheckConfigurableFrameOrder(const KJ2602FrameAssignments& frames) const {
    // The position of an entry is used as an index: the entry at position 2 must name the frame
    // with the third lowest ID. A position past the end fails, and an LDF without configurable
    // frames passes.
    return std::ranges::all_of(mLDFNode->GetConfigurableFrames(), [&](const ILINConfigurableFrame* pEntry) {
        const auto position = static_cast<std::size_t>(pEntry->GetPosition());
        return !IsTestFrame(pEntry->GetLINFrame(), KFrameKind::kUnconditional) ||
               (position < frames.size() && frames[position].mpFrame->GetName() == pEntry->GetName());
    });
}

bool KJ2602FramePlanner::AreAllLdfFramesConfigurable() const {
    for (const KFrameDirection direction : kFrameDirections) {
        for (const ILINFrame* pFrame : GetFrames(*mLDFNode, direction)) {
            if (!pFrame->IsExcluded() && FindConfigurableFrame(pFrame->GetName(), *mLDFNode) == nullptr) {
                mMessages.Warning(kFrameNotConfigurable, pFrame->GetName());
                return false;
            }
        }
    }
    return true;
}

/// Gives the LDF's frames and IDs with the positions and message IDs of the NCF's, or leaves `frames` alone.
bool KJ2602FramePlanner::MatchNcfFramesWithLdf(KJ2602FrameAssignments& frames) const {
    KJ2602FrameAssignments matched;
    for (const KFrameDirection direction : kFrameDirections) {
        for (const ILINFrame* pFrame : GetFrames(*mLDFNode, direction)) {
            if (pFrame->IsExcluded()) {
                continue;
            }
            const auto found = std::ranges::find_if(frames, [&](const KJ2602FrameAssignment& ncf) {
                return IsSameFrame(*ncf.mpFrame, *pFrame) && HasDirection(*ncf.mpFrame, *mNCFNode, direction);
            });
            if (found == frames.end()) {
                return false;
            }
            // The values follow the order of the members. The frame ID and the position have the
            // same type, so the compiler would not notice if they were swapped.
            matched.push_back({pFrame, direction, found->mMessageId, pFrame->GetId(), found->mPosition});
        }
    }
    // Each LDF frame has found its partner by now, so a different count is reported but does not
    // stop the match.
    if (matched.size() != frames.size()) {
        mMessages.Error(kFrameCountsDiffer);
    }
    SortByPosition(matched);
    frames = std::move(matched);
    return true;
}

// After a miss the IDs set so far remain. The caller then numbers the whole list afresh.
bool KJ2602FramePlanner::TakeLdfFrameIdsForConfigurableFrames(KJ2602FrameAssignments& frames) const {
    for (KJ2602FrameAssignment& frame : frames) {
        const ILINFrame* pLdfFrame = FindSameFrame(GetFrames(*mLDFNode, frame.mDirection), *frame.mpFrame);
        if (pLdfFrame == nullptr) {
            return false;
        }
        frame.mFrameId = pLdfFrame->GetId();
    }
    return true;
}

/// Sorts the frames by ID, unless the DNN leaves the IDs free.
bool KJ2602FramePlanner::CheckAssignedFrameIdWindow(KJ2602FrameAssignments& frames, unsigned dnn) {
    if (dnn == GetDNN(kFreeChoiceNAD)) {
        return true;
    }
    SortBy(&KJ2602FrameAssignment::mFrameId, frames);
    const unsigned lowest = GetJ2602MinFrameId(dnn);
    bool hasGap = false;
    for (unsigned expected = lowest; const KJ2602FrameAssignment& frame : frames) {
        if (frame.mFrameId < lowest) {
            mMessages.Warning(kFrameIdOutsideWindow, frame.mFrameId, dnn, lowest, kJ2602MaxFrameId);
            return false;
        }
        // For DNN 3 the IDs 12, 13, 15 have a gap, as 14 was expected. A duplicate counts as a gap
        // too, and IDs above 55 do not. Gaps bring a warning, not a failure.
        hasGap |= frame.mFrameId <= kJ2602MaxFrameId && frame.mFrameId != expected;
        ++expected;
    }
    // The check can run twice in one planning, for the LDF's NAD and for the initial one, but the
    // warning comes once.
    if (hasGap && !std::exchange(mFrameIdGapWarned, true)) {
        mMessages.Warning(kFrameIdsHaveGaps);
    }
    return true;
}

/// A frame outside the rules takes the low byte of its message ID as its frame ID.
bool KJ2602FramePlanner::AssignConsecutiveFrameIds(KJ2602FrameAssignments& frames) const {
    const unsigned dnn = GetDNN(mInitNAD);
    SortByPosition(frames);
    // A frame that keeps its message ID uses up no number: for DNN 3 the message IDs 1, 60, 2 give
    // the frame IDs 12, 60, 13.
    for (unsigned next = GetJ2602MinFrameId(dnn); KJ2602FrameAssignment & frame : frames) {
        if (mInitNAD >= kFreeChoiceNAD || frame.mMessageId > kJ2602MaxFrameId) {
            frame.mFrameId = static_cast<std::uint8_t>(frame.mMessageId);
        } else if (next <= kJ2602MaxFrameId) {
            frame.mFrameId = static_cast<std::uint8_t>(next++);
        } else {
            // The frames before this one already have their new IDs.
            return mMessages.Error(kTooManyFramesForDNN, dnn, GetJ2602MinFrameId(dnn), kJ2602MaxFrameId, frames.size());
        }
    }
    return true;
}

}  // namespace SlaveConformanceTester
