#pragma once

#include "game/ui/lists/UIList.h"
#include "game/ui/lists/UIListItem.h"
#include "game/ui/pages/UIPageOf.h"

namespace Tavo::inline Engine {
class TextGraphic;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

class ProductInfo;

/// The icon and the stock of one product type.
class UIProductItem : public UIListItem<Shared<ProductInfo>> {
public:
    Ref<TextGraphic> TextCount;
    Ref<TextGraphic> TextMaxCount;
    Ref<SceneObject> MaxTip;  ///< Shown while the storage is full of it.

    void Refresh(bool immediately) override;

    static void Describe(TypeBuilder<UIProductItem>& type);
};

class UIProductList : public UIListOf<UIProductItem, Shared<ProductInfo>> {};

/// Lists every product type. A button opens it.
class UIProduct : public UIPageOf<UIProduct> {
public:
    Ref<UIProductList> ProductList;  ///< Found among its children.

    void Show(Arguments args) override;

    static void Describe(TypeBuilder<UIProduct>& type);
};

}  // namespace Tavo::Game
