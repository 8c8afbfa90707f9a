#pragma once

#include "engine/base/numbers/Decimal.h"
#include "tests/support/InterfaceTest.h"

namespace Tavo::Testing {

/// The whole game on the small content of tests/support/game/assets, which hides the shipped files of the same paths:
/// two levels with a winning item at (0, 0, -20), a player without a train, bare pages, and 100 coins to start with.
/// A test can hide those files in turn with `WriteAsset`, before `Launch`.
class GameTest : public InterfaceTest {
public:
    static constexpr const char* SmallContent = "tests/support/game/assets";

protected:
    GameTest();

    /// Loads the scene, and runs it until the ready page is up.
    void Launch();
    /// Launches, and touches the ready page.
    void StartPlaying();

    /// The class of the page on top, or "" when none is open.
    static std::string Page();
    static Decimal Coins();
    static void SetCoins(Decimal coins);
};

}  // namespace Tavo::Testing
