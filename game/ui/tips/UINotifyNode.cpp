/*
 * Sets the marker's visibility from the saved flag, with DefaultState as the answer for a key that
 * has no saved value. A flag that changes later is not noticed until the next look.
 */
#include "game/ui/tips/UINotifyNode.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/save/SaveState.h"

namespace Tavo::Game {

void UINotifyNode::OnEnabled() {
    UIBase::OnEnabled();
    RefreshState();
}

void UINotifyNode::RefreshState() { ShowObj->SetActive(SaveState::GetBool(Key, DefaultState)); }

void UINotifyNode::Describe(TypeBuilder<UINotifyNode>& type) {
    type.Base<UIBase>()
        .Field("Key", &UINotifyNode::Key)
        .Field("DefaultState", &UINotifyNode::DefaultState)
        .Field("ShowObj", &UINotifyNode::ShowObj)
        .Method("RefreshState", &UINotifyNode::RefreshState);
}

}  // namespace Tavo::Game
