#pragma once

#include "framework/runtime/physics/ContactListeners.h"
#include "game/core/entity/EntityBase.h"
#include "game/farm/map/WorldMapBlockInfo.h"

namespace Tavo::Game {

class WorldMap;
class WorldMapArea;
class WorldMapBlockPhaseBase;

/// Which template shows which phase.
struct WorldMapBlockPhaseData {
    WorldBlockPhaseType Phase = WorldBlockPhaseType::Empty;
    Ref<WorldMapBlockPhaseBase> PhaseTemplate;  ///< Without one, the block shows nothing.

    static void Describe(TypeBuilder<WorldMapBlockPhaseData>& type);
};

/// One cell of an area. It shows one phase at a time, spawned below its `RendererTrans`, and its collider is the
/// trigger by which the train finds it.
class WorldMapBlock : public EntityBase {
public:
    // Its cell, which the area works out from its position.
    int X = 0;
    int Y = 0;

    WorldMapBlockData Data;
    List<WorldMapBlockPhaseData> PhaseList;  ///< A row for every phase that it can reach.

    Ref<WorldMap> Map;
    Ref<WorldMapArea> Area;
    Shared<WorldMapBlockInfo> Info;

    // The two sides of its trigger.
    Ref<Tavo::Physical::ColliderListenerEnter> ColliderListenerEnter;
    Ref<Tavo::Physical::ColliderListenerExit> ColliderListenerExit;

    Ref<WorldMapBlockPhaseBase> PhaseInstance;

    bool IsUnlock() const;
    /// Whether it shows a phase of that type.
    bool IsInPhase(WorldBlockPhaseType phaseType) const;

    void Init(Ref<WorldMap> map, Ref<WorldMapArea> area);
    virtual void AfterInit();
    /// Also switches its trigger on or off by `IsUnlock`.
    virtual void Refresh();

    void OnEnter(Ref<Game::Player> player);
    void OnExit(Ref<Game::Player> player);

    /// Replaces the phase and saves the record. Throws MissingKeyError for a phase without a row.
    void SetPhase(WorldBlockPhaseType phaseType);

    void EnablePreview();
    void DisablePreview();

    static void Describe(TypeBuilder<WorldMapBlock>& type);

private:
    const WorldMapBlockPhaseData* FindRow(WorldBlockPhaseType phaseType) const;
    Ref<WorldMapBlockPhaseBase> TemplateOf(WorldBlockPhaseType phaseType) const;
    void DropUnknownSavedValues();
};

}  // namespace Tavo::Game
