/*
 * Gives events their memory, their default answers and their clones. An event either borrows the
 * record and analysis data passed to its constructor or points at copies it owns, and the same two
 * pointers serve both cases. A clone instead packs object, record, count and any analysis data
 * into one block, so that a single free releases them all.
 */
#include "host/measurement/GeneralEvent.h"

#include <cstring>

#include "host/setup/ConfigEvent.h"
#include "host/trace/TraceControlGlobalOptions.h"

namespace {

static_assert(std::is_trivially_destructible_v<KAnlyzEventData>, "event memory is freed without destructors");

template <typename T>
constexpr std::size_t AlignFor(std::size_t offset) {
    return (offset + alignof(T) - 1) / alignof(T) * alignof(T);
}

}  // namespace

KGeneralEvent::~KGeneralEvent() = default;

int KGeneralEvent::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    if (column != KTraceControlColumn::kTime) {
        return 0;
    }
    item.mCell.SetInt64(GetMsgTimeNS());
    item.mCell.SetTimeFormat(KTraceControlGlobalOptions::GetInstance().GetTimeFormat());
    item.mCell.AddFormatFlags(NTraceFormat::kTimeFormat);
    return 1;
}

void* KGeneralEvent::operator new(std::size_t size) {
    void* pMemory = NSystemBuffer::Allocate(size);
    if (pMemory == nullptr) {
        throw std::bad_alloc();
    }
    return pMemory;
}

void KGeneralEvent::operator delete(void* pMemory) {
    NSystemBuffer::Free(pMemory);
}

KBool KGeneralEvent::UniqEq(const KGeneralEvent& other) const {
    return GetType() == other.GetType() && GetAppChannel() == other.GetAppChannel();
}

std::size_t KGeneralEvent::GetMemoryUsage() const {
    return GetSizeOfKGeneralEventClass() + (mpAnlyzData != nullptr ? sizeof(KAnlyzEventData) : 0);
}

std::unique_ptr<KConfigEvent> KGeneralEvent::GetConfigEvent() const {
    return nullptr;
}

KEventClone KGeneralEvent::DoClone() const {
    // The clone borrows its record and data from its own block, so its owning members stay empty
    // and nothing is freed twice.
    return CloneInOneBlock<KGeneralEvent, KIGeneralEvent>();
}

void KGeneralEvent::CreateRecord(const KIGeneralEvent& source, std::size_t size) {
    // The old own record is freed before the copy below, so `source` must not lie in it. A failed
    // allocation leaves mpRecord null, which HasRecord reports.
    mpOwnRecord.reset(NSystemBuffer::Allocate(size));
    mpRecord = mpOwnRecord ? static_cast<KIGeneralEvent*>(std::memcpy(mpOwnRecord.get(), &source, size)) : nullptr;
}

void KGeneralEvent::CreateAnlyzData(const KAnlyzEventData* pSource) {
    if (pSource != nullptr) {
        mpOwnAnlyzData.reset(NSystemBuffer::Allocate(sizeof(KAnlyzEventData)));
        mpAnlyzData = mpOwnAnlyzData ? ::new (mpOwnAnlyzData.get()) KAnlyzEventData(*pSource) : nullptr;
    }
}

KGeneralEvent::KCloneBlock KGeneralEvent::AllocateCloneBlock(std::size_t objectSize, std::size_t recordSize) const {
    // Offsets are rounded up to the alignment of what follows. With a 96-byte object, an 18-byte
    // record and a 4-byte count aligned to 4, the count goes to 116 and ends at 120, where data
    // aligned to 8 can start at once.
    const std::size_t countOffset = AlignFor<KEventClone::KCount>(objectSize + recordSize);
    const std::size_t countEnd = countOffset + sizeof(KEventClone::KCount);
    const std::size_t dataOffset = AlignFor<KAnlyzEventData>(countEnd);
    const std::size_t size = mpAnlyzData != nullptr ? dataOffset + sizeof(KAnlyzEventData) : countEnd;

    auto* pBytes = static_cast<std::byte*>(operator new(size));
    return {
        .mpObject = pBytes,
        .mpRecord = std::memcpy(pBytes + objectSize, mpRecord, recordSize),
        .mpCount = ::new (pBytes + countOffset) KEventClone::KCount(1),
        .mpAnlyzData = mpAnlyzData != nullptr ? ::new (pBytes + dataOffset) KAnlyzEventData(*mpAnlyzData) : nullptr,
    };
}
