#pragma once

#include "engine/base/maths/Color.h"
#include "engine/scene/Script.h"

namespace Tavo::Render {

// Markers for an editor's view of the scene, drawn among the debug shapes at the object's position when asked, solid
// unless `IsWire`; the game never draws them.

/// What every marker shape has besides its size.
class GizmoMarker : public Script {
public:
    Engine::Color Color = {0, 0, 1, 0.5f};
    bool IsWire = false;

    static void Describe(TypeBuilder<GizmoMarker>& type);
};

class GizmosCube : public GizmoMarker {
public:
    float Size = 1;  ///< The edge.

    void DrawGizmos();

    static void Describe(TypeBuilder<GizmosCube>& type);
};

class GizmosCuboid : public GizmoMarker {
public:
    Vector3 Size = {1, 1, 2};

    void DrawGizmos();

    static void Describe(TypeBuilder<GizmosCuboid>& type);
};

class GizmosSphere : public GizmoMarker {
public:
    float Radius = 1;

    void DrawGizmos();

    static void Describe(TypeBuilder<GizmosSphere>& type);
};

}  // namespace Tavo::Render
