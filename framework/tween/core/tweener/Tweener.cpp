/*
 * Turns a position on an animation's timeline into an eased factor for one tweener, and keeps the
 * window, ease and curve that this needs. Positions come in as shares of the animation's duration;
 * GetFactor converts them to seconds, places them in the window from Delay to Delay plus Duration,
 * and eases the result. The ease function is looked up in PrepareSample and kept between samples.
 * GetFactor and the normalized accessors need Animation to be set.
 */
#include "framework/tween/core/tweener/Tweener.h"

#include "framework/tween/core/Velora.h"
#include "framework/tween/core/easing/AnimationCurveUtil.h"

namespace Tavo::Velora {

int InstanceIDCounter = 1;

Tweener::Tweener() : InstanceID(InstanceIDCounter++) {}

Tweener::~Tweener() = default;

bool Tweener::SingleMode() const { return Animation && Animation->SingleMode(); }

const EaseFunction& Tweener::CacheEaseFunction() {
    // Comparing types lets a repeated call skip the lookup, yet notice that Ease has changed since
    // the last one.
    if (!_cacheEaseFunction || _cacheEaseFunction->Type != Ease) _cacheEaseFunction = &EaseType::FunctionDic()[Ease];
    return *_cacheEaseFunction;
}

void Tweener::SetDurationFrom(float start) { Delay = std::max(start, 0.0f); }

void Tweener::SetDurationTo(float end) {
    // With Delay 0.5, an end of 2 gives a Duration of 1.5. An end of 0.3 lies before the start, so
    // Duration becomes 0 and the start moves back to 0.3; a negative end leaves both at 0.
    Duration = std::max(end - Delay, 0.0f);
    if (end <= Delay) SetDurationFrom(end);
}

float Tweener::DurationFromNormalized() const { return DurationFrom() / Animation->Duration; }

void Tweener::SetDurationFromNormalized(float start) { SetDurationFrom(start * Animation->Duration); }

float Tweener::DurationToNormalized() const { return DurationTo() / Animation->Duration; }

void Tweener::SetDurationToNormalized(float end) { SetDurationTo(end * Animation->Duration); }

void Tweener::SetWindow(float delay, float duration) {
    Delay = delay;
    Duration = duration;
    // A delay of 0.5 and a duration of 1 make a lone tweener's animation 1.5 long.
    if (SingleMode()) Animation->Duration = TotalDuration();
}

void Tweener::UseEase(int easeType) {
    // The lookup has to come before both assignments are complete, as it throws for an unknown
    // ease and must leave Strength and Ease as they were.
    Strength = EaseType::FunctionDic()[easeType].DefaultStrength;
    Ease = easeType;
}

void Tweener::UseCurve(const AnimationCurve& curve, EaseCurveMode mode) {
    Ease = EaseType::Custom;
    CurveMode = mode;
    EditCurve.Keys = curve.Keys;
    switch (mode) {
        case EaseCurveMode::TimePosition: Curve = EditCurve; break;
        // EditCurve keeps the keys as drawn, and only Curve is converted, so GetFactor can read it
        // as position over time in every mode.
        case EaseCurveMode::TimeVelocity: Curve = AnimationCurveUtil::ConvertTv2Tp(EditCurve); break;
        case EaseCurveMode::TimeAcceleration: Curve = AnimationCurveUtil::ConvertTa2Tp(EditCurve); break;
    }
}

TweenAnimation& Tweener::EnsureAnimation() {
    // The return below relies on AddTweener having set Animation.
    if (!Animation) CreateTweenAnimation()->AddTweener(this);
    return *Animation;
}

void Tweener::PrepareSample() {
    IsPrepared = true;
    IsCurrentLoopFinished = false;
    CacheEaseFunction();
}

float Tweener::GetFactor(float normalizedDuration, bool& valid) {
    const TweenAnimation& animation = *Animation;
    const float seconds = normalizedDuration * animation.Duration;
    // A position before the timeline's start is refused at once and leaves Factor as it was.
    valid = !(seconds < 0);
    if (!valid) return 0;

    float time = 0;
    // In a timeline of 2 seconds with Delay 0.5 and Duration 1, position 0.1 is 0.2 s, before the
    // window, so HoldStart decides; 0.9 is 1.8 s, after it, so HoldEnd decides. Position 0.5 is 1
    // s, and the branch below gives a time of 0.5.
    if (!animation.CacheSingleMode && (seconds < Delay || seconds > TotalDuration())) {
        const bool isBefore = seconds < Delay;
        if (animation.Forward) IsCurrentLoopFinished = true;
        time = isBefore ? 0 : 1;
        valid = isBefore ? HoldStart : HoldEnd;
        // An end that is not held stores the plain 0 or 1 without easing; a held one goes on to
        // the ease below.
        if (!valid) return Factor = time;
    } else if (Duration != 0) {
        time = (seconds - Delay) / Duration;
    } else if (animation.Duration == 0) {
        // Neither the window nor the timeline has a length to divide by, so the position itself
        // serves as the time.
        time = normalizedDuration;
    } else {
        // An empty window in a longer timeline is a step: 0 before Delay, 1 from Delay on.
        time = seconds < Delay ? 0 : 1;
    }

    if (!_cacheEaseFunction) CacheEaseFunction();
    return Factor = IsCustomCurve() ? Curve.Evaluate(time) : _cacheEaseFunction->Ease(0, 1, time, Strength);
}

void Tweener::Reset() {
    static const AnimationCurve straight{DefaultKeyFrames[0], DefaultKeyFrames[1]};

    ResetCallback();
    IsPrepared = HoldEnd = false;
    Active = HoldStart = true;
    Duration = Strength = 1;
    Delay = 0;
    Ease = EaseType::Linear;
    Curve = EditCurve = straight;
    CurveMode = EaseCurveMode::TimePosition;
    Space = SpaceMode::World;
    // A tweener of a Component animation stays attached and fills its whole duration; others let
    // go of theirs, so that a later EnsureAnimation creates a new one.
    if (Animation && Animation->ControlMode == TweenControlMode::Component)
        Duration = Animation->Duration;
    else
        Animation = nullptr;
}

void Tweener::Describe(TypeBuilder<Tweener>& type) {
    type.Field("Active", &Tweener::Active)
        .Field("Duration", &Tweener::Duration)
        .Field("Delay", &Tweener::Delay)
        .Field("HoldStart", &Tweener::HoldStart)
        .Field("HoldEnd", &Tweener::HoldEnd)
        .Field("Ease", &Tweener::Ease)
        .Field("Strength", &Tweener::Strength)
        .Field("CurveMode", &Tweener::CurveMode)
        .Field("EditCurve", &Tweener::EditCurve)
        .Field("Curve", &Tweener::Curve)
        .Field("Space", &Tweener::Space)
        .Field("FoldOut", &Tweener::FoldOut)
        .Field("DurationMode", &Tweener::DurationMode);
}

}  // namespace Tavo::Velora
