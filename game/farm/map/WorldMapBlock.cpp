/*
 * Runs one cell of an area's grid: it restores the saved phase, swaps pooled phase objects as the
 * cell moves on, and passes the player's trigger events to the phase on show. The area must set X
 * and Y before `Init`, which in turn fills Area and Info, on which the lock test and the phase
 * changes rely. In play, `SetPhase` alone puts up a phase, and it saves the choice in the same
 * call. The preview pair works apart from pool and record.
 */
#include "game/farm/map/WorldMapBlock.h"

#include <fmt/format.h>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Instantiate.h"
#include "framework/runtime/pool/EntityPool.h"
#include "game/core/view/LayerManager.h"
#include "game/farm/map/WorldMap.h"
#include "game/farm/map/WorldMapArea.h"
#include "game/farm/phases/WorldMapBlockPhaseBase.h"
#include "game/farm/products/ProductSetting.h"
#include "game/kit/player/Player.h"

namespace Tavo::Game {

void WorldMapBlockPhaseData::Describe(TypeBuilder<WorldMapBlockPhaseData>& type) {
    type.Field("Phase", &WorldMapBlockPhaseData::Phase).Field("PhaseTemplate", &WorldMapBlockPhaseData::PhaseTemplate);
}

// Both locks count: an open block in a locked area is still locked.
bool WorldMapBlock::IsUnlock() const { return Area->IsUnlock() && !Info->Lock; }

bool WorldMapBlock::IsInPhase(WorldBlockPhaseType phaseType) const {
    return PhaseInstance && PhaseInstance->PhaseType == phaseType;
}

void WorldMapBlock::Init(Ref<WorldMap> map, Ref<WorldMapArea> area) {
    Map = map;
    Area = area;
    // The cell is part of the key, so a block moved to another cell reads another record.
    Info = WorldMapBlockInfo::GetInfo(fmt::format("{}_{}_{}", area->Index, X, Y));
    Info->Init(Data);
    // Has to come before `SetPhase`, which throws for a saved phase that has no row.
    DropUnknownSavedValues();

    // The phase of the level's last run is back in the pool, and by now another block may have it.
    PhaseInstance = nullptr;
    SetPhase(Info->CurrentPhase);

    // `Init` runs again at a level's restart; without the clearing, each entry would then be
    // handled twice.
    ColliderListenerEnter->Clear();
    ColliderListenerEnter->onOverlapEnter.Add<Game::Player>({this, &WorldMapBlock::OnEnter}, Layer()->Player);
    ColliderListenerExit->Clear();
    ColliderListenerExit->onOverlapExit.Add<Game::Player>({this, &WorldMapBlock::OnExit}, Layer()->Player);
    Refresh();
}

void WorldMapBlock::DropUnknownSavedValues() {
    // The default phase passes even without a row, so that this authoring mistake still throws in
    // `SetPhase`.
    if (Info->CurrentPhase != Data.DefaultPhase && !FindRow(Info->CurrentPhase)) {
        Warning(fmt::format("The saved phase {} is none of this block's.", static_cast<int>(Info->CurrentPhase)));
        Info->CurrentPhase = Data.DefaultPhase;
    }
    if (Info->HasSeed() && !ProductSetting::Ins()->FindSaved(*Info->SeedType)) Info->SeedType.reset();
}

void WorldMapBlock::AfterInit() {
    if (PhaseInstance) PhaseInstance->AfterInit();
}

void WorldMapBlock::Refresh() {
    if (PhaseInstance) PhaseInstance->Refresh();
    Collider->SetEnabled(IsUnlock());
}

void WorldMapBlock::OnEnter(Ref<Game::Player> player) {
    if (PhaseInstance) PhaseInstance->OnEnter(player);
}

void WorldMapBlock::OnExit(Ref<Game::Player> player) {
    if (PhaseInstance) PhaseInstance->OnExit(player);
}

const WorldMapBlockPhaseData* WorldMapBlock::FindRow(WorldBlockPhaseType phaseType) const {
    for (const WorldMapBlockPhaseData& row : PhaseList)
        if (row.Phase == phaseType) return &row;
    return nullptr;
}

// A missing row throws, while a row without a template gives null, which callers take as nothing
// to show.
Ref<WorldMapBlockPhaseBase> WorldMapBlock::TemplateOf(WorldBlockPhaseType phaseType) const {
    if (const WorldMapBlockPhaseData* row = FindRow(phaseType)) return row->PhaseTemplate;
    throw MissingKeyError(
        fmt::format("{} has no row for the phase {}.", HierarchyPath(), Engine::Value(phaseType).ToString()));
}

void WorldMapBlock::SetPhase(WorldBlockPhaseType phaseType) {
    // The member is emptied before the old phase goes back to the pool, so the block never points
    // at a phase that it has given up. It stays null when the new row has no template, hence the
    // null tests elsewhere.
    if (PhaseInstance) std::exchange(PhaseInstance, nullptr)->DeSpawn();
    const Ref<WorldMapBlockPhaseBase> phaseTemplate = TemplateOf(phaseType);
    if (!phaseTemplate) return;

    PhaseInstance = GamePool()->Spawn(phaseTemplate, RendererTrans);
    PhaseInstance->Init(Area, this);
    PhaseInstance->Refresh();
    Info->CurrentPhase = phaseType;
    Info->Save();
}

void WorldMapBlock::EnablePreview() {
    // Clears an earlier preview first, so that repeated calls don't stack up copies.
    DisablePreview();
    const Ref<WorldMapBlockPhaseBase> phaseTemplate = TemplateOf(Data.DefaultPhase);
    if (!phaseTemplate) return;
    PhaseInstance = Instantiate(phaseTemplate, GetTransform()->Position(), Quaternion::Identity(), GetTransform());
    // Set by hand, since a preview doesn't go through the phase's `Init`.
    PhaseInstance->Block = this;
    PhaseInstance->EnablePreview();
}

void WorldMapBlock::DisablePreview() {
    // Searched for among the children, so a preview is found even when `PhaseInstance` is null.
    if (const auto phase = GetComponentInChildren<WorldMapBlockPhaseBase>()) {
        phase->DisablePreview();
        DestroyImmediate(phase->GetSceneObject());
    }
    PhaseInstance = nullptr;
}

void WorldMapBlock::Describe(TypeBuilder<WorldMapBlock>& type) {
    type.Base<EntityBase>()
        .Field("Data", &WorldMapBlock::Data)
        .Field("PhaseList", &WorldMapBlock::PhaseList)
        .Field("ColliderListenerEnter", &WorldMapBlock::ColliderListenerEnter)
        .Field("ColliderListenerExit", &WorldMapBlock::ColliderListenerExit);
}

}  // namespace Tavo::Game
