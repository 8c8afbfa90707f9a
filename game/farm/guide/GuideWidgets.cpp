/*
 * Drives three tutorial widgets that share no state: a hand placed at the pointer on each frame, a
 * row of step dots, and a mask shown once. Init and Select set which dots are shown and lit, and
 * their Refresh applies it, while the mask's Refresh reads a saved flag and then sets it.
 */
#include "game/farm/guide/GuideWidgets.h"

#include <algorithm>

#include "engine/platform/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace Tavo::Game {

void UIHandTip::OnFrame() {
    Target->GetSceneObject()->SetActive(Input::IsPointerHeld());
    Rect->SetAnchoredPosition(Input::PointerPosition());
}

void UIHandTip::Describe(TypeBuilder<UIHandTip>& type) { type.Base<UIBase>().Field("Target", &UIHandTip::Target); }

void UIStepNode::Describe(TypeBuilder<UIStepNode>& type) {
    type.Field("Step", &UIStepNode::Step).Field("Select", &UIStepNode::Select);
}

// Stores the count alone; the dots change at the next Refresh, such as the one in Select.
void UIStepTip::Init(int stepCount) { StepCount = stepCount < 0 ? StepList.Count() : stepCount; }

void UIStepTip::Select(int index) {
    // With 4 dots, 7 becomes 3 and -2 becomes 0. An empty list gives 0.
    SelectIndex = std::max(0, std::min(index, StepList.Count() - 1));
    Refresh(false);
}

void UIStepTip::Refresh(bool) {
    for (int i = 0; i < StepList.Count(); ++i) {
        StepList[i].Step->SetActive(i < StepCount);
        StepList[i].Select->SetActive(i == SelectIndex);
    }
}

void UIStepTip::Describe(TypeBuilder<UIStepTip>& type) {
    type.Base<UIBase>()
        .Field("StepList", &UIStepTip::StepList)
        .Field("StepCount", &UIStepTip::StepCount)
        .Field("SelectIndex", &UIStepTip::SelectIndex)
        .Method("Init", static_cast<void (UIStepTip::*)(int)>(&UIStepTip::Init))
        .Method("Select", &UIStepTip::Select);
}

void UITutorialMask::OnCreated() {
    UIBase::OnCreated();
    TutorialShown = Tavo::Data::Persistent::sBool(Key, false);
}

void UITutorialMask::OnEnabled() {
    UIBase::OnEnabled();
    Refresh(false);
}

void UITutorialMask::Refresh(bool) {
    // Set after it is read, or the mask would not show even the first time.
    Mask->SetActive(!TutorialShown.Value());
    TutorialShown.SetValue(true);
}

void UITutorialMask::Describe(TypeBuilder<UITutorialMask>& type) {
    type.Base<UIBase>().Field("Key", &UITutorialMask::Key).Field("Mask", &UITutorialMask::Mask);
}

}  // namespace Tavo::Game
