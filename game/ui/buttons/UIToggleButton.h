#pragma once

#include "game/ui/UIBase.h"

namespace Tavo::inline Engine {
class Button;
class Image;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

class UIToggleButtonGroup;

/// A button that is on or off. Its state is not saved.
class UIToggleButton : public UIBase {
public:
    bool DefaultState = true;
    Ref<SceneObject> On;  ///< These two are switched, and the next two faded. All are optional.
    Ref<SceneObject> Off;
    Ref<Image> ImgOn;
    Ref<Image> ImgOff;
    float FadeDuration = 0.15f;
    bool ToggleState = false;
    Ref<UIToggleButtonGroup> ToggleButtonGroup;
    Ref<Engine::Button> Button;

    void OnCreated() override;
    void OnEnabled() override;
    void Refresh(bool immediately) override;

    virtual bool GetState() { return ToggleState; }
    virtual void SetState(bool state, bool immediately);
    virtual void OnClick();
    virtual void RefreshToggleState(bool immediately);

    static void Describe(TypeBuilder<UIToggleButton>& type);
};

}  // namespace Tavo::Game
