/*
 * Moves a bullet until its lifetime is used up, then returns it to the pool.
 */
#include "game/kit/combat/ShootBullet.h"

#include "engine/scene/routines/Waits.h"
#include "framework/runtime/pool/EntityPool.h"

namespace Tavo::Game {

void ShootBullet::OnEnabled() {
    EntityBase::OnEnabled();
    // ShootCo leaves the effect switched on, so a reused bullet hides it here until its next
    // flight.
    if (ShootFx) ShootFx->SetActive(false);
}

Routine ShootBullet::ShootCo(float speed, float lifeTime) {
    float timer = 0;
    if (ShootFx) ShootFx->SetActive(true);
    while (timer < lifeTime) {
        const float step = DeltaTime();
        timer += step;
        if (!GetSceneObject()->ActiveInHierarchy()) co_return;
        // Direction is read anew each step, so it can be changed in flight. Its length scales the
        // speed.
        SetPosition(Position() + Direction * speed * step);
        co_await WaitForPhysicsStep{};
    }
    // The bullet may have been deactivated during the last wait, and then it is not returned here.
    if (GetSceneObject()->ActiveInHierarchy()) GamePool()->DeSpawn(GetSceneObject());
}

void ShootBullet::Describe(TypeBuilder<ShootBullet>& type) {
    type.Base<EntityBase>()
        .Field("ShootFx", &ShootBullet::ShootFx)
        .Field("Shooter", &ShootBullet::Shooter)
        .Field("Direction", &ShootBullet::Direction);
}

}  // namespace Tavo::Game
