/*
 * Adds up 0 to Count - 1 each frame.
 */
#include "framework/runtime/profiling/LowPerformace.h"

#include <bit>
#include <cstdint>

namespace Tavo::Test {

void LowPerformace::OnFrame() {
    // Unsigned, because signed overflow is undefined and the default Count already exceeds 32
    // bits.
    std::uint32_t sum = 0;
    for (int i = 0; i < Count; ++i) sum += static_cast<std::uint32_t>(i);
    _sum = std::bit_cast<std::int32_t>(sum);
}

void LowPerformace::Describe(TypeBuilder<LowPerformace>& type) {
    type.Base<Script>().Field("Count", &LowPerformace::Count);
}

}  // namespace Tavo::Test
