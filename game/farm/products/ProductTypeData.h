#pragma once

#include <string>

#include "engine/base/containers/List.h"
#include "engine/base/object/Object.h"
#include "engine/base/object/Ref.h"
#include "engine/base/object/Shared.h"
#include "engine/reflect/EnumNames.h"

namespace Tavo::inline Engine {
class Sprite;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

class Plant;
class Product;

enum class ProductGroup { Normal = 0, Seed = 1 };
TAVO_ENUM(ProductGroup, Normal, Seed)

/// One kind of goods.
class ProductTypeData : public Object {
public:
    std::string Type;  ///< Its name, by which saves and orders know it.
    Shared<Sprite> Icon;
    ProductGroup Group = ProductGroup::Normal;
    Ref<Product> Template;
    bool AutoSell = false;  ///< The storage building takes it, and pays `CostSell`.
    int CostSell = 0;
    bool ShowInShop = false;   ///< The seed shop offers it. It then needs an `OutputProduct`.
    bool DefaultLock = false;  ///< It must first be bought there, for `CostUnlock`.
    int CostUnlock = 0;
    bool ShowInStorage = false;  ///< Each one that is sold is also counted in storage, where orders draw on it.

    // For a seed.
    Ref<Game::Plant> Plant;  ///< The template of the growing crop.
    float GrowDuration = 10;
    int RequireSeedCount = 1;    ///< For one block.
    Ref<Product> OutputProduct;  ///< The template of what is harvested.
    int OutputCount = 1;         ///< From one block.

    /// Null without an `OutputProduct`.
    Shared<ProductTypeData> OutputTypeData() const;
    /// The names of all types, in order.
    static List<std::string> GetProductTypeList();

    static bool IsSeed(const ProductTypeData& type) { return type.Group == ProductGroup::Seed; }
    static bool IsForSale(const ProductTypeData& type) { return type.AutoSell; }

    static void Describe(TypeBuilder<ProductTypeData>& type);
};

}  // namespace Tavo::Game
