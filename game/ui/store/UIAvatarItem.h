#pragma once

#include "game/ui/store/AvatarSetting.h"
#include "game/ui/store/UIStoreItemBase.h"

namespace Tavo::Game {

class UIAvatarItem : public UIStoreItemBase<AvatarData> {
public:
    /// Then dresses the player anew, with the load of its train kept. An unowned look changes nothing.
    void Select() override;
};

}  // namespace Tavo::Game
