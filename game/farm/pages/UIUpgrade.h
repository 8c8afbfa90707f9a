#pragma once

#include "game/ui/pages/UIPageOf.h"

namespace Tavo::Game {

/// Holds the upgrade widgets. The player stands still until it is closed through `Back`.
class UIUpgrade : public UIPageOf<UIUpgrade> {
public:
    void Show(Arguments args) override;
    void Back() override;
};

}  // namespace Tavo::Game
