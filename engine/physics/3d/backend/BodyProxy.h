#pragma once

#include <vector>

#include "engine/physics/3d/Rigidbody.h"
#include "engine/physics/3d/backend/ColliderProxy.h"

namespace Tavo::inline Engine {

/// A rigid body as Bullet sees it. A kinematic one without solid colliders is not simulated at all.
struct BodyProxy {
    explicit BodyProxy(Rigidbody& owner) : Owner(owner) {}

    /// Where the object stands; nothing if that is not a number.
    std::optional<btTransform> ObjectPose() const;
    /// Hands the body its pose, first making it anew if it was reshaped.
    void Push(btDynamicsWorld& world);
    /// Gravity, drag and constraints, before each step of a moving body.
    void Prepare();
    /// Hands the object what the step has made of it.
    void Pull();
    void Leave(btDynamicsWorld& world);

    Rigidbody& Owner;
    /// Its solid colliders, in the order of the compound's children.
    std::vector<ColliderProxy*> Parts;
    std::unique_ptr<btCompoundShape> Compound;
    std::unique_ptr<btRigidBody> Bullet;
    btVector3 CenterOfMass{0, 0, 0};
    bool IsReshaped = true;

private:
    void Join(btDynamicsWorld& world, const btTransform& pose);
};

}  // namespace Tavo::inline Engine
