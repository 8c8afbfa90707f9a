/*
 * Reads the state of the running farm from the game's singletons, and flattens world positions to
 * x and z. One group of functions starts from the player, and most of these use it unchecked, so
 * make sure that Train() is not null first. The other starts from the world map: Areas leads to
 * Buildings, which Building searches by class.
 */
#include "tests/support/game/Farm.h"

#include <algorithm>

#include "engine/physics/3d/Collider.h"
#include "engine/scene/Layers.h"
#include "game/core/level/Level.h"
#include "game/core/save/SaveManager.h"
#include "game/core/upgrade/UpgradeManager.h"
#include "game/farm/buildings/BuildingBase.h"
#include "game/farm/map/WorldMap.h"
#include "game/farm/map/WorldMapArea.h"
#include "game/farm/map/WorldMapBlock.h"
#include "game/farm/phases/BlockBuilding.h"
#include "game/farm/products/ProductInfo.h"
#include "game/farm/products/ProductManager.h"
#include "game/farm/train/FarmUpgradeData.h"
#include "game/farm/train/Train.h"
#include "game/kit/controls/PlayerControlOmnidirectional.h"
#include "game/kit/player/Player.h"
#include "game/kit/player/PlayerState.h"
#include "game/kit/stack/StackList.h"
#include "game/ui/pages/UIController.h"
#include "game/ui/pages/UIPage.h"

namespace Tavo {

using namespace Game;

Ref<Train> Farm::Train() { return EntityBase::Player() ? EntityBase::Player()->Train() : nullptr; }

Ref<UIPage> Farm::Page() {
    const auto& pages = UIController::Ins()->PageStack;
    return pages.IsEmpty() ? nullptr : pages.Back();
}

// Train() comes first because it also proves that there is a player, whose state is read last.
bool Farm::CanSteer() { return Train() && EntityBase::IsGaming() && EntityBase::Player()->State->EnableInput; }

Vector2 Farm::TrainPosition() { return OnGround(EntityBase::Player()->Position()); }

float Farm::TrainReach() {
    const Bounds bounds = EntityBase::Player()->Collider->Bounds();
    // A collider centred 1 unit from the train, with half sizes of 0.5 and 2 on the ground, gives
    // a reach of 3.
    return Vector2::Distance(OnGround(bounds.Center), TrainPosition()) + std::max(bounds.Extents.X, bounds.Extents.Z);
}

float Farm::BodyReach() {
    float reach = 0;
    for (const auto& collider : EntityBase::Player()->GetComponentsInChildren<Collider>()) {
        // Takes the four ground corners of each collider's box and adds the height of its top
        // above zero. A corner 5 units away under a top at 2 gives 7.
        const Bounds bounds = collider->Bounds();
        for (const float x : {bounds.Min().X, bounds.Max().X})
            for (const float z : {bounds.Min().Z, bounds.Max().Z})
                reach = std::max(reach, Vector2::Distance({x, z}, TrainPosition()) + bounds.Max().Y);
    }
    return reach;
}

List<Vector2> Farm::BodyCorners() {
    List<Vector2> corners;
    const auto control = EntityBase::Player()->GetComponent<PlayerControlOmnidirectional>();
    // A player with another kind of control has no footprint here, and the list stays empty.
    if (!control) return corners;
    const Ref<Transform> train = EntityBase::Player()->GetTransform();
    const Vector3 half = control->SolidSize / 2;
    // The offsets are in the train's own space, and TransformPoint turns them with it. A solid 2
    // wide and 4 long has corners at -1 and 1 by -2 and 2 around SolidCenter.
    for (const float x : {-half.X, half.X})
        for (const float z : {-half.Z, half.Z})
            corners.Add(OnGround(train->TransformPoint(control->SolidCenter + Vector3(x, 0, z))));
    return corners;
}

int Farm::Load() { return Train()->ProductList->Count(); }

Decimal Farm::Coins() { return SaveManager::Ins()->Coin.Value(); }

const List<Ref<WorldMapArea>>& Farm::Areas() { return WorldMap::Ins()->AreaList; }

// An area's position is its middle: at (10, 20) with a size of (4, 6), the rectangle starts at (8,
// 17).
Rect Farm::GroundOf(const WorldMapArea& area) { return {OnGround(area.Position()) - area.AreaSize / 2, area.AreaSize}; }

Vector2 Farm::CellSizeOf(const WorldMapArea& area) {
    const Vector2 cells(area.MapSize);
    return {area.AreaSize.X / cells.X, area.AreaSize.Y / cells.Y};
}

float Farm::ProgressOf(const WorldMapArea& area) {
    float sum = 0;
    // A block without a phase adds nothing but still counts in the divisor. One complete block,
    // one at 0.5 and two without a phase give 1.5 / 4 = 0.375. An area without blocks gives 0, as
    // the divisor is at least 1.
    for (const auto& block : area.BlockList)
        if (const auto& phase = block->PhaseInstance) sum += phase->IsComplete() ? 1 : phase->Progress;
    return sum / static_cast<float>(std::max(area.BlockList.Count(), 1));
}

List<Ref<BuildingBase>> Farm::Buildings() {
    List<Ref<BuildingBase>> buildings;
    for (const auto& area : Areas())
        for (const auto& block : area->BlockList)
            if (block->IsInPhase(WorldBlockPhaseType::Building))
                buildings.Add(block->PhaseInstance.As<BlockBuilding>()->BuildingInstance);
    return buildings;
}

Ref<BuildingBase> Farm::Building(const Type& type) {
    for (const auto& building : Buildings())
        if (building->GetType().IsA(type)) return building;
    return nullptr;
}

// Uses the collider on the lock object itself, while FenceOf also looks through its children. The
// lock object must exist.
Vector2 Farm::GateOf(const WorldMapArea& area) {
    return OnGround(area.LockObj->GetComponent<Collider>()->Bounds().Center);
}

Rect Farm::FenceOf(const WorldMapArea& area) {
    // An unlocked area gives an empty rectangle even if its lock object is still there.
    if (area.IsUnlock() || !area.LockObj) return {};
    for (const auto& fence : area.LockObj->GetComponentsInChildren<Collider>())
        if (fence->GetSceneObject()->Layer() == Layers::NameToLayer("Fence"))
            return {OnGround(fence->Bounds().Min()), OnGround(fence->Bounds().Size())};
    return {};
}

Vector2 Farm::PlaceOf(const BuildingBase& building) { return OnGround(building.Block->Position()); }

bool Farm::IsTrainAt(const BuildingBase& building) { return Train()->BlockList.Contains(building.Block); }

List<Shared<UpgradeInfo>> Farm::Upgrades() {
    List<Shared<UpgradeInfo>> upgrades;
    // The order of these types is the order of the result. Each record is found by its row type
    // and the current level's save key, so a level must be loaded.
    for (const Type* row : {&TypeOf<PlayerCapacityData>(), &TypeOf<PlayerMoveSpeedData>(),
                            &TypeOf<PlayerWorkSizeData>(), &TypeOf<StoreCapacityData>()})
        upgrades.Add(UpgradeManager::Ins()->GetInfo(*row, EntityBase::CurrentLevel()->SaveKey));
    return upgrades;
}

bool Farm::HasEverything() {
    // An empty list passes its check, so this means something only once the areas and products are
    // loaded.
    return std::ranges::all_of(Areas(), &WorldMapArea::IsUnlock) &&
           std::ranges::all_of(Upgrades(), &UpgradeInfo::IsMaxLevel) &&
           std::ranges::all_of(ProductManager::Ins()->GetShopInfoList(), &ProductInfo::Unlock);
}

}  // namespace Tavo
