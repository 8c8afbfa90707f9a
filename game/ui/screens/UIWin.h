#pragma once

#include "game/ui/pages/UIPageOf.h"

namespace Tavo::Game {

/// The page that follows a won level.
class UIWin : public UIPageOf<UIWin> {
public:
    /// Saves the level that was won, and starts the next.
    void NextLevel();

    static void Describe(TypeBuilder<UIWin>& type);
};

}  // namespace Tavo::Game
