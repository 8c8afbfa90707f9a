/*
 * Turns each 3D collider's fields and its object's scale into a ColliderShape. Setters mark the
 * collider stale through Change, and the shape carries its scale already applied, except for
 * meshes, which pass it on in Extents.
 */
#include "engine/physics/3d/ColliderShapes.h"

#include "engine/render/renderers/MeshFilter.h"

namespace Tavo::inline Engine {
namespace {

Vector3 Absolute(Vector3 v) { return Vector3::Max(v, -v); }

}  // namespace

ColliderShape BoxCollider::ShapeAt(Vector3 scale) const {
    // Negative sizes and scales must not give a negative half size: size (2, 4, 6) at scale (-1,
    // 1, 0.5) gives (1, 2, 1.5).
    return {.Form = ColliderShape::Kind::Box, .Extents = Absolute(Vector3::Scale(_size, scale)) / 2};
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().StoredProperty("Size", &BoxCollider::Size, &BoxCollider::SetSize);
}

ColliderShape SphereCollider::ShapeAt(Vector3 scale) const {
    scale = Absolute(scale);
    return {.Form = ColliderShape::Kind::Sphere, .Radius = _radius * std::max({scale.X, scale.Y, scale.Z})};
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>().StoredProperty("Radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void CapsuleCollider::SetDirection(int axis) {
    // ShapeAt indexes vectors with this value, so others are refused before they are stored.
    if (axis < 0 || axis > 2) ThrowBadIndex(axis, 3);
    Change(_direction, axis);
}

ColliderShape CapsuleCollider::ShapeAt(Vector3 scale) const {
    scale = Absolute(scale);
    ColliderShape shape{.Form = ColliderShape::Kind::Capsule};
    // The two axes across the capsule decide its radius; for direction 1 they are z and x.
    shape.Radius = _radius * std::max(scale[(_direction + 1) % 3], scale[(_direction + 2) % 3]);
    // Height 2 and radius 0.5 at scale 1 put each cap's centre 0.5 from the middle. A height below
    // twice the radius gives 0, which is a sphere.
    shape.Extents[_direction] = std::max(_height * scale[_direction] / 2 - shape.Radius, 0.0f);
    return shape;
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>()
        .StoredProperty("Radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
        .StoredProperty("Height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight)
        .StoredProperty("Direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);
}

void MeshCollider::SetSharedMesh(Shared<Mesh> mesh) {
    // Cleared first so that setting the same mesh again after an edit still counts as a change.
    _mesh = nullptr;
    Change(_mesh, std::move(mesh));
}

ColliderShape MeshCollider::ShapeAt(Vector3 scale) const {
    const auto filter = _mesh ? nullptr : GetComponent<MeshFilter>();
    const Shared<Mesh> mesh = filter ? filter->SharedMesh() : _mesh;
    if (!mesh) return {};
    return {.Form = _isConvex ? ColliderShape::Kind::ConvexHull : ColliderShape::Kind::Triangles,
            .Extents = scale,
            .Mesh = mesh,
            .MeshVersion = mesh->Version()};
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Base<Collider>()
        .StoredProperty("SharedMesh", &MeshCollider::SharedMesh, &MeshCollider::SetSharedMesh)
        .StoredProperty("Convex", &MeshCollider::Convex, &MeshCollider::SetConvex);
}

}  // namespace Tavo::inline Engine
