#pragma once

#include "game/ui/UIBase.h"

namespace Tavo::inline Engine {
class Button;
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
};

}  // namespace Tavo::Game
