#pragma once

#include "engine/scene/Transform.h"
#include "framework/tween/catalogue/kinds/Factories.h"

namespace Tavo::Velora {

struct TweenPathCachePoint {
    Vector3 Position;
    Vector3 EulerAngle = {};  ///< Looking at the next point.
    float Distance = 0;       ///< Of the segment that ends here.
    float Length = 0;         ///< Of the path before that segment.

    static void Lerp(const TweenPathCachePoint& from, const TweenPathCachePoint& to, float factor, Vector3& position,
                     Vector3& eulerAngle);
};

/// Moves a transform along a curve in the world. To face along it, or to keep an even speed in a speed-based
/// animation, it follows a cache of points, which is built once and does not notice when the curve changes.
class TweenPathBase : public UnitRange<StoringTweener<Engine::Transform, float>> {
public:
    static constexpr float DefaultPrecision = 0.01f;

    bool KeepForward = false;
    bool PreCache = false;  ///< Follows the cache in any case, and so faces along it too.
    float Precision = 0;    ///< The step of the factor between cached points; the default if it is too small.

    bool IsCached = false;
    List<TweenPathCachePoint> CachePointList;
    float Length = 0;
    Vector3 StartPosition;  ///< Where the target was before a preview.

    int CachePointCount() const { return CachePointList.Count(); }
    bool CanUseRealtimeSample() const { return !KeepForward && !Animation->SpeedBased; }
    Vector3 ValuePosition() const { return Target->Position(); }
    void SetValuePosition(const Vector3& position) { Target->SetPosition(position); }
    Vector3 ValueEulerAngle() const { return Target->EulerAngles(); }
    void SetValueEulerAngle(const Vector3& angles) { Target->SetEulerAngles(angles); }

    /// The curve, for factors from 0 to 1.
    virtual Vector3 GetPositionByFactor(float factor) const = 0;

    virtual void ClearCache();
    virtual void RefreshCache(bool forceRefresh = false);
    /// The place in the cache at a share of its points, or of its length.
    virtual void SampleByFactor(float factor, Vector3& position, Vector3& eulerAngle);
    virtual void SampleByFactorSpeedBased(float factor, Vector3& position, Vector3& eulerAngle);

    bool SupportSpeedBased() const override { return true; }
    bool SupportSetCurrentValue() const override { return false; }
    bool SupportGizmos() const override { return true; }
    float GetSpeedBasedDuration() override;
    void Sample(float factor) override;
    void RecordObject() override { StartPosition = ValuePosition(); }
    void RestoreObject() override { SetValuePosition(StartPosition); }
    void DrawGizmos() override;
    void Reset() override;

    static void Describe(TypeBuilder<TweenPathBase>& type);
};

inline namespace TweenPathExtension {

// Facing along the path needs the cache.
// clang-format off
TAVO_FLUENT(SetKeepForward, (bool keepForward), tweener->KeepForward = keepForward; tweener->PreCache |= keepForward)
TAVO_FLUENT(SetPreCache, (bool preCache), tweener->PreCache = tweener->KeepForward || preCache)
TAVO_FLUENT(SetPrecision, (float precision), tweener->Precision = precision)
// clang-format on

}  // namespace TweenPathExtension

}  // namespace Tavo::Velora
