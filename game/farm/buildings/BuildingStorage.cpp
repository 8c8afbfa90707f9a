#include "game/farm/buildings/BuildingStorage.h"

#include "game/core/save/SaveManager.h"
#include "game/farm/products/Product.h"
#include "game/farm/products/ProductManager.h"
#include "game/farm/products/ProductSetting.h"
#include "game/farm/train/Train.h"
#include "game/ui/tips/UITip.h"
#include "game/ui/tips/UITipItem.h"

namespace Tavo::Game {

void BuildingStorage::OnEnter(Ref<Game::Player> player) {
    UnloadingBuilding::OnEnter(player);
    Dispatch(GameEvent::SellProduct);
}

Ref<Product> BuildingStorage::NextProduct(const Train& train) const {
    return train.TopProduct(ProductTypeData::IsForSale);
}

void BuildingStorage::Receive(Ref<Product> product) {
    const Shared<ProductTypeData> type = product->TypeData;
    if (type->AutoSell) Save()->Coin.SetValue(Save()->Coin + type->CostSell);
    if (type->ShowInStorage) ProductManager::Ins()->AddProduct(type->Type, 1);
    FlyIn(product, {Ref(this), [this, product] { GetProduct(product); }});
}

void BuildingStorage::GetProduct(Ref<Product> product) {
    if (!product) return;
    if (product->TypeData->AutoSell) ShowSale(*product->TypeData);
    product->DeSpawn();
}

void BuildingStorage::ShowSale(const ProductTypeData& type) const {
    const Ref<UITip> tips = UITip::Ins();
    if (!tips) return;
    // Spare seeds are taken back for nothing and not kept, so they float up as nothing gained.
    const bool pays = type.CostSell > 0;
    if (!pays && !type.ShowInStorage) return;
    tips->ShowTip(WorldToUIAnchoredPosition())
        ->Set(pays ? ProductSetting::Ins()->CoinIcon : type.Icon)
        ->Set(pays ? std::to_string(type.CostSell) : "1");
}

}  // namespace Tavo::Game
