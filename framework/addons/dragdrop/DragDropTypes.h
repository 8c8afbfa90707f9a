#pragma once

#include "engine/reflect/EnumNames.h"

namespace Tavo::DragDrop {

enum class DragItemState { Idle = 0, Pickup = 1, Drag = 2, DropToSlot = 3, DropAnyWhere = 4, DropBackToStart = 5 };
TAVO_ENUM(DragItemState, Idle, Pickup, Drag, DropToSlot, DropAnyWhere, DropBackToStart)
enum class DragItemLerpState { Idle = 0, Lerp = 1 };
TAVO_ENUM(DragItemLerpState, Idle, Lerp)
/// Whether an item must end in a slot, or may be let go anywhere.
enum class DragTargetMode { Free = 0, Slot = 1 };
TAVO_ENUM(DragTargetMode, Free, Slot)
/// What a slotted item does when it is let go where no slot takes it.
enum class DropFailMode { None = 0, Restore = 1 };
TAVO_ENUM(DropFailMode, None, Restore)
/// `DropReplace` swaps the slot's item into the slot that the dropped item came from.
enum class DropMode { DropEmpty = 0, DropReplace = 1, Custom = 2 };
TAVO_ENUM(DropMode, DropEmpty, DropReplace, Custom)
/// `MoveToTransWithPos` also makes the slot's place the item's parent.
enum class DropPlaceMode { OnlyPos = 0, MoveToTransWithPos = 1 };
TAVO_ENUM(DropPlaceMode, OnlyPos, MoveToTransWithPos)
/// `None` and `Custom` jump to the end.
enum class LerpType { None = 0, Linear = 1, MoveTowards = 2, Custom = 100 };
TAVO_ENUM(LerpType, None, Linear, MoveTowards, Custom)

}  // namespace Tavo::DragDrop
