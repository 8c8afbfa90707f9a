#pragma once

#include "framework/tween/core/animation/TweenAnimationExtension.h"
#include "framework/tween/core/easing/EaseType.h"

namespace Tavo::Velora {

/// A Ref or a Shared to some class of tweener.
template <class H>
concept TweenerHandle = std::derived_from<typename H::Target, Tweener>;

// These keep a macro's list of parameters in one argument.
#define TAVO_LEADING(...) __VA_ARGS__ __VA_OPT__(, )
#define TAVO_TRAILING(...) __VA_OPT__(, ) __VA_ARGS__

/// Setters for a tweener and for its animation. Each answers the tweener as the class that it was given, so that calls
/// chain, and each is found from its argument: `SetEase(Velora::Scale(icon, 0, 1, 0.3f), Velora::EaseType::OutBack)`.
inline namespace TweenerExtension {

#define TAVO_FLUENT(Name, parameters, ...)       \
    template <TweenerHandle H>                   \
    H Name(H tweener TAVO_TRAILING parameters) { \
        __VA_ARGS__;                             \
        return tweener;                          \
    }

// clang-format off

// A target or a space is ignored by a tweener that has no use for one.
TAVO_FLUENT(SetTarget, (typename H::Target::TargetHandle target), if (tweener->SupportTarget()) tweener->Target = target)
TAVO_FLUENT(SetSpace, (SpaceMode spaceMode), if (tweener->SupportSpace()) tweener->Space = spaceMode)
TAVO_FLUENT(SetActive, (bool active), tweener->Active = active)
TAVO_FLUENT(SetDuration, (float duration), tweener->SetWindow(tweener->Delay, duration))
TAVO_FLUENT(SetDelay, (float delay), tweener->SetWindow(delay, tweener->Duration))
TAVO_FLUENT(SetHoldStart, (bool holdStart), tweener->HoldStart = holdStart)
TAVO_FLUENT(SetHoldEnd, (bool holdEnd), tweener->HoldEnd = holdEnd)
TAVO_FLUENT(SetEase, (int easeType), tweener->UseEase(easeType))
TAVO_FLUENT(SetStrength, (float strength), tweener->Strength = std::clamp(strength, 0.0f, 1.0f))
TAVO_FLUENT(SetCurve, (const AnimationCurve& curve, EaseCurveMode mode = EaseCurveMode::TimePosition),
            tweener->UseCurve(curve, mode))

// `Play` gives a tweener without an animation one of its own; the other controls then do nothing.
TAVO_FLUENT(Play, (bool forward = true), tweener->EnsureAnimation().Play(forward))
TAVO_FLUENT(Play, (float initNormalizedProgress, bool forward),
            tweener->EnsureAnimation().Play(initNormalizedProgress, forward))
TAVO_FLUENT(PlayForward, (), if (tweener->Animation) tweener->Animation->PlayForward())
TAVO_FLUENT(PlayBackward, (), if (tweener->Animation) tweener->Animation->PlayBackward())
TAVO_FLUENT(Pause, (), if (tweener->Animation) tweener->Animation->Pause())
TAVO_FLUENT(Resume, (), if (tweener->Animation) tweener->Animation->Resume())
TAVO_FLUENT(Stop, (), if (tweener->Animation) tweener->Animation->Stop())

// The rest act on the tweener's animation, and throw when it has none.
TAVO_FLUENT(SetOwner, (Ref<Object> owner), SetOwner(tweener->Animation, owner))
TAVO_FLUENT(SetIdentifier, (const std::string& identifier), SetIdentifier(tweener->Animation, identifier))
TAVO_FLUENT(SetAnimationDuration, (float duration), SetDuration(tweener->Animation, duration))
TAVO_FLUENT(SetAnimationDelay, (float delay), SetDelay(tweener->Animation, delay))
TAVO_FLUENT(SetBackward, (bool backward), SetBackward(tweener->Animation, backward))
TAVO_FLUENT(SetPlayMode, (PlayMode playMode), SetPlayMode(tweener->Animation, playMode))
TAVO_FLUENT(SetPlayCount, (int playCount), SetPlayCount(tweener->Animation, playCount))
TAVO_FLUENT(SetPlayOnce, (), SetPlayOnce(tweener->Animation))
TAVO_FLUENT(SetLoopCount, (int playCount), SetLoopCount(tweener->Animation, playCount))
TAVO_FLUENT(SetLoopUnlimited, (), SetLoopUnlimited(tweener->Animation))
TAVO_FLUENT(SetPingPongCount, (int playCount), SetPingPongCount(tweener->Animation, playCount))
TAVO_FLUENT(SetPingPongUnlimited, (), SetPingPongUnlimited(tweener->Animation))
TAVO_FLUENT(SetAutoPlay, (AutoPlayMode autoPlay), SetAutoPlay(tweener->Animation, autoPlay))
TAVO_FLUENT(SetUpdateMode, (UpdateMode updateMode), SetUpdateMode(tweener->Animation, updateMode))
TAVO_FLUENT(SetInterval, (float interval), SetInterval(tweener->Animation, interval))
TAVO_FLUENT(SetInterval, (float interval, float interval2), SetInterval(tweener->Animation, interval, interval2))
TAVO_FLUENT(SetTimeMode, (TimeMode timeMode), SetTimeMode(tweener->Animation, timeMode))
TAVO_FLUENT(SetSelfScale, (float selfScale), SetSelfScale(tweener->Animation, selfScale))
TAVO_FLUENT(SetAutoKill, (bool autoKill), SetAutoKill(tweener->Animation, autoKill))
TAVO_FLUENT(SetPreSample, (PrepareSampleMode mode), SetPrepareSample(tweener->Animation, mode))
TAVO_FLUENT(SetSpeedBased, (bool speedBased), SetSpeedBased(tweener->Animation, speedBased))
TAVO_FLUENT(SetStopCondition, (const Delegate<bool()>& condition), SetStopCondition(tweener->Animation, condition))
TAVO_FLUENT(Append, (Ref<Tweener> other), Append(tweener->Animation, other))
TAVO_FLUENT(AppendInterval, (float interval), AppendInterval(tweener->Animation, interval))
TAVO_FLUENT(Join, (Ref<Tweener> other), Join(tweener->Animation, other))
TAVO_FLUENT(Insert, (float delay, Ref<Tweener> other), Insert(tweener->Animation, delay, other))
TAVO_FLUENT(AddTweener, (Ref<Tweener> other), tweener->Animation->AddTweener(other))
TAVO_FLUENT(RemoveTweener, (Ref<Tweener> other), tweener->Animation->RemoveTweener(other))

#define TAVO_FLUENT_CALLBACK(Slot, Set, Add)                              \
    TAVO_FLUENT(Set, (const Action& action), Set(tweener->Animation, action)) \
    TAVO_FLUENT(Add, (const Action& action), Add(tweener->Animation, action))
TAVO_TWEEN_CALLBACKS(TAVO_FLUENT_CALLBACK)
#undef TAVO_FLUENT_CALLBACK

// clang-format on

}  // namespace TweenerExtension
}  // namespace Tavo::Velora
