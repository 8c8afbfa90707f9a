#pragma once

#include "engine/base/containers/Dictionary.h"
#include "game/core/settings/SettingBase.h"

namespace Tavo::inline Engine {
class Sprite;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

class ThemeItemData : public Object {
public:
    std::string Key;
    Shared<Sprite> Image;

    static void Describe(TypeBuilder<ThemeItemData>& type);
};

class ThemeData : public Object {
public:
    std::string Key;
    List<Shared<ThemeItemData>> ItemList;
    Dictionary<std::string, Shared<ThemeItemData>> ItemDic;

    void Init();

    static void Describe(TypeBuilder<ThemeData>& type);
};

/// Sets of images, by a theme's key and an item's. A key that stands twice in one list is an error.
class ThemeSetting : public SettingBase<ThemeSetting> {
public:
    List<Shared<ThemeData>> DataList;
    Dictionary<std::string, Shared<ThemeData>> DataDic;

    void Init() override;
    void CacheData();

    /// Both give null for an unknown key.
    Shared<ThemeData> GetTheme(const std::string& themeKey);
    Shared<ThemeItemData> GetThemeItem(const std::string& themeKey, const std::string& itemKey);

    static void Describe(TypeBuilder<ThemeSetting>& type);
};

}  // namespace Tavo::Game
