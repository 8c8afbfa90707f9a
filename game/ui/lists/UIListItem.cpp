/*
 * Handles selection for a list item. A click or a direct call writes the item's index into its
 * list, whose refresh makes the items compare themselves with it.
 */
#include "game/ui/lists/UIListItem.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace Tavo::Game {

void UIListItemBase::OnCreated() {
    UIBase::OnCreated();
    if (Button) Button->OnClick.AddListener({this, [this] { Select(); }});
}

void UIListItemBase::Refresh(bool immediately) {
    UIBase::Refresh(immediately);
    if (SelectTip) SelectTip->SetActive(IsSelected());
}

bool UIListItemBase::Select() {
    if (!CanSelect()) return false;
    // Has to be stored before the refresh, in which the items read it to switch their tips.
    List->CurrentIndex = Index;
    List->Refresh(false);
    return true;
}

void UIListItemBase::Describe(TypeBuilder<UIListItemBase>& type) {
    type.Base<UIBase>()
        .Field("Icon", &UIListItemBase::Icon)
        .Field("SelectTip", &UIListItemBase::SelectTip)
        .Field("Button", &UIListItemBase::Button)
        .Method("Select", &UIListItemBase::Select);
}

}  // namespace Tavo::Game
