#pragma once

#include "engine/physics/2d/Rigidbody2D.h"

namespace Tavo::inline Engine {

/// A 2D collider's form: a circle about its one point if it has a radius, and otherwise a polygon.
struct Outline2D {
    List<Vector2> Points;
    float Radius = 0;
};

/// A shape in the xy plane. It is part of the nearest Rigidbody2D at or above its object, and stands still if there is
/// none. One without size, or at a place that is not a number, touches nothing.
class Collider2D : public Component {
public:
    bool IsTrigger = false;
    Vector2 Offset;

    Ref<Rigidbody2D> AttachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(); }
    /// In the object's own space, without the offset.
    virtual Outline2D LocalOutline() const = 0;

    void OnEnabled() override;
    void OnDisabled() override;
    static void Describe(TypeBuilder<Collider2D>& type);
};

}  // namespace Tavo::inline Engine
