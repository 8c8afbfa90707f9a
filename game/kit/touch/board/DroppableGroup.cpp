/*
 * Ties a list of slots into a grid and answers whether an item fits there. Init hands the group to
 * each slot and, in Shape mode, gives each its cell; a shape's test later starts from that cell.
 * CheckCanDrop walks the covered cells, or defers to the slot when both item and group are Single.
 */
#include "game/kit/touch/board/DroppableGroup.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::Game {

void DroppableGroup::OnCreated() {
    EntityBase::OnCreated();
    if (AutoInit) Init();
}

void DroppableGroup::Init() {
    for (const Ref<DroppableArea>& slot : DraggableAreaList) slot->Init(this);
    if (PlaceHolder != DraggablePlaceHolderMode::Shape) return;

    DraggableAreaGrid = List<List<Ref<DroppableArea>>>::Filled(Grid.X);
    for (int x = 0; x < Grid.X; ++x)
        for (int y = 0; y < Grid.Y; ++y) {
            // With a Grid.X of 4, cell (2, 1) is entry 6. The list must hold at least Grid.X *
            // Grid.Y slots.
            const int index = x + y * Grid.X;
            const Ref<DroppableArea> slot = DraggableAreaGrid[x].Add(DraggableAreaList[index]);
            slot->GroupIndex = index;
            slot->GroupGridIndex = {x, y};
        }
}

Ref<DroppableArea> DroppableGroup::GetDraggableArea(int x, int y) {
    // Both axes need the test, as a bad x can still give a valid index: with a width of 4, (4, 0)
    // would give entry 4, which is cell (0, 1).
    if (x < 0 || y < 0 || x >= Grid.X || y >= Grid.Y) return nullptr;
    return DraggableAreaList[x + y * Grid.X];
}

bool DroppableGroup::CheckCanDrop(Ref<DraggableItem> item, Ref<DroppableArea> startArea) {
    if (item->PlaceHolder == DraggablePlaceHolderMode::Single && PlaceHolder == DraggablePlaceHolderMode::Single)
        return startArea->CheckCanDrop(item, nullptr);
    bool fits = true;
    ForeachCoverDraggableArea(item, startArea, [&](int, int, Ref<DroppableArea> slot) {
        // A null slot means that the shape runs off the grid. The walk cannot be stopped early, so
        // the flag only ever goes from true to false.
        if (!slot || !slot->IsEmpty()) fits = false;
    });
    return fits;
}

void DroppableGroup::ForeachDraggableArea(const CellAction& action) {
    for (int x = 0; x < Grid.X; ++x)
        for (int y = 0; y < Grid.Y; ++y)
            if (const Ref<DroppableArea> slot = GetDraggableArea(x, y)) action(x, y, slot);
}

void DroppableGroup::ForeachCoverDraggableArea(Ref<DraggableItem> item, Ref<DroppableArea> startArea,
                                               const CellAction& action) {
    const Vector2Int start = startArea->GroupGridIndex;
    const auto visit = [&](int x, int y) { action(x, y, GetDraggableArea(x, y)); };
    if (item->PlaceHolder == DraggablePlaceHolderMode::Single) return visit(start.X, start.Y);
    // The matrix is indexed by x first: with the start at (2, 1), a set entry [1][0] covers cell
    // (3, 1). Unset entries are holes and are not visited.
    for (int i = 0; i < item->PlaceHolderWidth; ++i)
        for (int j = 0; j < item->PlaceHolderHeight; ++j)
            if (item->PlaceHolderMatrix[i][j]) visit(start.X + i, start.Y + j);
}

void DroppableGroup::Describe(TypeBuilder<DroppableGroup>& type) {
    type.Base<EntityBase>()
        .Field("AutoInit", &DroppableGroup::AutoInit)
        .Field("PlaceHolder", &DroppableGroup::PlaceHolder)
        .Field("Grid", &DroppableGroup::Grid)
        .Field("DraggableAreaList", &DroppableGroup::DraggableAreaList);
}

}  // namespace Tavo::Game
