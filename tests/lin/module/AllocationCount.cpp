#include "AllocationCount.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define HEAP_IS_SANITIZED
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define HEAP_IS_SANITIZED
#endif
#endif

namespace {

thread_local std::size_t gAllocationCount = 0;

}  // namespace

std::size_t GetAllocationCount() {
    return gAllocationCount;
}

#ifdef HEAP_IS_SANITIZED

// A sanitizer needs its own operator new for its checks, and tells of each allocation through this hook.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizers look for this name.
extern "C" void __sanitizer_malloc_hook(const volatile void* /*pMemory*/, std::size_t /*size*/) {
    ++gAllocationCount;
}

#else

// The array and the non-throwing forms call these.

void* operator new(std::size_t size) {
    ++gAllocationCount;
    void* pMemory = std::malloc(std::max<std::size_t>(size, 1));
    if (pMemory == nullptr) {
        throw std::bad_alloc();
    }
    return pMemory;
}

void operator delete(void* pMemory) noexcept {
    std::free(pMemory);
}

void operator delete(void* pMemory, std::size_t /*size*/) noexcept {
    std::free(pMemory);
}

#endif
