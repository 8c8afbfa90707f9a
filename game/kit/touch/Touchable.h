#pragma once

#include "engine/scene/events/AuthoredEvent.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

/// Turns the points that a subclass supplies into start, point and end notifications. Authored listeners hear of each
/// before those of the code. Disabling drops a touch without an end notification.
class Touchable : public EntityBase {
public:
    /// Reports points in between where two are more than `MaxMoveDistance` apart.
    bool AutoFillGap = true;
    float MaxMoveDistance = 1;

    bool IsTouching = false;
    Vector3 LastTouchPos;
    int TouchPointCount = 0;  ///< In this touch, with those that fill gaps.

    AuthoredEvent<> OnTouchStartEvent;
    AuthoredEvent<> OnTouchEndEvent;
    AuthoredEvent<Vector3> OnTouchEvent;

    Action OnTouchStart = [] {};
    Action OnTouchEnd = [] {};
    Delegate<void(Vector3)> OnTouching = [](Vector3) {};

    void OnEnabled() override;

    /// Replaces the code's listeners; any may be empty.
    virtual void Init(Action onTouchStart, Action onTouchEnd, Delegate<void(Vector3)> onTouching);
    virtual void TouchStart();
    virtual void TouchEnd();
    /// Ignored outside a touch.
    virtual void Touching(Vector3 point);
    /// Tells the listeners of one point.
    virtual void TouchingImpl(Vector3 point);
    virtual bool CanTouch() { return true; }

    static void Describe(TypeBuilder<Touchable>& type);

protected:
    Touchable() = default;
};

}  // namespace Tavo::Game
