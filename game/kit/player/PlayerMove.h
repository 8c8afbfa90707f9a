#pragma once

#include "game/kit/player/PlayerBase.h"

namespace Tavo::Game {

class LevelBlock;
class LevelPath;
class LevelPathFollower;

/// Moves the player, freely or along the level's path, and says whether it may move.
class PlayerMove : public PlayerBase {
public:
    bool KeepUp = false;      ///< On a path, the player never pitches.
    float MoveSpeed = 0;      ///< Units per second. The train writes it from its upgrade table.
    float RotateSpeed = 0;    ///< The share of a turn that is made in a second.
    float TurnSpeed = 0;      ///< On a path, the sideways offset for 200 pixels of drag.
    float TurnLerpSpeed = 0;  ///< How fast that offset follows the finger.
    float MoveBackDistance = 1;
    float MoveBackDuration = 0.5f;
    Ref<Game::LevelPathFollower> LevelPathFollower;  ///< Added at creation, if the object has none.
    bool IsBounce = false;

    void CacheComponent() override;
    void InitComponent() override;

    /// With the state's factor and, while the train's tool works the block under it, the tool's.
    float MoveSpeedActually() const;

    void EnableMove();
    /// The control forgets the touch that it is following.
    void DisableMove(bool stopAnimation = true);

    /// Faces the target and glides there, at the player's speed or in the given time.
    void MoveTo(Vector3 position);
    void MoveTo(Vector3 position, float duration);
    /// Steps that way and turns toward it. Gives the new position.
    Vector3 MoveDirection(Vector3 direction, float distance);
    /// This frame's share of a turn toward `direction`.
    void TurnToward(Vector3 direction) { SetForward(HeadingToward(direction)); }
    /// Where that turn would leave the player facing.
    Vector3 HeadingToward(Vector3 direction) const;

    // The rest needs a level with a path.

    Ref<LevelPath> CurrentPath() const;
    Ref<LevelBlock> CurrentBlock() const;
    /// Gives the new position. A negative distance goes back, as far as the start of the current block.
    Vector3 MovePath(float distance);
    void EnterBlock(int index);
    /// Starts the current path again, `index` units along it.
    void EnterPath(int index);
    void SwitchPath(int blockIndex, int pathIndex);
    /// Covers the distance at a steady speed, whether or not movement is enabled.
    void AutoMovePath(float distance, float duration);

    /// Slides the model back to the middle of the path.
    void MovePathCenter(float duration);
    Routine MovePathCenterCo(float duration);

    /// Springs back from something that does not let the player pass. Does nothing during a bounce.
    void NotAllowMoveBounce() { NotAllowMoveBounce(MoveBackDuration, MoveBackDistance); }
    void NotAllowMoveBounce(float duration, float distance);

    static void Describe(TypeBuilder<PlayerMove>& type);

private:
    Routine AutoMovePathCo(float distance, float duration);
    void EndBounce(float distance);
};

}  // namespace Tavo::Game
