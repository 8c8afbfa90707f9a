#pragma once

#include "engine/physics/3d/Collider.h"
#include "engine/physics/3d/backend/Conversions.h"

namespace Tavo::inline Engine {

struct BodyProxy;

/// A collider as Bullet sees it.
struct ColliderProxy {
    explicit ColliderProxy(Collider& owner);

    int Layer() const { return Owner.OwnLayer(); }
    /// Whether `shape` differs from the one that was built by more than a moving transform's rounding.
    bool Differs(const ColliderShape& shape) const;
    /// Leaves `BulletShape` null for a shape without size. Nothing of Bullet's may be using the old one.
    void Build(const ColliderShape& shape);

    Collider& Owner;
    ColliderShape Shape;
    std::unique_ptr<btTriangleMesh> BulletMesh;
    std::unique_ptr<btCollisionShape> BulletShape;
    /// Stands where the collider does. It serves queries and triggers, and is itself simulated as a wall.
    btCollisionObject Object;
    btDbvtNode* Leaf = nullptr;
    btDbvt* Tree = nullptr;  ///< That holds `Leaf`.

    BodyProxy* Body = nullptr;
    /// A hash of the ancestors under which `Body` was looked for; nothing while that has to be done again.
    std::optional<std::size_t> BodySearchedUnder;
    /// Where it lies in its body.
    btTransform InBody = btTransform::getIdentity();
    /// Whether it is simulated, as a wall or as a part of `Body`.
    bool IsSolid = false;
};

}  // namespace Tavo::inline Engine
