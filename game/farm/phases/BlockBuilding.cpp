#include "game/farm/phases/BlockBuilding.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/frame/Time.h"
#include "framework/runtime/pool/EntityPool.h"
#include "game/farm/buildings/BuildingBase.h"

namespace Tavo::Game {

namespace {

float RealTimeNow() { return static_cast<float>(Time::RealtimeSinceStartup()); }

}  // namespace

void BlockBuilding::Init(Ref<WorldMapArea> area, Ref<WorldMapBlock> block) {
    WorldMapBlockPhaseBase::Init(area, block);
    BuildingInstance = GamePool()->Spawn(Data().BuildingTemplate, RendererTrans);
    BuildingInstance->Init(block);
}

void BlockBuilding::Refresh() {
    WorldMapBlockPhaseBase::Refresh();
    BuildingInstance->Refresh();
}

void BlockBuilding::OnEnter(Ref<Game::Player> player) {
    if (RealTimeNow() - LastTriggerTime < TriggerInterval) return;
    LastTriggerTime = RealTimeNow();
    WorldMapBlockPhaseBase::OnEnter(player);
    BuildingInstance->OnEnter(player);
}

void BlockBuilding::OnExit(Ref<Game::Player> player) {
    WorldMapBlockPhaseBase::OnExit(player);
    BuildingInstance->OnExit(player);
    LastTriggerTime = RealTimeNow();
}

void BlockBuilding::EnablePreview() {
    WorldMapBlockPhaseBase::EnablePreview();
    BuildingInstance =
        Instantiate(Data().BuildingTemplate, GetTransform()->Position(), Quaternion::Identity(), GetTransform());
    BuildingInstance->ShowLock(Data().DefaultLock);
}

void BlockBuilding::Describe(TypeBuilder<BlockBuilding>& type) {
    type.Base<WorldMapBlockPhaseBase>().Field("TriggerInterval", &BlockBuilding::TriggerInterval);
}

}  // namespace Tavo::Game
