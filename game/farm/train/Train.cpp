#include "game/farm/train/Train.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/base/Numeric.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/extension/collections/ListExtension.h"
#include "game/core/level/LevelSaveInfo.h"
#include "game/core/view/CameraManager.h"
#include "game/farm/crops/BlockPlant.h"
#include "game/farm/map/TextureManager.h"
#include "game/farm/map/WorldMap.h"
#include "game/farm/map/WorldMapArea.h"
#include "game/farm/map/WorldMapBlock.h"
#include "game/farm/phases/GroundPhases.h"
#include "game/farm/phases/WorldMapBlockPhaseBase.h"
#include "game/farm/products/Product.h"
#include "game/farm/products/ProductData.h"
#include "game/farm/products/ProductTypeData.h"
#include "game/farm/train/FarmUpgradeData.h"
#include "game/farm/train/TrainToolBase.h"
#include "game/kit/controls/PlayerControlOmnidirectional.h"
#include "game/kit/player/Player.h"
#include "game/kit/player/PlayerMove.h"
#include "game/kit/stack/StackList.h"

namespace Tavo::Game {

namespace {

/// Whether a point lies over the ground of an area, along x and z.
bool Covers(const WorldMapArea& area, Vector3 point) {
    const Vector3 centre = area.Position();
    const Vector2 half = area.AreaSize / 2;
    return std::abs(point.X - centre.X) <= half.X && std::abs(point.Z - centre.Z) <= half.Y;
}

Vector2 OnGround(Vector3 point) { return {point.X, point.Z}; }

/// A rectangle on the ground, turned as the train is: its middle and its two half sides, along and across.
struct GroundBox {
    Vector2 Centre, Along, Across;

