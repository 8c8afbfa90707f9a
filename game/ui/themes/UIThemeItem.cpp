/*
 * Looks up a sprite by the theme's key and the item's each time the component is enabled, and puts
 * it on the image. Keys changed while it is enabled take effect only when RefreshTheme is called.
 */
#include "game/ui/themes/UIThemeItem.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "game/ui/themes/ThemeSetting.h"

namespace Tavo::Game {

void UIThemeItem::OnEnabled() {
    UIBase::OnEnabled();
    RefreshTheme();
}

void UIThemeItem::RefreshTheme() {
    if (const auto item = ThemeSetting::Ins()->GetThemeItem(ThemeKey, ItemKey)) Image->SetSprite(item->Image);
}

List<std::string> UIThemeItem::GetThemeList() { return ThemeSetting::Ins()->DataDic.Keys(); }

// The choices depend on ThemeKey, so the theme has to be set first. An unknown one gives an empty
// list.
List<std::string> UIThemeItem::GetThemeItemList() const {
    const auto theme = ThemeSetting::Ins()->GetTheme(ThemeKey);
    return theme ? theme->ItemDic.Keys() : List<std::string>();
}

void UIThemeItem::Describe(TypeBuilder<UIThemeItem>& type) {
    type.Base<UIBase>()
        .Field("Image", &UIThemeItem::Image)
        .Field("ThemeKey", &UIThemeItem::ThemeKey)
        .Field("ItemKey", &UIThemeItem::ItemKey)
        .Method("RefreshTheme", &UIThemeItem::RefreshTheme);
}

}  // namespace Tavo::Game
