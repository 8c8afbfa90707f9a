/*
 * Carries one body to Bullet and back around each physics step. Push hands over the object's pose
 * and lets Join build the Bullet body when there is none, Prepare sets gravity and the damped
 * velocities, and Pull writes the outcome to the owner. Bullet places a body by its centre of
 * mass, so CenterOfMass is added on the way in and taken off on the way out.
 */
#include "engine/physics/3d/backend/BodyProxy.h"

#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/frame/Time.h"

namespace Tavo::inline Engine {
namespace {

constexpr float MaxAngularSpeed = 7;

/// 1 for each axis that is free, starting at the bit of the x axis.
btVector3 FreeAxes(RigidbodyConstraints constraints, RigidbodyConstraints x) {
    // FreezePositionX is 2, so shifting it by 2 gives 8, FreezePositionZ. Constraints of 2 + 8 =
    // 10 thus give (0, 1, 0).
    const auto isFree = [&](int axis) {
        return (static_cast<int>(constraints) & (static_cast<int>(x) << axis)) ? 0.0f : 1.0f;
    };
    return {isFree(0), isFree(1), isFree(2)};
}

}  // namespace

std::optional<btTransform> BodyProxy::ObjectPose() const {
    const Quaternion rotation = Owner.Rotation();
    if (!IsSane(Owner.Position()) || !std::isfinite(Quaternion::Dot(rotation, rotation))) return std::nullopt;
    return ToBullet(Owner.Position(), rotation);
}

void BodyProxy::Push(btDynamicsWorld& world) {
    const auto pose = ObjectPose();
    // A pose that cannot be used takes the body out of the world. As Bullet is then null, the next
    // usable pose joins it anew.
    if (std::exchange(IsReshaped, false) || !pose) Leave(world);
    if (!pose || (Owner._isKinematic && Parts.empty())) return;
    if (!Bullet) return Join(world, *pose);

    const btTransform center = *pose * btTransform(btMatrix3x3::getIdentity(), CenterOfMass);
    // Bullet takes a kinematic body's velocity from the way that it has come since the last step.
    Owner._isKinematic ? Bullet->setWorldTransform(center) : Bullet->setCenterOfMassTransform(center);
    Bullet->activate(true);
}

void BodyProxy::Join(btDynamicsWorld& world, const btTransform& pose) {
    // The mean of the parts' origins: parts at x = 0 and x = 2 give 1, and become children at -1
    // and 1.
    CenterOfMass.setZero();
    for (const ColliderProxy* part : Parts) CenterOfMass += part->InBody.getOrigin() / static_cast<float>(Parts.size());
    Compound = std::make_unique<btCompoundShape>(false);
    for (const ColliderProxy* part : Parts)
        Compound->addChildShape(btTransform(btMatrix3x3::getIdentity(), -CenterOfMass) * part->InBody,
                                part->BulletShape.get());

    static btEmptyShape nothing;
    const float mass = Owner._isKinematic ? 0 : Owner._mass;
    btVector3 inertia(mass, mass, mass);
    // Without parts the inertia stays at the mass about each axis, so that a body with no
    // colliders still falls and turns.
    if (!Parts.empty()) Compound->calculateLocalInertia(mass, inertia);
    btCollisionShape* shape = Parts.empty() ? static_cast<btCollisionShape*>(&nothing) : Compound.get();
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = pose * btTransform(btMatrix3x3::getIdentity(), CenterOfMass);
    info.m_friction = 0.75f;
    info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = 0.05f;

    Bullet = std::make_unique<btRigidBody>(info);
    Bullet->setUserPointer(this);
    Bullet->setLinearFactor(FreeAxes(Owner._constraints, RigidbodyConstraints::FreezePositionX));
    Bullet->setAngularFactor(FreeAxes(Owner._constraints, RigidbodyConstraints::FreezeRotationX));
    // Has to come before addRigidBody: a mass of 0 has marked the body as static, and Bullet works
    // out velocities only for bodies that were not static when added.
    if (Owner._isKinematic) Bullet->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    world.addRigidBody(Bullet.get());
    if (Owner._isKinematic) Bullet->forceActivationState(DISABLE_DEACTIVATION);
}

void BodyProxy::Leave(btDynamicsWorld& world) {
    if (Bullet) world.removeRigidBody(Bullet.get());
    Bullet = nullptr;
    Compound = nullptr;
}

void BodyProxy::Prepare() {
    const auto damped = [](Vector3 velocity, float drag) {
        // Clamped so that a strong drag stops the body instead of reversing it: with a step of
        // 0.02 s, a drag of 100 gives 1 - 2 = -1, hence 0.
        return velocity * Mathf::Clamp01(1 - drag * Time::FixedDeltaTime);
    };
    const Vector3 spin = Vector3::ClampMagnitude(damped(Owner._angularVelocity, Owner.AngularDrag), MaxAngularSpeed);
    Bullet->setGravity(ToBullet(Owner._useGravity ? PhysicsSettings::Current().Gravity : Vector3::Zero()));
    // Bullet's setters ignore the factors, so a velocity along a frozen axis has to be removed
    // here.
    Bullet->setLinearVelocity(ToBullet(damped(Owner._velocity, Owner.Drag)) * Bullet->getLinearFactor());
    Bullet->setAngularVelocity(ToBullet(spin) * Bullet->getAngularFactor());
}

void BodyProxy::Pull() {
    Owner._velocity = FromBullet(Bullet->getLinearVelocity());
    Owner._angularVelocity = FromBullet(Bullet->getAngularVelocity());
    if (!Bullet->isActive()) return;

    // What only rounding has changed is left alone, so that a body which is steered by its transform does not creep.
    const btTransform& center = Bullet->getWorldTransform();
    if (!Bullet->getAngularFactor().isZero()) Owner.SetRotation(FromBullet(center.getRotation()));
    // The object's origin, as the centre of mass lies at CenterOfMass from it.
    const Vector3 position = FromBullet(center * -CenterOfMass);
    if (!Vector3::Approximately(position, Owner.Position())) Owner.SetPosition(position);
    Owner.Position();  // A watcher hears of the next move only after it has looked.
}

}  // namespace Tavo::inline Engine
