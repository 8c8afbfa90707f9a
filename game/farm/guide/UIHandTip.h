#pragma once

#include "game/ui/UIBase.h"

namespace Tavo::inline Engine {
class Image;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

/// A hand that follows the finger. Its anchored position is the pointer's, in screen pixels.
class UIHandTip : public UIBase {
public:
    Ref<Image> Target;  ///< On a child, which is shown while the finger is down.

    void OnFrame() override;

    static void Describe(TypeBuilder<UIHandTip>& type);
};

}  // namespace Tavo::Game
