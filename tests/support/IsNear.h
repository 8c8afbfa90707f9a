#pragma once

#include <cmath>

#include <gmock/gmock.h>

namespace Tavo {

/// Matches a vector, rotation or colour that lies within `tolerance` of the expected one.
template <class V>
auto IsNear(const V& expected, float tolerance = 1e-4f) {
    return testing::ResultOf(
        "distance from " + expected.ToString(),
        [expected](const V& actual) {
            float distance = 0;
            for (int i = 0; i < static_cast<int>(sizeof(V) / sizeof(float)); ++i)
                distance = std::hypot(distance, actual[i] - expected[i]);
            return distance;
        },
        testing::Le(tolerance));
}

}  // namespace Tavo
