/*
 * Takes snapshots of a transform, puts them back, and does arithmetic on them. The three flags of
 * `CopyFrom` and `CopyTo` choose the same parts in both directions, so a part should be restored
 * only if it was taken. The arithmetic works on position, angles and scale alone.
 */
#include "framework/addons/dragdrop/TransformData.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "framework/addons/dragdrop/LerpUtil.h"

namespace Tavo::DragDrop {

const TransformData TransformData::Zero;

void TransformData::CopyFrom(Ref<Engine::Transform> transform, bool trs, bool parent, bool siblingIndex) {
    // Set whatever the flags say. A part whose flag is off keeps the value it held before.
    Transform = transform;
    if (trs) {
        Position = transform->Position();
        EulerAngle = transform->EulerAngles();
        LocalScale = transform->LocalScale();
    }
    if (parent) Parent = transform->Parent();
    if (siblingIndex) SiblingIndex = transform->SiblingIndex();
}

void TransformData::CopyTo(Ref<Engine::Transform> transform, bool trs, bool parent, bool siblingIndex) const {
    if (parent) transform->SetParent(Parent, true);
    if (trs) {
        transform->SetPosition(Position);
        transform->SetEulerAngles(EulerAngle);
        transform->SetLocalScale(LocalScale);
    }
    // Comes last because an index counts among the children of the parent set above.
    if (siblingIndex) transform->SetSiblingIndex(SiblingIndex);
}

void TransformData::Add(const TransformData& lhs, const TransformData& rhs, TransformData& result) {
    // Each line reads only the field it writes, which is why `result` may be an operand. Its
    // transform, parent and sibling index stay as they were.
    result.Position = lhs.Position + rhs.Position;
    result.EulerAngle = lhs.EulerAngle + rhs.EulerAngle;
    result.LocalScale = lhs.LocalScale + rhs.LocalScale;
}

void TransformData::Minus(const TransformData& lhs, const TransformData& rhs, TransformData& result) {
    result.Position = lhs.Position - rhs.Position;
    result.EulerAngle = lhs.EulerAngle - rhs.EulerAngle;
    result.LocalScale = lhs.LocalScale - rhs.LocalScale;
}

void TransformData::Lerp(LerpType type, const TransformData& from, const TransformData& to, float factor,
                         TransformData& result) {
    // Clamped for every type, so `MoveTowards`, which takes the factor as a distance, goes at most
    // one unit per call.
    factor = std::clamp(factor, 0.0f, 1.0f);
    result.Position = LerpUtil::Lerp(type, from.Position, to.Position, factor);
    // Plain numbers: halfway from 350 to 10 degrees, `Linear` gives 180 and not 0.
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

}  // namespace Tavo::DragDrop
