#include "game/farm/buildings/BuildingStorage.h"

#include <algorithm>
#include <utility>

#include "engine/reflect/TypeBuilder.h"
#include "game/core/save/SaveManager.h"
#include "game/farm/crops/BlockPlant.h"
#include "game/farm/map/WorldMap.h"
#include "game/farm/map/WorldMapArea.h"
#include "game/farm/map/WorldMapBlock.h"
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

/// The seeds that the fields begun still wait for: a block's worth of the train's topmost kind for each block without
/// a seed in a field being sown that has some. A field plowed and not yet sown waits for no seeds in particular: the
/// shop fills the wagon for it, and its harvest then fits in the room that its sowing leaves.
int SeedsStillWanted(const Train& train) {
    const Ref<Product> seed = train.TopProduct(ProductTypeData::IsSeed);
    if (!seed) return 0;
    int blocks = 0;
    for (const auto& area : WorldMap::Ins()->AreaList) {
        if (!area->IsUnlock()) continue;
        int empty = 0, sown = 0;
        for (const auto& block : area->BlockList)
            if (const auto plant = block->PhaseInstance.As<BlockPlant>()) ++(plant->IsEmpty() ? empty : sown);
        if (sown > 0) blocks += empty;
    }
    return blocks * seed->TypeData->RequireSeedCount;
}

}  // namespace

void BuildingStorage::OnEnter(Ref<Game::Player> player) {
    _standing = false;
    _takenBackFlying = 0;
    _takenBack.Clear();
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
    if (_takenBackFlying == 0 && !_takenBack.IsEmpty()) ShowTakenBack();
}

bool BuildingStorage::TakesSeeds(const Train& train) const {
    if (!_standing) return false;
    const int count = train.CountProducts(ProductTypeData::IsSeed);
    // Whole blocks' worth: the odd seed over sows nothing, and stayed aboard under "NO SEEDS" beside a count of one.
    const Ref<Product> top = train.TopProduct(ProductTypeData::IsSeed);
    const int need = top ? std::max(top->TypeData->RequireSeedCount, 1) : 1;
    return count > std::min(SeedsStillWanted(train), count - count % need);
}

Ref<Product> BuildingStorage::NextProduct(const Train& train) const {
    return train.TopProduct(TakesSeeds(train) ? ProductTypeData::IsForSale : IsPaidFor);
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
    const auto kind = std::ranges::find(_takenBack, type.Type, &TakenBackKind::Type);
    if (kind != _takenBack.end())
        ++kind->Landed;
    else
        _takenBack.Add({type.Type, type.Icon, 1});
    if (--_takenBackFlying > 0) return;
    _takenBackFlying = 0;
    if (TransferCoCache && TakesSeeds(*Player()->Train())) return;
    ShowTakenBack();
}

void BuildingStorage::ShowTakenBack() {
    // One tip for each kind: one each, forty a second, was a cloud of words that covered the yard, and one for them
    // all under the last one's icon told a wagon of one kind over a few of another as all of the last kind.
    const Ref<UITip> tips = UITip::Ins();
    if (!tips) return;
    const Ref<UITipItem> tip = TakenBackTip ? TakenBackTip : tips->DefaultTipTemplate;
    _takenBackShown.Clear();
    Vector3 at = WorldToUIAnchoredPosition();
    for (const TakenBackKind& kind : _takenBack) {
        const Ref<UITipItem> shown = tips->ShowTip(tip, at);
        shown->Set(kind.Icon)->Set(std::to_string(kind.Landed) + " " + TakenBackText);
        shown->GetTransform()->SetAsLastSibling();
        _takenBackShown.Add(shown);
        at.Y += TakenBackRowHeight;
    }
    _takenBack.Clear();
}

void BuildingStorage::ShowSale(const ProductTypeData& type) {
    const Ref<UITip> tips = UITip::Ins();
    if (!tips) return;
    const bool pays = type.CostSell > 0;
    tips->ShowTip(WorldToUIAnchoredPosition())
        ->Set(pays ? ProductSetting::Ins()->CoinIcon : type.Icon)
        ->Set(pays ? std::to_string(type.CostSell) : "1");
    // The coins of what lands after the seeds would cover their words.
    for (const auto& shown : _takenBackShown)
        if (shown && shown->IsActiveAndEnabled()) shown->GetTransform()->SetAsLastSibling();
}

void BuildingStorage::Describe(TypeBuilder<BuildingStorage>& type) {
    type.Base<TransferBuilding>()
        .Field("TakenBackTip", &BuildingStorage::TakenBackTip)
        .Field("TakenBackText", &BuildingStorage::TakenBackText)
        .Field("TakenBackRowHeight", &BuildingStorage::TakenBackRowHeight);
}

}  // namespace Tavo::Game
