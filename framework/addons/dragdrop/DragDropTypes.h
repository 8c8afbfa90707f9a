#pragma once

#include "engine/base/maths/Vector3.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/Transform.h"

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

/// Interpolation of points by a `LerpType`.
namespace LerpUtil {
/// For `MoveTowards`, the factor is the greatest distance to move.
Vector3 Lerp(LerpType type, Vector3 from, Vector3 to, float factor);
/// The factor is clamped to 0..1.
Vector3 Linear(Vector3 from, Vector3 to, float factor);
/// Arrives when the target is no further than `maxDelta`; a negative `maxDelta` moves away.
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDelta);
}  // namespace LerpUtil

/// A transform's world position, world angles and local scale, and where it hangs in the hierarchy.
struct TransformData {
    Vector3 Position;
    Vector3 EulerAngle;
    Vector3 LocalScale;  ///< Zero too when made empty, so that the data can serve as an offset.
    Ref<Engine::Transform> Transform;
    Ref<Engine::Transform> Parent;
    int SiblingIndex = 0;

    /// All zero.
    static const TransformData Zero;

    TransformData() = default;
    /// Everything of that transform.
    explicit TransformData(Ref<Engine::Transform> transform) { CopyFrom(transform, true, true, true); }

    void CopyFrom(Ref<Engine::Transform> transform, bool trs, bool parent, bool siblingIndex);
    /// Sets the parent first, keeping the world place, so that the world values land where they were taken.
    void CopyTo(Ref<Engine::Transform> transform, bool trs, bool parent, bool siblingIndex) const;

    // Component-wise on position, angles and scale; the result may be one of the operands.
    static void Add(const TransformData& lhs, const TransformData& rhs, TransformData& result);
    static void Minus(const TransformData& lhs, const TransformData& rhs, TransformData& result);
    /// The factor is clamped to 0..1, and the angles do not wrap.
    static void Lerp(LerpType type, const TransformData& from, const TransformData& to, float factor,
                     TransformData& result);

    static void Describe(TypeBuilder<TransformData>& type);
};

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
