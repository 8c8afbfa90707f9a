/*
 * Runs the player along the level's path and shifts its model across it. Each update reads the
 * touch first, so a new press already counts for that frame's run and steering. Forward motion
 * goes through `PlayerMove` and turns the player itself, while the sideways offset and the tilt
 * are applied to the render transform in local space.
 */
#include "game/kit/controls/PlayerControlPath.h"

#include "engine/platform/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/extension/scene/TransformAxes.h"
#include "game/kit/paths/LevelPath.h"
#include "game/kit/player/Player.h"
#include "game/kit/player/PlayerMove.h"
#include "game/kit/player/PlayerRender.h"
#include "game/kit/player/PlayerState.h"

namespace Tavo::Game {

namespace {

constexpr float TiltThreshold = 5;  ///< Pixels in one frame.
constexpr float TiltSpeed = 10;
constexpr float PixelsPerTurn = 200;  ///< The drag that slides the model by `TurnSpeed`.

}  // namespace

void PlayerControlPath::InitComponent() {
    _isRun = false;
    _rotateY = 0;
    _targetRotateY = 0;
}

void PlayerControlPath::UpdateImpl(float deltaTime) {
    ReadTouch();
    if (AutoMove || _isMouseDown || State->AutoMove) RunForward(deltaTime);
    SteerSideways(deltaTime);
}

void PlayerControlPath::ReadTouch() {
    // A finger already down but not being followed is taken up as a new press, as after
    // `ClearInput`. Its anchor is where it is now, so the model does not jump.
    if (Input::WasPointerPressed() || (Input::IsPointerHeld() && !_isMouseDown)) {
        _isMouseDown = true;
        _startMousePos = _lastMousePos = Input::PointerPosition();
        _startX = Render->RenderTrans->LocalPosition().X;
        if (!AutoMove) Self->Play("Walt");
    }
    if (!Input::WasPointerReleased()) return;

    _isMouseDown = false;
    // Drops the tilt at once; while the finger is held but still, it eases back instead.
    _rotateY = 0;
    if (_isRun && !State->AutoMove) {
        if (!AutoMove) Self->Play("Idle");
        _isRun = false;
    }
}

void PlayerControlPath::RunForward(float deltaTime) {
    _isRun = true;
    const Vector3 from = Position();
    const Vector3 to = Move->MovePath(Move->MoveSpeedActually() * deltaTime);
    // Two nearly equal points give no direction to look along, so the rotation is left as it is.
    if (State->KeepDirection || Vector3::Approximately(from, to)) return;

    const Quaternion ahead = Quaternion::LookRotation(to - from);
    Vector3 angles = Quaternion::Lerp(Rotation(), ahead, Move->RotateSpeed * deltaTime).EulerAngles();
    if (Move->KeepUp) angles.X = 0;
    SetEulerAngles(angles);
}

void PlayerControlPath::SteerSideways(float deltaTime) {
    const Ref<Transform> model = Render->RenderTrans;
    const float currentX = model->LocalPosition().X;
    // Without a touch the target is the model's own place, so it stays where the drag left it
    // unless the clamp below moves it.
    float x = currentX;
    _targetRotateY = 0;
    if (_isMouseDown) {
        const Vector2 pointer = Input::PointerPosition();
        const float delta = pointer.X - std::exchange(_lastMousePos, pointer).X;
        // The tilt depends on the direction of the drag, not its speed: with the default angle, 8
        // pixels to the left in a frame aim for -30 degrees and 3 pixels aim for none.
        if (std::abs(delta) > TiltThreshold) _targetRotateY = Mathf::Sign(delta) * RotateAngle;
        // Measured from the press, not from the last frame: with a `TurnSpeed` of 4, a drag of 100
        // pixels puts the target 2 units from `_startX`.
        x = _startX + (pointer.X - _startMousePos.X) * Move->TurnSpeed / PixelsPerTurn;
    }

    _rotateY = Mathf::LerpAngle(_rotateY, _targetRotateY, TiltSpeed * deltaTime);
    Extension::SetLocalEulerAnglesY(model, _rotateY);

    // Read again each frame and applied even without a touch, so a narrower range draws the model
    // inward.
    State->TurnRange = Move->CurrentPath()->TurnRange();
    x = Mathf::Clamp(x, State->TurnRange.X, State->TurnRange.Y);
    Extension::SetLocalPositionX(model, Mathf::Lerp(currentX, x, Move->TurnLerpSpeed * deltaTime));
}

void PlayerControlPath::Describe(TypeBuilder<PlayerControlPath>& type) {
    type.Base<PlayerControl>()
        .Field("AutoMove", &PlayerControlPath::AutoMove)
        .Field("RotateAngle", &PlayerControlPath::RotateAngle);
}

}  // namespace Tavo::Game
