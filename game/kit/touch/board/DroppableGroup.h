#pragma once

#include "game/kit/touch/board/DroppableArea.h"

namespace Tavo::Game {

/// A grid of slots. In `Shape` mode an item lands only where all of its cells are free, a `Single` item counting as one
/// cell; so swapping and merging need `Single` mode.
class DroppableGroup : public EntityBase {
public:
    using CellAction = Delegate<void(int x, int y, Ref<DroppableArea> slot)>;

    bool AutoInit = true;
    DraggablePlaceHolderMode PlaceHolder = DraggablePlaceHolderMode::Shape;
    Vector2Int Grid;
    List<Ref<DroppableArea>> DraggableAreaList;  ///< Row by row.

    List<List<Ref<DroppableArea>>> DraggableAreaGrid;  ///< By x, then y; only in `Shape` mode.

    void OnCreated() override;

    virtual void Init();
    /// Null outside the grid.
    virtual Ref<DroppableArea> GetDraggableArea(int x, int y);
    Ref<DroppableArea> operator[](Vector2Int cell) { return GetDraggableArea(cell.X, cell.Y); }
    virtual bool CheckCanDrop(Ref<DraggableItem> item, Ref<DroppableArea> startArea);
    /// Column by column.
    virtual void ForeachDraggableArea(const CellAction& action);
    /// The cells that the item would cover, column by column, with a null slot where it runs off the grid.
    virtual void ForeachCoverDraggableArea(Ref<DraggableItem> item, Ref<DroppableArea> startArea,
                                           const CellAction& action);

    static void Describe(TypeBuilder<DroppableGroup>& type);
};

}  // namespace Tavo::Game
