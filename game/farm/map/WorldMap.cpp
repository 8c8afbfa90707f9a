#include "game/farm/map/WorldMap.h"

#include <algorithm>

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
/// The map whose products the last moment wrote, which alone may use its texts again.
Ref<WorldMap> LastSaving;
/// The products noted as changed since that moment, and then in order while the next is written.
std::vector<ObjectId>& Changed() {
    static auto& changed = *new std::vector<ObjectId>;  // Never destroyed: a product may be disabled to the very end.
    return changed;
}
/// Counts the moments, so that a product notes itself once for each without being visited.
std::uint64_t Moment = 1;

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
    // Anything else that wrote the list since, or another map's moment, leaves nothing to go by.
    const bool canReuse = LastSaving == this && IsSavedList(saved);
    LastSaving = nullptr;
    ++Moment;
    std::vector<ObjectId>& changed = Changed();
    std::ranges::sort(changed);
    const auto isChanged = [&changed](ObjectId id) { return std::ranges::binary_search(changed, id); };

    List<Shared<ProductData>> next;
    next.Reserve(ProductList.Count());
    _saving.clear();
    _savingText.assign(1, '[');
    _savedIndex.clear();
    _taken.clear();
    std::size_t nextSaved = 0;
    for (const Ref<Product>& product : ProductList) {
        const ObjectId id = product.Identity();
        if (!next.IsEmpty()) _savingText += ',';
        SavedProduct& entry = _saving.emplace_back();
        entry.Product = id;
        entry.Begin = static_cast<std::uint32_t>(_savingText.size());
        if (SavedProduct* last = canReuse && !isChanged(id) ? FindSaved(id, nextSaved) : nullptr) {
            // Neither the product nor its saved form is visited: its text and its place in the list move over.
            _savingText.append(_savedText, last->Begin, last->Size);
            _taken.emplace_back(next.Count(), static_cast<std::uint32_t>(last - _saved.data()));
            entry.Data = std::move(last->Data);
            next.Add(nullptr);
        } else {
            entry.Data = product->SavedForm();
            _savingText.append(entry.Data->Json());
            next.Add(entry.Data);
        }
        entry.Size = static_cast<std::uint32_t>(_savingText.size()) - entry.Begin;
    }
    _savingText += ']';
    for (const auto& [to, from] : _taken) next[to] = std::move(saved[static_cast<int>(from)]);
    saved = std::move(next);
    std::swap(_saved, _saving);
    std::swap(_savedText, _savingText);
    _saving.clear();
    changed.clear();
    LastSaving = this;
    for (const auto& area : AreaList) area->SaveMap();
}

bool WorldMap::IsSavedList(const List<Shared<ProductData>>& list) const {
    if (static_cast<std::size_t>(list.Count()) != _saved.size()) return false;
    for (std::size_t i = 0; i < _saved.size(); ++i)
        if (list[static_cast<int>(i)].Get() != _saved[i].Data.Get()) return false;
    return true;
}

WorldMap::SavedProduct* WorldMap::FindSaved(ObjectId product, std::size_t& next) {
    // Products leave the list anywhere and come at its end, so the order mostly holds.
    if (next < _saved.size() && _saved[next].Product == product) {
        SavedProduct& entry = _saved[next++];
        return entry.Data ? &entry : nullptr;
    }
    if (_savedIndex.empty())
        for (std::size_t i = 0; i < _saved.size(); ++i)
            _savedIndex.emplace(_saved[i].Product, static_cast<std::uint32_t>(i));
    const auto found = _savedIndex.find(product);
    if (found == _savedIndex.end() || !_saved[found->second].Data) return nullptr;
    next = found->second + 1;
    return &_saved[found->second];
}

void WorldMap::NoteChanged(const Product& product, std::uint64_t& notedIn) {
    if (std::exchange(notedIn, Moment) != Moment) Changed().push_back(product.Identity());
}

const std::string* WorldMap::SavedText(const List<Shared<ProductData>>& list) {
    const WorldMap* map = LastSaving.Get();
    return map && map->IsSavedList(list) ? &map->_savedText : nullptr;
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
