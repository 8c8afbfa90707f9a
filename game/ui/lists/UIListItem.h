#pragma once

#include "game/ui/lists/UIList.h"

namespace Tavo::inline Engine {
class Button;
class Image;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

/// The part of a list's item that does not depend on its data.
class UIListItemBase : public UIBase {
public:
    Ref<Image> Icon;
    Ref<SceneObject> SelectTip;  ///< Active while it is selected.
    Ref<Engine::Button> Button;  ///< Selects it.
    Ref<UIList> List;
    int Index = 0;

    bool IsSelected() const { return List && List->CurrentIndex == Index; }

    void OnCreated() override;
    void Refresh(bool immediately) override;

    /// Refreshes the whole list. False when it cannot be selected.
    virtual bool Select();
    virtual bool CanSelect() { return true; }

    static void Describe(TypeBuilder<UIListItemBase>& type);
};

/// Shows one entry of a UIListOf. It is pooled, so the next filling of any list may bind it to other data.
template <class TData>
class UIListItem : public UIListItemBase {
public:
    TData Data{};

    using UIListItemBase::Init;
    void Init(Ref<UIList> list, int index, TData data) {
        List = list;
        Index = index;
        Data = std::move(data);
    }
};

}  // namespace Tavo::Game
