/*
 * Shows a mask until a saved flag says it was shown, and sets that flag on the first Refresh.
 */
#include "game/farm/guide/UITutorialMask.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::Game {

void UITutorialMask::OnCreated() {
    UIBase::OnCreated();
    // `Key` must be set before this, as the saved flag is bound to it here.
    TutorialShown = Tavo::Data::Persistent::sBool(Key, false);
}

void UITutorialMask::OnEnabled() {
    UIBase::OnEnabled();
    Refresh(false);
}

void UITutorialMask::Refresh(bool) {
    Mask->SetActive(!TutorialShown.Value());
    TutorialShown.SetValue(true);
}

void UITutorialMask::Describe(TypeBuilder<UITutorialMask>& type) {
    type.Base<UIBase>().Field("Key", &UITutorialMask::Key).Field("Mask", &UITutorialMask::Mask);
}

}  // namespace Tavo::Game
