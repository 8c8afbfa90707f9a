#include "game/kit/transport/WheelManager.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::Game {

void WheelManager::OnStarted() { _lastPosition = GetTransform()->Position(); }

void WheelManager::OnFrame() {
    const Vector3 position = GetTransform()->Position();
    _isMoving = !Vector3::Approximately(position, _lastPosition);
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
