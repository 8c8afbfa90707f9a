#pragma once

#include <memory>
#include <optional>

#include "engine/scene/SceneObject.h"

namespace Tavo::inline Engine {

struct BodyProxy;

/// `Force` and `Acceleration` act for one physics step; `Acceleration` and `VelocityChange` ignore the mass.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };
TAVO_ENUM(ForceMode, Force, Impulse, VelocityChange, Acceleration)

/// Bits for the world axes that the simulation may not move a body along or turn it about.
enum class RigidbodyConstraints {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezePosition = 14,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezeRotation = 112,
    FreezeAll = 126,
};
TAVO_ENUM(RigidbodyConstraints, None, FreezePositionX, FreezePositionY, FreezePositionZ, FreezePosition,
          FreezeRotationX, FreezeRotationY, FreezeRotationZ, FreezeRotation, FreezeAll)

/// Puts its object, with the colliders at and below it, under the simulation. Moving the transform moves the body.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    /// A kinematic body pushes others and is moved only by its transform or by requests. Turning it on stops it.
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity) { Change(_useGravity, useGravity); }
    float Mass() const { return _mass; }
    void SetMass(float mass) { Change(_mass, std::max(mass, 1e-7f)); }
    RigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints) { Change(_constraints, constraints); }

    /// The share of each velocity that is lost in a second, roughly.
    float Drag = 0;
    float AngularDrag = 0.05f;

    /// A kinematic body has none. A value that is not a number throws ArgumentError.
    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity) { SetMotion(_velocity, velocity); }
    /// Radians per second. The simulation limits it to 7.
    Vector3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vector3 velocity) { SetMotion(_angularVelocity, velocity); }

    Vector3 Position() const { return GetTransform()->Position(); }
    void SetPosition(Vector3 position) { GetTransform()->SetPosition(position); }
    Quaternion Rotation() const { return GetTransform()->Rotation(); }
    void SetRotation(Quaternion rotation) { GetTransform()->SetRotation(rotation); }

    /// Both take effect in the next physics step; the last request counts.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// Pushes away from `center`, less with distance and not at all beyond `radius`; a radius of 0 has no limit.
    /// `upwards` lowers the centre that the direction is taken from.
    void AddExplosionForce(float force, Vector3 center, float radius, float upwards = 0,
                           ForceMode mode = ForceMode::Force);

    void OnEnabled() override;
    void OnDisabled() override;
    static void Describe(TypeBuilder<Rigidbody>& type);

private:
    friend class World;
    friend struct BodyProxy;

    template <class T>
    void Change(T& field, T value) {
        if (std::exchange(field, value) != value) MarkReshaped();
    }
    void MarkReshaped();
    void SetMotion(Vector3& field, Vector3 value);
    void OnTransformMoved() final;

    bool _isKinematic = false;
    bool _useGravity = true;
    float _mass = 1;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    Vector3 _velocity;
    Vector3 _angularVelocity;
    std::optional<Vector3> _requestedPosition;
    std::optional<Quaternion> _requestedRotation;
    std::unique_ptr<BodyProxy> _proxy;
};

}  // namespace Tavo::inline Engine
