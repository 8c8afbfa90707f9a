/*
 * Takes a snapshot of a transform's placement in both world and local terms, writes it back to a
 * transform, or compares it with one.
 */
#include "game/core/data/TransformData.h"

namespace Tavo::Game {

namespace {

// The limit applies to the squared distance, so vectors about 0.00001 apart already differ. The
// negated test makes a NaN component count as a difference too.
bool Differ(Vector3 a, Vector3 b) { return !((a - b).SqrMagnitude() < 9.9999994e-11f); }

}  // namespace

void TransformData::CopyForm(Ref<Engine::Transform> transform) {
    Transform = transform;
    Position = transform->Position();
    EulerAngles = transform->EulerAngles();
    LocalPosition = transform->LocalPosition();
    LocalEulerAngles = transform->LocalEulerAngles();
    LocalScale = transform->LocalScale();
}

void TransformData::CopyTo(Ref<Engine::Transform> transform, bool isWorld) const {
    if (isWorld) {
        transform->SetPosition(Position);
        transform->SetEulerAngles(EulerAngles);
    } else {
        transform->SetLocalPosition(LocalPosition);
        transform->SetLocalEulerAngles(LocalEulerAngles);
    }
    transform->SetLocalScale(LocalScale);
}

// Angles are compared as plain numbers, so 0 and 360 degrees on one axis count as different.
bool TransformData::IsDifferent(Ref<Engine::Transform> transform, bool isWorld) const {
    if (Differ(transform->LocalScale(), LocalScale)) return true;
    if (isWorld) return Differ(transform->Position(), Position) || Differ(transform->EulerAngles(), EulerAngles);
    return Differ(transform->LocalPosition(), LocalPosition) || Differ(transform->LocalEulerAngles(), LocalEulerAngles);
}

}  // namespace Tavo::Game
