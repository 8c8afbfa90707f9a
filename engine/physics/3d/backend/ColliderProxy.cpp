/*
 * Turns a collider's form, extents, radius and mesh into the Bullet shape that simulation and
 * queries share. Differs tells whether a rebuild is due, and Build replaces the shape together
 * with the triangles that it may refer to. BulletShape stays null if nothing usable can be made.
 */
#include "engine/physics/3d/backend/ColliderProxy.h"

#include "engine/render/mesh/Mesh.h"

namespace Tavo::inline Engine {
namespace {

// Bullet pads a hull by its margin, and the default of 0.04 would visibly fatten small objects.
constexpr float HullMargin = 0.005f;

std::unique_ptr<btCollisionShape> MakeCapsule(const ColliderShape& shape) {
    // Bullet wants the length without the round ends: extents of (0, 0.5, 0) and a radius of 0.5
    // give 1, for a capsule 2 high.
    const float length = shape.Extents.Magnitude() * 2;
    if (shape.Extents.X > 0) return std::make_unique<btCapsuleShapeX>(shape.Radius, length);
    if (shape.Extents.Z > 0) return std::make_unique<btCapsuleShapeZ>(shape.Radius, length);
    return std::make_unique<btCapsuleShape>(shape.Radius, length);
}

/// Empty when a corner is not a number.
std::vector<btVector3> CornersOf(const ColliderShape& shape) {
    const Geometry& geometry = shape.Mesh->GetGeometry();
    std::vector<btVector3> corners;
    // One corner for each index, not for each vertex, so that three in a row form a triangle and
    // Bullet's triangle numbers fit the mesh's indices.
    for (const std::uint32_t index : geometry.Indices) {
        const Vector3 corner = Vector3::Scale(geometry.Vertices[index].Position, shape.Extents);
        if (!IsSane(corner)) return {};
        corners.push_back(ToBullet(corner));
    }
    return corners;
}

}  // namespace

ColliderProxy::ColliderProxy(Collider& owner) : Owner(owner) {
    Object.setUserPointer(this);
    Object.setFriction(0.75f);
}

bool ColliderProxy::Differs(const ColliderShape& shape) const {
    constexpr float tolerance = 1e-4f;
    // Written as "not within the tolerance" so that a value which is not a number counts as
    // different.
    return shape.Form != Shape.Form || shape.Mesh != Shape.Mesh || shape.MeshVersion != Shape.MeshVersion ||
           !(Vector3::Distance(shape.Extents, Shape.Extents) <= tolerance * (1 + shape.Extents.Magnitude())) ||
           !(std::abs(shape.Radius - Shape.Radius) <= tolerance);
}

void ColliderProxy::Build(const ColliderShape& shape) {
    using enum ColliderShape::Kind;
    Shape = shape;
    // The shape goes before the triangles, since a mesh shape keeps a pointer to them.
    BulletShape = nullptr;
    BulletMesh = nullptr;
    const bool isRound = shape.Form == Sphere || shape.Form == Capsule;
    // A capsule may have zero extents, which makes it a ball. Other forms fail only if all three
    // extents are 0, so a flat box passes.
    if (!IsSane(shape.Extents) ||
        (isRound ? !(shape.Radius > 0 && shape.Radius < WorldReach) : shape.Extents == Vector3::Zero()))
        return;

    const auto corners = shape.Mesh ? CornersOf(shape) : std::vector<btVector3>();
    if (shape.Form == Box) {
        BulletShape = std::make_unique<btBoxShape>(ToBullet(shape.Extents));
    } else if (shape.Form == Sphere) {
        BulletShape = std::make_unique<btSphereShape>(shape.Radius);
    } else if (shape.Form == Capsule) {
        BulletShape = MakeCapsule(shape);
    } else if (shape.Form == ConvexHull && !corners.empty()) {
        auto hull = std::make_unique<btConvexHullShape>(corners[0], static_cast<int>(corners.size()));
        hull->setMargin(HullMargin);
        hull->optimizeConvexHull();
        // The cached bounds still hold the margin from the construction.
        hull->recalcLocalAabb();
        BulletShape = std::move(hull);
    } else if (corners.size() >= 3) {
        BulletMesh = std::make_unique<btTriangleMesh>();
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
            BulletMesh->addTriangle(corners[i], corners[i + 1], corners[i + 2]);
        BulletShape = std::make_unique<btBvhTriangleMeshShape>(BulletMesh.get(), true);
    }
    Object.setCollisionShape(BulletShape.get());
}

}  // namespace Tavo::inline Engine
