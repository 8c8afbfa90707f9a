#pragma once

#include "engine/scene/Script.h"
#include "framework/addons/dragdrop/Callback.h"

namespace Tavo::DragDrop {

/// What an item tells of its drag, for code and for authored listeners.
class DragItemCallback : public Script {
public:
    Callback OnDragBegin;
    Callback OnDrag;
    Callback OnDragEnd;
    Callback OnPickup;
    Callback OnDrop;
    CallbackDropSlot OnDropToSlot;  ///< Once the item lies in the slot.
    CallbackDropSlot OnEnter;
    CallbackDropSlot OnMove;
    CallbackDropSlot OnExit;

    static void Describe(TypeBuilder<DragItemCallback>& type);
};

}  // namespace Tavo::DragDrop
