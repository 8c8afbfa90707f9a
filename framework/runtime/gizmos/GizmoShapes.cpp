/*
 * Draws the marker shapes through DebugDraw, as wire or solid by IsWire, and describes their
 * fields. Only the position is read from the transform, so the object's own rotation and scale do
 * not turn or resize a marker.
 */
#include "framework/runtime/gizmos/GizmoShapes.h"

#include "engine/render/DebugDraw.h"

namespace Tavo::Render {

void GizmosCube::DrawGizmos() {
    // The single edge length becomes a vector: a Size of 2 draws a cube of (2, 2, 2).
    if (IsWire)
        DebugDraw::WireCube(GetTransform()->Position(), Vector3::One() * Size, Color);
    else
        DebugDraw::SolidCube(GetTransform()->Position(), Vector3::One() * Size, Color);
}

void GizmosCuboid::DrawGizmos() {
    if (IsWire)
        DebugDraw::WireCube(GetTransform()->Position(), Size, Color);
    else
        DebugDraw::SolidCube(GetTransform()->Position(), Size, Color);
}

void GizmosSphere::DrawGizmos() {
    if (IsWire)
        DebugDraw::WireSphere(GetTransform()->Position(), Radius, Color);
    else
        DebugDraw::SolidSphere(GetTransform()->Position(), Radius, Color);
}

void GizmoMarker::Describe(TypeBuilder<GizmoMarker>& type) {
    type.Base<Script>().Field("Color", &GizmoMarker::Color).Field("IsWire", &GizmoMarker::IsWire);
}

// Color and IsWire are described by the GizmoMarker base, so a shape adds just its size.
void GizmosCube::Describe(TypeBuilder<GizmosCube>& type) { type.Base<GizmoMarker>().Field("Size", &GizmosCube::Size); }

void GizmosCuboid::Describe(TypeBuilder<GizmosCuboid>& type) {
    type.Base<GizmoMarker>().Field("Size", &GizmosCuboid::Size);
}

void GizmosSphere::Describe(TypeBuilder<GizmosSphere>& type) {
    type.Base<GizmoMarker>().Field("Radius", &GizmosSphere::Radius);
}

}  // namespace Tavo::Render
