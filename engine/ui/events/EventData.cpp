/*
 * Registers the event data types with the type system, each on top of its base and with its fields
 * under their names. The raycast results of the pointer data and its UseDragThreshold are left
 * out, so a lookup by name does not find them.
 */
#include "engine/ui/events/EventData.h"

#include "engine/scene/SceneObject.h"

namespace Tavo::inline Engine {

void BaseEventData::Describe(TypeBuilder<BaseEventData>&) {}

void AxisEventData::Describe(TypeBuilder<AxisEventData>& type) {
    type.Base<BaseEventData>().Field("MoveVector", &AxisEventData::MoveVector);
}

void PointerEventData::Describe(TypeBuilder<PointerEventData>& type) {
    type.Base<BaseEventData>()
        .Field("Position", &PointerEventData::Position)
        .Field("Delta", &PointerEventData::Delta)
        .Field("PressPosition", &PointerEventData::PressPosition)
        .Field("ScrollDelta", &PointerEventData::ScrollDelta)
        .Field("PointerPress", &PointerEventData::PointerPress)
        .Field("PointerDrag", &PointerEventData::PointerDrag)
        .Field("Dragging", &PointerEventData::Dragging);
}

}  // namespace Tavo::inline Engine
