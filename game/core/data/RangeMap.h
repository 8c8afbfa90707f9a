#pragma once

#include <type_traits>

#include "engine/base/maths/AnimationCurve.h"
#include "engine/base/maths/Mathf.h"
#include "engine/base/maths/Vector2.h"
#include "engine/base/maths/Vector3.h"
#include "engine/base/maths/VectorGeometry.h"
#include "engine/base/value/Value.h"

namespace Tavo::Game {

/// Turns a value of one range into one of another, through a curve that is straight unless another is authored.
template <class TSrc, class TDst>
class RangeMap {
public:
    TSrc SrcFrom{};
    TSrc SrcTo{};
    TDst DstFrom{};
    TDst DstTo{};
    AnimationCurve Curve = AnimationCurve::Linear(0, 0, 1, 1);

    /// Never leaves the destination range. The source bounds must differ.
    TDst Lerp(TSrc srcValue) const {
        const float t = Mathf::Clamp01(Curve.Evaluate((srcValue - SrcFrom) / (SrcTo - SrcFrom)));
        return DstFrom + (DstTo - DstFrom) * t;
    }

    TSrc ClampSrc(TSrc srcValue) const { return Clamp(srcValue, SrcFrom, SrcTo); }
    /// Axis by axis for a vector.
    TDst ClampDst(TDst dstValue) const { return Clamp(dstValue, DstFrom, DstTo); }

    static void Describe(TypeBuilder<RangeMap>& type) {
        type.Field("SrcFrom", &RangeMap::SrcFrom)
            .Field("SrcTo", &RangeMap::SrcTo)
            .Field("DstFrom", &RangeMap::DstFrom)
            .Field("DstTo", &RangeMap::DstTo)
            .Field("Curve", &RangeMap::Curve);
    }

private:
    template <class T>
    static T Clamp(const T& value, const T& from, const T& to) {
        if constexpr (std::is_arithmetic_v<T>)
            return Mathf::Clamp(value, from, to);
        else
            return VectorGeometry::ClampComponents(value, from, to);
    }
};

using RangeMapFloat = RangeMap<float, float>;
using RangeMapVector2 = RangeMap<float, Vector2>;
using RangeMapVector3 = RangeMap<float, Vector3>;

}  // namespace Tavo::Game
