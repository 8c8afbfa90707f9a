#include "framework/runtime/gizmos/GizmoShapes.h"

#include "engine/render/DebugDraw.h"

namespace Tavo::Render {

void GizmosCube::DrawGizmos() { DebugDraw::WireCube(GetTransform()->Position(), Vector3::One() * Size, Color); }

void GizmosCuboid::DrawGizmos() { DebugDraw::WireCube(GetTransform()->Position(), Size, Color); }

void GizmosSphere::DrawGizmos() { DebugDraw::WireSphere(GetTransform()->Position(), Radius, Color); }

void GizmosCube::Describe(TypeBuilder<GizmosCube>& type) {
    type.Base<Script>()
        .Field("Size", &GizmosCube::Size)
        .Field("Color", &GizmosCube::Color)
        .Field("IsWire", &GizmosCube::IsWire);
}

void GizmosCuboid::Describe(TypeBuilder<GizmosCuboid>& type) {
    type.Base<Script>()
        .Field("Size", &GizmosCuboid::Size)
        .Field("Color", &GizmosCuboid::Color)
        .Field("IsWire", &GizmosCuboid::IsWire);
}

void GizmosSphere::Describe(TypeBuilder<GizmosSphere>& type) {
    type.Base<Script>()
        .Field("Radius", &GizmosSphere::Radius)
        .Field("Color", &GizmosSphere::Color)
        .Field("IsWire", &GizmosSphere::IsWire);
}

}  // namespace Tavo::Render
