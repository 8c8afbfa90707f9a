/*
 * Reads and writes the gravity of the current physics settings as a tweened vector. Both factories
 * play it with a null target, since the setting belongs to no object.
 */
#include "framework/tween/catalogue/physics/TweenGravity.h"

#include "engine/physics/PhysicsSettings.h"
#include "framework/tween/catalogue/Catalogue.h"
#include "framework/tween/core/Velora.h"
#include "framework/tween/core/tweener/TweenerAttribute.h"

namespace Tavo::Velora {

Vector3 TweenGravity::Value() { return PhysicsSettings::Current().Gravity; }

void TweenGravity::SetValue(const Vector3& value) { PhysicsSettings::Current().Gravity = value; }

void TweenGravity::Reset() {
    TweenValueVector3<Object>::Reset();
    // Runs after the base reset, so that both ends finish as the gravity of this moment.
    SetCurrent2From().SetCurrent2To();
}

Ref<TweenGravity> Gravity(const Vector3& to, float duration) { return Play<TweenGravity>(nullptr, to, duration); }

Ref<TweenGravity> Gravity(const Vector3& from, const Vector3& to, float duration) {
    return Play<TweenGravity>(nullptr, from, to, duration);
}

void RegisterGravityTweener() {
    RegisterTweeners("Physics", {{TypeOf<TweenGravity>(), "Physics Gravity", 0, "Rigidbody"}});
}

}  // namespace Tavo::Velora
