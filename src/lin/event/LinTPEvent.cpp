/*
 * Builds the records of transport messages and copies, clones and compares their events. A record
 * and its payload lie in one block, so copying and cloning take the size from the record and not
 * from its type.
 */
#include "lin/event/LinTPEvent.h"

#include <cstring>

#include "host/base/Check.h"
#include "lin/base/Initialization.h"

KLinTPEventBase::KLinTPEventBase(KILinTPEvent* pRecord, KAnlyzEventData* pAnlyzData)
    : KGeneralEvent(pRecord, pAnlyzData) {
    TQAssertInitializedLinDll();
}

// The delegated constructor starts without data, then the event gets its own copies, so it doesn't
// depend on the life of the other one.
KLinTPEventBase::KLinTPEventBase(const KLinTPEventBase& other) : KLinTPEventBase(nullptr, nullptr) {
    CreateAnlyzData(other.GetAnlyzData());
    CreateRecord(other.GetTPData(), other.GetTPData().GetSize());
}

KBool KLinTPEventBase::UniqEq(const KGeneralEvent& other) const {
    const auto* pOther = dynamic_cast<const KLinTPEventBase*>(&other);
    // NAD, SID and payload don't count: two requests on one channel are equal even if their NADs
    // differ.
    return pOther != nullptr && IsRequest() == pOther->IsRequest() && GetChannel() == pOther->GetChannel();
}

KEventClone KLinTPEvent::DoClone() const {
    return CloneInOneBlock<KLinTPEvent, KILinTPEvent>(GetTPData().GetSize());
}

KILinTPEvent* InitLinTPRecord(void* pMemory, KChannel channel, std::uint8_t nad, std::uint8_t sid, bool isRequest,
                              const std::uint8_t* pPacketData, std::size_t length) {
    // Clearing the whole block first leaves the payload at zero when the copy below is skipped.
    auto* pBytes = static_cast<std::uint8_t*>(std::memset(pMemory, 0, KILinTPEvent::SizeFor(length)));
    auto* pRecord = ::new (pMemory) KILinTPEvent;
    pRecord->mChannel = channel;
    pRecord->mNAD = nad;
    pRecord->mSID = sid;
    pRecord->mIsRequest = isRequest;
    pRecord->mCapacity = pRecord->mLength = static_cast<std::int64_t>(length);
    // An empty message may come with a null pointer; only a null pointer with a length above 0 is
    // reported.
    if (length != 0 && HOST_CHECK(pPacketData != nullptr)) {
        std::memcpy(pBytes + sizeof(KILinTPEvent), pPacketData, length);
    }
    return pRecord;
}
