#pragma once

#include "game/kit/items/ItemBaseOf.h"

namespace Tavo::Game {

/// Flies `Value` icons to the counter of a currency, and pays one unit as each lands, even if the item is gone by
/// then. Only the human player earns; another still uses the item up.
class ItemCurrency : public ItemBaseOf<Player> {
public:
    int Value = 1;

    static void Describe(TypeBuilder<ItemCurrency>& type);

protected:
    void OnTargetEffect(Ref<Game::Player> target) override;
    /// Its position in the fly-icon layer's targets, which also names the saved amount that grows.
    virtual int IconIndex() const = 0;
};

class ItemCoin : public ItemCurrency {
protected:
    int IconIndex() const override;
};

class ItemDiamond : public ItemCurrency {
protected:
    int IconIndex() const override;
};

class ItemKey : public ItemCurrency {
protected:
    int IconIndex() const override;
};

}  // namespace Tavo::Game
