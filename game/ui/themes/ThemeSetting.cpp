/*
 * Builds dictionaries from the authored lists of themes and items, and answers lookups from them,
 * first by theme and then by item. The lists are the source: a change to them shows in lookups
 * only after CacheData has run again.
 */
#include "game/ui/themes/ThemeSetting.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/texture/Sprite.h"
#include "framework/extension/collections/IListExtension.h"

namespace Tavo::Game {

void ThemeItemData::Describe(TypeBuilder<ThemeItemData>& type) {
    type.Field("Key", &ThemeItemData::Key).Field("Image", &ThemeItemData::Image);
}

void ThemeData::Init() {
    ItemDic = Extension::IListExtension::ToDictionary(ItemList, [](const auto& item) { return item->Key; });
}

void ThemeData::Describe(TypeBuilder<ThemeData>& type) {
    type.Field("Key", &ThemeData::Key).Field("ItemList", &ThemeData::ItemList);
}

void ThemeSetting::Init() {
    SettingBase::Init();
    CacheData();
}

void ThemeSetting::CacheData() {
    DataDic = Extension::IListExtension::ToDictionary(DataList, [](const auto& theme) { return theme->Key; });
    for (const auto& theme : DataList) theme->Init();
}

Shared<ThemeData> ThemeSetting::GetTheme(const std::string& themeKey) {
    // A lookup that comes before Init builds the dictionaries itself. CacheData fills those of the
    // items too, so GetThemeItem can rely on them once it has a theme.
    if (DataDic.IsEmpty()) CacheData();
    const auto* theme = DataDic.Find(themeKey);
    return theme ? *theme : nullptr;
}

Shared<ThemeItemData> ThemeSetting::GetThemeItem(const std::string& themeKey, const std::string& itemKey) {
    const auto theme = GetTheme(themeKey);
    // Find gives a pointer to the stored entry, or null, so an unknown theme and an unknown item
    // end in the same null result.
    const auto* item = theme ? theme->ItemDic.Find(itemKey) : nullptr;
    return item ? *item : nullptr;
}

void ThemeSetting::Describe(TypeBuilder<ThemeSetting>& type) {
    type.Base<SettingBase<ThemeSetting>>().Field("DataList", &ThemeSetting::DataList);
}

}  // namespace Tavo::Game
