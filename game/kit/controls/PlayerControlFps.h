#pragma once

#include "game/kit/controls/PlayerControl.h"

namespace Tavo::Game {

/// Turns the player's renderer transform like a first-person camera while the finger drags: sideways turns the yaw,
/// up and down the pitch, each within its limits.
class PlayerControlFps : public PlayerControl {
public:
    Vector2 RotateDirection{1, 1};  ///< Signs of the yaw's and the pitch's response.
    Vector3 RotateSpeed;            ///< x for the yaw, y for the pitch: degrees per pixel and second.
    Vector3 RotateMin;              ///< Pitch, yaw and roll, in degrees.
    Vector3 RotateMax;
    bool IsDown = false;
    Vector3 StartDownPos;
    Vector3 LastDownPos;
    Vector3 StartRotate;  ///< Pitch, yaw and roll, each between -180 and 180 as the drag began.

    Ref<Transform> TargetTrans() const { return RendererTrans; }

    PlayerControlMode ControlMode() const override { return PlayerControlMode::Fps; }
    void InitComponent() override;
    void UpdateImpl(float deltaTime) override;

    static void Describe(TypeBuilder<PlayerControlFps>& type);
};

}  // namespace Tavo::Game
