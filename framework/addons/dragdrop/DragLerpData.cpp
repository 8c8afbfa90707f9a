/*
 * Picks the clock that drives an item's pickup and drop timers.
 */
#include "framework/addons/dragdrop/DragLerpData.h"

#include "engine/scene/frame/Time.h"

namespace Tavo::DragDrop {

// Without TimeScale a lerp goes on even while the game's time is scaled to zero.
float DragLerpData::DeltaTime() const { return TimeScale ? Time::DeltaTime() : Time::UnscaledDeltaTime(); }

void DragLerpData::Describe(TypeBuilder<DragLerpData>& type) {
    type.Field("LerpType", &DragLerpData::LerpType)
        .Field("LerpDuration", &DragLerpData::LerpDuration)
        .Field("TimeScale", &DragLerpData::TimeScale);
}

}  // namespace Tavo::DragDrop
