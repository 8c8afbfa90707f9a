#pragma once

#include "game/kit/items/ItemBaseOf.h"

namespace Tavo::Game {

/// Flies `Value` icons to the counter of a currency, and pays one unit as each lands. Only the human player earns;
/// another still uses the item up.
class ItemCurrency : public ItemBaseOf<Player> {
public:
    int Value = 1;

    static void Describe(TypeBuilder<ItemCurrency>& type);

protected:
    void OnTargetEffect(Ref<Game::Player> target) override;
    /// Its position in the fly-icon layer's targets.
    virtual int IconIndex() const = 0;
    virtual void EarnOne() = 0;
};

class ItemCoin : public ItemCurrency {
protected:
    int IconIndex() const override;
    void EarnOne() override;
};

class ItemDiamond : public ItemCurrency {
protected:
    int IconIndex() const override;
    void EarnOne() override;
};

class ItemKey : public ItemCurrency {
protected:
    int IconIndex() const override;
    void EarnOne() override;
};

}  // namespace Tavo::Game
