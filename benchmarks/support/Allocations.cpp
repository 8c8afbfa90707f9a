/*
 * Replaces the global new and delete to count allocations in one atomic counter, and uses the
 * difference between two readings to tell how often warm work allocates.
 */
#include "benchmarks/support/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::int64_t> allocations = 0;

}  // namespace

// The array and nothrow forms are built on these.
void* operator new(std::size_t size) {
    // Only the total matters and no other data depends on it, so relaxed order is enough.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may answer null for a size of zero, which would look like a failure, so it is asked
    // for one byte.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace Tavo::Bench {

std::int64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }

std::int64_t WarmAllocations(const std::function<void()>& work) {
    constexpr int Runs = 100;
    for (int i = 0; i < Runs; ++i) work();
    const std::int64_t before = AllocationCount();
    for (int i = 0; i < Runs; ++i) work();
    return AllocationCount() - before;
}

}  // namespace Tavo::Bench
