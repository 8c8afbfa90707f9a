#pragma once

#include "engine/base/maths/Vector2Int.h"
#include "framework/runtime/physics/ContactListeners.h"
#include "game/core/entity/EntityBase.h"
#include "game/core/view/CameraReference.h"
#include "game/farm/map/WorldMapAreaInfo.h"
#include "game/farm/phases/WorldBlockPhaseType.h"

namespace Tavo::inline Engine {
class TextGraphic;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

class AutoPlaceTool;
class TextureManager;
class Train;
class WorldMap;
class WorldMapBlock;

/// A rectangle of ground, centred on its object and laid out as a grid of blocks that share one work mask. While it is
/// locked, it takes coins from a player who stands in it.
///
/// Its blocks, an AutoPlaceTool with a cell for each, and a TextureManager are found on its object or below it.
class WorldMapArea : public EntityBase {
public:
    Ref<SceneObject> LockObj;         ///< Shown while it is locked; optional.
    Ref<TextGraphic> TextUnlockCost;  ///< The coins still owed; optional.
    Ref<SceneObject> UnlockObj;       ///< Shown while it is unlocked; optional.
    Ref<SceneObject> FxUnlock;        ///< An effect's template.
    float UnlockWaitDuration = 0.5f;  ///< From entering, facing the land, to the first payment.
    /// How far off straight into the land, in degrees, a train at the gate may face and still be paying.
    float MostAslant = 40;
    bool ShowProgress = true;        ///< Whether the game page shows its progress while the train is here.
    Ref<SceneObject> FxNextPhase;    ///< The effect for when all of its blocks move on together.
    CameraReference BuildingCamera;  ///< The view while the train is here. Leaving switches to "Game".
    WorldMapAreaData Data;

    int Index = 0;
    Ref<WorldMap> Map;
    Shared<WorldMapAreaInfo> Info;

    Vector2Int MapSize;          ///< In blocks, along world x and z.
    Vector2 AreaSize;            ///< In world units, along x and z: what the mask covers.
    Vector2Int CullingMaskSize;  ///< In pixels; best a multiple of `MapSize`.

    List<List<Ref<WorldMapBlock>>> BlockArray;  ///< By X, then Y.
    Ref<AutoPlaceTool> PlaceTool;
    List<Ref<WorldMapArea>> AreaList;
    List<Ref<WorldMapBlock>> BlockList;
    Ref<Game::TextureManager> TextureManager;

    // The trigger volumes that report the player. They should reach beyond those of the blocks.
    List<Ref<Tavo::Physical::ColliderListenerEnter>> ColliderListenerEnter;
    List<Ref<Tavo::Physical::ColliderListenerExit>> ColliderListenerExit;

    Ref<Game::Train> Train;  ///< Null unless it is here.
    RoutineHandle TrainHoverCo;

    bool IsUnlock() const { return !Info->Lock; }

    void Init(int index, Ref<WorldMap> map);
    /// Once all areas have had `Init`.
    void AfterInit();
    void Refresh();
    void SaveMap();

    virtual void OnEnter(Ref<Game::Player> player);
    virtual void OnExit(Ref<Game::Player> player);
    /// Pays for the area, a step in each frame while the train faces the land. Once the coins run short, it takes
    /// another entry to go on.
    Routine OnTrainHoverCo();
    /// Whether the player faces into the land through its gate, the lock's collider, within `MostAslant`. Land without
    /// a gate is faced from anywhere.
    bool IsFacedBy(const Game::Player& player) const;

    /// Switches on the triggers of the blocks that are unlocked.
    void EnablePhysic();
    void DisablePhysic();

    /// The mean progress of the blocks, from 0 to 1. At 1 they are also moved on.
    float GetAreaProgress();
    /// Moves on the blocks whose phase is finished.
    void CheckBlockGoNextPhase();

    void EnablePreview();
    void DisablePreview();

    static void Describe(TypeBuilder<WorldMapArea>& type);

private:
    void StopPaying();
    /// Lets go of the train that paid at the gate: the gate goes with the lock, and the exit from it with it.
    void LetGoOfTheBuyer();
    void MoveOnTogether(WorldBlockPhaseType phaseType);
};

}  // namespace Tavo::Game
