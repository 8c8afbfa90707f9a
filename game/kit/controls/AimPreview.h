#pragma once

#include "engine/base/containers/List.h"
#include "engine/base/maths/Vector3.h"
#include "engine/base/object/Ref.h"

namespace Tavo::inline Engine {
class LineRenderer;
class Spline;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

/// Shows an aimed path, in world points, on whichever of the two is set.
void ShowAimPreview(const List<Vector3>& path, Ref<LineRenderer> line, Ref<Spline> spline);

}  // namespace Tavo::Game
