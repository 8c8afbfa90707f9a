/*
 * Sends a touching player to the success or the failure routine, and holds the fall that failure
 * routines share. The fall goes through three timed moves, back to the start, across to the drop
 * point and down, and ends by making the player lose.
 */
#include "game/kit/items/runner/ItemCheckBase.h"

#include "framework/runtime/async/YieldBuilder.h"
#include "framework/tween/catalogue/transform/TransformTweeners.h"
#include "framework/tween/core/waits/TweenYieldInstruction.h"
#include "game/core/view/CameraManager.h"
#include "game/kit/player/PlayerMove.h"

namespace Tavo::Game {

void ItemCheckBase::OnTargetEffect(Ref<Game::Player> target) {
    if (Check(target))
        OnCheckSuccess(target);
    else
        OnCheckFailed(target);
}

void ItemCheckBase::OnCheckSuccess(Ref<Game::Player> target) { target->StartRoutine(SuccessCo(target)); }

void ItemCheckBase::OnCheckFailed(Ref<Game::Player> target) { target->StartRoutine(FailedCo(target)); }

Routine ItemCheckBase::FallCo(Ref<Game::Player> target, Ref<Transform> start, std::string clip, bool isSlide) {
    // Nothing in this routine enables movement again, since it ends in `Lose`.
    target->Move->DisableMove();
    // The model is centred on the player while the player moves to `start`. Only the second tween
    // is awaited, which is enough because both last 0.25 seconds.
    Velora::LocalPosition(target->RendererTrans, Vector3(), 0.25f);
    Velora::WaitForComplete back(Velora::Position(target->Trans, start->Position(), 0.25f));
    co_await back;

    target->Play(clip);
    Velora::Position(target->Trans, start->Position(), DropPoint->Position(), WaitForDrop);
    // The glide itself is not awaited; the wait is simply given the same length.
    co_await Async::YieldBuilder::WaitForSeconds(WaitForDrop);

    if (isSlide) {
        target->Play("Drop");
        Camera()->SetFollow(nullptr);
    }
    // The end is measured from where the glide has left the player, so from a height of 3 it falls
    // to -17.
    const auto fall = Velora::Position(target->Trans, target->Position() + Vector3(0, -20, 0), DropDuration);
    Velora::WaitForComplete fallen(SetCurve(fall, DropCurve));
    co_await fallen;
    target->Lose();
}

void ItemCheckBase::Describe(TypeBuilder<ItemCheckBase>& type) {
    type.Base<ItemBaseOf<Game::Player>>()
        .Field("DropPoint", &ItemCheckBase::DropPoint)
        .Field("WaitForDrop", &ItemCheckBase::WaitForDrop)
        .Field("DropCurve", &ItemCheckBase::DropCurve)
        .Field("DropDuration", &ItemCheckBase::DropDuration);
}

}  // namespace Tavo::Game
