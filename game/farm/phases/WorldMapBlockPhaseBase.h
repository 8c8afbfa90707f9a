#pragma once

#include "game/core/entity/EntityBase.h"
#include "game/farm/map/WorldMapBlockInfo.h"

namespace Tavo::inline Engine {
class TextGraphic;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

class Product;
class WorldMapArea;
class WorldMapBlock;

/// One stage in a block's life: how it looks, how far its work has come, and what follows. Instances are pooled.
class WorldMapBlockPhaseBase : public EntityBase {
public:
    /// Told whether a work step changed the block.
    using WorkCallback = Delegate<void(bool)>;

    /// Near enough to 1, so that nobody hunts for the last pixel.
    static constexpr float CompleteProgress = 0.98f;

    WorldBlockPhaseType PhaseType = WorldBlockPhaseType::Empty;
    WorldBlockPhaseType NextPhase = WorldBlockPhaseType::Empty;
    /// Waits for every block of the area, and then all move on together and the mask is cleared. A phase that reads
    /// the mask needs this. An empty or a building block in the area makes it wait for good.
    bool CheckAllBlock = false;

    // All four are optional.
    Ref<SceneObject> LockObj;  ///< Shown while the block itself is locked, whatever its area is.
    Ref<TextGraphic> TextUnlockCost;
    Ref<SceneObject> UnlockObj;
    Ref<TextGraphic> TextProgress;  ///< In percent, without the sign.

    /// The progress that drops one of the block's `CutOutputTemplate`; 0 for none.
    float CutProgressInterval = 0.1f;

    Ref<WorldMapArea> Area;
    Ref<WorldMapBlock> Block;
    float Progress = 0;
    float BeforeProgress = 0;  ///< As of `BeforeWork`.

    bool IsComplete() const { return Progress >= CompleteProgress; }
    /// Whether the train still has something to do here, rather than wait for the block to finish by itself.
    virtual bool AwaitsTrain() const { return !IsComplete(); }
    const WorldMapBlockData& Data() const;
    const Shared<WorldMapBlockInfo>& Info() const;

    virtual void Init(Ref<WorldMapArea> area, Ref<WorldMapBlock> block);
    virtual void Refresh();
    /// At a level start, once all blocks have their phases.
    virtual void AfterInit() {}
    virtual void OnEnter(Ref<Game::Player> player);
    virtual void OnExit(Ref<Game::Player> player);
    /// The train's tool is over the block, which it may not have met: what a block that is worked all at once when the
    /// train meets it does then. Nothing, for a block worked where the tool paints.
    virtual void OnReached(Ref<Game::Player>) {}
    virtual void RefreshProgress() {}
    virtual void DeSpawn();
    /// Takes the progress from the block's cell of the work mask.
    virtual void RefreshProgressWithCullingTex();

    virtual void BeforeWork() { BeforeProgress = Progress; }
    /// Drops the products that the progress since `BeforeWork` has earned.
    virtual void AfterWork(const WorkCallback& onDone);
    /// Throws a product from the train's tool onto the block. The train may gather it from the moment it is thrown: a
    /// fast one is some units on by the time it lands, out of its reach, most of all from the ends of a wide tool or
    /// where it turns away at the end of a lane. What a full train cannot take lands on the block. Nothing is made
    /// while the train has no tool.
    virtual Ref<Product> CreateProduct(Ref<Product> productTemplate);

    virtual bool CanGoNextPhase() const;
    /// This instance goes back to the pool in the call, and may come out again as the next phase.
    virtual void GoNextPhase();

    virtual void EnablePreview();
    virtual void DisablePreview() {}

    static void Describe(TypeBuilder<WorldMapBlockPhaseBase>& type);

private:
    void ShowLock(bool isLocked);
    void DropProducts(float worked);
};

/// Ground that the train ignores.
class BlockEmpty : public WorldMapBlockPhaseBase {
public:
    bool CanGoNextPhase() const override { return false; }
};

/// A phase with nothing but the common behaviour.
class BlockSeed : public WorldMapBlockPhaseBase {};

}  // namespace Tavo::Game
