#pragma once

#include "engine/scene/events/AuthoredEvent.h"
#include "game/ui/UIBase.h"

namespace Tavo::inline Engine {
class Button;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

/// A widget that answers the pointer on its own object.
class UIButton : public UIBase {
public:
    Ref<Engine::Button> Button;  ///< Optional; it shows whether the widget can be used.
    AuthoredEvent<> OnClickEvent;

    void OnCreated() override;
    void SetInteractable(bool interactable) override;

    virtual void RegisterButton();
    /// Runs `OnClickImpl` and then the event, if `CanInteractable` agrees.
    virtual void OnClick();
    virtual void OnClickImpl() {}
    virtual void OnDown() {}
    virtual void OnUp() {}

    static void Describe(TypeBuilder<UIButton>& type);
};

}  // namespace Tavo::Game
