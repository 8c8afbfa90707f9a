#pragma once

#include "engine/scene/events/AuthoredEvent.h"
#include "game/ui/UIBase.h"

namespace Tavo::UI {
class Empty4Raycast;
}  // namespace Tavo::UI

namespace Tavo::Game {

/// Turns a swipe into the UITouchEvent of its direction, and then that of its axis. A diagonal counts as vertical.
class UIFourWayControlPanel : public UIBase {
public:
    Ref<Tavo::UI::Empty4Raycast> Raycast;  ///< Catches the pointer.
    float MoveMinDis = 100;                ///< The shortest swipe.
    AuthoredEvent<> OnUp;
    AuthoredEvent<> OnDown;
    AuthoredEvent<> OnLeft;
    AuthoredEvent<> OnRight;
    Vector2 StartPos;
    Vector2 EndPos;

    void OnCreated() override;

    /// Judges the swipe from `StartPos` to `EndPos`.
    virtual void Check();

    static void Describe(TypeBuilder<UIFourWayControlPanel>& type);
};

}  // namespace Tavo::Game
