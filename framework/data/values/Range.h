#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/maths/Vector2.h"
#include "engine/base/maths/Vector3.h"

namespace Tavo::Data {

/// A closed interval. Only SortMinMax puts its ends in order.
struct Range {
    float Min = 0;
    float Max = 0;

    constexpr Range() = default;
    constexpr Range(float min, float max) : Min(min), Max(max) {}

    constexpr float Size() const { return Max - Min; }
    /// Keeps the centre.
    constexpr void SetSize(float size) { *this = {(Min + Max - size) * 0.5f, (Min + Max + size) * 0.5f}; }
    constexpr float Center() const { return (Min + Max) * 0.5f; }
    /// Keeps the size.
    constexpr void SetCenter(float center) { *this = {center - Size() * 0.5f, center + Size() * 0.5f}; }

    constexpr void SortMinMax() {
        if (Min > Max) std::swap(Min, Max);
    }
    constexpr bool Contains(float value) const { return Min <= value && value <= Max; }
    constexpr float Closest(float value) const { return value <= Min ? Min : value >= Max ? Max : value; }
    /// Ranges that touch intersect.
    constexpr bool Intersects(Range other) const { return other.Max >= Min && other.Min <= Max; }
    /// Its ends are reversed when the ranges do not intersect.
    constexpr Range GetIntersection(Range other) const { return {std::max(Min, other.Min), std::min(Max, other.Max)}; }
    /// Negative below the range, and 0 inside it.
    constexpr float SignedDistance(float value) const {
        return value < Min ? value - Min : value > Max ? value - Max : 0;
    }
    float Distance(float value) const { return std::abs(SignedDistance(value)); }

    constexpr void Encapsulate(float value) {
        if (value < Min)
            Min = value;
        else if (value > Max)
            Max = value;
    }
    constexpr void Encapsulate(Range other) { *this = {std::min(Min, other.Min), std::max(Max, other.Max)}; }
    /// Moves each end outward by `size`.
    constexpr void Expand(float size) { *this = {Min - size, Max + size}; }
    constexpr void Offset(float offset) { *this = {Min + offset, Max + offset}; }

    constexpr bool operator==(const Range&) const = default;
};

/// Range's operations, axis by axis. TBox gives its ranges through `Axis(index)`.
template <class TBox, class TVector, int Axes>
class RangeBox {
public:
    TVector Min() const {
        return Gather([](Range range, int) { return range.Min; });
    }
    void SetMin(TVector min) {
        Change([&](Range& range, int i) { range.Min = min[i]; });
    }
    TVector Max() const {
        return Gather([](Range range, int) { return range.Max; });
    }
    void SetMax(TVector max) {
        Change([&](Range& range, int i) { range.Max = max[i]; });
    }
    TVector Size() const {
        return Gather([](Range range, int) { return range.Size(); });
    }
    void SetSize(TVector size) {
        Change([&](Range& range, int i) { range.SetSize(size[i]); });
    }
    void SetCenter(TVector center) {
        Change([&](Range& range, int i) { range.SetCenter(center[i]); });
    }

    void SortMinMax() {
        Change([](Range& range, int) { range.SortMinMax(); });
    }
    bool Contains(TVector point) const {
        return All([&](Range range, int i) { return range.Contains(point[i]); });
    }
    TVector Closest(TVector point) const {
        return Gather([&](Range range, int i) { return range.Closest(point[i]); });
    }
    bool Intersects(TBox other) const {
        return All([&](Range range, int i) { return range.Intersects(other.Axis(i)); });
    }
    TBox GetIntersection(TBox other) const {
        TBox result = Box();
        result.Change([&](Range& range, int i) { range = range.GetIntersection(other.Axis(i)); });
        return result;
    }
    float SqrDistance(TVector point) const { return Distances(point).SqrMagnitude(); }
    float Distance(TVector point) const { return Distances(point).Magnitude(); }

    void Encapsulate(TVector point) {
        Change([&](Range& range, int i) { range.Encapsulate(point[i]); });
    }
    void Encapsulate(TBox other) {
        Change([&](Range& range, int i) { range.Encapsulate(other.Axis(i)); });
    }
    void Expand(TVector size) {
        Change([&](Range& range, int i) { range.Expand(size[i]); });
    }
    void Expand(float size) { Expand(TVector::One() * size); }
    void Offset(TVector offset) {
        Change([&](Range& range, int i) { range.Offset(offset[i]); });
    }

    bool operator==(const RangeBox&) const = default;

protected:
    TVector Centers() const {
        return Gather([](Range range, int) { return range.Center(); });
    }
    TVector SignedDistances(TVector point) const {
        return Gather([&](Range range, int i) { return range.SignedDistance(point[i]); });
    }
    TVector Distances(TVector point) const {
        return Gather([&](Range range, int i) { return range.Distance(point[i]); });
    }

private:
    TBox Box() const { return static_cast<const TBox&>(*this); }

    TVector Gather(auto component) const {
        TVector result;
        for (int i = 0; i < Axes; ++i) result[i] = component(Box().Axis(i), i);
        return result;
    }
    bool All(auto holds) const {
        for (int i = 0; i < Axes; ++i)
            if (!holds(Box().Axis(i), i)) return false;
        return true;
    }
    void Change(auto change) {
        for (int i = 0; i < Axes; ++i) change(static_cast<TBox&>(*this).Axis(i), i);
    }
};

struct Range2 : RangeBox<Range2, Vector2, 2> {
    Range X;
    Range Y;

    Range2() = default;
    Range2(Range x, Range y) : X(x), Y(y) {}
    Range2(Vector2 min, Vector2 max) : X(min.X, max.X), Y(min.Y, max.Y) {}

    Range& Axis(int index) { return index == 0 ? X : Y; }
    Vector2 center() const { return Centers(); }
    Vector2 SignedDistance2(Vector2 point) const { return SignedDistances(point); }
    Vector2 Distance2(Vector2 point) const { return Distances(point); }

    bool operator==(const Range2&) const = default;
};

struct Range3 : RangeBox<Range3, Vector3, 3> {
    Range X;
    Range Y;
    Range Z;

    Range3() = default;
    Range3(Range x, Range y, Range z) : X(x), Y(y), Z(z) {}
    Range3(Vector3 min, Vector3 max) : X(min.X, max.X), Y(min.Y, max.Y), Z(min.Z, max.Z) {}

    Range& Axis(int index) { return index == 0 ? X : index == 1 ? Y : Z; }
    Vector3 Center() const { return Centers(); }
    Vector3 SignedDistance3(Vector3 point) const { return SignedDistances(point); }
    Vector3 Distance3(Vector3 point) const { return Distances(point); }

    bool operator==(const Range3&) const = default;
};

}  // namespace Tavo::Data
