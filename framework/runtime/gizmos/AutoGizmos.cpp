/*
 * Describes the collider outline settings to reflection, each as a name and a pointer to its
 * member. The collider and camera headers are included because AutoGizmos.h only forward-declares
 * those classes.
 */
#include "framework/runtime/gizmos/AutoGizmos.h"

#include "engine/physics/2d/ColliderShapes2D.h"
#include "engine/physics/3d/ColliderShapes.h"
#include "engine/render/camera/Camera.h"

namespace Tavo::Render {

void AutoGizmos::Describe(TypeBuilder<AutoGizmos>& type) {
    // The names are plain strings, so renaming a member does not change the name that it is
    // described under.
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

}  // namespace Tavo::Render
