/*
 * Turns the current work size upgrade into what a work step needs: which model to show, where
 * effects start, how wide the tool reaches and which disc of the mask to clear. `Init` has to come
 * first, since it sets the train through which the rest finds the area and its blocks. A
 * subclass's `Work` may call `Paint`, which leads through `DrawMask` to the area's texture
 * manager; that path needs the train to be in an area, whereas `BeforeWork` and `AfterWork` simply
 * return without one.
 */
#include "game/farm/train/TrainToolBase.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/MeshFilter.h"
#include "game/farm/map/TextureManager.h"
#include "game/farm/map/WorldMapArea.h"
#include "game/farm/map/WorldMapBlock.h"
#include "game/farm/train/FarmUpgradeData.h"
#include "game/farm/train/Train.h"

namespace Tavo::Game {

void TraiToolData::Describe(TypeBuilder<TraiToolData>& type) {
    type.Field("Target", &TraiToolData::Target)
        .Field("WorkPoint", &TraiToolData::WorkPoint)
        .Field("WorkFx", &TraiToolData::WorkFx)
        .Field("DrawPos", &TraiToolData::DrawPos)
        .Field("DrawRadius", &TraiToolData::DrawRadius);
}

Ref<TextureManager> TrainToolBase::TextureManager() const { return Train->CurrentArea->TextureManager; }

// With three sizes, an upgrade index of 5 gives min(5, 2) = 2, the last row. An empty list gives
// -1, so `CurrentToolData` tests for that before it indexes.
int TrainToolBase::CurrentToolIndex() const {
    return std::min(CurrentUpgrade<PlayerWorkSizeData>()->Index(), DataList.Count() - 1);
}

const TraiToolData* TrainToolBase::CurrentToolData() const {
    return DataList.IsEmpty() ? nullptr : &DataList[CurrentToolIndex()];
}

Vector3 TrainToolBase::WorkPosition() const {
    const TraiToolData* size = CurrentToolData();
    return (size && size->WorkPoint ? size->WorkPoint : GetTransform())->Position();
}

// Both ends of the mesh's local bounds go through the beam's transform, so its scale counts: ends
// at -2 and 2 under a scale of 1.5 lie 6 apart, which returns 3.
float TrainToolBase::HalfSpan() const {
    const TraiToolData* size = CurrentToolData();
    const Ref<Transform> beam = size && size->Target ? size->Target->GetTransform()->Find("Beam") : nullptr;
    const Ref<MeshFilter> mesh = beam ? beam->GetComponent<MeshFilter>() : nullptr;
    if (!mesh || !mesh->SharedMesh()) return 0;
    const Bounds bounds = mesh->SharedMesh()->Bounds();
    return Vector3::Distance(beam->TransformPoint({bounds.Min().X, 0, 0}),
                             beam->TransformPoint({bounds.Max().X, 0, 0})) /
           2;
}

void TrainToolBase::Init(Ref<Game::Train> train) {
    Train = train;
    Refresh();
}

// Rows are compared by model rather than by index, so a model that several rows share stays shown.
void TrainToolBase::Refresh() {
    const TraiToolData* current = CurrentToolData();
    for (const TraiToolData& size : DataList)
        if (size.Target) size.Target->SetActive(size.Target == current->Target);
}

void TrainToolBase::SpawnWorkFx(Ref<WorldMapBlock>) {
    if (const TraiToolData* size = CurrentToolData()) SpawnFx(size->WorkFx, Train->Trans, WorkPosition());
}

void TrainToolBase::BeforeWork() {
    if (!Train->CurrentArea) return;
    for (const auto& block : Train->CurrentArea->BlockList)
        if (block->IsInPhase(PhaseType)) block->PhaseInstance->BeforeWork();
}

void TrainToolBase::AfterWork(const WorldMapBlockPhaseBase::WorkCallback& onDone) {
    if (!Train->CurrentArea) return;
    for (const auto& block : Train->CurrentArea->BlockList)
        if (block->IsInPhase(PhaseType)) block->PhaseInstance->AfterWork(onDone);
}

// Maps the world position to 0..1 across the area, with `AreaSize.Y` measured along world Z. For a
// centre X of 10 and a width of 20, the left edge is 0, so a draw X of 15 gives 15 / 20 = 0.75.
void TrainToolBase::DrawMask(WorldBlockPhaseType phaseType, Vector3 drawPos, int drawRadius) {
    const Vector3 center = Train->CurrentArea->Position();
    const Vector2 size = Train->CurrentArea->AreaSize;
    const Vector2 uv((drawPos.X - (center.X - size.X * 0.5f)) / size.X,
                     (drawPos.Z - (center.Z - size.Y * 0.5f)) / size.Y);
    TextureManager()->Draw(uv, drawRadius, Color(0, 0, 0, 0));

    for (const auto& block : Train->BlockList)
        if (block->IsInPhase(phaseType)) block->Refresh();
}

void TrainToolBase::Paint(WorldBlockPhaseType phaseType) {
    if (const TraiToolData* size = CurrentToolData()) DrawMask(phaseType, size->DrawPos->Position(), size->DrawRadius);
}

void TrainToolBase::Describe(TypeBuilder<TrainToolBase>& type) {
    type.Base<EntityBase>()
        .Field("PhaseType", &TrainToolBase::PhaseType)
        .Field("MoveSpeedMultiply", &TrainToolBase::MoveSpeedMultiply)
        .Field("DataList", &TrainToolBase::DataList)
        .Method("Refresh", &TrainToolBase::Refresh, ListenAttribute{GameEvent::Upgrade});
}

}  // namespace Tavo::Game
