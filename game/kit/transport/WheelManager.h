#pragma once

#include "engine/scene/Script.h"

namespace Tavo::Game {

/// Spins two wheels about their own x axes in the frames in which its object moves.
class WheelManager : public Script {
public:
    Ref<Transform> FrontWheel;
    Ref<Transform> RearWheel;
    float RotateSpeed = 360;  ///< Degrees per second.

    void OnStarted() override;
    void OnFrame() override;
    void OnLateFrame() override;

    // Both hold only until the next frame's test for movement.
    void StartRotating() { _isRotating = true; }
    void StopRotating() { _isRotating = false; }

    static void Describe(TypeBuilder<WheelManager>& type);

private:
    Vector3 _lastPosition;
    bool _isMoving = false;
    bool _isRotating = false;
};

}  // namespace Tavo::Game
