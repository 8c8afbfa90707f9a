/*
 * Forwards each cheat to the running game. Phase changes go to the app, level changes to the level
 * manager, and currency changes to the values of the save. Clearing the save data bypasses those
 * values and works on the key-value store itself.
 */
#include "game/core/debug/TestManager.h"

#include "engine/platform/store/KeyValueStore.h"
#include "game/core/app/AppManager.h"
#include "game/core/app/GamePhases.h"
#include "game/core/level/Level.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/SaveManager.h"
#include "game/kit/items/ItemChangeGamePhase.h"
#include "game/kit/paths/LevelBlock.h"
#include "game/kit/player/PlayerMove.h"

namespace Tavo::Game {

void TestManager::GameWin() { App()->Enter<Game::GameWin>(); }

void TestManager::GameLose() { App()->Enter<Game::GameLose>(); }

void TestManager::NextLevel() { Level()->NextLevel(); }

// Takes the first item whose phase is Win and ignores later ones. The item's enclosing block is
// looked up in the level's runner blocks, and that index is what the player enters. The block has
// to be entered before the move, since position 0 is meant on the path of that block.
void TestManager::GoToEndless() {
    for (const Ref<ItemChangeGamePhase>& item : CurrentLevel()->GetItems<ItemChangeGamePhase>()) {
        if (item->GamePhase != GamePhaseType::Win) continue;
        Player()->Move->EnterBlock(
            CurrentLevel()->RunnerBlockInsList.IndexOf(item->GetComponentInParent<LevelBlock>()));
        Player()->Move->MovePath(0);
        return;
    }
    // Reached only when no item matched, so the player has not been moved.
    throw InvalidOperationError("The level has no item that wins it.");
}

// The count is added as it is, so a negative one takes coins away: 50 coins and a count of -20
// store 30.
void TestManager::AddCoin(int count) { Save()->Coin.SetValue(Save()->Coin + count); }

void TestManager::ClearCoin() { Save()->Coin.SetValue(0); }

void TestManager::AddDiamond(int count) { Save()->Diamond.SetValue(Save()->Diamond + count); }

void TestManager::ClearDiamond() { Save()->Diamond.SetValue(0); }

void TestManager::AddKey(int count) { Save()->Key.SetValue(Save()->Key + count); }

// Deletes every key in the store, not just the currencies.
void TestManager::ClearSaveData() { KeyValueStore::DeleteAll(); }

// A cheat is exposed under the string given here, so a method that is renamed in C++ can keep its
// string.
void TestManager::Describe(TypeBuilder<TestManager>& type) {
    type.Base<EntityBase>()
        .Method("GameWin", &TestManager::GameWin)
        .Method("GameLose", &TestManager::GameLose)
        .Method("NextLevel", &TestManager::NextLevel)
        .Method("GoToEndless", &TestManager::GoToEndless)
        .Method("AddCoin", &TestManager::AddCoin)
        .Method("AddCoin100", &TestManager::AddCoin100)
        .Method("AddCoin1000", &TestManager::AddCoin1000)
        .Method("AddCoin10000", &TestManager::AddCoin10000)
        .Method("AddCoin100000", &TestManager::AddCoin100000)
        .Method("ClearCoin", &TestManager::ClearCoin)
        .Method("AddDiamond", &TestManager::AddDiamond)
        .Method("AddDiamond10", &TestManager::AddDiamond10)
        .Method("AddDiamond100", &TestManager::AddDiamond100)
        .Method("AddDiamond1000", &TestManager::AddDiamond1000)
        .Method("AddDiamond10000", &TestManager::AddDiamond10000)
        .Method("ClearDiamond", &TestManager::ClearDiamond)
        .Method("AddKey", &TestManager::AddKey)
        .Method("AddKey2", &TestManager::AddKey2)
        .Method("AddKey3", &TestManager::AddKey3)
        .Method("ClearSaveData", &TestManager::ClearSaveData);
}

}  // namespace Tavo::Game
