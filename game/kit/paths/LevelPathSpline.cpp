/*
 * Answers path queries by handing them to a spline. `Init` has to run first, as it finds the
 * spline and stores the length that tells whether a distance is past the end.
 */
#include "game/kit/paths/LevelPathSpline.h"

#include "engine/navigation/Spline.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavo::Game {

Vector3 LevelPathSpline::GetForward(float factor) const {
    return Path ? Path->Evaluate(factor).Forward : Vector3::Forward();
}

void LevelPathSpline::Init() {
    Path = GetComponentInChildren<Spline>();
    Length = Path ? Path->CalculateLength() : 0;
}

Vector3 LevelPathSpline::GetPositionByFactor(float factor) const {
    return Path ? Path->Evaluate(factor).Position : Vector3::Zero();
}

PathPlace LevelPathSpline::GetPositionByDistance(float distance) const {
    if (distance > Length) return {true, EndPosition(), distance - Length};
    // `Travel` turns the distance into a factor, since equal steps of a spline's factor need not
    // cover equal distances.
    return {false, GetPositionByFactor(Path ? Path->Travel(0, distance) : 0), 0};
}

void LevelPathSpline::Describe(TypeBuilder<LevelPathSpline>& type) {
    type.Base<LevelPath>().Field("Path", &LevelPathSpline::Path);
}

}  // namespace Tavo::Game
