#pragma once

#include "engine/base/containers/Dictionary.h"
#include "engine/base/object/Ref.h"
#include "engine/reflect/TypeOf.h"
#include "tests/playtest/farm/Driver.h"

namespace Tavo::Game {
class WorldMapArea;
}

namespace Tavo::Playtest {

struct Chore;
struct Purchase;

/// Plays as a sensible player would, by touch and clicks alone. It reads the game's state and never writes it.
///
/// It spends what it can, collects the orders that it can, and otherwise sees one area through its round, selling
/// whenever the train is full.
class Bot {
public:
    /// It stops early when the last thing is bought, unless that was so from the start.
    Bot(Session& session, double seconds);

    void Play();

private:
    void TakeTurn();
    void Buy(const Purchase& purchase);
    void Unload();
    /// False if the farm has none, or the train did not get there.
    bool Visit(const Type& buildingClass);

    void TendArea();
    Ref<Game::WorldMapArea> ChooseArea() const;
    /// One pass over the area; after a fruitless one it goes straight for what is left.
    void Do(const Chore& chore, const Driver::Condition& mustStop);
    void SweepLane(const Chore& chore, Vector2 spot, const Driver::Condition& until);
    /// Blocks and products notice only an entry, so a train that stands on one must leave it first. `reach` is how far
    /// from the train's position the volume that they meet reaches: its engine's for fields, its whole body's for pads.
    void BackAwayFrom(Vector2 place, float radius, float reach);

    Session& _session;
    Driver _driver;
    Ref<Game::WorldMapArea> _area;  ///< The one that it is seeing through.
    Dictionary<Ref<Game::WorldMapArea>, double> _lastTended;
    int _fruitlessPasses = 0;
};

}  // namespace Tavo::Playtest
