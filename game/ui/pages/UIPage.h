#pragma once

#include "game/ui/UIBase.h"

namespace Tavo::inline Engine {
class Button;
class CanvasGroup;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

enum class UIPageSate { Show = 0, Hide = 1 };
TAVO_ENUM(UIPageSate, Show, Hide)

/// A screenful of interface on the controller's stack. Open and close it through UIController, which calls `Show` and
/// `Hide`.
class UIPage : public UIBase {
public:
    UIPageSate PageSate = UIPageSate::Show;
    Ref<Button> BtnClose;
    /// What lets no press through for `InputGuardDuration` once the page is shown, in real time; optional. A page that
    /// opens by itself, as the train stops on a pad, comes up under a finger that is already on its way down to steer,
    /// and the tap would land on whatever the page shows there.
    Ref<Engine::CanvasGroup> InputGuard;
    float InputGuardDuration = 0;

    void OnCreated() override;

    void Refresh([[maybe_unused]] bool immediately) override {}
    /// A page that is uncovered is shown without arguments.
    void Show(Arguments args) override;
    /// Announces itself at once, ahead of the hide animation's end.
    void Hide() override;

    virtual void RegisterButton();
    /// It is on top again, and was not hidden meanwhile.
    virtual void RestoreShow() {}
    /// Closes the page, if it is open.
    virtual void Back();

    static void Describe(TypeBuilder<UIPage>& type);

private:
    Routine GuardInput();
    void LiftInputGuard();

    RoutineHandle _guardCo;
};

}  // namespace Tavo::Game
