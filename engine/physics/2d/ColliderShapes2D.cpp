/*
 * Gives the box its outline and registers the fields of the 2D shapes.
 */
#include "engine/physics/2d/ColliderShapes2D.h"

namespace Tavo::inline Engine {

Outline2D BoxCollider2D::LocalOutline() const {
    const Vector2 half = Size / 2;
    // Counter-clockwise from the lower left for a positive size: (2, 4) gives (-1, -2), (1, -2),
    // (1, 2), (-1, 2).
    return {{-half, {half.X, -half.Y}, half, {-half.X, half.Y}}};
}

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type) {
    type.Base<Collider2D>().Field("Size", &BoxCollider2D::Size);
}

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& type) {
    type.Base<Collider2D>().Field("Radius", &CircleCollider2D::Radius);
}

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& type) {
    type.Base<Collider2D>().Field("Points", &PolygonCollider2D::Points);
}

}  // namespace Tavo::inline Engine
