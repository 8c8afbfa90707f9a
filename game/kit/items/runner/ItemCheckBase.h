#pragma once

#include "engine/base/maths/AnimationCurve.h"
#include "engine/scene/routines/Routine.h"
#include "game/kit/items/ItemBaseOf.h"

namespace Tavo::Game {

/// An item that checks the player and then takes it through a scripted move, or else a fall that loses the level.
///
/// The moves run on the player, not on the item: an item despawns as it takes effect, and a move cut short would
/// leave the player unable to move for good.
class ItemCheckBase : public ItemBaseOf<Player> {
public:
    // Where a failed player falls from: it glides to `DropPoint` in `WaitForDrop` seconds and drops 20 units.
    Ref<Transform> DropPoint;
    float WaitForDrop = 0;
    AnimationCurve DropCurve;
    float DropDuration = 0;

    virtual bool Check(Ref<Game::Player> target) = 0;
    virtual void OnCheckSuccess(Ref<Game::Player> target);
    virtual Routine SuccessCo(Ref<Game::Player> target) = 0;
    virtual void OnCheckFailed(Ref<Game::Player> target);
    virtual Routine FailedCo(Ref<Game::Player> target) = 0;

    static void Describe(TypeBuilder<ItemCheckBase>& type);

protected:
    void OnTargetEffect(Ref<Game::Player> target) override;
    /// Brings the player back to `start` and lets it fall from the drop point. With `isSlide` it plays "Drop" and the
    /// camera stops following before the fall.
    Routine FallCo(Ref<Game::Player> target, Ref<Transform> start, std::string clip, bool isSlide);
};

}  // namespace Tavo::Game
