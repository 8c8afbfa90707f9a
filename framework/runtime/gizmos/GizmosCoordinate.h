#pragma once

#include "engine/scene/Script.h"
#include "framework/runtime/gizmos/GizmosCoordinateSpace.h"

namespace Tavo::Render {

/// Coordinate axes of `Length`, for an editor to draw at its object; the game only keeps the settings.
class GizmosCoordinate : public Script {
public:
    GizmosCoordinateSpace Space = GizmosCoordinateSpace::Local;
    GizmosCoordinateDirection Direction = GizmosCoordinateDirection::Local;
    float Length = 100;

    static void Describe(TypeBuilder<GizmosCoordinate>& type);
};

}  // namespace Tavo::Render
