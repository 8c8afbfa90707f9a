#pragma once

#include <functional>

#include "game/farm/buildings/BuildingBase.h"
#include "game/farm/map/WorldMap.h"
#include "game/farm/map/WorldMapArea.h"
#include "game/farm/map/WorldMapBlock.h"
#include "game/farm/phases/WorldMapBlockPhaseBase.h"
#include "game/farm/products/Product.h"
#include "game/farm/products/ProductSetting.h"
#include "game/farm/train/Train.h"
#include "game/kit/player/Player.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/game/Farm.h"

namespace Tavo::Testing {

/// The shipped game in its own scene, with a train that is put where a test wants it.
class FarmTest : public InterfaceTest {
protected:
    FarmTest();

    /// Up to the first page that waits for the player.
    void Launch();
    /// Launches, and touches the ready page.
    void Play();
    /// As the game page's button does, and touches the ready page.
    void Retry();
    /// Pauses and resumes, which saves.
    static void Suspend();

    /// Runs the frames that its contacts need.
    void PutTrainAt(Vector3 position);
    void PutTrainAtStart();
    /// Moves it there from where it is, in steps that miss nothing.
    void GlideTo(Vector3 position);
    /// Glides back and forth along x over the area, rows a block's width apart from just below it, reaching `past`
    /// beyond its sides and top, until `isDone` holds; then puts the train back at the start.
    void Sweep(Ref<Game::WorldMapArea> area, float past = 0, const std::function<bool()>& isDone = {});
    /// Puts it on a building's pad, after long enough at the start for the building to notice, and stands there long
    /// enough for one that waits for the train to stop.
    Ref<Game::BuildingBase> CallAt(const Type& type);
    template <class TBuilding>
    Ref<TBuilding> CallAt() {
        return CallAt(TypeOf<TBuilding>()).template As<TBuilding>();
    }

    static void Carry(const std::string& type, int count);
    /// Has the first block of `Field()`, with the train standing on it, drop five of what it gives as it is worked,
    /// which fly off beside the train; with the wagon filled with `fullOf` first, when that names a product.
    void DropFiveBesideTheTrain(const std::string& fullOf = {});
    static void SetCoins(int coins);
    static void SetPhase(Ref<Game::WorldMapArea> area, Game::WorldBlockPhaseType phase);

    /// The first field that starts open, and the first area that starts locked.
    static Ref<Game::WorldMapArea> Field();
    static Ref<Game::WorldMapArea> LockedArea();
    /// The first block of `Field()`, and the phase that the area's first block is in.
    static Ref<Game::WorldMapBlock> Block() { return Field()->BlockList.Front(); }
    static Game::WorldBlockPhaseType PhaseOfField(Ref<Game::WorldMapArea> field = Field()) {
        return field->BlockList.Front()->Info->CurrentPhase;
    }
    static Shared<Game::ProductTypeData> TypeNamed(const std::string& type);
    static List<std::string> LoadTypes();
    /// The seed that is chosen in the shop.
    static std::optional<std::string>& CurrentSeed();
    static int Ground() { return Game::WorldMap::Ins()->ProductList.Count(); }
    static std::string Page();
};

/// The shipped game, played from the ready page before each test.
class FarmInPlay : public FarmTest {
protected:
    void SetUp() override { Play(); }
};

}  // namespace Tavo::Testing
