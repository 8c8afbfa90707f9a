/*
 * Builds a tower of pooled chips, then flies each one to its place in a row along world z.
 * `StartAnimation` runs the `Animation` coroutine, which spawns the chips, lets the player's
 * animation play and calls `Dump` for each chip. The last chip, from the top of the tower, alone
 * drives the rainbow through `LightRainbowUpTo` and sets off the win effect. `Rainbow` must be set
 * before the start, by `Init` or by the owner.
 */
#include "game/kit/stack/StackDownAnimation.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/renderers/Renderer.h"
#include "framework/extension/scene/TransformAxes.h"
#include "framework/runtime/async/YieldBuilder.h"
#include "framework/runtime/pool/EntityPool.h"
#include "framework/runtime/util/RandUtil.h"
#include "framework/tween/catalogue/plain/PlainNumbers.h"
#include "game/core/level/Level.h"
#include "game/kit/player/Player.h"
#include "game/kit/stack/EndlessRainbow.h"

namespace Tavo::Game {

void StackDownAnimation::Init() {
    if (!WithRainbow) return;
    Rainbow = CurrentLevel()->GetComponentInChildren<EndlessRainbow>();
    Extension::SetPositionZ(Rainbow->FollowDummy, Rainbow->StartPos->Position().Z);
}

Routine StackDownAnimation::Animation(Ref<EntityBase> chipTemplate, int count, Delegate<void(int)> onChip,
                                      Action onStacked, Action onDone) {
    using Async::YieldBuilder::WaitForSeconds;

    const Vector3 start = Rainbow->StartPos->Position();
    List<Ref<EntityBase>> chips;
    for (int i = 0; i < count; ++i) {
        const Ref<EntityBase> chip = chips.Add(GamePool()->Spawn(chipTemplate, CurrentLevel()->Trans));
        chip->SetLocalScaleValue(Scale);
        chip->SetPosition(start + Vector3::Up() * (static_cast<float>(i) * Height));
        onChip(i);
        // Waits after chips 0, 2, 4 and so on, so the later chips appear in pairs: 1 with 2, then
        // 3 with 4.
        if (i % 2 == 0) co_await WaitForSeconds(SpawnInterval);
    }
    // `onChip` reads the caller's list by index, so the list may be cleared only now. From here on
    // `count` stands in for it.
    onStacked();

    if (!PlayerAnimation.empty()) {
        Player()->Play(PlayerAnimation);
        co_await WaitForSeconds(PlayerAnimationDuration);
    }

    _rainbowIndex = -1;
    // Ten chips 0.5 apart at a speed of 5 take 1 second. The absolute value keeps the time
    // positive for a row that runs towards negative z.
    const float dumpTime = std::abs(static_cast<float>(count) * DumpDistance) / DumpSpeed;
    for (int i = 0; i < count; ++i) {
        const auto place = static_cast<float>(i);
        Dump(chips[i], start + Vector3::Forward() * (place * DumpDistance), dumpTime + Delay * place, i == count - 1);
    }

    // The flights all start together. With the numbers above and a `Delay` of 0.1, the last chip
    // flies for 1.9 seconds and this waits 2 seconds plus `WaitForWin`.
    co_await WaitForSeconds(WaitForWin + dumpTime + Delay * static_cast<float>(count));
    if (onDone) onDone();
    co_await NextFrame();
}

void StackDownAnimation::Dump(Ref<EntityBase> chip, Vector3 end, float duration, bool isLast) {
    const Ref<StackDownAnimation> self = this;
    const Vector3 from = chip->Position();
    const Vector3 scattered = end + Util::RandVector3(-RandPos, RandPos, true);

    const auto flight = Velora::Value(0.0f, 1.0f, duration, [=](float t) {
        // The tween may still run when either object is gone.
        if (!self || !chip) return;
        const float fallen = self->DumpCurve.Evaluate(t);
        // Where `OffsetCurve` is 0 the chip is on the line to its exact place, and where it is 1,
        // on the line to the scattered one.
        chip->SetPosition(Vector3::Lerp(Vector3::Lerp(from, end, fallen), Vector3::Lerp(from, scattered, fallen),
                                        self->OffsetCurve.Evaluate(t)));
        if (isLast && self->WithRainbow) self->LightRainbowUpTo(chip->PositionZ());
    });
    if (!isLast) return;
    SetOnStop(flight, [self, chip] {
        if (self && chip) self->SpawnFx(self->WinFx, CurrentLevel()->Trans, chip->Position());
    });
}

void StackDownAnimation::LightRainbowUpTo(float z) {
    Extension::SetPositionZ(Rainbow->FollowDummy, z);
    // Starts after the last segment lit, so none flashes twice in a run. Passing segments 3 and 4
    // in one frame lights both and leaves the index at 4. The list should ascend in z, because a
    // segment skipped before a lit one is not visited again.
    for (int i = _rainbowIndex + 1; i < Rainbow->RainbowList.Count(); ++i) {
        if (Rainbow->RainbowList[i].Renderer->GetTransform()->Position().Z >= z) continue;
        _rainbowIndex = i;
        Rainbow->Animation(i);
    }
}

// `Rainbow` is not described, so it has to be set at run time.
void StackDownAnimation::Describe(TypeBuilder<StackDownAnimation>& type) {
    type.Base<EntityBase>()
        .Field("PlayerAnimation", &StackDownAnimation::PlayerAnimation)
        .Field("PlayerAnimationDuration", &StackDownAnimation::PlayerAnimationDuration)
        .Field("Height", &StackDownAnimation::Height)
        .Field("Scale", &StackDownAnimation::Scale)
        .Field("SpawnInterval", &StackDownAnimation::SpawnInterval)
        .Field("DumpDistance", &StackDownAnimation::DumpDistance)
        .Field("RandPos", &StackDownAnimation::RandPos)
        .Field("DumpCurve", &StackDownAnimation::DumpCurve)
        .Field("OffsetCurve", &StackDownAnimation::OffsetCurve)
        .Field("DumpSpeed", &StackDownAnimation::DumpSpeed)
        .Field("Delay", &StackDownAnimation::Delay)
        .Field("WinFx", &StackDownAnimation::WinFx)
        .Field("WaitForWin", &StackDownAnimation::WaitForWin)
        .Field("WithRainbow", &StackDownAnimation::WithRainbow);
}

}  // namespace Tavo::Game
