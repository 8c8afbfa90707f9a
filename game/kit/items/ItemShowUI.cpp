/*
 * Turns a human player's entry and exit into `Show` and `Hide`, which branch on `UIMode`. A page
 * is addressed by its class alone, while a following item is kept in `_uiSceneItemInstance`
 * between the two calls.
 */
#include "game/kit/items/ItemShowUI.h"

#include "game/core/app/RealTimeHoldOff.h"
#include "game/ui/pages/UIController.h"

namespace Tavo::Game {

void ItemShowUI::OnTargetEffect(Ref<Game::Player> target) {
    if (target->IsAI() || !PassRealTimeHoldOff(_lastShowTime, _showInterval)) return;
    Show();
}

void ItemShowUI::OnTargetExit(Ref<Game::Player> target) {
    ItemBaseOf::OnTargetExit(target);
    // The base class has handled the exit by now; an AI player or a null target neither restarts
    // the hold-off nor hides anything.
    if (!target || target->IsAI()) return;
    _lastShowTime = RealTimeNow();
    if (AutoHideAfterExit) Hide();
}

void ItemShowUI::Show() {
    // Named, not temporary, because `Span` only views the values and they must outlive the calls
    // below.
    const List<Engine::Value> args(Args.begin(), Args.end());
    if (UIMode == ItemShowUIMode::SceneItem)
        _uiSceneItemInstance = UI()->ShowItem(SceneItemTemplate, SceneItemTarget, args.Span());
    else if (WindowType.Type())
        UI()->Show(*WindowType.Type(), args.Span());
}

void ItemShowUI::Hide() {
    // Stops here in page mode even when no class is set, so the item branch never runs for pages.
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
