/*
 * Holds an on or off state and shows it with a pair of objects, a pair of images, or both.
 * SetState stores a new state and calls Refresh, which leads to RefreshToggleState; that updates
 * the display and, while the state is on, informs the group.
 */
#include "game/ui/buttons/UIToggleButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "framework/extension/ui/MaskableGraphicExtension.h"
#include "framework/tween/catalogue/ui/GraphicTweeners.h"
#include "game/ui/buttons/UIToggleButtonGroup.h"

namespace Tavo::Game {

void UIToggleButton::OnCreated() {
    UIBase::OnCreated();
    // Creation clears the group, so it has to be assigned after this has run.
    ToggleButtonGroup = nullptr;
    ToggleState = DefaultState;
    if (Button) Button->OnClick.AddListener({this, &UIToggleButton::OnClick});
}

void UIToggleButton::OnEnabled() {
    UIBase::OnEnabled();
    // Immediate, so that a button coming into view shows its state without a fade.
    RefreshToggleState(true);
}

void UIToggleButton::Refresh(bool immediately) {
    UIBase::Refresh(immediately);
    RefreshToggleState(immediately);
}

void UIToggleButton::SetState(bool state, bool immediately) {
    // The new state is stored before Refresh reads it. Setting the state it already has does
    // nothing.
    if (std::exchange(ToggleState, state) != state) Refresh(immediately);
}

void UIToggleButton::OnClick() {
    SetState(!GetState(), false);
    Refresh(false);
}

void UIToggleButton::RefreshToggleState(bool immediately) {
    const auto show = [&](Ref<SceneObject> object, Ref<Image> image, bool isShown) {
        if (object) object->SetActive(isShown);
        if (!image) return;
        const float alpha = isShown ? 1.0f : 0.0f;
        if (immediately)
            Extension::SetA(image, alpha);
        else
            Velora::ImageExtension::TweenAlpha(image, alpha, FadeDuration);
    };
    const bool isOn = GetState();
    show(On, ImgOn, isOn);
    show(Off, ImgOff, !isOn);
    // A button that is off doesn't report, so a group that answers by switching others off isn't
    // called back by them.
    if (isOn && ToggleButtonGroup) ToggleButtonGroup->RefreshToggleGroup(this);
}

void UIToggleButton::Describe(TypeBuilder<UIToggleButton>& type) {
    type.Base<UIBase>()
        .Field("DefaultState", &UIToggleButton::DefaultState)
        .Field("On", &UIToggleButton::On)
        .Field("Off", &UIToggleButton::Off)
        .Field("ImgOn", &UIToggleButton::ImgOn)
        .Field("ImgOff", &UIToggleButton::ImgOff)
        .Field("FadeDuration", &UIToggleButton::FadeDuration)
        .Field("Button", &UIToggleButton::Button);
}

}  // namespace Tavo::Game
