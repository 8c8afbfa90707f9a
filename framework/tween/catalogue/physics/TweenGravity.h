#pragma once

#include "framework/tween/catalogue/kinds/ValueKinds.h"

namespace Tavo::Velora {

/// The gravity of the whole world, which is also what both ends are after `Reset`.
struct TweenGravity : TweenValueVector3<Object> {
    bool SupportTarget() const override { return false; }
    Vector3 Value() override;
    void SetValue(const Vector3& value) override;
    void Reset() override;
};

Ref<TweenGravity> Gravity(const Vector3& to, float duration);
Ref<TweenGravity> Gravity(const Vector3& from, const Vector3& to, float duration);

}  // namespace Tavo::Velora
