#pragma once

#include "framework/addons/dragdrop/DropSlotBase.h"

namespace Tavo::inline Engine {
class RectTransform;
}

namespace Tavo::DragDrop {

/// An interface slot, which holds an interface item whose centre lies inside its rectangle.
class UIDropSlot : public DropSlotBase {
public:
    Ref<Engine::RectTransform> RectTransform;  ///< Its own, taken on creation.

    void OnCreated() override;
    bool CheckInSlot(Ref<DragItemBase> item) override;

    static void Describe(TypeBuilder<UIDropSlot>& type);
};

}  // namespace Tavo::DragDrop
