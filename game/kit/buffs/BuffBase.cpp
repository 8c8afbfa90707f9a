/*
 * Runs a buff from `Start` through `Frame` to `End`, storing the inputs before `StartImpl` so that
 * the hook can read them.
 */
#include "game/kit/buffs/BuffBase.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/frame/Time.h"
#include "game/kit/player/Player.h"

namespace Tavo::Game {

Ref<Player> BuffBase::TargetPlayer() const { return Target.As<Player>(); }

void BuffBase::Start(float duration, List<Value> args, List<Ref<SceneObject>> assets, List<AnimationCurve> curves) {
    Duration = duration;
    Args = std::move(args);
    Assets = std::move(assets);
    Curves = std::move(curves);
    Timer = 0;
    Active = true;
    StartImpl();
}

void BuffBase::Frame(float deltaTime) {
    // With a duration of 2, a timer at 1.9 and a frame of 0.2 stop at 2, and the buff ends without
    // a last update.
    Timer = std::min(Timer + Time::DeltaTime(), Duration);
    if (Timer < Duration)
        UpdateImpl(deltaTime);
    else
        End();
}

void BuffBase::End() {
    if (std::exchange(Active, false)) EndImpl();
}

void BuffBase::Describe(TypeBuilder<BuffBase>& type) { type.Base<Object>(); }

}  // namespace Tavo::Game
