#pragma once

#include "engine/scene/routines/Routine.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

/// A pooled bullet that flies straight, one physics step at a time, and goes back to the game pool when its life is
/// over. Deactivated by anyone else, it simply stops.
class ShootBullet : public EntityBase {
public:
    Ref<SceneObject> ShootFx;  ///< Shown only in flight.
    Ref<EntityBase> Shooter;
    Vector3 Direction;

    void OnEnabled() override;

    Routine ShootCo(float speed, float lifeTime);

    static void Describe(TypeBuilder<ShootBullet>& type);
};

}  // namespace Tavo::Game
