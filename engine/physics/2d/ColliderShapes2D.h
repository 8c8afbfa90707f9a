#pragma once

#include "engine/physics/2d/Collider2D.h"

namespace Tavo::inline Engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 Size = Vector2::One();

    Outline2D LocalOutline() const override;
    static void Describe(TypeBuilder<BoxCollider2D>& type);
};

class CircleCollider2D : public Collider2D {
public:
    float Radius = 0.5f;

    Outline2D LocalOutline() const override { return {{Vector2::Zero()}, Radius}; }
    static void Describe(TypeBuilder<CircleCollider2D>& type);
};

class PolygonCollider2D : public Collider2D {
public:
    /// The outline, either way round. It may be concave but must not cross itself.
    List<Vector2> Points;

    Outline2D LocalOutline() const override { return {Points}; }
    static void Describe(TypeBuilder<PolygonCollider2D>& type);
};

}  // namespace Tavo::inline Engine
