#pragma once

#include "game/ui/buttons/UIButton.h"

namespace Tavo::Game {

/// Goes back from the current page.
class UIButtonClose : public UIButton {
public:
    void OnClickImpl() override;
};

}  // namespace Tavo::Game
