#pragma once

#include "game/ui/lists/UIList.h"
#include "game/ui/lists/UIListItem.h"
#include "game/ui/pages/UIPageOf.h"

namespace Tavo::inline Engine {
class RichText;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

class BuildingShop;
class ProductInfo;
class UICostInfo;

/// One seed of the shop. The template binds its buttons to `OnClick`.
class UIShopItem : public UIListItem<Shared<ProductInfo>> {
public:
    Ref<Image> ImgSelect;  ///< Shows the seed's icon, as `Icon` does.
    Ref<SceneObject> LockObj;
    Ref<SceneObject> UnlockObj;
    Ref<SceneObject> SelectObj;     ///< Shown while it is the chosen seed.
    Ref<Engine::Button> BtnUnlock;  ///< Interactable while the coins cover the price.
    Ref<UICostInfo> CostInfo;       ///< The price; found among its children, active or not.
    Ref<RichText> TextShort;        ///< Says how many coins a tap on a price out of reach falls short by.

    void OnCreated() override;
    void Refresh(bool immediately) override;

    bool CanUnlock() const;
    /// Buys and chooses a locked seed. An unlocked one it chooses, and closes the page.
    void OnClick();
    /// The coins that the price needs beyond those saved; 0 once it is covered or bought.
    int CoinsShort() const;
    bool CanSelect() override;
    bool Select() override;

    static void Describe(TypeBuilder<UIShopItem>& type);
};

class UIShopList : public UIListOf<UIShopItem, Shared<ProductInfo>> {};

/// The seed page. The player stands still until it is closed through `Back` and the train has been filled.
class UIShop : public UIPageOf<UIShop> {
public:
    Ref<UIShopList> ShopList;  ///< Found among its children.
    Ref<Game::BuildingShop> BuildingShop;

    /// Takes the building that opens it. Without an argument, it keeps the one that it has.
    void Show(Arguments args) override;
    void Back() override;
    /// With no seed chosen, this chooses the first if that is unlocked.
    void Refresh(bool immediately) override;

    static void Describe(TypeBuilder<UIShop>& type);
};

}  // namespace Tavo::Game
