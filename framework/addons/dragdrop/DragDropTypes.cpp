/*
 * Holds the arithmetic for moving things smoothly: vector interpolation, and snapshots of a
 * transform that can be taken, applied, added, subtracted and blended. A snapshot is filled by
 * `CopyFrom`, worked on as plain values, and written to a transform by `CopyTo`. `DragLerpData`
 * supplies the time step, in game time or unscaled time.
 */
#include "framework/addons/dragdrop/DragDropTypes.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/frame/Time.h"

namespace Tavo::DragDrop {

// The meaning of `factor` depends on the type: a fraction of the way for `Linear`, a distance for
// `MoveTowards`. The remaining types ignore it.
Vector3 LerpUtil::Lerp(LerpType type, Vector3 from, Vector3 to, float factor) {
    switch (type) {
        case LerpType::MoveTowards: return MoveTowards(from, to, factor);
        case LerpType::Linear: return Linear(from, to, factor);
        default: return to;
    }
}

Vector3 LerpUtil::Linear(Vector3 from, Vector3 to, float factor) {
    // From 0 to 8 with factor 0.25 gives 2. The clamp keeps a factor of 1.5 from overshooting and
    // gives 8.
    return from + (to - from) * std::clamp(factor, 0.0f, 1.0f);
}

Vector3 LerpUtil::MoveTowards(Vector3 from, Vector3 to, float maxDelta) {
    const Vector3 way = to - from;
    const float squared = way.SqrMagnitude();
    // Equal points return here, which also avoids a division by zero below. Comparing squares
    // saves the root when the target is within reach. The sign is tested because a negative step
    // squares to a positive number, yet has to move away from the target.
    if (squared == 0 || (maxDelta >= 0 && squared <= maxDelta * maxDelta)) return to;
    // From 0 to 10 along one axis, a step of 3 gives 3 and a step of -3 gives -3; a step of 12 has
    // already returned 10 above.
    return from + way / std::sqrt(squared) * maxDelta;
}

const TransformData TransformData::Zero;

// The flags choose what is read; parts that are switched off keep their earlier values. The source
// itself is recorded in any case.
void TransformData::CopyFrom(Ref<Engine::Transform> transform, bool trs, bool parent, bool siblingIndex) {
    Transform = transform;
    if (trs) {
        Position = transform->Position();
        EulerAngle = transform->EulerAngles();
        // The scale is local, unlike the position and angles, so it has meaning only together with
        // the parent.
        LocalScale = transform->LocalScale();
    }
    if (parent) Parent = transform->Parent();
    if (siblingIndex) SiblingIndex = transform->SiblingIndex();
}

void TransformData::CopyTo(Ref<Engine::Transform> transform, bool trs, bool parent, bool siblingIndex) const {
    // The parent goes first, because the local scale and the sibling index written below count
    // relative to it.
    if (parent) transform->SetParent(Parent, true);
    if (trs) {
        transform->SetPosition(Position);
        transform->SetEulerAngles(EulerAngle);
        transform->SetLocalScale(LocalScale);
    }
    if (siblingIndex) transform->SetSiblingIndex(SiblingIndex);
}

// Touches only position, angles and scale; the result keeps its own transform, parent and sibling
// index. The result may be one of the operands, as each part is computed before it is written.
void TransformData::Add(const TransformData& lhs, const TransformData& rhs, TransformData& result) {
    result.Position = lhs.Position + rhs.Position;
    result.EulerAngle = lhs.EulerAngle + rhs.EulerAngle;
    result.LocalScale = lhs.LocalScale + rhs.LocalScale;
}

// Undoes `Add` part by part, up to rounding: the sum minus `rhs` gives `lhs` again.
void TransformData::Minus(const TransformData& lhs, const TransformData& rhs, TransformData& result) {
    result.Position = lhs.Position - rhs.Position;
    result.EulerAngle = lhs.EulerAngle - rhs.EulerAngle;
    result.LocalScale = lhs.LocalScale - rhs.LocalScale;
}

// One type and one factor drive all three parts. `result` may be `from` itself, which allows a
// blend in place.
void TransformData::Lerp(LerpType type, const TransformData& from, const TransformData& to, float factor,
                         TransformData& result) {
    factor = std::clamp(factor, 0.0f, 1.0f);
    result.Position = LerpUtil::Lerp(type, from.Position, to.Position, factor);
    result.EulerAngle = LerpUtil::Lerp(type, from.EulerAngle, to.EulerAngle, factor);
    result.LocalScale = LerpUtil::Lerp(type, from.LocalScale, to.LocalScale, factor);
}

void TransformData::Describe(TypeBuilder<TransformData>& type) {
    type.Field("Position", &TransformData::Position)
        .Field("EulerAngle", &TransformData::EulerAngle)
        .Field("LocalScale", &TransformData::LocalScale)
        .Field("Transform", &TransformData::Transform)
        .Field("Parent", &TransformData::Parent)
        .Field("SiblingIndex", &TransformData::SiblingIndex);
}

// Without `TimeScale` the step ignores the game's time scale, so movement goes on at normal speed
// while game time is slowed or halted.
float DragLerpData::DeltaTime() const { return TimeScale ? Time::DeltaTime() : Time::UnscaledDeltaTime(); }

void DragLerpData::Describe(TypeBuilder<DragLerpData>& type) {
    type.Field("LerpType", &DragLerpData::LerpType)
        .Field("LerpDuration", &DragLerpData::LerpDuration)
        .Field("TimeScale", &DragLerpData::TimeScale);
}

}  // namespace Tavo::DragDrop
