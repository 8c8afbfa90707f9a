#pragma once

#include <limits>

#include "framework/runtime/reflection/TypeReference.h"
#include "game/kit/items/ItemBaseOf.h"

namespace Tavo::Game {

class UIFollowSceneObject;

enum class ItemShowUIMode {
    Window = 0,     ///< A page.
    SceneItem = 1,  ///< An interface item that follows a scene entity.
};
TAVO_ENUM(ItemShowUIMode, Window, SceneItem)

/// Shows a page or a following item while the human player is inside. Entries within a second of real time of the
/// last showing or leaving are ignored.
class ItemShowUI : public ItemBaseOf<Player> {
public:
    ItemShowUIMode UIMode = ItemShowUIMode::Window;
    Reflection::TypeReference WindowType;  ///< The page's class.
    Ref<UIFollowSceneObject> SceneItemTemplate;
    Ref<EntityBase> SceneItemTarget;  ///< What the item follows.
    bool AutoHideAfterExit = true;
    List<std::string> Args;

    /// The item that it showed and has not hidden yet.
    Ref<UIFollowSceneObject> UISceneItemInstance() const { return _uiSceneItemInstance; }

    virtual void Show();
    /// Hides the item that it showed last, if it has not hidden it yet.
    virtual void Hide();

    static void Describe(TypeBuilder<ItemShowUI>& type);

protected:
    void OnTargetEffect(Ref<Game::Player> target) override;
    void OnTargetExit(Ref<Game::Player> target) override;

private:
    Ref<UIFollowSceneObject> _uiSceneItemInstance;
    float _lastShowTime = -std::numeric_limits<float>::infinity();  ///< Real time; never, at first.
    float _showInterval = 1;
};

}  // namespace Tavo::Game
