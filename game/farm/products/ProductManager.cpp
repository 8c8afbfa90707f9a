/*
 * Answers what the storage and the seed shop hold by walking the product settings and fetching the
 * saved record of each type, so nothing is cached between calls. The list queries differ only in
 * the filter they hand to one helper. Counts live in the saved records, while the capacity is read
 * from the level's upgrade row at Init and again on each upgrade event.
 */
#include "game/farm/products/ProductManager.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "game/farm/products/ProductInfo.h"
#include "game/farm/products/ProductSetting.h"
#include "game/farm/train/FarmUpgradeData.h"

namespace Tavo::Game {

namespace {

// The filter is a plain function pointer, so only a lambda without captures fits.
List<Shared<ProductInfo>> InfosWhere(bool (*keep)(const ProductInfo&)) {
    List<Shared<ProductInfo>> infos;
    for (const auto& type : ProductSetting::Ins()->DataList)
        if (auto info = ProductInfo::GetInfo(type->Type); keep(*info)) infos.Add(std::move(info));
    return infos;
}

}  // namespace

// Needs a running level, whose save key picks the upgrade row.
void ProductManager::RefreshProperty() { StorageCapacity = CurrentUpgrade<StoreCapacityData>()->IntValue(); }

List<Shared<ProductInfo>> ProductManager::GetInfoList() const {
    return InfosWhere([](const ProductInfo&) { return true; });
}

List<Shared<ProductInfo>> ProductManager::GetStorageInfoList() const {
    return InfosWhere([](const ProductInfo& info) { return info.TypeData->ShowInStorage && info.Count != 0; });
}

List<Shared<ProductInfo>> ProductManager::GetKeptInfoList() const {
    return InfosWhere([](const ProductInfo& info) { return info.TypeData->ShowInStorage; });
}

List<Shared<ProductInfo>> ProductManager::GetShopInfoList() const {
    return InfosWhere([](const ProductInfo& info) { return info.TypeData->ShowInShop; });
}

Shared<ProductInfo> ProductManager::GetSelectedShopInfo() const {
    for (const Shared<ProductInfo>& info : GetShopInfoList())
        if (info->IsSelect()) return info;
    return nullptr;
}

void ProductManager::AddProduct(const std::string& productType, int count) {
    const Shared<ProductInfo> info = ProductInfo::GetInfo(productType);
    // The 0LL widens the sum, so a large count cannot overflow int before the cap applies: 95 held
    // plus 10 with a capacity of 100 stores 100.
    info->Count = static_cast<int>(std::min<long long>(0LL + info->Count + count, info->MaxCount()));
    info->Save();
}

void ProductManager::Describe(TypeBuilder<ProductManager>& type) {
    type.Base<EntityBase>().Method("RefreshProperty", &ProductManager::RefreshProperty,
                                   ListenAttribute{GameEvent::Upgrade});
}

}  // namespace Tavo::Game
