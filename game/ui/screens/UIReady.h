#pragma once

#include "game/ui/pages/UIPageOf.h"

namespace Tavo::Game {

class UIGameProgress;

/// Waits for the touch that starts the game.
class UIReady : public UIPageOf<UIReady> {
public:
    Ref<SceneObject> TouchTip;
    Ref<SceneObject> TouchStartRunArea;
    Ref<UIGameProgress> GameProgress;  ///< Optional.

    void OnCreated() override;
    void Show(Arguments args) override;

    static void Describe(TypeBuilder<UIReady>& type);

private:
    void StartRun();

    bool _clickStartRun = false;
};

}  // namespace Tavo::Game
