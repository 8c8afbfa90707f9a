#pragma once

#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

/// Cheats for a developer to trigger by hand, or from a button's authored event. The game calls none of them.
class TestManager : public EntityBaseOf<TestManager> {
public:
    void GameWin();
    void GameLose();
    void NextLevel();
    /// Puts the player at the start of the runner block that holds the winning item.
    void GoToEndless();

    void AddCoin(int count);
    void AddCoin100() { AddCoin(100); }
    void AddCoin1000() { AddCoin(1'000); }
    void AddCoin10000() { AddCoin(10'000); }
    void AddCoin100000() { AddCoin(100'000); }
    void ClearCoin();

    void AddDiamond(int count);
    void AddDiamond10() { AddDiamond(10); }
    void AddDiamond100() { AddDiamond(100); }
    void AddDiamond1000() { AddDiamond(1'000); }
    void AddDiamond10000() { AddDiamond(10'000); }
    void ClearDiamond();

    void AddKey(int count = 1);
    void AddKey2() { AddKey(2); }
    void AddKey3() { AddKey(3); }

    /// Empties the store. What is cached in memory stays until the next launch.
    void ClearSaveData();

    static void Describe(TypeBuilder<TestManager>& type);
};

}  // namespace Tavo::Game
