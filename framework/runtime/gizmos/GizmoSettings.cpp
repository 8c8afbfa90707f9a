/*
 * Lists the fields of the marker settings classes for reflection, with one Describe for each
 * class. The methods share no state: each names Script as the base and chains its own fields onto
 * the builder. A member that is added to a class stays undescribed until it gets a Field line
 * here.
 */
#include "framework/runtime/gizmos/GizmoSettings.h"

#include "engine/physics/2d/ColliderShapes2D.h"
#include "engine/physics/3d/ColliderShapes.h"
#include "engine/render/camera/Camera.h"

namespace Tavo::Render {

void AutoGizmos::Describe(TypeBuilder<AutoGizmos>& type) {
    // The Ref fields point to classes that the header only forward-declares; the collider and
    // camera includes above supply the definitions.
    type.Base<Script>()
        .Field("Color", &AutoGizmos::Color)
        .Field("IsWire", &AutoGizmos::IsWire)
        .Field("IsWireFill", &AutoGizmos::IsWireFill)
        .Field("BoxCollider2D", &AutoGizmos::BoxCollider2D)
        .Field("CircleCollider2D", &AutoGizmos::CircleCollider2D)
        .Field("BoxCollider", &AutoGizmos::BoxCollider)
        .Field("SphereCollider", &AutoGizmos::SphereCollider)
        .Field("MeshCollider", &AutoGizmos::MeshCollider)
        .Field("CapsuleCollider", &AutoGizmos::CapsuleCollider)
        .Field("Camera", &AutoGizmos::Camera)
        .Field("WireFillAlpha", &AutoGizmos::WireFillAlpha);
}

void GizmosGrid::Describe(TypeBuilder<GizmosGrid>& type) {
    // Space and Direction are enumerations, which the header passes through TAVO_ENUM together
    // with their enumerators.
    type.Base<Script>()
        .Field("Space", &GizmosGrid::Space)
        .Field("Direction", &GizmosGrid::Direction)
        .Field("CellSize", &GizmosGrid::CellSize)
        .Field("Size", &GizmosGrid::Size)
        .Field("Color", &GizmosGrid::Color);
}

void GizmosCoordinate::Describe(TypeBuilder<GizmosCoordinate>& type) {
    type.Base<Script>()
        .Field("Space", &GizmosCoordinate::Space)
        .Field("Direction", &GizmosCoordinate::Direction)
        .Field("Length", &GizmosCoordinate::Length);
}

void DirectionIndicator::Describe(TypeBuilder<DirectionIndicator>& type) {
    // ShowAxis is one combined value, so it can hold a number without an enumerator of its own,
    // such as 5 for X and Z.
    type.Base<Script>()
        .Field("ShowAxis", &DirectionIndicator::ShowAxis)
        .Field("HandleSize", &DirectionIndicator::HandleSize)
        .Field("HandleColor", &DirectionIndicator::HandleColor)
        .Field("AxisXColor", &DirectionIndicator::AxisXColor)
        .Field("AxisYColor", &DirectionIndicator::AxisYColor)
        .Field("AxisZColor", &DirectionIndicator::AxisZColor);
}

}  // namespace Tavo::Render
