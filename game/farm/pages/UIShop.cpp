/*
 * Sells seeds and sets the one to be sown. A tap reaches the item's OnClick, which either chooses
 * a seed that is already unlocked and closes the page, or buys a locked one and leaves the page
 * open. Select records the choice in the level's info and redraws the list. Closing hands over to
 * the shop building if there is one, and otherwise frees the player.
 */
#include "game/farm/pages/UIShop.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/RichText.h"
#include "framework/runtime/ui/UIEventListener.h"
#include "game/core/level/LevelSaveInfo.h"
#include "game/core/save/SaveManager.h"
#include "game/farm/buildings/BuildingShop.h"
#include "game/farm/products/ProductInfo.h"
#include "game/farm/products/ProductManager.h"
#include "game/farm/products/ProductTypeData.h"
#include "game/kit/player/Player.h"
#include "game/kit/player/PlayerMove.h"
#include "game/ui/pages/UIController.h"
#include "game/ui/upgrade/UICostInfo.h"

namespace Tavo::Game {

void UIShopItem::OnCreated() {
    UIListItem::OnCreated();
    // The price stays grey and buys nothing, but a tap on it tells what is missing (its template shakes it and shows
    // these words).
    if (BtnUnlock && TextShort)
        UI::UIEventListener::Get(BtnUnlock->GetSceneObject())->onClick +=
            {this, [this](auto&&...) {
                 // An affordable or unlocked seed gives 0 here, so the words change only when a
                 // purchase is out of reach.
                 if (const int missing = CoinsShort(); missing > 0)
                     TextShort->SetContent(UICostInfo::CoinsShortWords(missing));
             }};
}

void UIShopItem::Refresh(bool immediately) {
    UIListItem::Refresh(immediately);
    if (!Data) return;
    Icon->SetSprite(Data->TypeData->Icon);
    if (ImgSelect) ImgSelect->SetSprite(Data->TypeData->Icon);
    LockObj->SetActive(!Data->Unlock);
    UnlockObj->SetActive(Data->Unlock);
    SelectObj->SetActive(Data->IsSelect());
    CostInfo->Refresh(static_cast<float>(Data->TypeData->CostUnlock), 0.0f);
    BtnUnlock->SetInteractable(CanUnlock());
}

bool UIShopItem::CanUnlock() const { return Save()->Coin.Value() >= Data->TypeData->CostUnlock; }

int UIShopItem::CoinsShort() const {
    // Nothing is missing for an empty item, a seed already bought or a price that the coins cover.
    // With 30 coins and a price of 50, the line below gives 20.
    if (!Data || Data->Unlock || CanUnlock()) return 0;
    return UICostInfo::CoinsShort(Data->TypeData->CostUnlock);
}

void UIShopItem::OnClick() {
    if (Data->Unlock) {
        Dispatch(GameEvent::SelectSeed);
        // Does nothing if this seed is the chosen one already; the page closes either way.
        Select();
        UIShop::Ins()->Back();
    } else if (CanUnlock()) {
        // Set before Select, which refuses a locked seed.
        Data->Unlock = true;
        Data->Save();
        // Paid before Select too, because its list refresh redraws the unlock buttons, which must
        // see the reduced coins.
        Save()->Coin.SetValue(Save()->Coin - Data->TypeData->CostUnlock);
        Select();
    }
}

bool UIShopItem::CanSelect() { return Data->Unlock && !Data->IsSelect(); }

bool UIShopItem::Select() {
    if (!CanSelect()) return false;
    List->CurrentIndex = Index;
    CurrentLevelInfo()->SelectSeedType = Data->TypeData->Type;
    Data->Save();
    // The whole list is redrawn, since the mark has to leave the previous seed as well as appear
    // on this one.
    List->Refresh(false);
    return true;
}

void UIShopItem::Describe(TypeBuilder<UIShopItem>& type) {
    type.Base<UIListItemBase>()
        .Field("ImgSelect", &UIShopItem::ImgSelect)
        .Field("LockObj", &UIShopItem::LockObj)
        .Field("UnlockObj", &UIShopItem::UnlockObj)
        .Field("SelectObj", &UIShopItem::SelectObj)
        .Field("BtnUnlock", &UIShopItem::BtnUnlock)
        .Field("CostInfo", &UIShopItem::CostInfo, GetComponentInChildrenAttribute{true})
        .Field("TextShort", &UIShopItem::TextShort)
        .Method("OnClick", &UIShopItem::OnClick);
}

void UIShop::Show(Arguments args) {
    UIPage::Show(args);
    // An argument of another type makes the cast give null, and Back then simply frees the player.
    if (!args.empty()) BuildingShop = dynamic_cast<Game::BuildingShop*>(args[0].AsObject());
    Player()->Move->DisableMove(true);
    Refresh(false);
    Dispatch(GameEvent::OpenShop);
}

void UIShop::Back() {
    // A second call, after the page has left the stack, must not start the seed loading or free
    // the player again.
    if (!UI()->PageStack.Contains(this)) return;
    UIPage::Back();
    // The player is not freed here when the building takes over, since the train is still to be
    // filled.
    if (BuildingShop && BuildingShop->IsActiveAndEnabled())
        BuildingShop->StartGetSeed();
    else
        Player()->Move->EnableMove();
}

void UIShop::Refresh(bool) {
    const List<Shared<ProductInfo>> seeds = ProductManager::Ins()->GetShopInfoList();
    // Read first, since filling the list chooses its first seed.
    const int chosen = seeds.IndexOf(ProductManager::Ins()->GetSelectedShopInfo());
    ShopList->Init(seeds);
    ShopList->Select(chosen);
}

void UIShop::Describe(TypeBuilder<UIShop>& type) {
    type.Base<UIPage>().Field("ShopList", &UIShop::ShopList, GetComponentInChildrenAttribute{});
}

}  // namespace Tavo::Game
