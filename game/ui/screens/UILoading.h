#pragma once

#include "game/ui/pages/UIPageOf.h"
#include "game/ui/screens/LoadingPhase.h"

namespace Tavo::inline Engine {
class Image;
class RichText;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

/// The page that is up while the game starts. It can also run loading work and show how far that is.
class UILoading : public UIPageOf<UILoading> {
public:
    Ref<Image> ImgProgress;
    Ref<RichText> TextProgress;
    float MinLoadDuration = 1;
    List<Shared<LoadingPhase>> LoadingPhases;

    void Show(Arguments args) override;
    void SetProgress(float progress);

    /// Phases may be added while earlier ones run, and stay until `Clear`.
    void RegisterLoading(int count, Delegate<void(int)> action);
    void Clear() { LoadingPhases.Clear(); }
    /// Runs the phases in order, and calls `onDone` no sooner than `MinLoadDuration` from now.
    void StartLoading(Action onDone);

    static void Describe(TypeBuilder<UILoading>& type);

private:
    Routine Loading(Action onDone);
    void ShowProgressOf(int phaseIndex, LoadingPhase& phase);

    double _startTime = 0;
};

}  // namespace Tavo::Game
