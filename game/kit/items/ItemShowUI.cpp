#include "game/kit/items/ItemShowUI.h"

#include "engine/scene/frame/Time.h"
#include "game/ui/pages/UIController.h"

namespace Tavo::Game {

namespace {

float Now() { return static_cast<float>(Time::RealtimeSinceStartup()); }

}  // namespace

void ItemShowUI::OnTargetEffect(Ref<Game::Player> target) {
    if (target->IsAI() || Now() - _lastShowTime < _showInterval) return;
    _lastShowTime = Now();
    Show();
}

void ItemShowUI::OnTargetExit(Ref<Game::Player> target) {
    ItemBaseOf::OnTargetExit(target);
    if (!target || target->IsAI()) return;
    _lastShowTime = Now();
    if (AutoHideAfterExit) Hide();
}

void ItemShowUI::Show() {
    const List<Engine::Value> args(Args.begin(), Args.end());
    if (UIMode == ItemShowUIMode::SceneItem)
        _uiSceneItemInstance = UI()->ShowItem(SceneItemTemplate, SceneItemTarget, args.Span());
    else if (WindowType.Type())
        UI()->Show(*WindowType.Type(), args.Span());
}

void ItemShowUI::Hide() {
    if (UIMode == ItemShowUIMode::Window) {
        if (WindowType.Type()) UI()->Hide(*WindowType.Type());
        return;
    }
    // Forgotten once hidden: by then the pool may have handed it to somebody else.
    if (const Ref<UIFollowSceneObject> shown = std::exchange(_uiSceneItemInstance, nullptr)) UI()->Hide(shown);
}

void ItemShowUI::Describe(TypeBuilder<ItemShowUI>& type) {
    type.Base<ItemBaseOf<Game::Player>>()
        .Field("UIMode", &ItemShowUI::UIMode)
        .Field("WindowType", &ItemShowUI::WindowType, Reflection::TypeReferenceAttribute(TypeOf<UIPage>()))
        .Field("SceneItemTemplate", &ItemShowUI::SceneItemTemplate)
        .Field("SceneItemTarget", &ItemShowUI::SceneItemTarget)
        .Field("AutoHideAfterExit", &ItemShowUI::AutoHideAfterExit)
        .Field("Args", &ItemShowUI::Args)
        .Property("UISceneItemInstance", &ItemShowUI::UISceneItemInstance);
}

}  // namespace Tavo::Game
