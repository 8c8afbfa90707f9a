#pragma once

#include <optional>

#include "game/core/entity/EntityBase.h"
#include "game/farm/phases/WorldBlockPhaseType.h"

namespace Tavo::Game {

class Product;
class ProductTypeData;
class StackList;
class TrainToolBase;
class WorldMapArea;
class WorldMapBlock;

/// The tool for one phase.
struct TrainModeData {
    WorldBlockPhaseType Phase = WorldBlockPhaseType::Empty;
    Ref<TrainToolBase> Tool;  ///< On an object of its own below the train, and with the same `PhaseType`.

    static void Describe(TypeBuilder<TrainModeData>& type);
};

/// The working part of the player. In each frame in which it has moved, it works the block under it with the tool for
/// that block's phase; and it carries the load.
class Train : public EntityBase {
public:
    using ProductFilter = bool (*)(const ProductTypeData&);

    Ref<Transform> Arrow;        ///< Shown with its z turned to `ArrowTarget` (see `ArrowPoint`); optional.
    Ref<SceneObject> UpgradeFx;  ///< An effect's template.
    Ref<Transform> ToolRoot;     ///< The point from which the nearest block is found.
    Ref<SceneObject> FullTip;    ///< Shown while the load is full.
    List<TrainModeData> ToolList;

    Ref<Transform> ArrowTarget;  ///< Set by the tutorial; null hides the arrow.
    /// The blocks that it touches, nearest first as of when one last came or went.
    List<Ref<WorldMapBlock>> BlockList;
    Ref<WorldMapArea> CurrentArea;
    Ref<StackList> ProductList;  ///< The load, found among its children.
    int Capacity = 0;
    Vector3 LastPos;
    Ref<TrainToolBase> CurrentTool;
    /// Shown while it is in an area with ground left to sow and has too few seeds for a block, and is not full.
    Ref<SceneObject> SeedTip;

    Ref<WorldMapBlock> CurrentBlock() const { return BlockList.IsEmpty() ? nullptr : BlockList.Front(); }
    /// Whether its tool works the block under it, as it does every block of a field; on a building's pad it does not,
    /// and the tool that it last used does not slow it there.
    bool IsAtWork() const;
    bool IsCapacityFull() const;
    float CapacityProgress() const;
    /// The highest product of the load whose type passes, or null.
    Ref<Product> TopProduct(ProductFilter filter) const;
    int CountProducts(ProductFilter filter) const;
    /// Whether it carries as many seeds as the topmost one needs to sow a block.
    bool HasSeedsForABlock() const;

    /// At each level start, after the map's.
    void Init();
    /// Reads the capacity and the speed from the upgrade tables.
    void RefreshProperty();
    void OnUpgrade();

    /// Loads all that the level's record lists, even beyond the capacity.
    void LoadStackList();
    /// Writes the load into the level's record, which the caller saves.
    void SaveStackList();
    /// Takes a product off the load, and leaves it in the level where it is.
    void Unload(Ref<Product> product);

    void OnEnter(Ref<WorldMapBlock> block);
    void OnExit(Ref<WorldMapBlock> block);
    void OnEnter(Ref<WorldMapArea> area) { CurrentArea = area; }
    void OnExit(Ref<WorldMapArea> area);
    void ReSortBlockList();

    /// False, with the tool unchanged, when none works that phase.
    bool SwitchTool(WorldBlockPhaseType phaseType);
    void SpawnWorkFx(Ref<WorldMapBlock> block);

    void OnLateFrame() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<Train>& type);

private:
    void RefreshSigns();
    /// Whether some block of its area waits for seeds that it does not have.
    bool LacksSeedsHere() const;
    /// Whether it carries seeds for a block and its area is being plowed or waits for seeds, with nothing lying there
    /// for it to take: work that takes nothing in, so that a wagon full of the seeds it goes on to use is no warning
    /// there.
    bool GoesOnToSowHere() const;
    /// `ArrowTarget`'s position; but in the area that it marks, once the train is working there, the nearest of the
    /// work that is left, so that the arrow leads to it rather than to the middle: of ground, the nearest untouched
    /// pixel of a block not yet done, and of any other phase, the block. None there once nothing awaits the train, as
    /// while the crop that it has sown grows: the block under it would turn the arrow any way at all.
    std::optional<Vector3> ArrowPoint() const;
    /// Crops are sown and harvested a block at a time, where the train meets a block
    /// (`WorldMapBlockPhaseBase::OnReached`). A player goes by what is drawn: a block that any of the train covers,
    /// from its wagon's tail to the front of its tool and as wide as the wider of the two, is reached, though the train
    /// may meet it only with its wagon as it turns, or with a wide tool from beside the field; and so is one that its
    /// body hides in the view, up the screen from where it stands. The tool and what the body hides count only while
    /// the train itself is on the field.
    void ReachWhatItCovers();
    /// How far north of its ground plan the body hides the ground in the view for play ("Game"), which looks north:
    /// as far as the top of the body lies beyond its foot along the line of sight. None without that view.
    float HiddenUpTheView() const;
    void WorkCurrentBlock();
    void OnBlockWorked(bool changed);

    Delegate<void(bool)> _onBlockWorked{this, &Train::OnBlockWorked};
    /// Its area's phase as of its last reach.
    std::optional<WorldBlockPhaseType> _reachedPhase;
};

}  // namespace Tavo::Game
