#pragma once

#include <string>

#include "engine/base/containers/Dictionary.h"
#include "game/core/settings/SettingBase.h"
#include "game/farm/products/ProductTypeData.h"

namespace Tavo::Game {

/// All kinds of goods.
class ProductSetting : public SettingBase<ProductSetting> {
public:
    Shared<Sprite> CoinIcon;  ///< For the tip of a sale.
    List<Shared<ProductTypeData>> DataList;
    Dictionary<std::string, Shared<ProductTypeData>> DataDic;

    /// Throws when two rows have one name.
    void Init() override;
    /// For a name that comes from a save, which may be older than the settings: an unknown one is logged and gives
    /// null.
    Shared<ProductTypeData> FindSaved(const std::string& type) const;

    static void Describe(TypeBuilder<ProductSetting>& type);
};

}  // namespace Tavo::Game
