#pragma once

#include "game/ui/store/ItemGroupSetting.h"
#include "game/ui/store/UIStoreItemBase.h"

namespace Tavo::Game {

/// A set of item looks in the store. Choosing one restyles the items of the level being played.
class UIItemGroupItem : public UIStoreItemBase<ItemGroupData> {
public:
    /// Selects an owned set as every store item does, then gives the current level's items their new looks. A set
    /// that is not owned changes nothing.
    void Select() override;
};

}  // namespace Tavo::Game
