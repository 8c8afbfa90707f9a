/*
 * Turns the first touch on the start area into the start of the run: it enters the GameStart
 * phase, lets the player move and hides the tip. Each showing rearms the touch and refreshes the
 * level strip.
 */
#include "game/ui/screens/UIReady.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/runtime/ui/UIEventListener.h"
#include "game/core/app/AppManager.h"
#include "game/core/app/GamePhases.h"
#include "game/kit/player/Player.h"
#include "game/kit/player/PlayerMove.h"
#include "game/ui/screens/UIGameProgress.h"

namespace Tavo::Game {

void UIReady::OnCreated() {
    UIPageOf<UIReady>::OnCreated();
    Tavo::UI::UIEventListener::Get(TouchStartRunArea)->onDown += {this, [this](auto&&...) { StartRun(); }};
}

void UIReady::Show(Arguments args) {
    UIPage::Show(args);
    // Without this reset, a page shown for a second time would ignore its touch.
    _clickStartRun = false;
    if (TouchTip) TouchTip->SetActive(true);
    if (GameProgress) GameProgress->Init();
}

void UIReady::StartRun() {
    // The flag is set as it is read, so further touches in the same showing do nothing.
    if (std::exchange(_clickStartRun, true)) return;
    App()->Enter<GameStart>();
    if (Player()) Player()->Move->EnableMove();
    if (TouchTip) TouchTip->SetActive(false);
}

void UIReady::Describe(TypeBuilder<UIReady>& type) {
    type.Base<UIPage>()
        .Field("TouchTip", &UIReady::TouchTip)
        .Field("TouchStartRunArea", &UIReady::TouchStartRunArea)
        .Field("GameProgress", &UIReady::GameProgress);
}

}  // namespace Tavo::Game
