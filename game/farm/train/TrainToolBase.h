#pragma once

#include "game/core/entity/EntityBase.h"
#include "game/farm/phases/WorldMapBlockPhaseBase.h"

namespace Tavo::Game {

class TextureManager;
class Train;

/// One size of a tool.
struct TraiToolData {
    Ref<SceneObject> Target;   ///< Its model, shown while this size is in use.
    Ref<Transform> WorkPoint;  ///< Where products and the work effect start.
    Ref<SceneObject> WorkFx;   ///< An effect's template; optional.
    Ref<Transform> DrawPos;    ///< Where it paints the mask.
    int DrawRadius = 0;        ///< In the mask's pixels.

    static void Describe(TypeBuilder<TraiToolData>& type);
};

/// What the train works one phase with. Its object is active only while it is the current tool.
class TrainToolBase : public EntityBase {
public:
    WorldBlockPhaseType PhaseType = WorldBlockPhaseType::Empty;
    float MoveSpeedMultiply = 0.5f;  ///< On the train's speed, while it touches a block with this tool out.
    List<TraiToolData> DataList;     ///< One for each row of the work size table; the last serves for the rest.
    Ref<Game::Train> Train;

    /// That of the train's area.
    Ref<Game::TextureManager> TextureManager() const;
    int CurrentToolIndex() const;
    /// Null for a tool without sizes.
    const TraiToolData* CurrentToolData() const;
    /// The current size's work point, or without one the tool's own position.
    Vector3 WorkPosition() const;
    /// Half the length, in world units, of the beam that the current size hangs its units on (its model's `Beam`), as
    /// it is now: the tool is as wide as that. 0 for a tool without one.
    float HalfSpan() const;

    virtual void Init(Ref<Game::Train> train);
    /// Shows the current size.
    virtual void Refresh();
    virtual void SpawnWorkFx(Ref<WorldMapBlock> block);
    virtual bool CheckCanWork() const { return true; }

    // A work step. The first and the last reach every block of the area that is in the tool's phase.
    virtual void BeforeWork();
    virtual void Work(Ref<WorldMapBlockPhaseBase> blockPhase) = 0;
    virtual void AfterWork(const WorldMapBlockPhaseBase::WorkCallback& onDone);

    /// Clears a disc of the area's mask, and refreshes the blocks of that phase that the train touches.
    virtual void DrawMask(WorldBlockPhaseType phaseType, Vector3 drawPos, int drawRadius);

    static void Describe(TypeBuilder<TrainToolBase>& type);

protected:
    /// `DrawMask` at the current size's point and radius.
    void Paint(WorldBlockPhaseType phaseType);
};

}  // namespace Tavo::Game
