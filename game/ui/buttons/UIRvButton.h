#pragma once

#include "game/ui/UIBase.h"

namespace Tavo::inline Engine {
class Button;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

/// A button that pays its reward through a rewarded video of one location: usable only while a video is ready there.
/// A derived button says what the reward is.
class UIRvButton : public UIBase {
public:
    std::string RvKey;              ///< The video's location.
    Ref<SceneObject> RvActiveObj;   ///< Shown while a video is ready; optional.
    Ref<SceneObject> RvDisableObj;  ///< Shown while none is; optional.
    Ref<Engine::Button> Button;
    int Counter = 0;  ///< Videos asked for since it was last enabled.

    void OnCreated() override;
    void OnEnabled() override;
    void Refresh(bool immediately) override;

    virtual bool IsReady();
    virtual void RefreshRv();
    /// Asks for a video, if one is ready. Whatever the outcome, the button refreshes after its handler.
    virtual void OnClick();

    static void Describe(TypeBuilder<UIRvButton>& type);

protected:
    virtual void OnRvSuccess() = 0;
    virtual void OnRvFail() = 0;
};

}  // namespace Tavo::Game
