#pragma once

#include "engine/scene/Script.h"
#include "framework/addons/dragdrop/Callback.h"

namespace Tavo::DragDrop {

/// What a slot tells of the items that come and go.
class DropSlotCallback : public Script {
public:
    CallbackDragItem OnPickup;
    CallbackDragItem OnDrop;  ///< Once the item lies in the slot.
    CallbackDragItem OnEnter;
    CallbackDragItem OnMove;
    CallbackDragItem OnExit;

    static void Describe(TypeBuilder<DropSlotCallback>& type);
};

}  // namespace Tavo::DragDrop
