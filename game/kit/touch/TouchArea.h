#pragma once

#include "engine/physics/3d/Physics.h"
#include "game/kit/touch/Touchable.h"

namespace Tavo::Game {

/// Reports the world points at which the finger touches one object of the scene. The touch ends when the finger lifts,
/// or when its ray meets anything else first.
class TouchArea : public Touchable {
public:
    Ref<SceneObject> TargetObject;
    LayerMask TouchLayer;
    float CheckDistance = 100;
    Vector3 TouchOffset;      ///< In pixels, added to the pointer's position.
    bool BlockWithUI = true;  ///< A finger over the interface touches nothing.

    // Of the last hit that counted.
    Vector3 CurrentTouchPos;
    RaycastHit CurrentRayCastHit;

    void OnFrame() override;

    static void Describe(TypeBuilder<TouchArea>& type);

private:
    std::optional<RaycastHit> HitOnTarget() const;
};

}  // namespace Tavo::Game
