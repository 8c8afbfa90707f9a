/*
 * Runs the registered loading phases one after another in a routine, and turns each one's own
 * progress into a share of a single bar. A listener added to the phase's Action moves the bar at
 * every step. When all are through, the routine waits out the minimum duration and calls onDone.
 */
#include "game/ui/screens/UILoading.h"

#include "engine/base/Numeric.h"
#include "engine/base/text/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/frame/Time.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/RichText.h"
#include "framework/runtime/async/YieldBuilder.h"

namespace Tavo::Game {

void UILoading::Show(Arguments args) {
    UIPage::Show(args);
    SetProgress(0);
}

void UILoading::SetProgress(float progress) {
    if (ImgProgress) ImgProgress->SetFillAmount(progress);
    if (TextProgress) TextProgress->SetContent(FormatValue(RoundTo(progress * 100), "D2") + "%");
}

void UILoading::RegisterLoading(int count, Delegate<void(int)> action) {
    const auto& phase = LoadingPhases.Add(MakeShared<LoadingPhase>());
    phase->Count = count;
    phase->Action = std::move(action);
}

void UILoading::StartLoading(Action onDone) { StartRoutine(Loading(std::move(onDone))); }

Routine UILoading::Loading(Action onDone) {
    _startTime = Time::RealtimeSinceStartup();
    SetProgress(0);
    // The count is read anew each round, which is how phases added during loading get their turn.
    for (int i = 0; i < LoadingPhases.Count(); ++i) {
        // This copy keeps the phase alive while its routine runs, even if the list is cleared
        // meanwhile.
        const Shared<LoadingPhase> phase = LoadingPhases[i];
        ShowProgressOf(i, *phase);
        co_await phase->Loading();
    }
    SetProgress(1);
    co_await NextFrame();

    // With a minimum of 1 second and 0.3 spent, 0.7 remain to wait.
    const float early = MinLoadDuration - static_cast<float>(Time::RealtimeSinceStartup() - _startTime);
    if (early > 0) co_await Async::YieldBuilder::WaitForSeconds(early);
    onDone();
}

void UILoading::ShowProgressOf(int phaseIndex, LoadingPhase& phase) {
    phase.Action += {this, [this, phaseIndex, &phase](int) {
                         const auto phases = static_cast<float>(LoadingPhases.Count());
                         // Each phase owns an equal part of the bar: halfway through the second of
                         // two, it stands at 1 / 2 + 0.5 * 0.5 = 0.75.
                         SetProgress(static_cast<float>(phaseIndex) / phases + phase.Progress * (1 / phases));
                     }};
}

void UILoading::Describe(TypeBuilder<UILoading>& type) {
    type.Base<UIPage>()
        .Field("ImgProgress", &UILoading::ImgProgress)
        .Field("TextProgress", &UILoading::TextProgress)
        .Field("MinLoadDuration", &UILoading::MinLoadDuration);
}

}  // namespace Tavo::Game
