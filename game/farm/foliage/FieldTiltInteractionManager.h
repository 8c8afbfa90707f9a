#pragma once

#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

/// Leans away from the placeholder as that passes, and straightens to the identity rotation afterwards.
class FieldTiltInteractionNode : public EntityBase {
public:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// What makes the nodes lean. The one that was enabled last counts.
class FieldTiltInteractionPlaceholder : public EntityBase {
public:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Turns the nodes, but only in frames in which the placeholder has moved.
class FieldTiltInteractionManager : public EntityBaseOf<FieldTiltInteractionManager> {
public:
    float TriggerDistance = 1;  ///< A node that is nearer leans.
    float MaxTiltAngle = 30;
    float TiltTime = 0.5f;   ///< To lean the whole angle.
    float RecoveryTime = 1;  ///< To straighten from it.

    Ref<FieldTiltInteractionPlaceholder> Placeholder;
    List<Ref<FieldTiltInteractionNode>> NodeList;

    void SetPlaceHolder(Ref<FieldTiltInteractionPlaceholder> placeholder);
    void OnLateFrame() override;

    static void Describe(TypeBuilder<FieldTiltInteractionManager>& type);

private:
    Vector3 _previousPosition;
    // In degrees a second.
    float _tiltSpeed = 0;
    float _recoverySpeed = 0;
};

}  // namespace Tavo::Game
