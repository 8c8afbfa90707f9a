#pragma once

#include "engine/scene/SceneObject.h"
#include "game/ui/store/StoreSetting.h"

namespace Tavo::Game {

/// One look of a level's items.
class ItemGroupData : public StoreData {
public:
    List<Ref<SceneObject>> Templates;

    /// The last template for an index beyond it, and null when there are none.
    Ref<SceneObject> Item(int index) const;

    int Cost() const override;
    Game::UnlockMode UnlockMode() const override { return Game::UnlockMode::ChangeValue; }
    int UnlockValue() const override;

    static void Describe(TypeBuilder<ItemGroupData>& type);
};

class ItemGroupSetting : public StoreSetting<ItemGroupSetting, ItemGroupData> {};

}  // namespace Tavo::Game
