#pragma once

#include <string_view>

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "game/Startup.h"
#include "game/core/app/AppManager.h"
#include "game/core/save/SaveManager.h"
#include "game/kit/player/Player.h"
#include "game/kit/player/PlayerState.h"
#include "tests/support/InterfaceTest.h"

namespace Tavo::Testing {

/// The game's classes without its scene: each test writes the few objects that it needs. The phase is `Gaming`, the
/// player has 100 coins, and there is no level.
class SmallSceneTest : public InterfaceTest {
protected:
    SmallSceneTest() {
        Game::RegisterGameTypes();
        WriteAsset("Setting/GeneralSetting.yaml", "{ DefaultCoin: 100, LoseWaitDuration: 0.5 }");
        // Disabled, so that it does not start and show the loading page.
        Game::AppManager::Ins()->SetEnabled(false);
        Game::AppManager::Ins()->GamePhase = Game::GamePhaseType::Gaming;
    }

    static int Coins() { return static_cast<int>(Game::SaveManager::Ins()->Coin.Value()); }
    static void SetCoins(int coins) { Game::SaveManager::Ins()->Coin.SetValue(coins); }

    /// Writes a template under that path, for others to refer to.
    template <class T = SceneObject>
    Ref<T> Define(const std::string& path, std::string_view yaml) {
        WriteAsset(fmt::format("{}.template.yaml", path), yaml);
        return Resources::Load<T>(path);
    }

    /// Puts a tree of objects into the scene, and gives the first T in it.
    template <class T>
    Ref<T> Build(std::string_view yaml, Ref<Transform> parent = nullptr) {
        const auto root = Instantiate(Define("Test/Object" + std::to_string(++_built), yaml), parent);
        return root->GetComponentInChildren<T>(true);
    }

    /// A human player without a train, a unit ball at the origin. It moves 6 units a second.
    Ref<Game::Player> BuildPlayer(const std::string& control = "PlayerControlEmpty:") {
        return BuildHumanPlayer(R"(
Layer: Player
Children: [{ Name: Renderer }]
Components:
  Player:
  PlayerMove: { MoveSpeed: 6, RotateSpeed: 10, TurnSpeed: 1, TurnLerpSpeed: 60 }
  PlayerBuff:
  PlayerState:
  PlayerHealth:
  PlayerRender: { RenderTrans: ./Renderer }
  SphereCollider:
  Rigidbody: { UseGravity: false }
  )" + control);
    }

    /// Builds a player from `yaml`, makes it the human one and starts it.
    Ref<Game::Player> BuildHumanPlayer(std::string_view yaml) {
        const auto player = Build<Game::Player>(yaml);
        player->State->IsPlayer = true;
        Game::AppManager::Ins()->Player = player;
        player->Init();
        return player;
    }

private:
    int _built = 0;
};

}  // namespace Tavo::Testing
