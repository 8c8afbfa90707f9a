#include "game/farm/map/WorldMap.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/material/Material.h"
#include "framework/extension/scene/ScriptExtension.h"
#include "game/core/level/LevelSaveInfo.h"
#include "game/farm/map/WorldMapArea.h"
#include "game/farm/orders/OrderManager.h"
#include "game/farm/products/Product.h"
#include "game/farm/products/ProductData.h"
#include "game/farm/products/ProductManager.h"

namespace Tavo::Game {

namespace {

constexpr float PickUpDelay = 0.5f;

Ref<WorldMap> LastEnabled;

List<Shared<Material>> CopiesOf(const List<Shared<Material>>& materials) {
    List<Shared<Material>> copies;
    for (const Shared<Material>& material : materials) copies.Add(material ? Instantiate(material) : nullptr);
    return copies;
}

}  // namespace

Ref<WorldMap> WorldMap::Ins() { return LastEnabled ? LastEnabled : EntityBaseOf::Ins(); }

void WorldMap::OnEnabled() {
    EntityBaseOf::OnEnabled();
    LastEnabled = this;
}

void WorldMap::Init() {
    GrassMatInsList = CopiesOf(GrassMatList);
    PlowMatInsList = CopiesOf(PlowMatList);
    OreMatInsList = CopiesOf(OreMatList);

    OrderManager::Ins()->Init();
    ProductManager::Ins()->RefreshProperty();

    for (int i = 0; i < AreaList.Count(); ++i) AreaList[i]->Init(i, this);
    for (const auto& area : AreaList) area->AfterInit();
    Refresh();
    LoadMap();
}

void WorldMap::Refresh() {
    for (const auto& area : AreaList) area->Refresh();
}

void WorldMap::LoadMap() {
    // A level that is started again still lists the products of its last run, which are back in the pool.
    ProductList.Clear();
    for (const Shared<ProductData>& saved : CurrentLevelInfo()->SceneProductList) {
        const Ref<Product> product = Product::Restore(saved);
        if (!product) continue;
        product->SetPosition(saved->Position);
        ProductList.Add(product);
    }

    const auto allowPickUp = [this] {
        for (const auto& product : ProductList) product->EnableGetTrigger();
    };
    Extension::ExecuteDelay(this, allowPickUp, PickUpDelay);
}

void WorldMap::SaveMap() {
    List<Shared<ProductData>>& saved = CurrentLevelInfo()->SceneProductList;
    saved.Clear();
    for (const auto& product : ProductList) saved.Add(product->SavedForm());
    for (const auto& area : AreaList) area->SaveMap();
}

void WorldMap::PrepareSave(int count) {
    for (int done = 0; done < count && done < ProductList.Count(); ++done) {
        if (_nextToPrepare >= ProductList.Count()) _nextToPrepare = 0;
        ProductList[_nextToPrepare++]->SavedForm()->Json();
    }
}

void WorldMap::EnablePreview() {
    for (const auto& area : GetComponentsInChildren<WorldMapArea>()) area->EnablePreview();
}

void WorldMap::DisablePreview() {
    for (const auto& area : GetComponentsInChildren<WorldMapArea>()) area->DisablePreview();
}

void WorldMap::Describe(TypeBuilder<WorldMap>& type) {
    type.Base<EntityBase>()
        .Field("AreaList", &WorldMap::AreaList, GetComponentInChildrenAttribute{})
        .Field("SpawnPos", &WorldMap::SpawnPos)
        .Field("GrassMatList", &WorldMap::GrassMatList)
        .Field("PlowMatList", &WorldMap::PlowMatList)
        .Field("OreMatList", &WorldMap::OreMatList);
}

}  // namespace Tavo::Game
