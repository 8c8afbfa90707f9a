#pragma once

#include "framework/addons/dragdrop/DropSlotBase.h"

namespace Tavo::DragDrop {

/// A two-dimensional slot, which holds every item of its group.
class DropSlot2D : public DropSlotBase {
public:
    bool CheckInSlot([[maybe_unused]] Ref<DragItemBase> item) override { return true; }

    static void Describe(TypeBuilder<DropSlot2D>& type);
};

}  // namespace Tavo::DragDrop
