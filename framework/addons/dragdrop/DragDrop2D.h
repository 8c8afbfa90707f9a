#pragma once

#include "framework/addons/dragdrop/DragDropBase.h"
#include "framework/addons/dragdrop/DragItemBase.h"
#include "framework/addons/dragdrop/DropSlotBase.h"

namespace Tavo::DragDrop {

// Two-dimensional kinds, with no input of their own; their slots and areas hold every item.
class DragItem2D : public DragItemBase {
public:
    static void Describe(TypeBuilder<DragItem2D>& type);
};
class DropSlot2D : public DropSlotBase {
public:
    bool CheckInSlot([[maybe_unused]] Ref<DragItemBase> item) override { return true; }

    static void Describe(TypeBuilder<DropSlot2D>& type);
};
class DragArea2D : public DragAreaBase {
public:
    bool CheckInArea([[maybe_unused]] Ref<DragItemBase> item) override { return true; }

    static void Describe(TypeBuilder<DragArea2D>& type);
};

}  // namespace Tavo::DragDrop
