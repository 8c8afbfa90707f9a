/*
 * Moves the target along whatever curve a subclass defines. `Sample` either asks the curve
 * directly or goes through a list of points that `RefreshCache` builds on first use. Those points
 * carry the angles and running lengths that facing along the path and even speed depend on. After
 * a change to the curve or to `Precision`, `ClearCache` or a forced refresh must come before the
 * next cached sample.
 */
#include "framework/tween/catalogue/paths/TweenPathBase.h"

#include "engine/base/Numeric.h"
#include "engine/render/DebugDraw.h"
#include "framework/tween/core/util/LerpUtil.h"

namespace Tavo::Velora {

void TweenPathCachePoint::Lerp(const TweenPathCachePoint& from, const TweenPathCachePoint& to, float factor,
                               Vector3& position, Vector3& eulerAngle) {
    position = LerpUtil::Lerp(from.Position, to.Position, factor);
    eulerAngle = LerpUtil::LerpAngle(from.EulerAngle, to.EulerAngle, factor);
}

void TweenPathBase::ClearCache() {
    IsCached = false;
    Length = 0;
    CachePointList.Clear();
}

void TweenPathBase::RefreshCache(bool forceRefresh) {
    if (IsCached && !forceRefresh) return;
    ClearCache();
    // Catches the field's initial 0 too, with which the loop below would never end.
    if (Precision < 1e-6f) Precision = DefaultPrecision;

    float lastFactor = 0;
    for (float factor = 0; factor <= 1; factor += Precision) {
        CachePointList.Add({GetPositionByFactor(factor)});
        lastFactor = factor;
    }
    // Adds the end of the curve when the steps missed it. A step of 0.3 stops near 0.9 and gets a
    // fifth point at 1; a sum that falls short by mere rounding gets none.
    if (1 - lastFactor > 1e-4f) CachePointList.Add({GetPositionByFactor(1)});

    for (int i = 1; i < CachePointCount(); ++i) {
        TweenPathCachePoint& start = CachePointList[i - 1];
        TweenPathCachePoint& end = CachePointList[i];
        const Vector3 segment = end.Position - start.Position;
        // The end keeps these angles only if it is the last point.
        end.EulerAngle = start.EulerAngle = Quaternion::LookRotation(segment.Normalized()).EulerAngles();
        end.Distance = segment.Magnitude();
        // Taken before the segment is added. With segments of 3 and 4, the third point has
        // `Length` 3 and `Distance` 4, and the path ends at 7.
        end.Length = Length;
        Length += end.Distance;
    }
    // Set last, so a curve that throws midway leaves the cache to be built again.
    IsCached = true;
}

void TweenPathBase::SampleByFactor(float factor, Vector3& position, Vector3& eulerAngle) {
    RefreshCache();
    const int segments = CachePointCount() - 1;
    const float share = Mathf::Clamp01(factor);
    // Each point owns an equal share, and the shares are summed one by one, as the cache's factors were.
    const float step = 1 / static_cast<float>(segments);
    // With four segments, factor 0.6 stops at the third, whose share ends at 0.75, and lies (0.6 -
    // 0.5) / 0.25 = 0.4 along it.
    float end = 0;
    for (int index = 1; index <= segments; ++index) {
        end += step;
        if (share <= end)
            return TweenPathCachePoint::Lerp(CachePointList[index - 1], CachePointList[index],
                                             (share - (end - step)) / step, position, eulerAngle);
    }
    // Reached when rounding leaves the summed shares just under a factor of 1.
    position = CachePointList.Back().Position;
    eulerAngle = CachePointList.Back().EulerAngle;
}

void TweenPathBase::SampleByFactorSpeedBased(float factor, Vector3& position, Vector3& eulerAngle) {
    RefreshCache();
    const float travelled = Mathf::Clamp01(factor) * Length;
    // Looks for the segment in which the travelled length falls. On segments of 3 and 4, factor
    // 0.5 travels 3.5, which is 0.5 into the second, a share of 0.125.
    int index = 1;
    while (index < CachePointCount() - 1 && CachePointList[index + 1].Length < travelled) ++index;
    const TweenPathCachePoint& end = CachePointList[index];
    // A segment without length, where two points coincide, would otherwise divide by zero.
    const float share = end.Distance > 0 ? (travelled - end.Length) / end.Distance : 0;
    TweenPathCachePoint::Lerp(CachePointList[index - 1], end, share, position, eulerAngle);
}

float TweenPathBase::GetSpeedBasedDuration() {
    RefreshCache();
    // `Duration` acts as a speed here: a length of 10 at 5 takes 2.
    return Length / Duration;
}

void TweenPathBase::Sample(float factor) {
    if (CanUseRealtimeSample() && !PreCache) return SetValuePosition(GetPositionByFactor(Mathf::Clamp01(factor)));

    Vector3 position;
    Vector3 eulerAngle;
    if (Animation->SpeedBased)
        SampleByFactorSpeedBased(factor, position, eulerAngle);
    else
        SampleByFactor(factor, position, eulerAngle);
    SetValuePosition(position);
    // A speed-based path uses the cache even when it need not face along it, so there the angles
    // are left alone unless `KeepForward` asks for them.
    if (KeepForward || !Animation->SpeedBased) SetValueEulerAngle(eulerAngle);
}

void TweenPathBase::DrawGizmos() {
    const Engine::Color color = Target ? Engine::Color::Green() : Engine::Color::White();
    // A cache that exists is drawn as it stands, even if the curve has moved since.
    RefreshCache(!IsCached || CachePointCount() < 2);
    for (int i = 1; i < CachePointCount(); ++i)
        DebugDraw::Line(CachePointList[i - 1].Position, CachePointList[i].Position, color);
}

void TweenPathBase::Reset() {
    UnitRange::Reset();
    ClearCache();
    KeepForward = PreCache = false;
    Precision = DefaultPrecision;
}

void TweenPathBase::Describe(TypeBuilder<TweenPathBase>& type) {
    type.Base<TweenValueFloat<Engine::Transform>>()
        .Field("KeepForward", &TweenPathBase::KeepForward)
        .Field("PreCache", &TweenPathBase::PreCache);
}

}  // namespace Tavo::Velora
