/*
 * Keeps a row of dots in line with two numbers, the count shown and the index lit. Init and Select
 * change the numbers, and Refresh applies both to the whole list.
 */
#include "game/farm/guide/UIStepTip.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::Game {

void UIStepNode::Describe(TypeBuilder<UIStepNode>& type) {
    type.Field("Step", &UIStepNode::Step).Field("Select", &UIStepNode::Select);
}

void UIStepTip::Init(int stepCount) { StepCount = stepCount < 0 ? StepList.Count() : stepCount; }

void UIStepTip::Select(int index) {
    // The inner limit gives -1 for an empty list, so the outer one comes last to bring it to 0.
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

}  // namespace Tavo::Game
