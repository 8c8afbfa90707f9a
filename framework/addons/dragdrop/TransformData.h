#pragma once

#include "engine/base/maths/Vector3.h"
#include "engine/scene/Transform.h"
#include "framework/addons/dragdrop/DragDropTypes.h"

namespace Tavo::DragDrop {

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

}  // namespace Tavo::DragDrop
