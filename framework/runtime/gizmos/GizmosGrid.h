#pragma once

#include "engine/base/maths/Color.h"
#include "engine/base/maths/Vector3Int.h"
#include "engine/scene/Script.h"
#include "framework/runtime/gizmos/GizmosCoordinateSpace.h"

namespace Tavo::Render {

/// A grid of `Size` cells, for an editor to draw at its object; the game only keeps the settings.
class GizmosGrid : public Script {
public:
    GizmosCoordinateSpace Space = GizmosCoordinateSpace::World;
    GizmosCoordinateDirection Direction = GizmosCoordinateDirection::World;
    Vector3 CellSize = {1, 1, 1};
    Vector3Int Size = {10, 10, 10};  ///< Cells along each axis.
    Engine::Color Color = {0, 1, 0, 1};

    static void Describe(TypeBuilder<GizmosGrid>& type);
};

}  // namespace Tavo::Render
