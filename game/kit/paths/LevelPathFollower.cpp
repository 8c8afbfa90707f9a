/*
 * Maps a travelled distance onto a chain of blocks. Setting the chain picks path 0 in each block,
 * measures and samples the whole, and enters the first block. `Move` then advances on the current
 * path and hands what is left over to the next block by way of `EnterBlock` and `EnterPath`, which
 * call `Move` again. The paths must have been initialised before, since their lengths are used
 * here.
 */
#include "game/kit/paths/LevelPathFollower.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/level/Level.h"
#include "game/kit/paths/LevelBlock.h"

namespace Tavo::Game {

Ref<LevelPath> LevelPathFollower::CurrentPath() const { return CurrentBlock()->PathList[BlockPathIndex()]; }

Vector2 LevelPathFollower::TurnRange() const { return CurrentPath()->TurnRange(); }

void LevelPathFollower::Init(Ref<EntityBase> owner) {
    Owner = owner;
    Distance = 0;
    Factor = 0;
    SwitchBlockList(CurrentLevel() ? CurrentLevel()->RunnerBlockInsList : List<Ref<LevelBlock>>());
}

void LevelPathFollower::SwitchBlockList(const List<Ref<LevelBlock>>& blocks) {
    CurrentBLockList = blocks;
    // Must match the new chain before `RefreshPathInfo`, which indexes both lists together.
    BlockPathIndexes = List<int>::Filled(blocks.Count(), 0);
    RefreshPathInfo();
    CachePath();
    // Cleared before entering, because `Move` stops early while it is set, and `EnterBlock` sets
    // it again for an empty chain.
    Finish = false;
    EnterBlock(0, 0);
}

void LevelPathFollower::SwitchBlockList(const List<Ref<LevelBlock>>& blocks, float distance) {
    SwitchBlockList(blocks);
    Move(distance);
}

void LevelPathFollower::SwitchPath(int blockIndex, int pathIndex) {
    if (std::exchange(BlockPathIndexes[blockIndex], pathIndex) != pathIndex) RefreshPathInfo();
}

bool LevelPathFollower::EnterBlock(int index, float initDistance) {
    if (index >= CurrentBLockList.Count()) {
        // `BlockIndex` stays on the last block, so `CurrentPath` still works after the finish.
        Finish = true;
        return false;
    }
    BlockIndex = index;
    EnterPath(initDistance);
    return true;
}

void LevelPathFollower::EnterPath(float initMoveDistance) {
    BlockDistance = 0;
    BlockFactor = 0;
    Move(initMoveDistance);
}

Vector3 LevelPathFollower::Move(float distance) {
    if (Finish) return CurrentPath()->GetPositionByFactor(1);

    const PathPlace place = CurrentPath()->GetPositionByDistance(BlockDistance + distance);
    // Only the part walked on this path is counted here. With paths 10 long, `Move(5)` from 8 adds
    // 2 and passes on 3, which the nested call adds in the next block. `Move(0)` then only reads
    // the point reached.
    Distance += distance - place.RestDistance;
    BlockDistance += distance - place.RestDistance;
    if (place.IsPastEnd && EnterBlock(BlockIndex + 1, place.RestDistance)) return Move(0);

    RefreshFactor();
    return place.Position;
}

void LevelPathFollower::SetDistance(float distance) {
    Distance = Factor = BlockDistance = BlockFactor = 0;
    BlockIndex = 0;
    Move(distance);
}

void LevelPathFollower::RefreshPathInfo() {
    Length = 0;
    for (int i = 0; i < CurrentBLockList.Count(); ++i)
        Length += CurrentBLockList[i]->PathList[BlockPathIndexes[i]]->Length;
}

void LevelPathFollower::CachePath() {
    constexpr float SampleStep = 0.025f;

    Path = PathRoute();
    Path.DefaultWidth = 20;
    for (const auto& block : CurrentBLockList) {
        // Only the first block is sampled at factor 0. Later ones begin one step in, taking their
        // start to be the end of the block before.
        if (Path.Count() == 0) Path.Add(block->Path()->GetPositionByFactor(0));
        for (float factor = SampleStep; factor <= 1; factor += SampleStep)
            Path.Add(block->Path()->GetPositionByFactor(factor));
    }
}

void LevelPathFollower::RefreshFactor() {
    Factor = Distance / Length;
    BlockFactor = BlockDistance / CurrentPath()->Length;
}

void LevelPathFollower::Describe(TypeBuilder<LevelPathFollower>& type) {
    type.Base<EntityBase>()
        .Field("ShowGizmos", &LevelPathFollower::ShowGizmos)
        .Field("GizmosColor", &LevelPathFollower::GizmosColor);
}

}  // namespace Tavo::Game
