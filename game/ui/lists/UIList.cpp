/*
 * Describes the lists' common base for reflection, exposing the items' parent.
 */
#include "game/ui/lists/UIList.h"

namespace Tavo::Game {

void UIList::Describe(TypeBuilder<UIList>& type) { type.Base<UIBase>().Field("ItemTrans", &UIList::ItemTrans); }

}  // namespace Tavo::Game
