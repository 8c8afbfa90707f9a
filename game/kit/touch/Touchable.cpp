/*
 * Keeps the state of one touch and passes it on to the listeners. IsTouching guards the three
 * entry points, so a repeated start and a stray point or end are ignored. Points reach the
 * listeners through TouchingImpl, those that fill gaps included.
 */
#include "game/kit/touch/Touchable.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::Game {

void Touchable::OnEnabled() {
    EntityBase::OnEnabled();
    // A touch cut off by disabling would otherwise still count as running and block the next
    // TouchStart.
    IsTouching = false;
}

void Touchable::Init(Action onTouchStart, Action onTouchEnd, Delegate<void(Vector3)> onTouching) {
    OnTouchStart = std::move(onTouchStart);
    OnTouchEnd = std::move(onTouchEnd);
    OnTouching = std::move(onTouching);
}

void Touchable::TouchStart() {
    if (!CanTouch() || IsTouching) return;
    IsTouching = true;
    TouchPointCount = 0;
    OnTouchStartEvent.Invoke();
    if (OnTouchStart) OnTouchStart();
}

void Touchable::TouchEnd() {
    if (!IsTouching) return;
    // Cleared before the listeners run, so one that calls TouchEnd again does no harm.
    IsTouching = false;
    OnTouchEndEvent.Invoke();
    if (OnTouchEnd) OnTouchEnd();
}

void Touchable::Touching(Vector3 point) {
    if (!IsTouching) return;
    const float gap = Vector3::Distance(LastTouchPos, point);
    // LastTouchPos outlives a touch, so the count keeps the first point from being joined to the
    // previous touch.
    if (TouchPointCount > 0 && AutoFillGap && MaxMoveDistance > 0 && gap > MaxMoveDistance) {
        // Two points 2.5 apart with a limit of 1 give a step of 0.4, so fillers at 0.4 and 0.8
        // precede the point itself.
        const float step = 1 / (gap / MaxMoveDistance);
        for (float factor = step; factor <= 1; factor += step) {
            ++TouchPointCount;
            TouchingImpl(Vector3::Lerp(LastTouchPos, point, factor));
        }
    }
    ++TouchPointCount;
    TouchingImpl(point);
    LastTouchPos = point;
}

void Touchable::TouchingImpl(Vector3 point) {
    OnTouchEvent.Invoke(point);
    if (OnTouching) OnTouching(point);
}

void Touchable::Describe(TypeBuilder<Touchable>& type) {
    type.Base<EntityBase>()
        .Field("AutoFillGap", &Touchable::AutoFillGap)
        .Field("MaxMoveDistance", &Touchable::MaxMoveDistance)
        .Field("OnTouchStartEvent", &Touchable::OnTouchStartEvent)
        .Field("OnTouchEndEvent", &Touchable::OnTouchEndEvent)
        .Field("OnTouchEvent", &Touchable::OnTouchEvent);
}

}  // namespace Tavo::Game
