/*
 * Connects the panel's pointer events to the scroll list once the panel is created: a press passes
 * through OnDown and a release through OnUp, both virtual, so a subclass can step in between.
 */
#include "game/kit/touch/scroll/UISceneScrollList.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/runtime/ui/UIEventListener.h"

namespace Tavo::Game {

void UISceneScrollList::OnCreated() {
    UIBase::OnCreated();
    UIListener()->onDown += {this, [this](Ref<SceneObject>, PointerEventData&) { OnDown(); }};
    UIListener()->onUp += {this, [this](Ref<SceneObject>, PointerEventData&) { OnUp(); }};
}

void UISceneScrollList::Describe(TypeBuilder<UISceneScrollList>& type) {
    type.Base<UIBase>().Field("ScrollList", &UISceneScrollList::ScrollList);
}

}  // namespace Tavo::Game
