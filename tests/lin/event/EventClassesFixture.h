/*
 * Replaces the host's event allocator with one that records its live blocks, so that tests can
 * count them or simulate exhausted memory.
 */
#pragma once

#include <cstddef>
#include <map>

#include "host/measurement/EventMemory.h"
#include "support/ModuleFixture.h"

/// Serves as the host's event memory while it lives.
class KTrackingAllocator final : public NSystemBuffer::IMemoryAllocator {
public:
    KTrackingAllocator() { NSystemBuffer::gMemoryAllocator = this; }
    ~KTrackingAllocator() { NSystemBuffer::gMemoryAllocator = nullptr; }

    void* Allocate(std::size_t size) override {
        if (mIsExhausted) {
            return nullptr;
        }
        return mBlocks.emplace(::operator new(size), size).first->first;
    }
    void Free(void* pMemory) override {
        // Erasing nothing means that the block was freed twice or never came from here.
        EXPECT_EQ(mBlocks.erase(pMemory), 1U);
        ::operator delete(pMemory);
    }

    std::map<void*, std::size_t> mBlocks;
    bool mIsExhausted = false;
};

class EventClasses : public KModuleFixture {
protected:
    // Destroyed before the base fixture, so events must be released by then.
    KTrackingAllocator mMemory;
};
