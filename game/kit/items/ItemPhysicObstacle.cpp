/*
 * Remembers where a heap of bodies stood, watches each frame for one that has moved, and restores
 * them all on `Init` and on disabling. `ObstacleDataList` runs parallel to `ObstacleList`, index
 * for index.
 */
#include "game/kit/items/ItemPhysicObstacle.h"

#include "engine/physics/3d/Rigidbody.h"

namespace Tavo::Game {

void ItemPhysicObstacle::Init() {
    ItemBaseOf::Init();
    // `exchange` returns the old flag, so the places are recorded on the first run only. Later
    // runs may find the bodies knocked over and must not record that.
    if (!std::exchange(_hasSnapshot, true))
        for (const auto& body : ObstacleList) ObstacleDataList.Add(TransformData::Create(body->GetTransform()));
    ResetPos();
}

void ItemPhysicObstacle::ResetPos() {
    // Before the first `Init` there are no recorded places, and this does nothing.
    for (int i = 0; i < ObstacleDataList.Count(); ++i) {
        // A body may be gone already when the scene closes.
        const Ref<Engine::Rigidbody> body = ObstacleList[i];
        if (!body) continue;
        body->SetVelocity({});
        body->SetAngularVelocity({});
        // Kinematic while it is being placed, so that the simulation does not drive it meanwhile.
        body->SetIsKinematic(true);
        ObstacleDataList[i].CopyTo(body->GetTransform(), false);
        body->SetIsKinematic(false);
    }
}

void ItemPhysicObstacle::OnFrame() {
    ItemBaseOf::OnFrame();
    if (!Active || !CheckOffset) return;
    for (const TransformData& data : ObstacleDataList)
        if (data.Transform && data.IsDifferent(false)) {
            // Clears `Active`, so the check rests until the next `Init`.
            Complete();
            return;
        }
}

void ItemPhysicObstacle::OnDisabled() {
    ItemBaseOf::OnDisabled();
    StopAllRoutines();
    ResetPos();
}

void ItemPhysicObstacle::Describe(TypeBuilder<ItemPhysicObstacle>& type) {
    type.Base<ItemBaseOf<Game::Player>>()
        .Field("ObstacleList", &ItemPhysicObstacle::ObstacleList)
        .Field("CheckOffset", &ItemPhysicObstacle::CheckOffset);
}

}  // namespace Tavo::Game
