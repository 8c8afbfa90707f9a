#pragma once

#include "engine/base/maths/LayerMask.h"
#include "engine/scene/events/AuthoredEvent.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

/// Reports a short press and release on its own object's collider. A child's collider does not count.
class Clickable : public EntityBase {
public:
    AuthoredEvent<> OnClickEvent;
    Action OnClickAction;
    LayerMask ClickLayer;         ///< The object's own layer, as of the creation step.
    float ClickDuration = 0.25f;  ///< The longest press, in real seconds.

    void OnCreated() override;
    void OnFrame() override;

    /// What lies under the pointer, and where; nothing while the interface covers it.
    virtual std::pair<Ref<Transform>, Vector3> RayClickableItem();
    virtual void OnClick();

    static void Describe(TypeBuilder<Clickable>& type);

private:
    std::pair<Ref<Transform>, Vector3> _downRayResult;
    std::pair<Ref<Transform>, Vector3> _upRayResult;
    double _downTime = 0;
    double _upTime = 0;
};

}  // namespace Tavo::Game