    /// Whether it overlaps the square or rectangle with these sides along x and z. Touching counts.
    bool Overlaps(Vector2 centre, Vector2 half) const {
        const Vector2 apart = Centre - centre;
        const auto reach = [this](Vector2 axis) {
            return std::abs(Vector2::Dot(Along, axis)) + std::abs(Vector2::Dot(Across, axis));
        };
        if (std::abs(apart.X) > half.X + reach({1, 0}) || std::abs(apart.Y) > half.Y + reach({0, 1})) return false;
        for (const Vector2 side : {Along, Across}) {
            const Vector2 axis = side.Normalized();
            if (std::abs(Vector2::Dot(apart, axis)) >
                side.Magnitude() + half.X * std::abs(axis.X) + half.Y * std::abs(axis.Y))
                return false;
        }
        return true;
    }
};

}  // namespace

void TrainModeData::Describe(TypeBuilder<TrainModeData>& type) {
    type.Field("Phase", &TrainModeData::Phase).Field("Tool", &TrainModeData::Tool);
}

bool Train::IsAtWork() const {
    const Ref<WorldMapBlock> block = CurrentBlock();
    return CurrentTool && block && block->PhaseInstance && block->PhaseInstance->PhaseType == CurrentTool->PhaseType;
}

bool Train::IsCapacityFull() const { return ProductList->Count() >= Capacity; }

float Train::CapacityProgress() const {
    return static_cast<float>(ProductList->Count()) / static_cast<float>(Capacity);
}

Ref<Product> Train::TopProduct(ProductFilter filter) const {
    for (int i = ProductList->Count(); i-- > 0;)
        if (const auto product = ProductList->List[i].As<Product>(); product && filter(*product->TypeData))
            return product;
    return nullptr;
}

int Train::CountProducts(ProductFilter filter) const {
    int count = 0;
    for (const Ref<EntityBase>& entity : ProductList->List)
        if (const auto product = entity.As<Product>()) count += filter(*product->TypeData);
    return count;
}

bool Train::HasSeedsForABlock() const {
    const Ref<Product> top = TopProduct(ProductTypeData::IsSeed);
    return top && CountProducts(ProductTypeData::IsSeed) >= top->TypeData->RequireSeedCount;
}

void Train::Init() {
    ArrowTarget = nullptr;
    BlockList.Clear();
    for (const TrainModeData& mode : ToolList)
        if (mode.Tool) mode.Tool->Init(this);
    SwitchTool(WorldBlockPhaseType::Grass);
    RefreshProperty();
    ProductList->Init();
    LoadStackList();
}

void Train::OnDisabled() {
    EntityBase::OnDisabled();
    CurrentArea = nullptr;
    // The level start that puts the train away gives the load back to the pool, where the next map may find it.
    if (ProductList) ProductList->List.Clear();
}

void Train::RefreshProperty() {
    Capacity = CurrentUpgrade<PlayerCapacityData>()->IntValue();
    Player()->Move->MoveSpeed = static_cast<float>(CurrentUpgrade<PlayerMoveSpeedData>()->IntValue());
    if (CurrentTool) CurrentTool->Refresh();
}

void Train::OnUpgrade() { SpawnFx(UpgradeFx); }

void Train::LoadStackList() {
    for (const Shared<ProductData>& saved : CurrentLevelInfo()->TrainProductList)
        if (const Ref<Product> product = Product::Restore(saved)) ProductList->Add(product, true);
}

void Train::SaveStackList() {
    List<Shared<ProductData>>& saved = CurrentLevelInfo()->TrainProductList;
    // The load changes at its top, so most entries, and the JSON that they keep, serve again.
    const List<Shared<ProductData>> last = std::exchange(saved, {});
    for (const Ref<EntityBase>& entity : ProductList->List) {
        const auto product = entity.As<Product>();
        if (!product) continue;
        const int index = saved.Count();
        const bool isSame = index < last.Count() && last[index]->Type == product->Type;
        saved.Add(isSame ? last[index] : MakeShared<ProductData>(product->Type));
    }
}

void Train::Unload(Ref<Product> product) {
    ProductList->Remove(product, false);
    product->SetParentToLevel();
}

void Train::OnEnter(Ref<WorldMapBlock> block) {
    if (BlockList.Contains(block) || block->IsInPhase(WorldBlockPhaseType::Empty)) return;
    BlockList.Add(block);
    ReSortBlockList();
}

void Train::OnExit(Ref<WorldMapBlock> block) {
    if (!BlockList.Remove(block)) return;
    ReSortBlockList();
    if (CurrentArea) CurrentArea->CheckBlockGoNextPhase();
}

void Train::OnExit(Ref<WorldMapArea> area) {
    if (CurrentArea == area) CurrentArea = nullptr;
}

void Train::ReSortBlockList() {
    const Vector3 tool = ToolRoot->Position();
    Extension::ListExtension::SortAsc(
        BlockList, [tool](const Ref<WorldMapBlock>& block) { return (block->Position() - tool).SqrMagnitude(); });
}

bool Train::SwitchTool(WorldBlockPhaseType phaseType) {
    const auto fits = [phaseType](const TrainModeData& mode) { return mode.Tool && mode.Tool->PhaseType == phaseType; };
    if (std::ranges::none_of(ToolList, fits)) return false;

    for (const TrainModeData& mode : ToolList) {
        if (!mode.Tool) continue;
        if (mode.Phase == phaseType) {
            CurrentTool = mode.Tool;
            CurrentTool->Refresh();
        }
        mode.Tool->GetSceneObject()->SetActive(mode.Phase == phaseType);
    }
    return true;
}

void Train::SpawnWorkFx(Ref<WorldMapBlock> block) {
    if (CurrentTool && CurrentTool->CurrentToolData()) CurrentTool->SpawnWorkFx(block);
}

void Train::OnLateFrame() {
    RefreshSigns();
    // A train that has moved 0.00001 or more since it last worked works again.
    constexpr float stillDistance = 0.00001f;
    const bool moved = (Position() - LastPos).SqrMagnitude() >= stillDistance * stillDistance;
    if (moved) LastPos = Position();
    if (!CurrentArea) {
        if (moved) BlockList.Clear();
        _reachedPhase.reset();
        return;
    }

    // The work first: a field that it has just finished moves on, and what is under the train meets the new phase.
    if (moved) WorkCurrentBlock();
    // So does what is under a train that stands there as its crop ripens, the wagon's blocks too.
    const Ref<WorldMapBlock> first = CurrentArea->BlockList.IsEmpty() ? nullptr : CurrentArea->BlockList.Front();
    const std::optional<WorldBlockPhaseType> phase = first ? std::optional(first->Info->CurrentPhase) : std::nullopt;
    if (std::exchange(_reachedPhase, phase) != phase || moved) ReachWhatItCovers();
}

void Train::ReachWhatItCovers() {
    if (!CurrentTool || !CurrentArea->IsUnlock()) return;
    // A little beyond what is drawn: a tool's units stand out past its beam, and its model ahead of its work point.
    constexpr float Margin = 0.25f;
    const Ref<Transform> player = Player()->GetTransform();
    const Vector2 forward = OnGround(player->Forward()).Normalized(), right = OnGround(player->Right()).Normalized();
    // The body's ground plan is the one that keeps it off locked land; without one, only its middle.
    GroundBox body{OnGround(player->Position()), {}, {}};
    if (const auto control = Player()->GetComponent<PlayerControlOmnidirectional>()) {
        const Vector3 half = control->SolidSize / 2;
        body = {OnGround(player->TransformPoint(control->SolidCenter)), forward * (half.Z + Margin),
                right * (half.X + Margin)};
    }
    List<GroundBox> covered{body};
    const Vector2 size = CurrentArea->AreaSize;
    // The tool, and the ground that the body hides in the view, only from a train that is on the field: from a lane or
    // the road beside it, the ends of a wide tool hang over its edge, and the body hides the edge row above the road.
    float hidden = 0;
    if (body.Overlaps(OnGround(CurrentArea->Position()), size / 2)) {
        const Vector2 root = OnGround(ToolRoot->Position()), front = OnGround(CurrentTool->WorkPosition());
        const float length = Vector2::Dot(front - root, forward) + Margin;
        covered.Add(
            {root + forward * (length / 2), forward * (length / 2), right * (CurrentTool->HalfSpan() + Margin)});
        hidden = HiddenUpTheView();
    }

    const Vector2 block(size.X / static_cast<float>(CurrentArea->MapSize.X),
                        size.Y / static_cast<float>(CurrentArea->MapSize.Y));
    for (const auto& each : CurrentArea->BlockList) {
        if (!each->PhaseInstance || !each->IsUnlock()) continue;
        const Vector2 middle = OnGround(each->Position());
        // The body hides a block that lies up to `hidden` north of it, as it covers the block drawn out as far south.
        const bool isHidden =
            hidden > 0 && body.Overlaps(middle - Vector2(0, hidden / 2), block / 2 + Vector2(0, hidden / 2));
        if (isHidden ||
            std::ranges::any_of(covered, [&](const GroundBox& box) { return box.Overlaps(middle, block / 2); }))
            each->PhaseInstance->OnReached(Player());
    }
}

float Train::HiddenUpTheView() const {
    const auto control = Player()->GetComponent<PlayerControlOmnidirectional>();
    const Ref<CameraManager> views = Camera();
    const Shared<CameraData> view = views ? views->GetCamera("Game") : nullptr;
    if (!control || !view || !view->Camera) return 0;
    // Seen along the view's line of sight, the top of the body lies over the ground this far beyond its foot.
    const Vector3 sight = view->Camera->GetTransform()->Forward();
    const float top = control->SolidCenter.Y + control->SolidSize.Y / 2;
    return sight.Y < 0 ? top * std::max(sight.Z, 0.0f) / -sight.Y : 0;
}

void Train::RefreshSigns() {
    if (Arrow) {
        const std::optional<Vector3> point = ArrowTarget ? ArrowPoint() : std::nullopt;
        Arrow->GetSceneObject()->SetActive(point.has_value());
        if (point) Arrow->SetForward(*point - Position());
    }
    const bool full = IsCapacityFull();
    // Nosed in at a locked area's gate, it is buying, and the badge below it would hide the price.
    const bool atGate = CurrentArea && !CurrentArea->IsUnlock();
    if (FullTip) FullTip->SetActive(full && !atGate && !GoesOnToSowHere());
    if (SeedTip) SeedTip->SetActive(!full && LacksSeedsHere());
}

bool Train::LacksSeedsHere() const {
    if (!CurrentArea || HasSeedsForABlock()) return false;
    return std::ranges::any_of(CurrentArea->BlockList, [](const Ref<WorldMapBlock>& block) {
        const auto plant = block->PhaseInstance.As<BlockPlant>();
        return plant && plant->IsEmpty();
    });
}

bool Train::GoesOnToSowHere() const {
    if (!CurrentArea || !CurrentArea->IsUnlock() || !HasSeedsForABlock()) return false;
    const bool sows = std::ranges::any_of(CurrentArea->BlockList, [](const Ref<WorldMapBlock>& block) {
        const auto plant = block->PhaseInstance.As<BlockPlant>();
        return block->IsInPhase(WorldBlockPhaseType::Plow) || (plant && plant->IsEmpty());
    });
    // What a full train left lying there, as the last crops of a harvest that has just gone back to the plow, waits
    // for room.
    return sows && std::ranges::none_of(WorldMap::Ins()->ProductList, [this](const Ref<Product>& product) {
               return Covers(*CurrentArea, product->Position());
           });
}

std::optional<Vector3> Train::ArrowPoint() const {
    const Vector3 target = ArrowTarget->Position();
    if (!CurrentArea) return target;
    if (!Covers(*CurrentArea, target)) return target;

    std::optional<Vector3> nearest;
    float nearestDistance = 0;
    for (const auto& block : CurrentArea->BlockList) {
        const Ref<WorldMapBlockPhaseBase> phase = block->PhaseInstance;
        if (!phase || !phase->AwaitsTrain()) continue;
        // Ground is worked pixel by pixel, and what is left of a block may lie at its edge, away from its middle.
        const std::optional<Vector3> left =
            phase.As<GroundPhase>() ? CurrentArea->TextureManager->NearestUntouched(block->X, block->Y, Position())
                                    : std::nullopt;
        const Vector3 point = left.value_or(block->Position());
        const float distance = (point - Position()).SqrMagnitude();
        if (!nearest || distance < nearestDistance) std::tie(nearest, nearestDistance) = std::pair(point, distance);
    }
    return nearest;
}

void Train::WorkCurrentBlock() {
    const Ref<WorldMapBlock> block = CurrentBlock();
    if (!block || !block->PhaseInstance) return;

    const Ref<WorldMapBlockPhaseBase> phase = block->PhaseInstance;
    if (!CurrentTool || CurrentTool->PhaseType != phase->PhaseType) SwitchTool(phase->PhaseType);
    if (!CurrentTool || !CurrentTool->CheckCanWork()) return;

    CurrentTool->BeforeWork();
    CurrentTool->Work(phase);
    CurrentTool->AfterWork(_onBlockWorked);
    CurrentArea->CheckBlockGoNextPhase();
}

void Train::OnBlockWorked(bool changed) {
    if (changed) SpawnWorkFx(CurrentBlock());
}

void Train::Describe(TypeBuilder<Train>& type) {
    type.Base<EntityBase>()
        .Field("Arrow", &Train::Arrow)
        .Field("UpgradeFx", &Train::UpgradeFx)
        .Field("ToolRoot", &Train::ToolRoot)
        .Field("FullTip", &Train::FullTip)
        .Field("ToolList", &Train::ToolList)
        .Field("ProductList", &Train::ProductList, GetComponentInChildrenAttribute{})
        .Field("SeedTip", &Train::SeedTip)
        .Method("RefreshProperty", &Train::RefreshProperty, ListenAttribute{GameEvent::Upgrade})
        .Method("OnUpgrade", &Train::OnUpgrade, ListenAttribute{GameEvent::Upgrade});
}

}  // namespace Tavo::Game
