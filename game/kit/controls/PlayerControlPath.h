#pragma once

#include "game/kit/controls/PlayerControl.h"

namespace Tavo::Game {

/// Runs along the level's path while the finger is down, and slides the model sideways with it. The level must have a
/// path.
class PlayerControlPath : public PlayerControl {
public:
    bool AutoMove = false;   ///< Runs without a touch, and leaves the animation alone.
    float RotateAngle = 30;  ///< How far the model turns into a sideways drag, in degrees.

    PlayerControlMode ControlMode() const override { return PlayerControlMode::Path; }

    void InitComponent() override;
    void UpdateImpl(float deltaTime) override;
    void ClearInput() override { _isMouseDown = false; }

    static void Describe(TypeBuilder<PlayerControlPath>& type);

private:
    void ReadTouch();
    void RunForward(float deltaTime);
    void SteerSideways(float deltaTime);

    bool _isMouseDown = false;
    Vector2 _startMousePos;
    Vector2 _lastMousePos;
    float _startX = 0;
    float _rotateY = 0;
    float _targetRotateY = 0;
    bool _isRun = false;
};

}  // namespace Tavo::Game
