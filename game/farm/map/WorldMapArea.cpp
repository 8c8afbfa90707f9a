#include "game/farm/map/WorldMapArea.h"

#include <algorithm>
#include <cmath>

#include "engine/base/maths/Mathf.h"
#include "engine/physics/3d/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/text/TextGraphic.h"
#include "framework/extension/scene/ScriptExtension.h"
#include "framework/maths/numbers/BigNumber.h"
#include "game/core/save/SaveManager.h"
#include "game/core/view/CameraManager.h"
#include "game/core/view/LayerManager.h"
#include "game/farm/map/TextureManager.h"
#include "game/farm/map/WorldMap.h"
#include "game/farm/map/WorldMapBlock.h"
#include "game/farm/phases/WorldMapBlockPhaseBase.h"
#include "game/farm/train/Train.h"
#include "game/kit/placement/AutoPlaceTool.h"
#include "game/kit/player/Player.h"
#include "game/kit/player/PlayerRender.h"

namespace Tavo::Game {

void WorldMapArea::Init(int index, Ref<WorldMap> map) {
    Index = index;
    Map = map;
    Info = WorldMapAreaInfo::GetInfo(index);
    Info->Init(Data);
    TextureManager->Init(this);
    Train = nullptr;

    BlockArray = decltype(BlockArray)::Filled(MapSize.X, List<Ref<WorldMapBlock>>::Filled(MapSize.Y));
    for (const auto& block : BlockList) {
        const Vector2Int cell = PlaceTool->SnapTo(block->Position()).second;
        block->X = cell.X;
        block->Y = cell.Y;
    }
    for (const auto& block : BlockList) {
        block->Init(Map, this);
        BlockArray[block->X][block->Y] = block;
    }

    for (const auto& listener : ColliderListenerEnter) {
        listener->Clear();
        listener->onOverlapEnter.Add<Game::Player>({this, &WorldMapArea::OnEnter}, Layer()->Player);
    }
    for (const auto& listener : ColliderListenerExit) {
        listener->Clear();
        listener->onOverlapExit.Add<Game::Player>({this, &WorldMapArea::OnExit}, Layer()->Player);
    }
    DisablePhysic();
}

void WorldMapArea::AfterInit() {
    for (const auto& block : BlockList) block->AfterInit();
    Extension::ExecuteNextFrame(this, {this, &WorldMapArea::CheckBlockGoNextPhase});
}

void WorldMapArea::Refresh() {
    if (LockObj) LockObj->SetActive(Info->Lock);
    if (UnlockObj) UnlockObj->SetActive(!Info->Lock);
    if (TextUnlockCost && Info->Lock)
        TextUnlockCost->SetContent(Maths::BigNumber::Format(std::to_string(Data.UnlockCost - Info->UnlockValue)));
    for (const auto& block : BlockList) block->Refresh();
}

void WorldMapArea::SaveMap() {
    for (const auto& block : BlockList) block->Info->StoreChanged();
    // This saves the area's own record, when its mask has changed.
    TextureManager->SaveTex();
}

void WorldMapArea::OnEnter(Ref<Game::Player> player) {
    const Ref<Game::Train> train = player->Train();
    if (train->CurrentArea == this) return;
    train->CurrentArea = this;
    EnablePhysic();
    Train = train;

    StopPaying();
    TrainHoverCo = StartRoutine(OnTrainHoverCo());
    Camera()->Switch(BuildingCamera.Camera, player->Render->RenderTrans);
}

void WorldMapArea::OnExit(Ref<Game::Player> player) {
    // Also when the train has already entered a neighbour.
    StopPaying();

    const Ref<Game::Train> train = player->Train();
    const bool isCurrent = train->CurrentArea == this;
    if (!isCurrent && Train != train) return;
    DisablePhysic();
    Train = nullptr;
    // A neighbour that it entered since is its area, and stays so.
    if (!isCurrent) return;
    train->OnExit(Ref(this));

    // Where a pad meets a field, the train can stand in both, and leave the one that it entered last while it is still
    // in the other: that one is its area again, as though it had just come in, since it will not hear of an entry.
    for (const auto& area : Map->AreaList)
        if (area->Train == train) return area->OnEnter(player);
    Camera()->Switch("Game", player->Render->RenderTrans);
}

void WorldMapArea::StopPaying() { StopRoutine(std::exchange(TrainHoverCo, nullptr)); }

Routine WorldMapArea::OnTrainHoverCo() {
    if (!Info->Lock) co_return;

    // A train that stopped with its nose in the gate on its way along the fence, or turned away from the land, waits
    // from the start again once it faces the land.
    float faced = 0;
    while (Info->UnlockValue < Data.UnlockCost) {
        const Ref<Game::Player> player = Player();
        faced = player && IsFacedBy(*player) ? faced + DeltaTime() : 0;
        if (faced <= UnlockWaitDuration) {
            co_await NextFrame();
            continue;
        }
        const int step = std::min(Data.UnlockSpeed, Data.UnlockCost - Info->UnlockValue);
        auto& coin = Save()->Coin;
        if (coin.Value() < step) co_return;
        coin.SetValue(coin - step);
        Info->UnlockValue += step;
        Info->Save();
        Refresh();
        co_await NextFrame();
    }

    Info->Lock = false;
    Info->Save();
    Refresh();
    SpawnFx(FxUnlock);
    // Not from within this routine, which letting go stops.
    Extension::ExecuteNextFrame(this, {this, &WorldMapArea::LetGoOfTheBuyer});
    co_await NextFrame();
}

bool WorldMapArea::IsFacedBy(const Game::Player& player) const {
    const Ref<Engine::Collider> gate = LockObj ? LockObj->GetComponent<Engine::Collider>() : nullptr;
    if (!gate) return true;
    // Through the fence that the gate lies along: the way from the gate to the land's middle, along whichever axis
    // it goes further.
    const Vector3 way = Position() - gate->Bounds().Center;
    const Vector3 in = std::abs(way.X) > std::abs(way.Z) ? Vector3(way.X > 0 ? 1.f : -1.f, 0, 0)
                                                         : Vector3(0, 0, way.Z > 0 ? 1.f : -1.f);
    Vector3 forward = player.Forward();
    forward.Y = 0;
    return forward.SqrMagnitude() > 0 &&
           Vector3::Dot(forward.Normalized(), in) >= std::cos(MostAslant * Mathf::Deg2Rad);
}

void WorldMapArea::LetGoOfTheBuyer() {
    // The train stands outside the fence, short of the open land's own edge, over which it comes in if it drives on.
    if (const Ref<Game::Player> player = Player(); player && Train == player->Train()) OnExit(player);
}

void WorldMapArea::EnablePhysic() {
    for (const auto& block : BlockList) block->Collider->SetEnabled(block->IsUnlock());
}

void WorldMapArea::DisablePhysic() {
    for (const auto& block : BlockList) block->Collider->SetEnabled(false);
}

float WorldMapArea::GetAreaProgress() {
    const auto& blocks = Train && Train->CurrentArea ? Train->CurrentArea->BlockList : BlockList;
    if (blocks.IsEmpty()) return 0;

    float sum = 0;
    for (const auto& block : blocks)
        if (const auto& phase = block->PhaseInstance) sum += phase->IsComplete() ? 1 : phase->Progress;
    const float progress = sum / static_cast<float>(blocks.Count());
    if (progress >= 1) CheckBlockGoNextPhase();
    return progress;
}

void WorldMapArea::CheckBlockGoNextPhase() {
    for (const auto& block : BlockList) {
        const Ref<WorldMapBlockPhaseBase> phase = block->PhaseInstance;
        if (!phase || !phase->CanGoNextPhase()) continue;
        if (phase->CheckAllBlock) return MoveOnTogether(phase->PhaseType);
        phase->GoNextPhase();
    }
}

void WorldMapArea::MoveOnTogether(WorldBlockPhaseType phaseType) {
    TextureManager->ClearTex();
    List<Ref<WorldMapBlock>> moved;
    for (const auto& block : BlockList) {
        if (!block->IsInPhase(phaseType)) continue;
        block->PhaseInstance->GoNextPhase();
        moved.Add(block);
    }
    SpawnFx(FxNextPhase);

    // The train meets the new phase of a block that it stands in as though it had just driven onto it, so that it sows
    // or harvests that block without leaving it and coming back, as it does when a crop ripens under it.
    if (!Train) return;
    // With the tool of that phase, as it would once it moved: its effects, the start of what it drops, and what is
    // seen.
    if (const Ref<WorldMapBlock> current = Train->CurrentBlock(); current && moved.Contains(current))
        if (current->PhaseInstance) Train->SwitchTool(current->PhaseInstance->PhaseType);
    for (const auto& block : moved)
        if (block->PhaseInstance && Train->BlockList.Contains(block)) block->PhaseInstance->OnEnter(Player());
}

void WorldMapArea::EnablePreview() {
    for (const auto& block : GetComponentsInChildren<WorldMapBlock>()) block->EnablePreview();
}

void WorldMapArea::DisablePreview() {
    for (const auto& block : GetComponentsInChildren<WorldMapBlock>()) block->DisablePreview();
}

void WorldMapArea::Describe(TypeBuilder<WorldMapArea>& type) {
    type.Base<EntityBase>()
        .Field("LockObj", &WorldMapArea::LockObj)
        .Field("TextUnlockCost", &WorldMapArea::TextUnlockCost)
        .Field("UnlockObj", &WorldMapArea::UnlockObj)
        .Field("FxUnlock", &WorldMapArea::FxUnlock)
        .Field("UnlockWaitDuration", &WorldMapArea::UnlockWaitDuration)
        .Field("MostAslant", &WorldMapArea::MostAslant)
        .Field("ShowProgress", &WorldMapArea::ShowProgress)
        .Field("FxNextPhase", &WorldMapArea::FxNextPhase)
        .Field("BuildingCamera", &WorldMapArea::BuildingCamera)
        .Field("Data", &WorldMapArea::Data)
        .Field("MapSize", &WorldMapArea::MapSize)
        .Field("AreaSize", &WorldMapArea::AreaSize)
        .Field("CullingMaskSize", &WorldMapArea::CullingMaskSize)
        .Field("PlaceTool", &WorldMapArea::PlaceTool, GetComponentInChildrenAttribute{})
        .Field("AreaList", &WorldMapArea::AreaList, GetComponentInChildrenAttribute{})
        .Field("BlockList", &WorldMapArea::BlockList, GetComponentInChildrenAttribute{})
        .Field("TextureManager", &WorldMapArea::TextureManager, GetComponentInChildrenAttribute{})
        .Field("ColliderListenerEnter", &WorldMapArea::ColliderListenerEnter)
        .Field("ColliderListenerExit", &WorldMapArea::ColliderListenerExit);
}

}  // namespace Tavo::Game
