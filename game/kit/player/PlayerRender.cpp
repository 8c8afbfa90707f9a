/*
 * Keeps the model in step with the points. `PlayerState::ChangePoint` passes them to
 * `RefreshRender`, which picks a rank, records it in the state and swaps the pooled model under
 * `RenderTrans`. The other parts then look up their renderer and animator again.
 */
#include "game/kit/player/PlayerRender.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/extension/scene/ScriptExtension.h"
#include "framework/extension/scene/TransformAxes.h"
#include "framework/runtime/pool/EntityPool.h"
#include "game/farm/train/Train.h"
#include "game/kit/player/Player.h"
#include "game/kit/player/PlayerSetting.h"
#include "game/kit/player/PlayerState.h"
#include "game/ui/store/AvatarSetting.h"

namespace Tavo::Game {

void PlayerRender::InitComponent() {
    Extension::SetLocalPositionX(RenderTrans, 0);
    if (Train) Train->Init();
}

void PlayerRender::RefreshRender(int point) {
    const auto& ranks = PlayerSetting::Ins()->PlayerDatas;
    int rank = 0;
    // Runs through the whole table, so the last match wins. With rows at 0, 50 and 100, 70 points
    // give rank 1. Points below every row give rank 0.
    for (int i = 0; i < ranks.Count(); ++i)
        if (point >= ranks[i]->Point) rank = i;
    if (rank == State->Rank) return;

    const Shared<PlayerData> data = ranks[rank];
    State->Rank = rank;
    Self->Data = data;
    // The avatar's models are indexed by rank, so the list needs an entry for each row of the rank
    // table.
    RefreshRender(AvatarSetting::Ins()->SelectedAvatarList()[rank]);
    Extension::ExecuteNextFrame(this, [this, data] {
        // `PointChanged` is read a frame later, so a reset in between suppresses the effect.
        if (data->ChangeFx && State->PointChanged) SpawnFx(data->ChangeFx);
    });
}

void PlayerRender::RefreshRender(Ref<SceneObject> renderTemplate) {
    DeSpawnRenderer();
    RenderInstance = GamePool()->Spawn(renderTemplate, RenderTrans);
    // What the parts cached belonged to the old model, which has gone back to the pool.
    for (const auto& [type, part] : ComponentDic) {
        part->CacheRendererComponent();
        part->CacheAnimator();
    }
}

void PlayerRender::DeSpawnRenderer() { GamePool()->DeSpawn(std::exchange(RenderInstance, nullptr)); }

Ref<Particle::ParticleSpawner> PlayerRender::SpawnFx(Ref<SceneObject> fxTemplate) {
    return SpawnFx(fxTemplate, RenderTrans);
}

void PlayerRender::Describe(TypeBuilder<PlayerRender>& type) {
    type.Base<PlayerBase>()
        .Field("RenderTrans", &PlayerRender::RenderTrans)
        .Field("Train", &PlayerRender::Train, GetComponentInChildrenAttribute{})
        .Field("RenderInstance", &PlayerRender::RenderInstance, SubPoolInstanceAttribute{}, NonSerializedAttribute{});
}

}  // namespace Tavo::Game
