#pragma once

#include <array>

#include "engine/base/maths/AnimationCurve.h"
#include "engine/base/object/Ref.h"
#include "engine/reflect/EnumNames.h"

namespace Tavo::Velora {

class TweenAnimation;
struct EaseFunction;

enum class SpaceMode { World, Local };
TAVO_ENUM(SpaceMode, World, Local)

/// Whether an editing tool shows a window by its delay and duration, or by its start and end.
enum class DurationMode { DurationDelay, FromTo };
TAVO_ENUM(DurationMode, DurationDelay, FromTo)

/// What a drawn curve stands for.
enum class EaseCurveMode { TimePosition, TimeVelocity, TimeAcceleration };
TAVO_ENUM(EaseCurveMode, TimePosition, TimeVelocity, TimeAcceleration)

/// Numbers tweeners and animations alike as they are constructed.
extern int InstanceIDCounter;

/// One animated quantity, in a window of its animation's timeline. Its defaults come from `Reset`, not from its
/// constructor.
class Tweener : public Object {
public:
    static constexpr std::array<Keyframe, 2> DefaultKeyFrames{{{0, 0, 1, 1}, {1, 1, 1, 1}}};

    ~Tweener() override;

    Ref<TweenAnimation> Animation;
    float Delay = 0;  ///< Where its window starts.
    float Duration = 0;
    int Ease = 0;  ///< An EaseType, looked up when the tweener is prepared. A negative one stands for `Curve`.
    float Strength = 0;
    float Factor = 0;  ///< What `GetFactor` last worked out.
    SpaceMode Space = SpaceMode::World;
    bool Active = false;
    /// Whether it applies its start before its window, and its end after it. A lone tweener has no such limits.
    bool HoldStart = false;
    bool HoldEnd = false;
    bool IsPrepared = false;
    bool IsCurrentLoopFinished = false;
    bool FoldOut = true;

private:
    const EaseFunction* _cacheEaseFunction = nullptr;  // Here, among what every sample reads.

public:
    const int InstanceID;
    Velora::DurationMode DurationMode = Velora::DurationMode::DurationDelay;
    EaseCurveMode CurveMode = EaseCurveMode::TimePosition;
    AnimationCurve EditCurve;  ///< As drawn.
    AnimationCurve Curve;      ///< The factor over time, made from `EditCurve` by `UseCurve`.

    /// Whether it is the only tweener of an animation.
    bool SingleMode() const;
    bool IsCustomCurve() const { return Ease < 0; }
    /// Throws MissingKeyError for an unknown ease.
    const EaseFunction& CacheEaseFunction();

    // The ends of its window, in seconds or as a share of its animation's duration.
    float TotalDuration() const { return Delay + Duration; }
    float DurationFrom() const { return Delay; }
    void SetDurationFrom(float start);
    float DurationTo() const { return TotalDuration(); }
    void SetDurationTo(float end);
    float DurationFromNormalized() const;
    void SetDurationFromNormalized(float start);
    float DurationToNormalized() const;
    void SetDurationToNormalized(float end);

    /// Keeps an animation that holds only this tweener exactly as long.
    void SetWindow(float delay, float duration);
    /// Also takes the ease's default strength. An unknown one throws and changes nothing.
    void UseEase(int easeType);
    void UseCurve(const AnimationCurve& curve, EaseCurveMode mode);
    /// Its animation; a new one from the pool if it has none.
    TweenAnimation& EnsureAnimation();

    // What it can do, mostly for editing tools.
    virtual bool SupportTarget() const { return true; }
    virtual bool SupportFromTo() const { return true; }
    virtual bool SupportSpace() const { return false; }
    virtual bool SupportSpeedBased() const { return false; }
    virtual bool SupportSetCurrentValue() const { return true; }
    virtual bool SupportGizmos() const { return false; }
    virtual bool SupportIndependentAxis() const { return false; }
    virtual int AxisCount() const { return 1; }

    /// Once, before its animation first samples it.
    virtual void PrepareSample();
    /// When the manager lets go of its stopped animation, even one that never prepared it.
    virtual void StopSample() {}
    /// False where `StopSample` does nothing, so that an animation stopped again need not be let go of again.
    virtual bool ActsOnStopSample() const { return false; }
    virtual void LoopStart() {}
    virtual void LoopEnd() {}
    /// How long it takes when `Duration` is read as a speed.
    virtual float GetSpeedBasedDuration() { return Duration; }
    /// The eased factor at a position of the timeline, which may overshoot 0 and 1. Sample it only if `valid`.
    virtual float GetFactor(float normalizedDuration, bool& valid);
    virtual void Sample(float factor) = 0;

    // For editing tools.
    virtual void SetDirty() {}
    virtual void RecordObject() {}
    virtual void RestoreObject() {}
    virtual void OnAdded() {}
    virtual void OnRemoved() {}
    virtual void ReverseFromTo() {}
    virtual void DrawGizmos() {}

    virtual void Reset();
    virtual void ResetCallback() {}

    static void Describe(TypeBuilder<Tweener>& type);

protected:
    Tweener();
};

}  // namespace Tavo::Velora
