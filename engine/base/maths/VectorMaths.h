#pragma once

// What the vector types share.

#include "engine/base/maths/Mathf.h"

namespace Tavo::inline Engine {

[[noreturn]] void ThrowBadComponentIndex(int index);

/// The field at `index`; a bad index throws.
template <class S, class... Rest>
S& ComponentAt(int index, S& first, Rest&... rest) {
    if (index < 0 || index > static_cast<int>(sizeof...(rest))) ThrowBadComponentIndex(index);
    S* fields[] = {&first, &rest...};
    return *fields[index];
}

namespace VectorMaths {

template <class V>
V Normalized(const V& v) {
    const float length = v.Magnitude();
    return length > 1e-5f ? v / length : V{};
}

template <class V>
V MoveTowards(const V& from, const V& to, float maxDistance) {
    const float distance = (to - from).Magnitude();
    return distance == 0 || distance <= maxDistance ? to : from + (to - from) / distance * maxDistance;
}

template <class V>
V ClampMagnitude(const V& v, float max) {
    return v.SqrMagnitude() > max * max ? v / v.Magnitude() * max : v;
}

template <class V>
float Angle(const V& a, const V& b) {
    const float lengths = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    return lengths < 1e-15f ? 0 : std::acos(Mathf::Clamp(V::Dot(a, b) / lengths, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

}  // namespace VectorMaths
}  // namespace Tavo::inline Engine
