#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavo::inline Engine {

struct SplineSample {
    Vector3 Position;
    Vector3 Forward = Vector3::Forward();
};

enum class SplineType { CatmullRom, Linear };
TAVO_ENUM(SplineType, CatmullRom, Linear)

/// A curve through points. A percent runs from 0 to 1 and gives each stretch between two points an equal share.
/// Results are in world space.
class Spline : public Component {
public:
    /// In the object's own space.
    List<Vector3> Points;
    SplineType Shape = SplineType::CatmullRom;

    void SetWorldPoints(const List<Vector3>& points);

    /// Without points, the object's own place.
    SplineSample Evaluate(float percent) const;
    float CalculateLength(float from = 0, float to = 1) const;
    /// The percent that is reached by going forward from `start` by a distance; at most 1.
    float Travel(float start, float distance) const;

    static void Describe(TypeBuilder<Spline>& type);

private:
    /// Calls `visit(from, to, length)` for short straight pieces in turn, until it answers false.
    template <class TVisit>
    void Walk(float from, float to, TVisit visit) const;
};

}  // namespace Tavo::inline Engine
