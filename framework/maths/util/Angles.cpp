/*
 * Measures angles between vectors and moves angles by whole turns into a wanted range, in degrees
 * and in radians. The functions that place one angle relative to another share a helper that folds
 * above a base, and the nearest and shortened forms reach it through the signed shortest turn. No
 * state is kept between calls.
 */
#include "framework/maths/util/Angles.h"

#include "framework/maths/util/Ranges.h"

namespace Tavo::Maths::inline MathUtil {
namespace {

// Rounding can carry the cosine just past 1 or -1, where acos gives not-a-number, so both ends are
// answered first. A cosine that is itself not-a-number fails both tests and passes through acos as
// such.
float DegreesOfCosine(double cosine) {
    if (cosine >= 1) return 0;
    return cosine <= -1 ? 180 : RadiansToDegrees(static_cast<float>(std::acos(cosine)));
}

// Floor rounds downwards for negative quotients too: -190 above a base of -180 gives -10 / 360,
// floor -1, and so 170.
float WithinTurnAbove(float angle, float base, float turn) { return angle - turn * std::floor((angle - base) / turn); }

// A difference of 350 becomes -10, while exactly half a turn stays positive.
float ShortestTurn(float difference, float turn) {
    const float forward = WithinTurnAbove(difference, 0, turn);
    return forward > turn / 2 ? forward - turn : forward;
}

}  // namespace

float Angle(const Vector2& a, const Vector2& b) {
    return DegreesOfCosine(Vector2::Dot(a, b) / (double{a.Magnitude()} * b.Magnitude()));
}

float Angle(const Vector3& a, const Vector3& b) {
    const double lengths = std::sqrt(double{a.SqrMagnitude()} * b.SqrMagnitude());
    return lengths < MinDouble ? 0 : DegreesOfCosine(Vector3::Dot(a, b) / lengths);
}

float Angle(const Vector2& forward) { return Angle(forward.Y, forward.X); }

float Angle(float x, float y) { return RadiansToDegrees(std::atan2(y, x)); }

// For vectors square to a unit normal, the sine and cosine terms both carry the product of the two
// lengths, which atan2 cancels.
float AngleSigned(const Vector3& a, const Vector3& b, const Vector3& normal) {
    return std::atan2(Vector3::Dot(normal, Vector3::Cross(a, b)), Vector3::Dot(a, b)) * static_cast<float>(RadToDegD);
}

float AngleVectorPlane(const Vector3& vector, const Vector3& planeNormal) {
    return Pi2 - std::acos(Vector3::Dot(vector, planeNormal));
}

float AngleOff(const Vector2& vector, const Vector2& axis) {
    // The test is on the squared length, so an axis shorter than about 0.000345 counts as having
    // none.
    if (axis.SqrMagnitude() < EpsilonSingle) return std::numeric_limits<float>::quiet_NaN();
    const Vector2 unit = axis.Normalized();
    return Mathf::Sign(CrossProduct2D(unit, vector)) * Angle(vector, unit);
}

Vector2 AngleToVector2(float angle, bool useRadians, bool yDominant) {
    const float radians = useRadians ? angle : DegreesToRadians(angle);
    return yDominant ? Vector2(std::sin(radians), std::cos(radians)) : Vector2(std::cos(radians), std::sin(radians));
}

float ClampAngle360(float angle) {
    if (!std::isfinite(angle)) return angle;
    const float rest = std::fmod(angle, 360.0f);
    // Whole turns are told apart by sign: 720 gives 360, while -360 gives 0.
    if (rest == 0) return angle > 0 ? 360 : 0;
    return rest < 0 ? rest + 360 : rest;
}

float NormalizeAngle(float angle) { return Wrap(angle, -180.0f, 180.0f); }

float NormalizeAngleRadian(float angle) { return Wrap(angle, -Pi, Pi); }

Vector3 NormalizeEuler(const Vector3& angles) { return VectorGeometry::PerComponent(NormalizeAngle, angles); }

Vector3 NormalizeEulerRadian(const Vector3& angles) {
    return VectorGeometry::PerComponent(NormalizeAngleRadian, angles);
}

float NormalizeAngleToAnother(float dep, float ind) { return WithinTurnAbove(dep, ind, 360); }

float NormalizeAngleRadianToAnother(float dep, float ind) { return WithinTurnAbove(dep, ind, TwoPi); }

float NearestAngleBetween(float angle1, float angle2) { return ShortestTurn(angle2 - angle1, 360); }

float NearestAngleRadianBetween(float angle1, float angle2) { return ShortestTurn(angle2 - angle1, TwoPi); }

// With `dep` 350 and `ind` 10 the turn is -20, so the result is -10.
float ShortenAngleToAnother(float dep, float ind) { return ind + NearestAngleBetween(ind, dep); }

float ShortenAngleRadianToAnother(float dep, float ind) { return ind + NearestAngleRadianBetween(ind, dep); }

}  // namespace Tavo::Maths::inline MathUtil
