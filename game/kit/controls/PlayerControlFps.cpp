/*
 * Turns the pointer's movement into a clamped local rotation. A press records the pointer and the
 * current angles, each later frame adds the movement since the frame before, and a release ends
 * the drag. The angles build up in `StartRotate` and are not read back from the transform until
 * the next press.
 */
#include "game/kit/controls/PlayerControlFps.h"

#include "engine/platform/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/extension/scene/TransformExtension.h"

namespace Tavo::Game {

void PlayerControlFps::InitComponent() {
    IsDown = false;
    Extension::ResetLocal(TargetTrans());
}

void PlayerControlFps::UpdateImpl(float deltaTime) {
    const bool pressed = Input::WasPointerPressed(), released = Input::WasPointerReleased();
    const Vector3 pointer(Input::PointerPosition());
    if (pressed) {
        // A second press during a drag is ignored, so it cannot restart the angles.
        if (IsDown) return;
        IsDown = true;
        StartDownPos = LastDownPos = pointer;
        StartRotate = TargetTrans()->LocalEulerAngles();
        // Brings the angle into the signed range that the limits use: 350 becomes -10, which
        // limits of -30 and 30 leave alone, whereas 350 itself would be clamped to 30.
        if (StartRotate.X > 180) StartRotate.X -= 360;
        if (StartRotate.Y > 180) StartRotate.Y -= 360;
        return;
    }
    if (released) {
        IsDown = false;
        return;
    }
    if (!IsDown) return;

    const Vector3 moved = pointer - LastDownPos;
    LastDownPos = pointer;
    const float pitch =
        Mathf::Clamp(StartRotate.X - RotateDirection.Y * moved.Y * RotateSpeed.Y * deltaTime, RotateMin.X, RotateMax.X);
    const float yaw =
        Mathf::Clamp(StartRotate.Y + RotateDirection.X * moved.X * RotateSpeed.X * deltaTime, RotateMin.Y, RotateMax.Y);
    const float roll = Mathf::Clamp(StartRotate.Z, RotateMin.Z, RotateMax.Z);
    // Keeping the clamped angles means that a drag past a limit stores no excess: moving back
    // turns the view at once.
    StartRotate = {pitch, yaw, roll};
    TargetTrans()->SetLocalEulerAngles(StartRotate);
}

void PlayerControlFps::Describe(TypeBuilder<PlayerControlFps>& type) {
    using Control = PlayerControlFps;
    type.Base<PlayerControl>()
        .Field("RotateDirection", &Control::RotateDirection)
        .Field("RotateSpeed", &Control::RotateSpeed)
        .Field("RotateMin", &Control::RotateMin)
        .Field("RotateMax", &Control::RotateMax);
}

}  // namespace Tavo::Game
