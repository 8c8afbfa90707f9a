#pragma once

#include "engine/base/maths/AnimationCurve.h"
#include "engine/base/maths/Mathf.h"
#include "engine/base/maths/Vector2.h"
#include "engine/base/maths/Vector3.h"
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
    static float Clamp(float value, float from, float to) { return Mathf::Clamp(value, from, to); }
    static Vector2 Clamp(Vector2 value, Vector2 from, Vector2 to) {
        return {Clamp(value.X, from.X, to.X), Clamp(value.Y, from.Y, to.Y)};
    }
    static Vector3 Clamp(Vector3 value, Vector3 from, Vector3 to) {
        return {Clamp(value.X, from.X, to.X), Clamp(value.Y, from.Y, to.Y), Clamp(value.Z, from.Z, to.Z)};
    }
};

using RangeMapFloat = RangeMap<float, float>;
using RangeMapVector2 = RangeMap<float, Vector2>;
using RangeMapVector3 = RangeMap<float, Vector3>;

}  // namespace Tavo::Game
