/*
 * Runs a building on a block and decides when the train counts as visiting it. Coming into reach
 * leads through Approach, which may wait, to Arrive, which starts the visit; Leave ends it. Pads
 * can overlap in reach, so OnLateFrame passes the visit to the nearest one. Depending on the
 * building, its action comes on arrival or once the train has stood still.
 */
#include "game/farm/phases/BlockBuilding.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Instantiate.h"
#include "framework/extension/scene/ScriptExtension.h"
#include "framework/runtime/pool/EntityPool.h"
#include "game/core/app/RealTimeHoldOff.h"
#include "game/core/view/LayerManager.h"
#include "game/farm/buildings/BuildingBase.h"
#include "game/farm/map/WorldMap.h"
#include "game/farm/map/WorldMapArea.h"
#include "game/farm/map/WorldMapBlock.h"
#include "game/kit/controls/PlayerControl.h"
#include "game/kit/player/Player.h"

namespace Tavo::Game {

void BlockBuilding::Init(Ref<WorldMapArea> area, Ref<WorldMapBlock> block) {
    WorldMapBlockPhaseBase::Init(area, block);
    BuildingInstance = GamePool()->Spawn(Data().BuildingTemplate, RendererTrans);
    BuildingInstance->Init(block);

    PageShownInSight = false;
    InReach = false;
    Acting = false;
    const Ref<Transform> sight = block->Trans->Find("Sight");
    _sightExit = sight ? sight->GetComponent<Tavo::Physical::ColliderListenerExit>() : nullptr;
    if (!_sightExit) return;
    // Cleared before adding, so that a repeated Init does not leave two handlers on the same
    // collider.
    _sightExit->Clear();
    _sightExit->onOverlapExit.Add<Game::Player>({this, &BlockBuilding::LeaveSight}, Layer()->Player);
}

void BlockBuilding::Refresh() {
    WorldMapBlockPhaseBase::Refresh();
    BuildingInstance->Refresh();
}

void BlockBuilding::OnEnter(Ref<Game::Player> player) {
    InReach = true;
    Approach(player);
}

void BlockBuilding::Approach(Ref<Game::Player> player) {
    StopRoutine(std::exchange(LateEnterCo, nullptr));
    // Spaces out visits: with a TriggerInterval of 1, a last trigger at 10.0 and the time now
    // 10.4, the arrival is put off by 0.6 seconds.
    const float wait = LastTriggerTime + TriggerInterval - RealTimeNow();
    if (wait <= 0) return Arrive(player);
    LateEnterCo = Extension::ExecuteDelay(
        this, [this, player] { Arrive(player); }, wait, false);
}

void BlockBuilding::Arrive(Ref<Game::Player> player) {
    LateEnterCo = nullptr;
    // Checked here because the train may have left or come closer to another pad during the delay.
    // If this pad becomes the nearest later, OnLateFrame approaches again.
    if (!InReach || Acting || !IsNearestTo(*player)) return;
    // Ends the other visit first, whichever pad updates first in the frame, so that two buildings
    // do not serve the train together. The neighbour keeps its InReach and can take the train
    // back.
    for (const auto& neighbour : Neighbours())
        if (neighbour->Acting) neighbour->Leave(player);
    Acting = true;
    LastTriggerTime = RealTimeNow();
    WorldMapBlockPhaseBase::OnEnter(player);
    // The visit still counts, but a page already shown does not open again until the flag is
    // cleared, even if the train moves to another pad and back.
    if (BuildingInstance->OpensPage() && PageShownInSight) return;
    if (!BuildingInstance->WaitsForStop()) Act(player);
    StopRoutine(StopCo);
    StopCo = StartRoutine(WaitForStopCo(player));
}

Routine BlockBuilding::WaitForStopCo(Ref<Game::Player> player) {
    // The finger lifted, and the train where it was a frame before, for `StopDuration` on end: one held against a fence
    // with the finger down, gliding on its own, or lifted for an instant between two strokes of steering, is not
    // standing.
    float still = 0;
    // Compares positions one frame apart. With a StopDuration of 0.5, standing for 0.4 seconds and
    // then moving for one frame starts the count again from 0.
    for (Vector3 last = player->Position(); still < StopDuration; last = player->Position()) {
        co_await NextFrame();
        const bool standing =
            player->Position() == last && !(player->Control && player->Control->IsTouchHeld()) && !IsPassedBy(*player);
        still = standing ? still + DeltaTime() : 0;
    }
    // Cleared before Stand, so that a Leave during it finds no routine to stop.
    StopCo = nullptr;
    Stand(player);
}

void BlockBuilding::Stand(Ref<Game::Player> player) {
    // Such a building has not acted yet, so standing is its entry. The others acted in Arrive and
    // are now told that the train has stopped.
    if (BuildingInstance->WaitsForStop()) return Act(player);
    BuildingInstance->OnStand(player);
}

void BlockBuilding::Act(Ref<Game::Player> player) {
    if (BuildingInstance->OpensPage()) PageShownInSight = true;
    BuildingInstance->OnEnter(player);
}

void BlockBuilding::LeaveSight(Ref<Game::Player>) { PageShownInSight = false; }

void BlockBuilding::OnExit(Ref<Game::Player> player) {
    InReach = false;
    Leave(player);
    // Without a sight collider, leaving the pad is what lets the page open again.
    if (!_sightExit) PageShownInSight = false;
}

void BlockBuilding::Leave(Ref<Game::Player> player) {
    StopRoutine(std::exchange(LateEnterCo, nullptr));
    StopRoutine(std::exchange(StopCo, nullptr));
    LastTriggerTime = RealTimeNow();
    // Pairs each exit with one arrival, and makes a second Leave harmless. The building may get
    // OnExit without an OnEnter, as when the train never stopped.
    if (!std::exchange(Acting, false)) return;
    WorldMapBlockPhaseBase::OnExit(player);
    BuildingInstance->OnExit(player);
}

void BlockBuilding::OnLateFrame() {
    // Across the gap between two pads the train belongs to the nearer, which changes as it drives on.
    if (!InReach) return;
    const Ref<Game::Player> player = Player();
    if (!player) return;
    const bool nearest = IsNearestTo(*player);
    if (Acting && !nearest) return Leave(player);
    // A delay that is already pending is left to run instead of being started anew each frame.
    if (!Acting && nearest && !LateEnterCo) Approach(player);
}

bool BlockBuilding::IsNearestTo(const Game::Player& player) const {
    const Vector3 at = player.Position();
    const auto distance = [&at](const BlockBuilding& pad) {
        const Vector3 centre = pad.Block->Position();
        return Vector2(centre.X - at.X, centre.Z - at.Z).SqrMagnitude();
    };
    // Only pads in reach compete, by squared distance on the ground. With centres 3 and 4 away, 9
    // is less than 16 and the first wins.
    return std::ranges::none_of(Neighbours(), [&](const Ref<BlockBuilding>& other) {
        return other->InReach && distance(*other) < distance(*this);
    });
}

bool BlockBuilding::IsPassedBy(const Game::Player& player) const {
    // Heading along the row; one turned up or down the view with its wagon over the pad has not driven past it.
    const Vector3 forward = player.Forward();
    if (std::abs(forward.X) <= std::abs(forward.Z)) return false;
    const Vector3 towards = Block->Position() - player.Position();
    // Negative means that the centre lies behind. Heading along X with a PassedBy of 1, a centre
    // 1.5 behind gives -1.5 and counts as passed, while 0.5 behind does not.
    return Vector3::Dot(Vector3(towards.X, 0, towards.Z), forward) < -PassedBy;
}

List<Ref<BlockBuilding>> BlockBuilding::Neighbours() const {
    List<Ref<BlockBuilding>> neighbours;
    // Walks the whole map at each call, so it follows blocks that change phase. The result
    // includes pads far away; callers filter by InReach or Acting.
    for (const auto& area : Block->Map->AreaList)
        for (const auto& block : area->BlockList)
            if (const auto building = block->PhaseInstance.As<BlockBuilding>(); building && building != this)
                neighbours.Add(building);
    return neighbours;
}

void BlockBuilding::EnablePreview() {
    WorldMapBlockPhaseBase::EnablePreview();
    // A preview makes its own instance under this object, without the pool and without Init, so
    // the lock is shown from the data's default.
    BuildingInstance =
        Instantiate(Data().BuildingTemplate, GetTransform()->Position(), Quaternion::Identity(), GetTransform());
    BuildingInstance->ShowLock(Data().DefaultLock);
}

void BlockBuilding::Describe(TypeBuilder<BlockBuilding>& type) {
    type.Base<WorldMapBlockPhaseBase>()
        .Field("TriggerInterval", &BlockBuilding::TriggerInterval)
        .Field("StopDuration", &BlockBuilding::StopDuration)
        .Field("PassedBy", &BlockBuilding::PassedBy);
}

}  // namespace Tavo::Game
