#pragma once

#include "framework/addons/dragdrop/DragAreaBase.h"

namespace Tavo::inline Engine {
class RectTransform;
}

namespace Tavo::DragDrop {

/// An interface area, which holds an interface item whose centre lies inside its rectangle.
class UIDragArea : public DragAreaBase {
public:
    Ref<Engine::RectTransform> RectTransform;  ///< Its own unless set.

    void OnCreated() override;
    bool CheckInArea(Ref<DragItemBase> item) override;

    static void Describe(TypeBuilder<UIDragArea>& type);
};

}  // namespace Tavo::DragDrop
