/*
 * Records where the pointer goes down and where it comes up, and judges the straight line between
 * the two on release. The path in between plays no part, and neither does the time it took.
 */
#include "game/ui/touch/UIFourWayControlPanel.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/runtime/ui/Empty4Raycast.h"
#include "framework/runtime/ui/UIEventListener.h"
#include "game/core/app/UITouchEvent.h"

namespace Tavo::Game {

void UIFourWayControlPanel::OnCreated() {
    UIBase::OnCreated();
    const auto begin = [this](Ref<SceneObject>, PointerEventData& data) { StartPos = data.Position; };
    const auto end = [this](Ref<SceneObject>, PointerEventData& data) {
        EndPos = data.Position;
        Check();
    };
    UIListener()->onDown += {this, begin};
    UIListener()->onUp += {this, end};
}

void UIFourWayControlPanel::Check() {
    // The panel's authored event comes first, then the direction, then the axis, so listeners to
    // the axis hear of a swipe last.
    const auto announce = [](const AuthoredEvent<>& event, UITouchEvent direction, UITouchEvent axis) {
        event.Invoke();
        Dispatch(direction);
        Dispatch(axis);
    };
    // From (100, 100) to (260, 140) the swipe is (160, 40). X is the longer side and passes the
    // default 100, so it announces Right and then Horizontal. A swipe of (80, -30) is too short
    // and announces nothing.
    const Vector2 swipe = EndPos - StartPos;
    if (std::abs(swipe.X) > std::abs(swipe.Y)) {
        if (swipe.X > MoveMinDis) announce(OnRight, UITouchEvent::Right, UITouchEvent::Horizontal);
        if (swipe.X <= -MoveMinDis) announce(OnLeft, UITouchEvent::Left, UITouchEvent::Horizontal);
    } else {
        if (swipe.Y >= MoveMinDis) announce(OnUp, UITouchEvent::Up, UITouchEvent::Vertical);
        if (swipe.Y <= -MoveMinDis) announce(OnDown, UITouchEvent::Down, UITouchEvent::Vertical);
    }
}

void UIFourWayControlPanel::Describe(TypeBuilder<UIFourWayControlPanel>& type) {
    type.Base<UIBase>()
        .Field("Raycast", &UIFourWayControlPanel::Raycast)
        .Field("MoveMinDis", &UIFourWayControlPanel::MoveMinDis)
        .Field("OnUp", &UIFourWayControlPanel::OnUp)
        .Field("OnDown", &UIFourWayControlPanel::OnDown)
        .Field("OnLeft", &UIFourWayControlPanel::OnLeft)
        .Field("OnRight", &UIFourWayControlPanel::OnRight);
}

}  // namespace Tavo::Game
