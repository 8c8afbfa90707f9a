/*
 * Moves the player in three ways: free steps and glides set the position directly, path moves ask
 * the `LevelPathFollower` for it, and a bounce shifts only the model until it ends. Speed and
 * permission live in the shared `PlayerState`. The movers here don't read the flags set by
 * `EnableMove` and `DisableMove`, so honouring them is left to the caller.
 */
#include "game/kit/player/PlayerMove.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/extension/scene/SceneObjectExtension.h"
#include "framework/extension/scene/ScriptExtension.h"
#include "framework/extension/scene/TransformAxes.h"
#include "framework/runtime/async/YieldBuilder.h"
#include "framework/tween/catalogue/plain/PlainNumbers.h"
#include "framework/tween/catalogue/transform/TransformTweeners.h"
#include "game/farm/train/Train.h"
#include "game/farm/train/TrainToolBase.h"
#include "game/kit/controls/PlayerControl.h"
#include "game/kit/paths/LevelPathFollower.h"
#include "game/kit/player/Player.h"
#include "game/kit/player/PlayerState.h"

namespace Tavo::Game {

void PlayerMove::CacheComponent() {
    PlayerBase::CacheComponent();
    LevelPathFollower = Extension::GetOrAddComponent<Game::LevelPathFollower>(GetSceneObject());
}

void PlayerMove::InitComponent() {
    if (LevelPathFollower) LevelPathFollower->Init(Self);
    // Clearing the flag also meets the stop condition of a slide still under way, so that slide
    // ends without moving the player along the path.
    if (std::exchange(IsBounce, false)) Extension::SetLocalPositionZ(RendererTrans, 0);
}

float PlayerMove::MoveSpeedActually() const {
    const float speed = MoveSpeed * State->SpeedMultiply;
    const auto train = Train();
    // With `MoveSpeed` 6, a state factor of 1 and a tool factor of 0.5, the result is 3 while the
    // tool is at work and 6 otherwise. During a bounce the state factor is 0, and so is the speed.
    return train && train->IsAtWork() ? speed * train->CurrentTool->MoveSpeedMultiply : speed;
}

void PlayerMove::EnableMove() {
    State->EnableMove = true;
    State->EnableInput = true;
    Self->Play("Run");
}

void PlayerMove::DisableMove(bool stopAnimation) {
    State->EnableMove = false;
    State->EnableInput = false;
    Control->ClearInput();
    if (stopAnimation) Self->Play("Idle");
}

void PlayerMove::MoveTo(Vector3 position) {
    // The time is distance over current speed: 10 units at 5 per second take 2 seconds. Later
    // speed changes don't affect a glide that has started.
    MoveTo(position, Vector3::Distance(Position(), position) / MoveSpeedActually());
}

void PlayerMove::MoveTo(Vector3 position, float duration) {
    SetForward(position - Position());
    Velora::Position(Trans, Position(), position, duration, Velora::SpaceMode::World);
}

Vector3 PlayerMove::MoveDirection(Vector3 direction, float distance) {
    // `direction` needs length 1 for the step to cover exactly `distance`. The step goes straight
    // that way, even while the player is still turning.
    SetPosition(Position() + direction * distance);
    TurnToward(direction);
    return Position();
}

Vector3 PlayerMove::HeadingToward(Vector3 direction) const {
    // Blending toward the exact opposite only shortens the heading, and the train would reverse for ever.
    if (Vector3::Dot(Forward(), direction.Normalized()) < -0.999f) direction = Trans->Right();
    // With `RotateSpeed` 10 and a frame of 0.02 seconds, the blend covers 0.2 of the way.
    // Normalising restores the length that blending two directions loses.
    return Vector3::Lerp(Forward(), direction, RotateSpeed * DeltaTime()).Normalized();
}

Ref<LevelPath> PlayerMove::CurrentPath() const { return LevelPathFollower->CurrentPath(); }

Ref<LevelBlock> PlayerMove::CurrentBlock() const { return LevelPathFollower->CurrentBlock(); }

Vector3 PlayerMove::MovePath(float distance) {
    const Vector3 position = LevelPathFollower->Move(distance);
    SetPosition(position);
    return position;
}

void PlayerMove::EnterBlock(int index) { LevelPathFollower->EnterBlock(index, 0); }

// Despite its name, `index` is a distance along the path, hence the cast. `SwitchPath` is the call
// that takes a path's index.
void PlayerMove::EnterPath(int index) { LevelPathFollower->EnterPath(static_cast<float>(index)); }

void PlayerMove::SwitchPath(int blockIndex, int pathIndex) { LevelPathFollower->SwitchPath(blockIndex, pathIndex); }

void PlayerMove::AutoMovePath(float distance, float duration) { StartRoutine(AutoMovePathCo(distance, duration)); }

Routine PlayerMove::AutoMovePathCo(float distance, float duration) {
    const float speed = distance / duration;
    for (float remaining = distance; remaining > 0;) {
        // The last step is cut to what remains, so the steps add up to `distance`. For 1 unit in
        // 0.5 seconds the speed is 2, and frames of 0.2 seconds give steps of 0.4, 0.4 and 0.2. A
        // distance of 0 or less takes no step.
        const float step = std::min(remaining, speed * DeltaTime());
        remaining -= step;
        MovePath(step);
        co_await NextFrame();
    }
}

void PlayerMove::MovePathCenter(float duration) { Velora::LocalPositionX(RendererTrans, 0.0f, duration); }

Routine PlayerMove::MovePathCenterCo(float duration) {
    MovePathCenter(duration);
    // Waits as long as the slide lasts, so a routine that awaits this goes on when the model
    // should be centred.
    co_await Async::YieldBuilder::WaitForSeconds(duration);
}

void PlayerMove::NotAllowMoveBounce(float duration, float distance) {
    if (std::exchange(IsBounce, true)) return;

    // Only the model slides back; the player follows in one step at the end. `Init` calls a bounce off.
    const Ref<PlayerMove> move = this;
    const auto slide = Velora::Value(0.0f, -distance, duration, [move](float z) {
        // Written again on every update, which holds the player's own speed at 0 for the whole
        // slide.
        move->State->SpeedMultiply = 0;
        Extension::SetLocalPositionZ(move->RendererTrans, z);
    });
    SetEase(slide, Velora::EaseType::OutBack);
    // `move` is captured in place of `this` so that the callbacks can tell when the part is gone.
    SetStopCondition(slide, [move] { return !move || !move->IsBounce; });
    SetOnStop(slide, [move, distance] {
        if (move) move->EndBounce(distance);
    });
}

void PlayerMove::EndBounce(float distance) {
    Extension::SetLocalPositionZ(RendererTrans, 0);
    // The flag is already down if `InitComponent` called the bounce off. The player must then stay
    // where it was put, and the state's own reset restores the speed factor.
    if (!std::exchange(IsBounce, false)) return;
    // The model has just gone from `-distance` back to 0, so moving the player back by the same
    // amount keeps the model in place on a straight path.
    MovePath(-distance);
    Extension::ExecuteNextFrame(this, [this] { State->SpeedMultiply = 1; });
}

void PlayerMove::Describe(TypeBuilder<PlayerMove>& type) {
    type.Base<PlayerBase>()
        .Field("KeepUp", &PlayerMove::KeepUp)
        .Field("MoveSpeed", &PlayerMove::MoveSpeed)
        .Field("RotateSpeed", &PlayerMove::RotateSpeed)
        .Field("TurnSpeed", &PlayerMove::TurnSpeed)
        .Field("TurnLerpSpeed", &PlayerMove::TurnLerpSpeed)
        .Field("MoveBackDistance", &PlayerMove::MoveBackDistance)
        .Field("MoveBackDuration", &PlayerMove::MoveBackDuration)
        .Method("EnableMove", &PlayerMove::EnableMove)
        .Method("DisableMove", &PlayerMove::DisableMove);
}

}  // namespace Tavo::Game
