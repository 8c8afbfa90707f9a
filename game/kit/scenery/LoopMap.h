#pragma once

#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

enum class LoopMapMode { Dynamic, Static };
TAVO_ENUM(LoopMapMode, Dynamic, Static)

enum class LoopMapDirection { Forward, Backward };
TAVO_ENUM(LoopMapDirection, Forward, Backward)

class LoopMapBlock : public EntityBase {
public:
    float Length = 0;  ///< Along z.

    static void Describe(TypeBuilder<LoopMapBlock>& type);
};

/// An endless track of pooled blocks, laid end to end along the z axis of `MapTrans`. Its owner advances it.
class LoopMap : public EntityBaseOf<LoopMap> {
public:
    Ref<Transform> MapTrans;
    /// A dynamic map moves the way it faces, and a static one against it.
    LoopMapMode Mode = LoopMapMode::Dynamic;
    LoopMapDirection Direction = LoopMapDirection::Forward;
    /// How far the blocks reach beyond the distance travelled. No more is kept, so none stay behind.
    float CacheLength = 100;
    Ref<LoopMapBlock> FirstBlock;
    Ref<LoopMapBlock> LastBlock;
    List<Ref<LoopMapBlock>> BlockTemplateList;

    List<Ref<LoopMapBlock>> BlockList;  ///< Oldest first.
    float CurrentCacheLength = 0;       ///< Of all of them.
    float CurrentCreateLength = 0;      ///< Where the next starts.
    float CurrentMoveLength = 0;

    /// Starts afresh with one block. Earlier blocks are forgotten, not despawned.
    void Init();
    /// Null when there is no template.
    Ref<LoopMapBlock> SpawnNextBlock(bool isEnd);
    /// Returns the oldest blocks for as long as the others make up `CacheLength`.
    void DeSpawnBlock();
    void UpdateImpl(float moveSpeed, float deltaTime);

    static void Describe(TypeBuilder<LoopMap>& type);
};

}  // namespace Tavo::Game
