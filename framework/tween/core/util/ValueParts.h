/*
 * Describes at compile time which members make up a value, so that one generic function can work
 * on vectors, colours, rectangles and bounds alike. Each listed type gets a PartsOf with its
 * member pointers, and any other type keeps the empty list. CombineParts walks that list and calls
 * itself on each part until it reaches a type without parts.
 */
#pragma once

#include "engine/base/maths/Bounds.h"
#include "engine/base/maths/BoundsInt.h"
#include "engine/base/maths/Color.h"
#include "engine/base/maths/Quaternion.h"
#include "engine/base/maths/Rect.h"
#include "engine/base/maths/RectInt.h"
#include "engine/base/maths/RectOffset.h"

namespace Tavo::Velora {

template <auto... Members>
struct PartList {
    static constexpr int Count = sizeof...(Members);

    /// Calls `visit` with the member pointer of each part, in order.
    static void ForEach([[maybe_unused]] auto visit) { (visit(Members), ...); }
};

/// The parts of a value that are blended, drawn, clamped and masked one by one: its axes X, Y, Z and W.
template <class T>
struct PartsOf : PartList<> {};

// A type's list has to come before the first use of PartsOf for that type, since a specialization
// may not follow the use that would have instantiated the general template.
#define TAVO_PARTS(TValue, ...) \
    template <>                 \
    struct PartsOf<Engine::TValue> : PartList<__VA_ARGS__> {};
// The order inside a list is also the order in which parts are combined. Random draws take their
// numbers in that order, so changing it changes which part gets which draw.
TAVO_PARTS(Vector2, &Engine::Vector2::X, &Engine::Vector2::Y)
TAVO_PARTS(Vector2Int, &Engine::Vector2Int::X, &Engine::Vector2Int::Y)
TAVO_PARTS(Vector3, &Engine::Vector3::X, &Engine::Vector3::Y, &Engine::Vector3::Z)
TAVO_PARTS(Vector3Int, &Engine::Vector3Int::X, &Engine::Vector3Int::Y, &Engine::Vector3Int::Z)
TAVO_PARTS(Vector4, &Engine::Vector4::X, &Engine::Vector4::Y, &Engine::Vector4::Z, &Engine::Vector4::W)
TAVO_PARTS(Quaternion, &Engine::Quaternion::X, &Engine::Quaternion::Y, &Engine::Quaternion::Z, &Engine::Quaternion::W)
TAVO_PARTS(Color, &Engine::Color::R, &Engine::Color::G, &Engine::Color::B, &Engine::Color::A)
TAVO_PARTS(Rect, &Engine::Rect::X, &Engine::Rect::Y, &Engine::Rect::Width, &Engine::Rect::Height)
TAVO_PARTS(RectInt, &Engine::RectInt::X, &Engine::RectInt::Y, &Engine::RectInt::Width, &Engine::RectInt::Height)
TAVO_PARTS(RectOffset, &Engine::RectOffset::Left, &Engine::RectOffset::Right, &Engine::RectOffset::Top,
           &Engine::RectOffset::Bottom)
TAVO_PARTS(Bounds, &Engine::Bounds::Center, &Engine::Bounds::Extents)
TAVO_PARTS(BoundsInt, &Engine::BoundsInt::Position, &Engine::BoundsInt::Size)
#undef TAVO_PARTS

/// Combines two values number by number.
template <class T>
T CombineParts(const T& a, const T& b, const auto& combine) {
    // An empty list ends the recursion: a float or a bool goes to `combine` whole. Bounds has two
    // parts of three numbers each, so `combine` runs six times.
    if constexpr (PartsOf<T>::Count == 0) {
        return combine(a, b);
    } else {
        T result;
        // Only listed members are written, so one left out of its list would take nothing from
        // either input.
        PartsOf<T>::ForEach([&](auto part) { result.*part = CombineParts(a.*part, b.*part, combine); });
        return result;
    }
}

}  // namespace Tavo::Velora
