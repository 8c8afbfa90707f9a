#pragma once

#include "engine/base/maths/AnimationCurve.h"
#include "engine/scene/Transform.h"
#include "engine/scene/routines/Routine.h"

namespace Tavo::Game {

/// The movements of an automatic merge. Each is a routine that ends with its tween.
namespace MergeFlights {

/// Along a parabola.
Routine Fly(Ref<Transform> item, Vector3 from, Vector3 to, float height, float duration);
/// Flies the two to the left and the right of `center`, turning them upright and bringing their scale to 1.
Routine Present(Ref<Transform> left, Ref<Transform> right, Vector3 center, float distance, float height,
                float duration);
/// Moves both straight to `center`.
Routine Collide(Ref<Transform> left, Ref<Transform> right, Vector3 center, AnimationCurve curve, float duration);

}  // namespace MergeFlights

}  // namespace Tavo::Game
