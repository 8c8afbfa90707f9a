#pragma once

#include "game/ui/UIBase.h"

namespace Tavo::inline Engine {
class Image;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

/// Gives an image a theme's sprite when it is enabled. With keys that match nothing, the image stays as authored.
class UIThemeItem : public UIBase {
public:
    Ref<Engine::Image> Image;
    std::string ThemeKey;
    std::string ItemKey;

    void OnEnabled() override;
    void RefreshTheme();

    /// For authors: the keys to choose from.
    static List<std::string> GetThemeList();
    List<std::string> GetThemeItemList() const;

    static void Describe(TypeBuilder<UIThemeItem>& type);
};

}  // namespace Tavo::Game
