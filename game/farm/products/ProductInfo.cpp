/*
 * Ties a product's saved count and unlock state to its row in the product settings. Init finds
 * that row by the key, and has to run before IsSelect reads it.
 */
#include "game/farm/products/ProductInfo.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/level/LevelSaveInfo.h"
#include "game/farm/products/ProductManager.h"
#include "game/farm/products/ProductSetting.h"

namespace Tavo::Game {

int ProductInfo::MaxCount() const { return ProductManager::Ins()->StorageCapacity; }

bool ProductInfo::IsSelect() const { return EntityBase::CurrentLevelInfo()->SelectSeedType == TypeData->Type; }

void ProductInfo::Init(const std::string& key) {
    SaveInfoDic::Init(key);
    TypeData = ProductSetting::Ins()->DataDic[key];
    // This only ever unlocks: a product locked by default keeps the state it already has.
    if (!TypeData->DefaultLock) Unlock = true;
}

void ProductInfo::Describe(TypeBuilder<ProductInfo>& type) {
    type.Base<SaveInfoDic>().Field("Count", &ProductInfo::Count).Field("Unlock", &ProductInfo::Unlock);
}

}  // namespace Tavo::Game
