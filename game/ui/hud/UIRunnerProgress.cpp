/*
 * Fills the run's display from the save and the player. Creation caches the two rects that the
 * frame step needs, and enabling empties the bar. Each frame then writes the level numbers and
 * points and eases the bar, whose fill in turn places the indicator.
 */
#include "game/ui/hud/UIRunnerProgress.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextGraphic.h"
#include "game/core/save/SaveManager.h"
#include "game/kit/paths/LevelPathFollower.h"
#include "game/kit/player/Player.h"
#include "game/kit/player/PlayerMove.h"
#include "game/kit/player/PlayerSetting.h"
#include "game/kit/player/PlayerState.h"

namespace Tavo::Game {

void UIRunnerProgress::OnCreated() {
    UIBase::OnCreated();
    _barRect = Progress->GetComponent<RectTransform>();
    _indicatorRect = ProgressIndicator->GetComponent<RectTransform>();
}

void UIRunnerProgress::OnEnabled() {
    UIBase::OnEnabled();
    // Without this the bar would ease on from where it stood when last shown.
    Progress->SetFillAmount(0);
}

void UIRunnerProgress::OnFrame() {
    UIBase::OnFrame();
    const int level = Save()->LevelIndex.Value();
    TextCurrent->SetContent(std::to_string(level));
    TextNext->SetContent(std::to_string(level + 1));

    const Ref<Game::Player> player = Player();
    if (!player) return;
    TextPoint->SetContent(std::to_string(player->State->Point));
    // The rank is unknown until the points first change; the text keeps its colour until then.
    if (player->Data) TextPoint->SetColor(player->Data->Color);

    const float target = player->Move->LevelPathFollower->Factor;
    const float fill = Progress->FillAmount();
    // Covers a share of the remaining way: a frame of 0.02 seconds covers 4 percent, so 0.5 on its
    // way to 1 becomes 0.52. The clamp keeps a frame longer than half a second from overshooting.
    Progress->SetFillAmount(fill + (target - fill) * Mathf::Clamp01(2 * DeltaTime()));
    const float width = _barRect->Rect().Width;
    // X counts from the bar's middle: with a width of 400, a fill of 0.25 gives -100.
    _indicatorRect->SetAnchoredPosition(
        {width * Progress->FillAmount() - width / 2, _indicatorRect->AnchoredPosition().Y});
}

void UIRunnerProgress::Describe(TypeBuilder<UIRunnerProgress>& type) {
    type.Base<UIBase>()
        .Field("TextCurrent", &UIRunnerProgress::TextCurrent)
        .Field("TextNext", &UIRunnerProgress::TextNext)
        .Field("Progress", &UIRunnerProgress::Progress)
        .Field("ProgressIndicator", &UIRunnerProgress::ProgressIndicator)
        .Field("TextPoint", &UIRunnerProgress::TextPoint);
}

}  // namespace Tavo::Game
