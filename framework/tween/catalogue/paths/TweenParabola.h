#pragma once

#include "framework/tween/catalogue/paths/TweenPathBase.h"
#include "framework/tween/core/tweener/TargetData.h"

namespace Tavo::Velora {

/// An arc that rises `Height` above the middle of the straight line from `Start` to `End`.
class TweenParabola : public TweenPathBase {
public:
    TargetPositionData Start;
    TargetPositionData End;
    float Height = 0;

    /// A factor beyond 0 or 1 goes on along the same parabola.
    static Vector3 GetPositionByFactor(const Vector3& start, const Vector3& end, float height, float factor);
    static Vector3 GetPositionByFactor(const Vector3& start, const Vector3& end, const Vector3& direction, float height,
                                       float factor);
    Vector3 GetPositionByFactor(float factor) const override;

    void Reset() override;

    static void Describe(TypeBuilder<TweenParabola>& type);
};

Ref<TweenParabola> Parabola(Ref<Engine::Transform> transform, const Vector3& from, const Vector3& to, float height,
                            float duration);
/// The ends are read once, at the call.
Ref<TweenParabola> Parabola(Ref<Engine::Transform> transform, Ref<Engine::Transform> from, Ref<Engine::Transform> to,
                            float height, float duration);

}  // namespace Tavo::Velora
