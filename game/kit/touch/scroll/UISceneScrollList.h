#pragma once

#include "game/kit/touch/scroll/SceneScrollList.h"
#include "game/ui/UIBase.h"

namespace Tavo::Game {

/// The panel across which a scene scroll list is dragged.
class UISceneScrollList : public UIBase {
public:
    Ref<SceneScrollList> ScrollList;

    void OnCreated() override;

    virtual void OnDown() { ScrollList->OnMousePressed(); }
    virtual void OnUp() { ScrollList->OnMouseReleased(); }

    static void Describe(TypeBuilder<UISceneScrollList>& type);
};

}  // namespace Tavo::Game
