/*
 * Compares the object's position each frame with the one stored the frame before, and in the late
 * step turns both wheels if it moved. A flag carries the result from one step to the other, and
 * StartRotating and StopRotating write to that same flag.
 */
#include "game/kit/transport/WheelManager.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::Game {

// Seeds the comparison, so that the first frame doesn't take the object's placement for a
// movement.
void WheelManager::OnStarted() { _lastPosition = GetTransform()->Position(); }

void WheelManager::OnFrame() {
    const Vector3 position = GetTransform()->Position();
    // The float just below 1e-10, so that a step of 1e-5 along one axis still counts.
    constexpr float MovingSqrDistance = 9.9999994e-11f;
    _isMoving = (position - _lastPosition).SqrMagnitude() >= MovingSqrDistance;
    _isRotating = _isMoving;
    _lastPosition = position;
}

void WheelManager::OnLateFrame() {
    if (!_isRotating) return;
    for (const Ref<Transform>& wheel : {FrontWheel, RearWheel})
        wheel->Rotate(Vector3::Right(), RotateSpeed * Time::DeltaTime());
}

void WheelManager::Describe(TypeBuilder<WheelManager>& type) {
    type.Base<Script>()
        .Field("FrontWheel", &WheelManager::FrontWheel)
        .Field("RearWheel", &WheelManager::RearWheel)
        .Field("RotateSpeed", &WheelManager::RotateSpeed);
}

}  // namespace Tavo::Game
