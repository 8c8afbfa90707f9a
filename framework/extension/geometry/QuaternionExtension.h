#pragma once

#include <optional>

#include "engine/base/maths/Quaternion.h"
#include "framework/extension/geometry/ValueParts.h"

namespace Tavo::Extension::inline QuaternionExtension {

/// The rotation with some of its Euler angles replaced: `WithEuler(rotation, {.Y = 90})`.
Quaternion WithEuler(const Quaternion& q, const Vector3Parts& angles = {});
Quaternion WithAngleAxis(const Quaternion& q, std::optional<float> angle = {}, std::optional<Vector3> axis = {});

float Magnitude(const Quaternion& q);
Quaternion ScalarMultiply(const Quaternion& q, float scalar);
Quaternion Exp(const Quaternion& q);
/// For a rotation, the same turn made `power` times.
Quaternion Pow(const Quaternion& q, float power);

}  // namespace Tavo::Extension::inline QuaternionExtension
