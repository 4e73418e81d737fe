// When two events of one class on one channel count as the same.

#include "lin/event/LinEvents.h"

namespace {

bool IsSameFrame(const KILinMessageDescriptor& left, const KILinMessageDescriptor& right) {
    return left.mId == right.mId && IsSameSubIdentifier(left.mSubIdentifier, right.mSubIdentifier);
}

}  // namespace

// kAny matches both directions, so the relation is not transitive: two frames of opposite
// directions each match a third with kAny, but not each other. It can't serve as the equality of a
// sorted or hashed container.
bool KLinMessage::HasSameSubject(const KRecord& other) const {
    const KRecord& own = GetRecord();
    const bool isSameDirection =
        own.mDir == other.mDir || own.mDir == KLinDirection::kAny || other.mDir == KLinDirection::kAny;
    // All diagnostic traffic shares two identifiers, so only the data tells it apart.
    const bool isDiagnostic = own.mId == kLinMasterRequestId || own.mId == kLinSlaveResponseId;
    // Data is compared only if both frames have full length; a shorter diagnostic frame is matched
    // by identifier and direction. Testing the own identifier is enough, since IsSameFrame demands
    // equal ones.
    const bool dataCounts = isDiagnostic && own.mDlc == kLinMaxDataBytes && other.mDlc == kLinMaxDataBytes;
    return IsSameFrame(own, other) && isSameDirection && (!dataCounts || own.mData == other.mData);
}

bool KLinCRCError::HasSameSubject(const KRecord& other) const {
    return IsSameFrame(GetRecord(), other);
}

bool KLinSendError::HasSameSubject(const KRecord& other) const {
    return IsSameFrame(GetRecord(), other);
}

// One frame can fail in several ways, and each kind of reason is a subject of its own.
bool KLinReceiveError::HasSameSubject(const KRecord& other) const {
    return IsSameFrame(GetRecord(), other) && GetReason().mKind == other.GetReason().mKind;
}

// Only the identifier counts here, so events whose sub-identifiers differ are the same.
bool KLinShortOrSlowResponse::HasSameSubject(const KRecord& other) const {
    return GetId() == other.mId;
}

// Spikes are told apart by this flag alone; no identifier takes part.
bool KLinSpikeEvent::HasSameSubject(const KRecord& other) const {
    return GetRecord().mInternal == other.mInternal;
}

bool KLinSlaveTimeout::HasSameSubject(const KRecord& other) const {
    return GetSlaveId() == other.mSlaveId;
}

bool KLinSchedulerModeChange::HasSameSubject(const KRecord& other) const {
    const KRecord& own = GetRecord();
    // The other record's flag counts only as zero or not zero.
    if (own.mNewMode != other.mNewMode || GetFirstEventAfterWakeUp() != (other.mFirstEventAfterWakeUp != 0)) {
        return false;
    }
    // The first table after a wake-up has no predecessor and starts at its beginning.
    return GetFirstEventAfterWakeUp() ||
           (own.mOldMode == other.mOldMode && own.mOldSlot == other.mOldSlot && own.mNewSlot == other.mNewSlot);
}

bool KLinBitDisturbanceEvent::HasSameSubject(const KRecord& other) const {
    return GetId() == other.mId;
}

bool KLinDLCInfo::HasSameSubject(const KRecord& other) const {
    return GetId() == other.mId;
}

bool KLinChecksumInfo::HasSameSubject(const KRecord& other) const {
    return GetId() == other.mId;
}
