/*
 * Indexes the product rows by name, so that lookups need not search the list.
 */
#include "game/farm/products/ProductSetting.h"

#include "engine/base/Logger.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/texture/Sprite.h"
#include "framework/extension/collections/IListExtension.h"

namespace Tavo::Game {

void ProductSetting::Init() {
    SettingBase::Init();
    // The dictionary is not a described field but is derived from DataList, so lookups by name
    // work only after this has run.
    DataDic = Extension::IListExtension::ToDictionary(DataList, &ProductTypeData::Type);
}

Shared<ProductTypeData> ProductSetting::FindSaved(const std::string& type) const {
    // Find gives null for an unknown name, so one call both tests and fetches.
    if (const auto* row = DataDic.Find(type)) return *row;
    Logger::Warning("The save names the product \"" + type + "\", which does not exist. It is left out.");
    return nullptr;
}

void ProductSetting::Describe(TypeBuilder<ProductSetting>& type) {
    type.Base<DataAsset>().Field("CoinIcon", &ProductSetting::CoinIcon).Field("DataList", &ProductSetting::DataList);
}

}  // namespace Tavo::Game
