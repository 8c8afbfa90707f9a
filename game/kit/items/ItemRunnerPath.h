#pragma once

#include "game/kit/items/ItemBaseOf.h"

namespace Tavo::Game {

class LevelBlock;

/// Sets how the player runs from here on: steering, speed, path, how far it may stray and where it faces. It stands
/// inside a block of the level's runner course.
class ItemRunnerPath : public ItemBaseOf<Player> {
public:
    bool SwitchPath = false;
    int SwitchPathIndex = 0;  ///< Of the paths of this item's block.
    bool LimitRange = false;
    Vector2 Range;  ///< Sideways, when limited; otherwise the current path's width.
    bool KeepDirection = false;
    bool GoToCenter = false;  ///< Slides the model back to the middle of the path.
    float GoToCenterDuration = 0.5f;
    bool EnableInput = true;
    bool ChangeSpeed = false;
    float SpeedMultiply = 1;

    Ref<LevelBlock> Block() const { return _block; }
    /// In the current level's runner course; -1 outside one.
    int BlockIndex() const { return _blockIndex; }

    void Init() override;

    static void Describe(TypeBuilder<ItemRunnerPath>& type);

protected:
    void OnTargetEffect(Ref<Game::Player> target) override;

private:
    Ref<LevelBlock> _block;
    int _blockIndex = -1;
};

}  // namespace Tavo::Game
