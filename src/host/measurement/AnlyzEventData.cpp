#include "host/measurement/AnlyzEventData.h"

#include <atomic>

std::uint64_t KAnlyzEventData::GetNextEventCounter() {
    static std::atomic<std::uint64_t> sNext = 1;
    return sNext.fetch_add(1, std::memory_order_relaxed);
}
