#pragma once

#include "engine/base/maths/Vector3.h"
#include "framework/addons/dragdrop/DragDropTypes.h"

/// Interpolation of points by a `LerpType`.
namespace Tavo::DragDrop::LerpUtil {
/// For `MoveTowards`, the factor is the greatest distance to move.
Vector3 Lerp(LerpType type, Vector3 from, Vector3 to, float factor);
/// The factor is clamped to 0..1.
Vector3 Linear(Vector3 from, Vector3 to, float factor);
/// Arrives when the target is no further than `maxDelta`; a negative `maxDelta` moves away.
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDelta);
}  // namespace Tavo::DragDrop::LerpUtil
