#pragma once

#include <span>
#include <vector>

#include "engine/base/containers/Set.h"
#include "engine/physics/3d/backend/BodyProxy.h"
#include "engine/physics/ContactBook.h"

namespace Tavo::inline Engine {

/// The 3D world. Bullet simulates only what is solid. Triggers and queries use trees of all colliders beside it, and
/// only a collider that has moved looks for overlaps, so those that rest cost nothing. Colliders without a body never
/// overlap each other, so they have a tree of their own, which such a collider's search passes by.
class World final : private btOverlapFilterCallback {
public:
    static World& Get();

    void Add(BodyProxy& body);
    void Remove(BodyProxy& body);
    void MarkStale(BodyProxy& body) { _staleBodies.TryAdd(&body); }
    /// Adds it, too.
    void MarkStale(ColliderProxy& collider) { _staleColliders.TryAdd(&collider); }
    void Remove(ColliderProxy& collider);

    /// Brings the colliders to where their transforms are.
    void Sync();
    void Step();

    // The colliders whose boxes are met, in order of creation; valid until the next query.
    std::span<ColliderProxy* const> Along(Vector3 from, Vector3 to);
    std::span<ColliderProxy* const> Near(const btCollisionObject& object);
    bool Touch(btCollisionObject& a, btCollisionObject& b);

private:
    World();

    void Update(ColliderProxy& collider);
    /// Into the tree of colliders with a body or of those without, as it now stands.
    void Place(ColliderProxy& collider, const btDbvtVolume& volume);
    void Unplace(ColliderProxy& collider);
    void FindBody(ColliderProxy& collider);
    void FindBodiesAgain(const Rigidbody& above);
    void SetSolid(ColliderProxy& collider, bool isSolid);
    void Simulate();
    void NoteHits();
    void NoteOverlaps();
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _dynamics;

    btDbvt _looseTree;
    btDbvt _bodyTree;
    btAlignedObjectArray<const btDbvtNode*> _treeStack;
    std::vector<ColliderProxy*> _found;

    Set<ColliderProxy*> _staleColliders;
    /// Those that have changed since the last step.
    Set<ColliderProxy*> _movedColliders;
    Set<BodyProxy*> _staleBodies;
    Set<BodyProxy*> _dynamicBodies;
    ContactBook<Collider, Vector3, ContactHandler> _contacts;
};

}  // namespace Tavo::inline Engine
