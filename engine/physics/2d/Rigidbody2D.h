#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

namespace Tavo::inline Engine {

/// Puts its object, with the 2D colliders at and below it, under the simulation of the xy plane. Moving the transform
/// moves the body. Angles are degrees about z.
class Rigidbody2D : public Component {
public:
    bool IsKinematic = false;
    bool FreezeRotation = false;
    float Mass = 1;
    float GravityScale = 1;
    float Drag = 0;
    float AngularDrag = 0.05f;

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    float AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float velocity) { _angularVelocity = velocity; }

    Vector2 Position() const { return GetTransform()->Position().XY(); }
    void SetPosition(Vector2 position);
    /// Counts whole turns: a body that was turned to 400 reads 400.
    float Rotation() const;
    void SetRotation(float angle);

    /// Both take effect in the next physics step; the last request counts.
    void MovePosition(Vector2 position) { _requestedPosition = position; }
    void MoveRotation(float angle) { _requestedRotation = angle; }

    void OnEnabled() override;
    void OnDisabled() override;
    static void Describe(TypeBuilder<Rigidbody2D>& type);

private:
    friend class World2D;

    Vector2 _velocity;
    float _angularVelocity = 0;
    float _lastAngle = 0;
    std::optional<Vector2> _requestedPosition;
    std::optional<float> _requestedRotation;
};

}  // namespace Tavo::inline Engine
