#pragma once

#include "game/kit/touch/Touchable.h"

namespace Tavo::Game {

/// Reports the pointer's screen positions from a press on this interface element until the pointer is lifted.
class UITouchArea : public Touchable {
public:
    void OnCreated() override;
    void OnFrame() override;

    static void Describe(TypeBuilder<UITouchArea>& type);
};

}  // namespace Tavo::Game
