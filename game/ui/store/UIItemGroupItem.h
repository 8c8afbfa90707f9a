#pragma once

#include "game/ui/store/ItemGroupSetting.h"
#include "game/ui/store/UIStoreItemBase.h"

namespace Tavo::Game {

class UIItemGroupItem : public UIStoreItemBase<ItemGroupData> {
public:
    /// Then gives the level's items their new looks.
    void Select() override;
};

}  // namespace Tavo::Game
