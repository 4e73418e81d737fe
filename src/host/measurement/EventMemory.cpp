/*
 * Serves event memory from the installed allocator or else from the heap, so a block must go back
 * the way it came.
 */
#include "host/measurement/EventMemory.h"

#include <new>

namespace NSystemBuffer {

IMemoryAllocator* gMemoryAllocator = nullptr;

void* Allocate(std::size_t size) {
    return gMemoryAllocator != nullptr ? gMemoryAllocator->Allocate(size) : ::operator new(size, std::nothrow);
}

void Free(void* pMemory) {
    if (gMemoryAllocator != nullptr) {
        gMemoryAllocator->Free(pMemory);
    } else {
        ::operator delete(pMemory);
    }
}

}  // namespace NSystemBuffer
