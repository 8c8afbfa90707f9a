/*
 * Carries the player through four moves, each awaited before the next: to `Start`, to the top of
 * the chute, down it, and out at `End`. Movement stays disabled throughout, and is enabled only
 * once the path has been advanced to match.
 */
#include "game/kit/items/runner/ItemSlide.h"

#include "framework/extension/scene/TransformAxes.h"
#include "framework/tween/catalogue/transform/TransformTweeners.h"
#include "framework/tween/core/waits/TweenYieldInstruction.h"
#include "game/kit/player/PlayerMove.h"
#include "game/kit/player/PlayerRender.h"

namespace Tavo::Game {

Routine ItemSlide::SuccessCo(Ref<Game::Player> target) {
    const Ref<Transform> body = target->Trans;
    target->Move->DisableMove();
    // Runs beside the move to `Start` and takes the same 0.25 seconds, so the model is centred
    // when the slide begins.
    Velora::LocalPosition(target->RendererTrans, Vector3(), 0.25f);
    Velora::WaitForComplete entered(Velora::Position(body, Start->Position(), 0.25f));
    co_await entered;

    target->Play(SlideStartClip);
    Velora::WaitForComplete started(Velora::Position(body, SlideStart->Position(), StartDuration));
    co_await started;

    // The time follows from the length: 12 units at a speed of 4 take 3 seconds. `SlideSpeed` must
    // be set above 0, as its default of 0 gives no finite time.
    const float chute = Vector3::Distance(SlideStart->Position(), SlideEnd->Position());
    Velora::WaitForComplete slid(
        Velora::Position(body, SlideStart->Position(), SlideEnd->Position(), chute / SlideSpeed));
    co_await slid;

    target->Play(SlideEndClip);
    Velora::WaitForComplete ended(Velora::Position(body, End->Position(), EndDuration));
    co_await ended;

    // Measured straight from `Start` to `End`, not along the legs: if they are 10 apart, the path
    // advances by 10 even where the chute bends.
    target->Move->MovePath(Vector3::Distance(Start->Position(), End->Position()));
    // Clears the sideways offset before the player can move again.
    Extension::SetLocalPositionX(target->Render->RenderTrans, 0);
    target->Move->EnableMove();
    target->Play("Run");
}

Routine ItemSlide::FailedCo(Ref<Game::Player> target) { return FallCo(target, Start, SlideStartClip, true); }

void ItemSlide::Describe(TypeBuilder<ItemSlide>& type) {
    type.Base<ItemCheckBase>()
        .Field("SlideStartClip", &ItemSlide::SlideStartClip)
        .Field("Start", &ItemSlide::Start)
        .Field("StartDuration", &ItemSlide::StartDuration)
        .Field("SlideStart", &ItemSlide::SlideStart)
        .Field("SlideSpeed", &ItemSlide::SlideSpeed)
        .Field("SlideEndClip", &ItemSlide::SlideEndClip)
        .Field("SlideEnd", &ItemSlide::SlideEnd)
        .Field("EndDuration", &ItemSlide::EndDuration)
        .Field("End", &ItemSlide::End);
}

}  // namespace Tavo::Game
