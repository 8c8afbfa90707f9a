#pragma once

#include "engine/base/containers/List.h"
#include "engine/base/maths/Vector2.h"

namespace Tavo::Playtest {

/// The points of the shortest drive from the train to `target`, which is the last of them. It keeps clear of buildings
/// and of the areas that would take coins, except where it starts or ends.
List<Vector2> RouteTo(Vector2 target);

}  // namespace Tavo::Playtest
