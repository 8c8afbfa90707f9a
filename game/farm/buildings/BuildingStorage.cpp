#include "game/farm/buildings/BuildingStorage.h"

#include <utility>

#include "engine/reflect/TypeBuilder.h"
#include "game/core/save/SaveManager.h"
#include "game/farm/products/Product.h"
#include "game/farm/products/ProductManager.h"
#include "game/farm/products/ProductSetting.h"
#include "game/farm/train/Train.h"
#include "game/kit/player/Player.h"
#include "game/ui/tips/UITip.h"
#include "game/ui/tips/UITipItem.h"

namespace Tavo::Game {

namespace {

/// Spare seeds: the barn takes them off the train as it does what it sells, pays nothing for them and keeps none.
bool IsTakenBack(const ProductTypeData& type) { return type.AutoSell && type.CostSell <= 0 && !type.ShowInStorage; }

bool IsPaidFor(const ProductTypeData& type) { return ProductTypeData::IsForSale(type) && !IsTakenBack(type); }

}  // namespace

void BuildingStorage::OnEnter(Ref<Game::Player> player) {
    _standing = false;
    _takenBackFlying = _takenBackLanded = 0;
    UnloadingBuilding::OnEnter(player);
    Dispatch(GameEvent::SellProduct);
}

void BuildingStorage::OnStand(Ref<Game::Player> player) {
    _standing = true;
    // What it sells may all be gone, and the routine with it.
    UnloadingBuilding::OnEnter(player);
}

void BuildingStorage::OnExit(Ref<Game::Player> player) {
    UnloadingBuilding::OnExit(player);
    // Those that have landed waited to be told with those still on the train, which now stay there.
    if (_takenBackFlying == 0 && _takenBackLanded > 0) ShowTakenBack();
}

Ref<Product> BuildingStorage::NextProduct(const Train& train) const {
    return train.TopProduct(_standing ? ProductTypeData::IsForSale : IsPaidFor);
}

void BuildingStorage::Receive(Ref<Product> product) {
    const Shared<ProductTypeData> type = product->TypeData;
    if (type->AutoSell) Save()->Coin.SetValue(Save()->Coin + type->CostSell);
    if (type->ShowInStorage) ProductManager::Ins()->AddProduct(type->Type, 1);
    if (IsTakenBack(*type)) ++_takenBackFlying;
    FlyIn(product, {Ref(this), [this, product] { GetProduct(product); }});
}

void BuildingStorage::GetProduct(Ref<Product> product) {
    if (!product) return;
    if (IsTakenBack(*product->TypeData))
        CountTakenBack(*product->TypeData);
    else if (product->TypeData->AutoSell)
        ShowSale(*product->TypeData);
    product->DeSpawn();
}

void BuildingStorage::CountTakenBack(const ProductTypeData& type) {
    ++_takenBackLanded;
    _takenBackIcon = type.Icon;
    if (--_takenBackFlying > 0) return;
    _takenBackFlying = 0;
    if (TransferCoCache && Player()->Train()->TopProduct(IsTakenBack)) return;
    ShowTakenBack();
}

void BuildingStorage::ShowTakenBack() {
    // One tip for them all: one each, forty a second, was a cloud of words that covered the yard.
    const Ref<UITip> tips = UITip::Ins();
    if (!tips) return;
    _takenBackShown =
        tips->ShowTip(TakenBackTip ? TakenBackTip : tips->DefaultTipTemplate, WorldToUIAnchoredPosition());
    _takenBackShown->Set(_takenBackIcon)->Set(std::to_string(std::exchange(_takenBackLanded, 0)) + " " + TakenBackText);
    _takenBackShown->GetTransform()->SetAsLastSibling();
}

void BuildingStorage::ShowSale(const ProductTypeData& type) {
    const Ref<UITip> tips = UITip::Ins();
    if (!tips) return;
    const bool pays = type.CostSell > 0;
    tips->ShowTip(WorldToUIAnchoredPosition())
        ->Set(pays ? ProductSetting::Ins()->CoinIcon : type.Icon)
        ->Set(pays ? std::to_string(type.CostSell) : "1");
    // The coins of what lands after the seeds would cover their words.
    if (_takenBackShown && _takenBackShown->IsActiveAndEnabled()) _takenBackShown->GetTransform()->SetAsLastSibling();
}

void BuildingStorage::Describe(TypeBuilder<BuildingStorage>& type) {
    type.Base<TransferBuilding>()
        .Field("TakenBackTip", &BuildingStorage::TakenBackTip)
        .Field("TakenBackText", &BuildingStorage::TakenBackText);
}

}  // namespace Tavo::Game
