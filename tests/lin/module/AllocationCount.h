#pragma once

#include <cstddef>

/// How often the calling thread has taken memory from the heap, in whichever library.
std::size_t GetAllocationCount();

template <typename Action>
std::size_t CountAllocationsOf(Action action) {
    const std::size_t before = GetAllocationCount();
    action();
    return GetAllocationCount() - before;
}
