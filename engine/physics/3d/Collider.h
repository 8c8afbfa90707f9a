#pragma once

#include <memory>

#include "engine/base/maths/Bounds.h"
#include "engine/scene/SceneObject.h"

namespace Tavo::inline Engine {

class Mesh;
class Rigidbody;
struct ColliderProxy;

/// A collider's form in its object's rotated frame, with the object's scale applied.
struct ColliderShape {
    enum class Kind { None, Box, Sphere, Capsule, ConvexHull, Triangles };

    Kind Form = Kind::None;
    Vector3 Center = {};
    /// A box's half size; a mesh's scale. For a capsule, the way from its centre to the centre of one cap.
    Vector3 Extents = {};
    float Radius = 0;
    Shared<Engine::Mesh> Mesh = {};
    unsigned MeshVersion = 0;

    bool operator==(const ColliderShape&) const = default;
};

/// A shape that blocks bodies or, as a trigger, reports them. It is part of the nearest Rigidbody at or above its
/// object, and stands still if there is none. One without size, or at a place that is not a number, touches nothing.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger) { Change(_isTrigger, isTrigger); }
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { Change(_center, center); }

    Ref<Rigidbody> AttachedRigidbody() const;
    /// In world space; empty while it is not enabled.
    Engine::Bounds Bounds() const;

    void OnEnabled() override;
    void OnDisabled() override;
    static void Describe(TypeBuilder<Collider>& type);

protected:
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        OnTransformMoved();
    }

    /// Without the centre. The scale may be negative.
    virtual ColliderShape ShapeAt(Vector3 scale) const = 0;

private:
    friend class World;
    void OnTransformMoved() final;

    bool _isTrigger = false;
    Vector3 _center;
    std::unique_ptr<ColliderProxy> _proxy;
};

}  // namespace Tavo::inline Engine
