/*
 * Picks a look's item templates by index, and takes both its price and its unlock value at the
 * store's purchase count.
 */
#include "game/ui/store/ItemGroupSetting.h"

namespace Tavo::Game {

Ref<SceneObject> ItemGroupData::Item(int index) const {
    // With three templates, index 1 gives the second, and index 5 the third.
    return Templates.IsEmpty() ? nullptr : Templates[std::min(index, Templates.Count() - 1)];
}

int ItemGroupData::Cost() const { return Setting.As<ItemGroupSetting>()->Costs[Setting->BuyCount()]; }

int ItemGroupData::UnlockValue() const { return Setting.As<ItemGroupSetting>()->UnlockValues[Setting->BuyCount()]; }

void ItemGroupData::Describe(TypeBuilder<ItemGroupData>& type) {
    type.Base<StoreData>().Field("Templates", &ItemGroupData::Templates);
}

}  // namespace Tavo::Game
