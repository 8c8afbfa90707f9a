/*
 * Computes the arc and offers two ways to launch it, between fixed points or between the places of
 * two transforms. The static functions hold the formula, and the member one feeds them its own
 * ends and height. `TweenPathBase` calls that member, either directly for each sample or to fill
 * its cache.
 */
#include "framework/tween/catalogue/paths/TweenParabola.h"

#include "framework/tween/catalogue/Catalogue.h"
#include "framework/tween/core/tweener/TweenerAttribute.h"

namespace Tavo::Velora {

Vector3 TweenParabola::GetPositionByFactor(const Vector3& start, const Vector3& end, float height, float factor) {
    return GetPositionByFactor(start, end, Vector3::Up(), height, factor);
}

Vector3 TweenParabola::GetPositionByFactor(const Vector3& start, const Vector3& end, const Vector3& direction,
                                           float height, float factor) {
    // The rise is the height less four times the height times the squared distance from the
    // middle. With height 2, factor 0.25 gives 2 - 0.5 = 1.5, factors 0 and 1 give 0, and 1.5
    // gives -6.
    const float fromMiddle = 0.5f - factor;
    const float rise = height + fromMiddle * (height * -4 * fromMiddle);
    // `direction` is not normalised, so its length scales the rise.
    return start + (end - start) * factor + direction * rise;
}

Vector3 TweenParabola::GetPositionByFactor(float factor) const {
    // Asks both ends for their positions on every call, whereas a cached path keeps those from
    // when it was built.
    return GetPositionByFactor(Start.GetPosition(), End.GetPosition(), Height, factor);
}

void TweenParabola::Reset() {
    TweenPathBase::Reset();
    Start.Reset();
    End.Reset();
    // The field itself starts at 0, which makes a straight line.
    Height = 1;
}

void TweenParabola::Describe(TypeBuilder<TweenParabola>& type) {
    type.Base<TweenPathBase>()
        .Field("Start", &TweenParabola::Start)
        .Field("End", &TweenParabola::End)
        .Field("Height", &TweenParabola::Height);
}

void RegisterPathTweeners() { RegisterTweeners("Path", {{TypeOf<TweenParabola>(), "Path Parabola"}}); }

Ref<TweenParabola> Parabola(Ref<Engine::Transform> transform, const Vector3& from, const Vector3& to, float height,
                            float duration) {
    return Launch<TweenParabola>(transform, duration, [&](TweenParabola& arc) {
        arc.Start.SetPosition(from);
        arc.End.SetPosition(to);
        arc.Height = height;
    });
}

Ref<TweenParabola> Parabola(Ref<Engine::Transform> transform, Ref<Engine::Transform> from, Ref<Engine::Transform> to,
                            float height, float duration) {
    // Both transforms must exist, as they are read before the tweener is launched.
    return Parabola(transform, from->Position(), to->Position(), height, duration);
}

}  // namespace Tavo::Velora
