#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "framework/addons/dragdrop/DragDropTypes.h"

namespace Tavo::DragDrop {

/// How an item moves to its goal when it is picked up or dropped.
struct DragLerpData {
    DragDrop::LerpType LerpType = LerpType::None;
    float LerpDuration = 0.2f;  ///< Seconds.
    bool TimeScale = true;      ///< Whether the time scale counts.

    virtual ~DragLerpData() = default;
    /// This frame's step.
    virtual float DeltaTime() const;

    static void Describe(TypeBuilder<DragLerpData>& type);
};

}  // namespace Tavo::DragDrop
