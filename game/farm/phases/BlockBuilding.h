#pragma once

#include "framework/runtime/physics/ContactListeners.h"
#include "game/farm/phases/WorldMapBlockPhaseBase.h"

namespace Tavo::Game {

class BuildingBase;

/// Carries the block's building, and tells it when the train comes and goes. It is never done.
///
/// An entry within `TriggerInterval` real seconds of the last entry or exit does not act at that moment; a train that
/// is still here once the interval has passed is told of then. A building that `WaitsForStop` is told only once the
/// train has stood still on it, the finger lifted, for `StopDuration` game seconds, so that one driving over the pad on
/// its way elsewhere, or a finger lifted for an instant between two strokes of steering, sets nothing off; any other is
/// told at once, and then of that stop too. A train that heads along the row and stops with the pad's middle under the
/// back of its wagon or behind it has driven over the pad and is past it, whatever of it still hides the disc: it is
/// not standing there. One that stops with the middle under the wagon's front or middle has overshot by a little, and
/// stands there.
/// A building that opens a page opens it again only once the train has been out of the block's `Sight`, the pad as the
/// view shows it with a little to spare, so that a train that edges about on the pad after its page closed opens
/// nothing; without one, leaving the block will do.
///
/// The train acts at one pad at a time. The reaches of two pads side by side can both hold a train that stands across
/// the gap between them: it acts at the one whose centre is nearer its own, and as it drives on and comes nearer the
/// other, it leaves the first for that one.
class BlockBuilding : public WorldMapBlockPhaseBase {
public:
    Ref<BuildingBase> BuildingInstance;
    float TriggerInterval = 0.5f;
    float LastTriggerTime = 0;
    float StopDuration = 0.25f;  ///< How long a train stands still, the finger lifted, before a waiting building acts.
    float PassedBy = 2.4f;  ///< A pad further than this behind the train's position, under the wagon's back, is passed.
    RoutineHandle LateEnterCo;      ///< Waits out the interval for a train that came back too soon.
    RoutineHandle StopCo;           ///< Waits for a train on the pad to stand still.
    bool PageShownInSight = false;  ///< The building opened its page, and the train has not been out of sight since.
    bool InReach = false;           ///< The train is in the block's reach, whether or not it acts here.
    bool Acting = false;            ///< The building was told of the train, and not yet of its leaving.

    void Init(Ref<WorldMapArea> area, Ref<WorldMapBlock> block) override;
    void Refresh() override;
    void OnEnter(Ref<Game::Player> player) override;
    void OnExit(Ref<Game::Player> player) override;
    void OnLateFrame() override;
    bool CanGoNextPhase() const override { return false; }
    void EnablePreview() override;

    static void Describe(TypeBuilder<BlockBuilding>& type);

private:
    Ref<Tavo::Physical::ColliderListenerExit> _sightExit;

    void Arrive(Ref<Game::Player> player);
    void Approach(Ref<Game::Player> player);
    /// Stops acting for a train that may still be in the reach.
    void Leave(Ref<Game::Player> player);
    /// Of the pads whose reach holds the train, this is the one whose centre is nearest the train's.
    bool IsNearestTo(const Game::Player& player) const;
    bool IsPassedBy(const Game::Player& player) const;
    Routine WaitForStopCo(Ref<Game::Player> player);
    void Act(Ref<Game::Player> player);
    void Stand(Ref<Game::Player> player);
    /// Every other building block of the map, where the train may stand at the same time.
    List<Ref<BlockBuilding>> Neighbours() const;
    void LeaveSight(Ref<Game::Player> player);
};

}  // namespace Tavo::Game
