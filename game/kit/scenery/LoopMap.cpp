/*
 * Lays pooled blocks ahead of the distance travelled and returns the oldest ones. The owner calls
 * `Init` once per run and then `UpdateImpl` each step, which moves the root and calls
 * `SpawnNextBlock` until the track reaches far enough. Each spawn also trims the tail through
 * `DeSpawnBlock`.
 */
#include "game/kit/scenery/LoopMap.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/extension/collections/IListExtension.h"
#include "framework/runtime/pool/EntityPool.h"

namespace Tavo::Game {

void LoopMapBlock::Describe(TypeBuilder<LoopMapBlock>& type) {
    type.Base<EntityBase>().Field("Length", &LoopMapBlock::Length);
}

void LoopMap::Init() {
    BlockList.Clear();
    CurrentCacheLength = CurrentCreateLength = CurrentMoveLength = 0;
    Vector3 angles = MapTrans->LocalEulerAngles();
    angles.Y = Direction == LoopMapDirection::Forward ? 0 : 180;
    MapTrans->SetLocalEulerAngles(angles);
    // Only the first block is laid here; the first `UpdateImpl` fills the rest.
    if (CacheLength > 0) SpawnNextBlock(false);
}

Ref<LoopMapBlock> LoopMap::SpawnNextBlock(bool isEnd) {
    Ref<LoopMapBlock> original;
    // The first block takes precedence over `isEnd` while the list is empty.
    if (BlockList.IsEmpty() && FirstBlock)
        original = FirstBlock;
    else if (isEnd && LastBlock)
        original = LastBlock;
    else
        original = Extension::IListExtension::Random(BlockTemplateList);
    if (!original) return nullptr;

    const Ref<LoopMapBlock> block = BlockList.Add(GamePool()->Spawn(original, MapTrans));
    block->SetLocalPositionZ(CurrentCreateLength);
    CurrentCacheLength += block->Length;
    CurrentCreateLength += block->Length;
    DeSpawnBlock();
    return block;
}

void LoopMap::DeSpawnBlock() {
    // With a `CacheLength` of 100 and six blocks of 20, the total of 120 drops to 100 and then
    // stays, since removing another would leave 80. While `CacheLength` is above 0, the newest
    // block is kept.
    while (!BlockList.IsEmpty() && CurrentCacheLength - BlockList.Front()->Length >= CacheLength) {
        const Ref<LoopMapBlock> oldest = BlockList.Front();
        CurrentCacheLength -= oldest->Length;
        BlockList.RemoveAt(0);
        GamePool()->DeSpawn(oldest);
    }
}

void LoopMap::UpdateImpl(float moveSpeed, float deltaTime) {
    CurrentMoveLength += moveSpeed * deltaTime;
    // True for dynamic forward and static backward. `Init` turns a backward map by 180 degrees, so
    // its blocks run toward negative z and the sign flips with it.
    const bool movesUp = (Mode == LoopMapMode::Dynamic) == (Direction == LoopMapDirection::Forward);
    Vector3 position = MapTrans->LocalPosition();
    position.Z = movesUp ? CurrentMoveLength : -CurrentMoveLength;
    MapTrans->SetLocalPosition(position);

    while (CurrentCreateLength - CacheLength < CurrentMoveLength) {
        const Ref<LoopMapBlock> block = SpawnNextBlock(false);
        // Without a block of positive length the created length would not grow, and the loop would
        // not end.
        if (!block || block->Length <= 0) break;
    }
}

void LoopMap::Describe(TypeBuilder<LoopMap>& type) {
    type.Base<EntityBase>()
        .Field("MapTrans", &LoopMap::MapTrans)
        .Field("Mode", &LoopMap::Mode)
        .Field("Direction", &LoopMap::Direction)
        .Field("CacheLength", &LoopMap::CacheLength)
        .Field("FirstBlock", &LoopMap::FirstBlock)
        .Field("LastBlock", &LoopMap::LastBlock)
        .Field("BlockTemplateList", &LoopMap::BlockTemplateList);
}

}  // namespace Tavo::Game
