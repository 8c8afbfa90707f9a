/*
 * Starts rotation tweens that turn a rigidbody towards a point, and lists the physics tweeners for
 * 3D and 2D bodies.
 */
#include "framework/tween/catalogue/physics/RigidbodyTweeners.h"

#include "framework/tween/catalogue/Families.h"
#include "framework/tween/core/tweener/TweenerAttribute.h"

namespace Tavo::Velora {

namespace RigidbodyExtension {

// Works out the final rotation once, from where the body is at the call, so a body that moves
// during the tween ends up facing parallel to that first line. The target must lie apart from the
// body, or there is no direction to look along.
Ref<TweenRigidbodyRotation> TweenLookAt(Ref<Rigidbody> body, const Vector3& target, float duration) {
    return Rotation(body, Quaternion::LookRotation(target - body->Position()), duration);
}

// Reads the target's position now, so the turn does not follow it afterwards.
Ref<TweenRigidbodyRotation> TweenLookAt(Ref<Rigidbody> body, Ref<Engine::Transform> target, float duration) {
    return TweenLookAt(body, target->Position(), duration);
}

}  // namespace RigidbodyExtension

// "Position" and "Rotation" each appear twice, for 3D and for 2D bodies, so only the type tells
// such rows apart.
void RegisterRigidbodyTweeners() {
    // clang-format off
    RegisterTweeners("Physics", {
        {TypeOf<TweenRigidbodyPosition>(), "Position"},
        {TypeOf<TweenRigidbodyRotation>(), "Rotation"},
        {TypeOf<TweenRigidbodyEulerAngles>(), "EulerAngles"},
        {TypeOf<TweenRigidbody2DPosition>(), "Position"},
        {TypeOf<TweenRigidbody2DRotation>(), "Rotation"},
    });
    // clang-format on
}

}  // namespace Tavo::Velora
