/*
 * Finds the first time of each milestone by comparing the farm with how it was at the previous
 * call. `Observe` feeds counts to `NoteRise`, which waits for one to go up, and `NoteSale` links a
 * gain in coins to a recent stop at the storage. Calls must come every frame, or a fall and a rise
 * between two of them could cancel out.
 */
#include "tests/playtest/farm/Milestones.h"

#include <algorithm>

#include "game/core/upgrade/UpgradeInfo.h"
#include "game/farm/buildings/BuildingStorage.h"
#include "game/farm/map/WorldMapArea.h"
#include "game/farm/map/WorldMapBlock.h"
#include "game/farm/orders/OrderInfo.h"
#include "game/farm/orders/OrderManager.h"
#include "game/farm/phases/BlockBuilding.h"
#include "game/farm/train/Train.h"
#include "tests/support/game/Farm.h"

namespace Tavo::Playtest {

using namespace Game;

namespace {

int UpgradeLevels() {
    int levels = 0;
    for (const auto& upgrade : Farm::Upgrades()) levels += upgrade->Level.Value();
    return levels;
}

int OpenAreas() { return static_cast<int>(std::ranges::count_if(Farm::Areas(), &WorldMapArea::IsUnlock)); }

/// Negative, so that a harvest makes it rise.
int RipeBlocks() {
    int ripe = 0;
    for (const auto& area : Farm::Areas())
        for (const auto& block : area->BlockList)
            ripe += block->Info->CurrentPhase == WorldBlockPhaseType::Gain && !block->Info->GetPlant;
    // Five ripe blocks give -5, and harvesting one gives -4, a rise. Ripening only lowers the
    // number.
    return -ripe;
}

int CollectedOrders() {
    return static_cast<int>(std::ranges::count_if(OrderManager::Ins()->InfoList, &OrderInfo::IsGetReward));
}

bool IsStorage(const Ref<WorldMapBlock>& block) {
    const auto lot = block->PhaseInstance.As<BlockBuilding>();
    return lot && lot->BuildingInstance.As<BuildingStorage>();
}

}  // namespace

void Milestones::Observe(double time) {
    if (!Farm::Train()) return;
    NoteSale(time);
    NoteRise("upgrade", UpgradeLevels, time);
    NoteRise("area", OpenAreas, time);
    NoteRise("harvest", RipeBlocks, time);
    NoteRise("order", CollectedOrders, time);
    NoteRise(
        "everything", []() -> int { return Farm::HasEverything(); }, time);
}

void Milestones::NoteRise(const std::string& name, int (*count)(), double time) {
    if (_times.ContainsKey(name)) return;
    const int now = count();
    // The first call finds no last count and just sets the starting point. After that each count
    // is compared with the one before it, so 2, 1, 2 is a rise as well.
    if (const int* last = _lastCounts.Find(name); last && now > *last) _times.Add(name, time);
    _lastCounts.Set(name, now);
}

void Milestones::NoteSale(double time) {
    // Rewards pay coins too, but not at the storage, where a product is in the air for up to this long.
    constexpr double LongestFlight = 0.6;
    if (_times.ContainsKey("sale")) return;
    // If the train was last at the storage at second 10, a gain at 10.5 is a sale and one at 10.7
    // is not. The time is empty until a stop there has been seen, so the save's own coins never
    // count.
    if (_lastTimeAtStorage && time - *_lastTimeAtStorage < LongestFlight && Farm::Coins() > _lastCoins)
        _times.Add("sale", time);
    if (std::ranges::any_of(Farm::Train()->BlockList, IsStorage)) _lastTimeAtStorage = time;
    _lastCoins = Farm::Coins();
}

}  // namespace Tavo::Playtest
