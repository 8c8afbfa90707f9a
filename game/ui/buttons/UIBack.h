#pragma once

#include "game/ui/UIBase.h"

namespace Tavo::inline Engine {
class Button;
class Image;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

/// Goes back from the current page on a click, and on a press of Escape or Backspace while it is enabled.
class UIBack : public UIBase {
public:
    Ref<Engine::Button> Button;
    Ref<Engine::Image> Image;  ///< Takes the click when there is no button.

    void OnCreated() override;
    void OnFrame() override;

    void Back();

    static void Describe(TypeBuilder<UIBack>& type);
};

}  // namespace Tavo::Game
