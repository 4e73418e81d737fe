#pragma once

#include <cstddef>
#include <memory>

namespace NSystemBuffer {

class IMemoryAllocator {
public:
    /// Aligned for any scalar; null when no memory is left.
    virtual void* Allocate(std::size_t size) = 0;
    virtual void Free(void* pMemory) = 0;

protected:
    ~IMemoryAllocator() = default;
};

/// Where events, their records and their clones live; null for the ordinary heap. It must not change while any exist.
extern IMemoryAllocator* gMemoryAllocator;

/// Null when no memory is left.
void* Allocate(std::size_t size);
void Free(void* pMemory);

struct KDeleter {
    void operator()(void* pMemory) const { Free(pMemory); }
};

/// Owns a block from Allocate. What lies in it is not destroyed, so it has to be trivially destructible.
using KBlock = std::unique_ptr<void, KDeleter>;

}  // namespace NSystemBuffer
