/*
 * Counts the handles that share a cloned event and frees its block when the last one goes.
 */
#include "host/measurement/EventClone.h"

#include "host/measurement/GeneralEvent.h"

KEventClone::KEventClone(const KEventClone& other) : mpEvent(other.mpEvent), mpCount(other.mpCount) {
    if (mpCount != nullptr) {
        mpCount->fetch_add(1, std::memory_order_relaxed);
    }
}

KEventClone& KEventClone::operator=(KEventClone other) noexcept {
    std::swap(mpEvent, other.mpEvent);
    std::swap(mpCount, other.mpCount);
    return *this;
}

KEventClone::~KEventClone() {
    if (mpCount != nullptr && mpCount->fetch_sub(1, std::memory_order_acq_rel) == 1) {
        Destroy();
    }
}

void KEventClone::Destroy() {
    // The block starts at the most derived object, whose address can be had only while the event
    // still lives.
    void* pBlock = dynamic_cast<void*>(mpEvent);
    mpEvent->~KGeneralEvent();
    NSystemBuffer::Free(pBlock);
}
