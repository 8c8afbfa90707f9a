#pragma once

#include "game/core/entity/EntityBase.h"
#include "game/kit/paths/PathRoute.h"

namespace Tavo::Game {

class LevelBlock;
class LevelPath;

/// Walks a chain of level blocks by distance. It works out positions and moves nothing itself.
///
/// On an empty chain it is finished from the start, and whatever needs a current path throws.
class LevelPathFollower : public EntityBase {
public:
    bool ShowGizmos = false;
    Color GizmosColor;

    Ref<EntityBase> Owner;
    float Length = 0;  ///< Of all the chosen paths.
    int BlockIndex = 0;
    bool Finish = false;  ///< From passing the end of the last block until the chain is set again.
    float Distance = 0;
    float Factor = 0;
    List<int> BlockPathIndexes;  ///< The chosen path of each block.
    float BlockDistance = 0;
    float BlockFactor = 0;
    List<Ref<LevelBlock>> CurrentBLockList;
    PathRoute Path;  ///< Follows each block's first path, whichever is chosen.

    Ref<LevelBlock> CurrentBlock() const { return CurrentBLockList[BlockIndex]; }
    int BlockPathIndex() const { return BlockPathIndexes[BlockIndex]; }
    Ref<LevelPath> CurrentPath() const;
    Vector2 TurnRange() const;

    /// Starts on the current level's blocks.
    void Init(Ref<EntityBase> owner);
    /// Starts on the first path of the first of these.
    void SwitchBlockList(const List<Ref<LevelBlock>>& blocks);
    void SwitchBlockList(const List<Ref<LevelBlock>>& blocks, float distance);
    /// On the current block, it goes on at the same distance along the new path.
    void SwitchPath(int blockIndex, int pathIndex);

    /// False, and finished, when there is no such block.
    bool EnterBlock(int index, float initDistance);
    virtual void EnterPath(float initMoveDistance);
    /// Goes on into later blocks, and gives the point reached.
    Vector3 Move(float distance);
    /// Measured from the start of the chain. A finished follower stays finished.
    virtual void SetDistance(float distance);

    void RefreshPathInfo();
    void CachePath();
    void RefreshFactor();

    float GetFactorByPosition() const { return GetFactorByPosition(Position()); }
    float GetFactorByPosition(Vector3 position) const { return Path.GetFactorByPos(position); }

    static void Describe(TypeBuilder<LevelPathFollower>& type);
};

}  // namespace Tavo::Game
