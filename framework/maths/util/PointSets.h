#pragma once

#include "engine/base/containers/List.h"
#include "engine/base/maths/Vector3.h"

namespace Tavo::Maths::inline MathUtil {

// Circles, discs and ellipses lie flat, and their points run from +x towards +z.

/// `deltaAngle` is the number of points, here and for the ellipse. A circle's points lie a whole number of degrees
/// apart, so only a divisor of 360 closes the circle evenly.
List<Vector3> GetCirclePoints(const Vector3& center, float radius, int deltaAngle);
/// The short radius lies along x.
List<Vector3> GetEllipsePoints(const Vector3& center, float radiusShort, float radiusLong, int deltaAngle);
/// `a` and `b` are the full axes.
float ApproxCircumOfEllipse(float a, float b);

/// Spread evenly over the disc, like the seeds of a sunflower; the last ones lie on the rim.
List<Vector3> GetPointsInCircle(const Vector3& center, float radius, int count);
List<Vector3> GetRandPointsInCircle(const Vector3& center, float radius, int count);

/// The centre, and then a point for every three degrees of the arc.
List<Vector3> GetSectorPoints(const Vector3& center, const Vector3& egdePoint, float angleDiffer);
/// The top, a ring of 360 points for each of `angle` degrees down from it, and the centre.
List<Vector3> GetSphereVertices(const Vector3& center, float radius, int angle);

/// Spread evenly over a sphere about the origin.
List<Vector3> GetSphericalDistributionPoints(float radius, int count);
Vector3 GetSphericalDistributionPoints(float radius, int count, int index);

}  // namespace Tavo::Maths::inline MathUtil
