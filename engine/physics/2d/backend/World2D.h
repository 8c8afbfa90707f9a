#pragma once

#include <bit>
#include <vector>

#include <box2d/box2d.h>

#include "engine/base/containers/Dictionary.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/ContactBook.h"

namespace Tavo::inline Engine {

inline b2Vec2 ToBox2D(Vector2 v) { return {v.X, v.Y}; }
inline Vector2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

/// The 2D world. It compares every component with what Box2D has before each step and query, which suits the few
/// that a scene has.
class World2D final : private b2ContactFilter {
public:
    struct ColliderProxy {
        b2Body* Body = nullptr;
        /// In the body's frame, as the fixtures were built.
        Outline2D Outline = {};
        bool IsTrigger = false;
        std::vector<b2Fixture*> Fixtures = {};
    };

    static World2D& Get();

    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Add(Collider2D& collider) { _colliders.Add(&collider, {}); }
    void Remove(Collider2D& collider);

    const Dictionary<Collider2D*, ColliderProxy>& SyncedColliders();
    void Step();

private:
    World2D();

    void Push(Rigidbody2D& owner, b2Body& body);
    void Update(Collider2D& collider, ColliderProxy& proxy);
    void NoteHits();
    void NoteOverlaps();
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    b2World _world;
    /// Carries the colliders that have no body.
    b2Body* _ground;
    Dictionary<Rigidbody2D*, b2Body*> _bodies;
    Dictionary<Collider2D*, ColliderProxy> _colliders;
    ContactBook<Collider2D, Vector2, ContactHandler2D> _contacts;
};

}  // namespace Tavo::inline Engine
