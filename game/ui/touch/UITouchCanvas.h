#pragma once

#include "game/ui/UIBase.h"

namespace Tavo::Game {

/// Shows a circle where the finger came down, while the player may steer.
class UITouchCanvas : public UIBase {
public:
    Ref<RectTransform> Circle;  ///< Anchored at the bottom left of an interface 1080 units wide.
    Ref<RectTransform> Handler;
    float Radius = 0;  ///< How far the handle stands from the circle's centre.
    bool Active = false;

    void OnCreated() override;

    void ShowTip();
    void HideTip();
    /// Moves the circle to a point of the screen.
    void SetPosition(Vector2 position);
    void SetDirection(Vector2 direction);

    static void Describe(TypeBuilder<UITouchCanvas>& type);
};

}  // namespace Tavo::Game
