/*
 * Links a product row to the row of what it yields and lists the known type names. Both go through
 * the dictionary of ProductSetting, so they depend on its Init having run.
 */
#include "game/farm/products/ProductTypeData.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/texture/Sprite.h"
#include "game/farm/crops/Plant.h"
#include "game/farm/products/Product.h"
#include "game/farm/products/ProductSetting.h"

namespace Tavo::Game {

Shared<ProductTypeData> ProductTypeData::OutputTypeData() const {
    // OutputProduct is a template, not a row, so its Type serves as the key: a seed whose template
    // has the Type "Wheat" gives the settings row named "Wheat". The test comes first because most
    // goods that are not seeds have no template to read.
    return OutputProduct ? ProductSetting::Ins()->DataDic[OutputProduct->Type] : nullptr;
}

List<std::string> ProductTypeData::GetProductTypeList() { return ProductSetting::Ins()->DataDic.Keys(); }

void ProductTypeData::Describe(TypeBuilder<ProductTypeData>& type) {
    type.Field("Type", &ProductTypeData::Type)
        .Field("Icon", &ProductTypeData::Icon)
        .Field("Group", &ProductTypeData::Group)
        .Field("Template", &ProductTypeData::Template)
        .Field("AutoSell", &ProductTypeData::AutoSell)
        .Field("CostSell", &ProductTypeData::CostSell)
        .Field("ShowInShop", &ProductTypeData::ShowInShop)
        .Field("DefaultLock", &ProductTypeData::DefaultLock)
        .Field("CostUnlock", &ProductTypeData::CostUnlock)
        .Field("ShowInStorage", &ProductTypeData::ShowInStorage)
        .Field("Plant", &ProductTypeData::Plant)
        .Field("GrowDuration", &ProductTypeData::GrowDuration)
        .Field("RequireSeedCount", &ProductTypeData::RequireSeedCount)
        .Field("OutputProduct", &ProductTypeData::OutputProduct)
        .Field("OutputCount", &ProductTypeData::OutputCount);
}

}  // namespace Tavo::Game
