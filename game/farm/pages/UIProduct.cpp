/*
 * Draws product types with their stock, one item for each. The page fills its list when it is
 * shown, and each item then reads its icon, count and limit from the ProductInfo bound to it. The
 * item class also serves the storage list on the page of play.
 */
#include "game/farm/pages/UIProduct.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextGraphic.h"
#include "game/farm/products/ProductInfo.h"
#include "game/farm/products/ProductManager.h"
#include "game/farm/products/ProductTypeData.h"

namespace Tavo::Game {

void UIProductItem::Refresh(bool immediately) {
    UIListItem::Refresh(immediately);
    if (!Data) return;
    Icon->SetSprite(Data->TypeData->Icon);
    TextCount->SetContent(std::to_string(Data->Count));
    // This text and MaxTip are optional, so a template that shows only the count can leave them
    // out.
    if (TextMaxCount) TextMaxCount->SetContent(std::to_string(Data->MaxCount()));
    if (MaxTip) MaxTip->SetActive(Data->IsMax());
}

void UIProductItem::Describe(TypeBuilder<UIProductItem>& type) {
    type.Base<UIListItemBase>()
        .Field("TextCount", &UIProductItem::TextCount)
        .Field("TextMaxCount", &UIProductItem::TextMaxCount)
        .Field("MaxTip", &UIProductItem::MaxTip);
}

void UIProduct::Show(Arguments args) {
    UIPage::Show(args);
    // Only what the barn keeps: a slot for what it sells or hands back would never fill.
    ProductList->Init(ProductManager::Ins()->GetKeptInfoList());
}

void UIProduct::Describe(TypeBuilder<UIProduct>& type) {
    type.Base<UIPage>().Field("ProductList", &UIProduct::ProductList, GetComponentInChildrenAttribute{});
}

}  // namespace Tavo::Game
