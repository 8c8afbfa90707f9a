#pragma once

#include "game/ui/store/UIItemGroupItem.h"
#include "game/ui/store/UiStoreWindow.h"

namespace Tavo::Game {

/// The store of the looks of the level's items.
class UIItemGroupStore : public UiStoreWindow<UIItemGroupStore, UIItemGroupItem, ItemGroupData> {
public:
    Shared<IStoreSettingOf<ItemGroupData>> Setting() const override { return ItemGroupSetting::Ins(); }
    const List<Shared<ItemGroupData>>& DataSources() const override { return ItemGroupSetting::Ins()->Datas; }
};

}  // namespace Tavo::Game
