#pragma once

#include "game/ui/pages/UIPageOf.h"

namespace Tavo::Game {

/// The page that follows a lost level.
class UILose : public UIPageOf<UILose> {
public:
    /// Starts the same level again.
    void Retry();

    static void Describe(TypeBuilder<UILose>& type);
};

}  // namespace Tavo::Game
