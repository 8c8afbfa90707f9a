#pragma once

#include "engine/scene/SceneObject.h"
#include "game/ui/store/StoreSetting.h"

namespace Tavo::Game {

/// One look of the player.
class AvatarData : public StoreData {
public:
    Ref<SceneObject> Template;
    Ref<SceneObject> PreviewTemplate;  ///< For the store's page.
    List<Ref<SceneObject>> Templates;  ///< One for each rank.

    int Cost() const override;
    Game::UnlockMode UnlockMode() const override { return Game::UnlockMode::FixedValue; }
    int UnlockValue() const override;

    static void Describe(TypeBuilder<AvatarData>& type);
};

/// The looks of the avatar store.
class AvatarSetting : public StoreSetting<AvatarSetting, AvatarData> {
public:
    /// The chosen look's templates, one for each rank.
    const List<Ref<SceneObject>>& SelectedAvatarList() const { return Datas[SelectIndex()]->Templates; }
};

}  // namespace Tavo::Game
