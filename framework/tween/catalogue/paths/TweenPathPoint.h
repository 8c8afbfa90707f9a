#pragma once

#include "engine/base/maths/Vector3.h"
#include "engine/base/value/Value.h"

namespace Tavo::Velora {

/// A point of a path that is authored point by point.
struct TweenPathPoint {
    Vector3 Position;
    Vector3 EulerAngle;

    static void Describe(TypeBuilder<TweenPathPoint>& type) {
        type.Field("Position", &TweenPathPoint::Position).Field("EulerAngle", &TweenPathPoint::EulerAngle);
    }
};

struct TweenPathPointCollection {
    List<TweenPathPoint> PointList;

    void Reset() { PointList.Clear(); }

    static void Describe(TypeBuilder<TweenPathPointCollection>& type) {
        type.Field("PointList", &TweenPathPointCollection::PointList);
    }
};

}  // namespace Tavo::Velora
