#pragma once

#include "game/kit/items/runner/ItemCheckBase.h"

namespace Tavo::Game {

enum class ItemJumpMode {
    Player = 0,    ///< The whole player flies the arc.
    Renderer = 1,  ///< Only the model rises and falls, while the path carries the player.
};
TAVO_ENUM(ItemJumpMode, Player, Renderer)

/// Jumps the player along an arc from `JumpStart` to `JumpEnd`, and puts it that far on along its path.
class ItemJump : public ItemCheckBase {
public:
    ItemJumpMode JumpMode = ItemJumpMode::Player;
    std::string JumpClip = "Jump";
    Ref<Transform> JumpStart;
    Ref<Transform> JumpEnd;
    float JumpDuration = 0;
    float JumpAnimationDuration = 0;  ///< After which the player runs again, however long the jump.
    float JumpHeight = 0;

    bool Check(Ref<Game::Player>) override { return true; }
    /// Also starts the run animation's wait.
    void OnCheckSuccess(Ref<Game::Player> target) override;
    Routine SuccessCo(Ref<Game::Player> target) override;
    Routine SuccessCo2(Ref<Game::Player> target);
    Routine FailedCo(Ref<Game::Player> target) override;

    /// The arc, in cyan.
    void OnDrawGuides() const;

    static void Describe(TypeBuilder<ItemJump>& type);
};

}  // namespace Tavo::Game
