#pragma once

#include "game/ui/store/AvatarSetting.h"
#include "game/ui/store/UIStoreItemBase.h"

namespace Tavo::Game {

/// A look in the avatar store. Wearing one dresses the current player at once.
class UIAvatarItem : public UIStoreItemBase<AvatarData> {
public:
    /// Selects an owned look as every store item does, then dresses the player anew with the load of its train kept.
    /// A look that is not owned changes nothing.
    void Select() override;
};

}  // namespace Tavo::Game
