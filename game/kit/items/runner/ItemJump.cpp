/*
 * Runs a jump as two routines on the player: one flies the arc and gives control back on landing,
 * the other returns to the run animation on its own timer. In `Renderer` mode the path moves the
 * player while a tween lifts the model. In `Player` mode the tween does all the moving, and the
 * path is caught up afterwards.
 */
#include "game/kit/items/runner/ItemJump.h"

#include "engine/render/DebugDraw.h"
#include "framework/runtime/async/YieldBuilder.h"
#include "framework/tween/catalogue/paths/TweenParabola.h"
#include "framework/tween/catalogue/plain/PlainNumbers.h"
#include "framework/tween/core/waits/TweenYieldInstruction.h"
#include "game/kit/player/PlayerMove.h"

namespace Tavo::Game {

using Velora::TweenParabola;

void ItemJump::OnCheckSuccess(Ref<Game::Player> target) {
    ItemCheckBase::OnCheckSuccess(target);
    // The two timers are independent: with `JumpAnimationDuration` 0.5 and `JumpDuration` 0.8,
    // "Run" plays 0.3 seconds before the landing.
    target->StartRoutine(SuccessCo2(target));
}

Routine ItemJump::SuccessCo(Ref<Game::Player> target) {
    target->Move->DisableMove(false);
    const float distance = Vector3::Distance(JumpStart->Position(), JumpEnd->Position());
    target->Play(JumpClip);
    // Copied into locals, so that neither the tween callback nor the code after the wait reads the
    // item, which may have despawned by then.
    const Ref<Transform> model = target->RendererTrans, body = target->Trans;
    const float height = JumpHeight;

    if (JumpMode == ItemJumpMode::Renderer) {
        target->Move->AutoMovePath(distance, JumpDuration);
        // The model is raised by its local position, so both ends are brought into the body's
        // space, once at take-off. Only the height of the arc is used below.
        const Vector3 start = body->InverseTransformPoint(JumpStart->Position());
        const Vector3 end = body->InverseTransformPoint(JumpEnd->Position());
        Velora::WaitForComplete landed(Velora::Value01(JumpDuration, [=](float factor) {
            if (!model) return;
            const Vector3 local = model->LocalPosition();
            model->SetLocalPosition(
                {local.X, TweenParabola::GetPositionByFactor(start, end, height, factor).Y, local.Z});
        }));
        co_await landed;
        target->Move->EnableMove();
        co_return;
    }

    const Vector3 start = JumpStart->Position(), end = JumpEnd->Position();
    Velora::WaitForComplete landed(Velora::Value01(JumpDuration, [=](float factor) {
        // The tween can outlive the player's transforms, so they are tested at each step.
        if (!model || !body) return;
        const Vector3 point = TweenParabola::GetPositionByFactor(start, end, height, factor);
        const Vector3 place = body->Position();
        // The arc is split: the body takes X and Z and keeps its own height, and the model alone
        // takes Y.
        body->SetPosition({point.X, place.Y, point.Z});
        // Read after the body has moved. An earlier reading would pull the model back to the X and
        // Z it had before.
        const Vector3 look = model->Position();
        model->SetPosition({look.X, point.Y, look.Z});
    }));
    co_await landed;
    // The tween moved the body without the path knowing, so the path is advanced before movement
    // resumes. The distance is the straight line between the two points: from (0, 0, 0) to (0, 3,
    // 4) it is 5, whatever `JumpHeight` is.
    target->Move->MovePath(distance);
    target->Move->EnableMove();
}

Routine ItemJump::SuccessCo2(Ref<Game::Player> target) {
    co_await Async::YieldBuilder::WaitForSeconds(JumpAnimationDuration);
    target->Play("Run");
}

// `Check` passes every player here, so this serves a subclass with a stricter check.
Routine ItemJump::FailedCo(Ref<Game::Player> target) { return FallCo(target, JumpStart, JumpClip, false); }

void ItemJump::OnDrawGuides() const {
    if (!JumpStart || !JumpEnd) return;
    const Vector3 start = JumpStart->Position(), end = JumpEnd->Position();
    constexpr int Steps = 100;
    Vector3 from = start;
    for (int step = 1; step <= Steps; ++step) {
        // The cast keeps the division from being a whole-number one, which would give 0 up to the
        // last step. Step 25 gives 0.25.
        const Vector3 to = TweenParabola::GetPositionByFactor(start, end, JumpHeight, static_cast<float>(step) / Steps);
        DebugDraw::Line(from, to, Color(0, 1, 1, 1));
        from = to;
    }
}

void ItemJump::Describe(TypeBuilder<ItemJump>& type) {
    type.Base<ItemCheckBase>()
        .Field("JumpMode", &ItemJump::JumpMode)
        .Field("JumpClip", &ItemJump::JumpClip)
        .Field("JumpStart", &ItemJump::JumpStart)
        .Field("JumpEnd", &ItemJump::JumpEnd)
        .Field("JumpDuration", &ItemJump::JumpDuration)
        .Field("JumpAnimationDuration", &ItemJump::JumpAnimationDuration)
        .Field("JumpHeight", &ItemJump::JumpHeight);
}

}  // namespace Tavo::Game
