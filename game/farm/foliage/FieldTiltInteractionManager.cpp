/*
 * Makes field plants lean as something moves through them. Nodes and the placeholder enter
 * themselves in the manager when they are enabled, and leave it when they are disabled. In the
 * late frame the manager takes the direction in which the placeholder has moved, and turns near
 * nodes towards a lean in that direction and the others back towards upright. The turn of one
 * frame is limited, so a node needs several frames to get there.
 */
#include "game/farm/foliage/FieldTiltInteractionManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/frame/Time.h"

namespace Tavo::Game {

void FieldTiltInteractionNode::OnEnabled() {
    EntityBase::OnEnabled();
    FieldTiltInteractionManager::Ins()->NodeList.Add(this);
}

void FieldTiltInteractionNode::OnDisabled() {
    EntityBase::OnDisabled();
    // The manager may be gone by the time a node is disabled, so it is checked here.
    if (const auto manager = FieldTiltInteractionManager::Ins()) manager->NodeList.Remove(this);
}

void FieldTiltInteractionPlaceholder::OnEnabled() {
    EntityBase::OnEnabled();
    FieldTiltInteractionManager::Ins()->SetPlaceHolder(this);
}

void FieldTiltInteractionPlaceholder::OnDisabled() {
    EntityBase::OnDisabled();
    if (const auto manager = FieldTiltInteractionManager::Ins()) manager->Placeholder = nullptr;
}

void FieldTiltInteractionManager::SetPlaceHolder(Ref<FieldTiltInteractionPlaceholder> placeholder) {
    Placeholder = placeholder;
    // Without this, the distance from the last placeholder's position to the new one would count
    // as a movement.
    _previousPosition = placeholder->Position();
}

void FieldTiltInteractionManager::OnLateFrame() {
    if (!Placeholder) return;
    // Worked out anew in each moving frame, so changed settings take effect at once. The defaults
    // give 30 / 0.5 = 60 degrees a second to lean, and 30 / 1 = 30 to recover.
    _tiltSpeed = MaxTiltAngle / TiltTime;
    _recoverySpeed = MaxTiltAngle / RecoveryTime;

    // Moves that are too small to have a direction add up until they have one.
    const Vector3 position = Placeholder->Position();
    const Vector3 direction = (position - _previousPosition).Normalized();
    if (direction == Vector3::Zero()) return;
    _previousPosition = position;

    // The order matters: the pitch is about the side axis of the direction of movement. The other
    // way round, it would be about the world's X axis.
    const Quaternion leaning = Quaternion::LookRotation(direction) * Quaternion::Euler(MaxTiltAngle, 0, 0);
    const float tiltStep = _tiltSpeed * Time::DeltaTime(), recoveryStep = _recoverySpeed * Time::DeltaTime();
    for (const auto& node : NodeList) {
        if (!node) continue;
        const Quaternion current = node->Rotation();
        const Quaternion turned = Vector3::Distance(node->Position(), position) < TriggerDistance
                                      ? Quaternion::RotateTowards(current, leaning, tiltStep)
                                      : Quaternion::RotateTowards(current, Quaternion::Identity(), recoveryStep);
        // Most nodes stand upright, and keep their world matrices.
        if (turned != current) node->SetRotation(turned);
    }
}

void FieldTiltInteractionManager::Describe(TypeBuilder<FieldTiltInteractionManager>& type) {
    type.Base<EntityBase>()
        .Field("TriggerDistance", &FieldTiltInteractionManager::TriggerDistance)
        .Field("MaxTiltAngle", &FieldTiltInteractionManager::MaxTiltAngle)
        .Field("TiltTime", &FieldTiltInteractionManager::TiltTime)
        .Field("RecoveryTime", &FieldTiltInteractionManager::RecoveryTime);
}

}  // namespace Tavo::Game
