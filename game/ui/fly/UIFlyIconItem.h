#pragma once

#include "game/ui/UIBase.h"

namespace Tavo::inline Engine {
class TextGraphic;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

/// One flying icon.
class UIFlyIconItem : public UIBase {
public:
    Ref<TextGraphic> Value;  ///< An optional label.

    void Init() override;
    void SetValue(const std::string& value);

    static void Describe(TypeBuilder<UIFlyIconItem>& type);
};

}  // namespace Tavo::Game
