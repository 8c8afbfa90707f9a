#pragma once

#include "framework/addons/dragdrop/DropSlotBase.h"

namespace Tavo::DragDrop {

/// A slot in the scene, found by the items' rays: it needs a collider on their layer.
class DropSlot : public DropSlotBase {
public:
    /// Whether the item is a scene item whose ray finds this slot.
    bool CheckInSlot(Ref<DragItemBase> item) override;

    static void Describe(TypeBuilder<DropSlot>& type);
};

}  // namespace Tavo::DragDrop
