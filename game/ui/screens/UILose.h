#pragma once

#include "game/ui/pages/UIPageOf.h"

namespace Tavo::Game {

class UILose : public UIPageOf<UILose> {
public:
    void Retry();

    static void Describe(TypeBuilder<UILose>& type);
};

}  // namespace Tavo::Game
