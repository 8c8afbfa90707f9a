#pragma once

#include "game/kit/items/ItemBaseOf.h"

namespace Tavo::Game {

/// Lets one template carry a group of items: its `Init` starts every item below it, inactive ones too.
class ItemTemplateSpawner : public ItemBaseOf<Player> {
public:
    void Init() override;

protected:
    void OnTargetEffect(Ref<Game::Player>) override {}
};

}  // namespace Tavo::Game
