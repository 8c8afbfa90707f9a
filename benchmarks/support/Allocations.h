#pragma once

#include <cstdint>
#include <functional>

namespace Tavo::Bench {

/// How often `new` has allocated in this process, on any thread.
std::int64_t AllocationCount();

/// How often a hundred runs of `work` allocate, once as many have warmed it up.
std::int64_t WarmAllocations(const std::function<void()>& work);

}  // namespace Tavo::Bench
