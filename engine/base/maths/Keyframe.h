#pragma once

#include <cstddef>
#include <string>

namespace Tavo::inline Engine {

template <class T>
class TypeBuilder;

/// A point on a curve. Tangents are slopes; an infinite one holds the earlier key's value until the next key.
struct Keyframe {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;

    constexpr bool operator==(const Keyframe&) const = default;
    std::size_t Hash() const;
    std::string ToString() const;
    static void Describe(TypeBuilder<Keyframe>& type);
};

}  // namespace Tavo::inline Engine
