#pragma once

#include "engine/scene/routines/Waits.h"
#include "framework/tween/core/tweener/TweenerExtension.h"

namespace Tavo::Velora {

/// What a wait is for: an animation, or a tweener, which stands for the animation that it has now.
class AwaitedAnimation {
public:
    AwaitedAnimation(Ref<TweenAnimation> animation) : _animation(animation) {}
    AwaitedAnimation(const Shared<TweenAnimation>& animation) : _animation(animation) {}
    AwaitedAnimation(const TweenerHandle auto& tweener) : _animation(tweener->Animation) {}

    Shared<TweenAnimation> Share() const { return SharedFrom(_animation.Get()); }

private:
    Ref<TweenAnimation> _animation;
};

/// A routine's wait for an animation. It goes on testing the same object, whether that is stopped, pooled or reused.
class TweenYieldInstruction : public CustomWait {
public:
    explicit TweenYieldInstruction(AwaitedAnimation animation) : Animation(animation.Share()) {}

    Shared<TweenAnimation> Animation;
};

struct WaitForPlaying : TweenYieldInstruction {
    using TweenYieldInstruction::TweenYieldInstruction;
    bool KeepWaiting() override { return !Animation->IsPlaying(); }
};

/// Until it plays and its delay is over.
struct WaitForStart : TweenYieldInstruction {
    using TweenYieldInstruction::TweenYieldInstruction;
    bool KeepWaiting() override { return !Animation->IsPlaying() || Animation->IsDelaying; }
};

/// Never ends for an animation that is stopped before its end.
struct WaitForComplete : TweenYieldInstruction {
    using TweenYieldInstruction::TweenYieldInstruction;
    bool KeepWaiting() override { return !Animation->IsCompleted(); }
};

/// Until a pass has run that many seconds, or all of its own.
struct WaitForDuration : TweenYieldInstruction {
    WaitForDuration(AwaitedAnimation animation, float duration)
        : TweenYieldInstruction(animation), Duration(std::min(duration, Animation->Duration)) {}
    bool KeepWaiting() override { return Animation->PlayTimer < Duration; }

    float Duration;
};

/// Never ends for 1 on an animation that plays once, since stopping sets the position back to 0.
struct WaitForNormalizedDuration : TweenYieldInstruction {
    WaitForNormalizedDuration(AwaitedAnimation animation, float normalizedDuration)
        : TweenYieldInstruction(animation), NormalizedDuration(std::clamp(normalizedDuration, 0.0f, 1.0f)) {}
    bool KeepWaiting() override { return Animation->RuntimeNormalizedProgress < NormalizedDuration; }

    float NormalizedDuration;
};

struct WaitForElapsedLoops : TweenYieldInstruction {
    WaitForElapsedLoops(AwaitedAnimation animation, int loop) : TweenYieldInstruction(animation), Loop(loop) {}
    bool KeepWaiting() override { return Animation->LoopCounter < Loop; }

    int Loop;
};

/// `co_await RoutineExtension::WaitForComplete(tweener);` makes the wait of that name.
namespace RoutineExtension {

using Velora::WaitForComplete;
using Velora::WaitForDuration;
using Velora::WaitForElapsedLoops;
using Velora::WaitForNormalizedDuration;
using Velora::WaitForPlaying;
using Velora::WaitForStart;

}  // namespace RoutineExtension
}  // namespace Tavo::Velora
