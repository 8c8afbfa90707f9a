/*
 * Lays objects out on a flat grid in the xz plane. The placing methods differ only in the order of
 * the cells that they list; `Place` then pairs the first child with the first cell and so on.
 * `SnapToGrid` goes by the nearest cell instead. Both end in `SetCell`, which renames and moves
 * the object, and the guides use the same cell positions.
 */
#include "game/kit/placement/AutoPlaceTool.h"

#include <limits>

#include <fmt/format.h>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DebugDraw.h"

namespace Tavo::Game {

Vector3 AutoPlaceTool::GetCenterPosition() const {
    return CenterMode == AutoPlaceCenterMode::Position ? GetTransform()->Position() : Vector3::Zero();
}

Vector3 AutoPlaceTool::GetCellPosition(int x, int y) const {
    const auto fromMiddle = [](int index, int count) {
        // Centres the cells on the middle of the grid: a count of 4 gives -1.5, -0.5, 0.5 and 1.5,
        // and a count of 3 gives -1, 0 and 1.
        return static_cast<float>(count) * -0.5f + 0.5f + static_cast<float>(index);
    };
    const Vector3 center = GetCenterPosition();
    // Grid y runs along world z. The height is 0 whatever the centre's height, so placed objects
    // end up at that height.
    return {center.X + CellSize.X * fromMiddle(x, GridSize.X), 0, center.Z + CellSize.Y * fromMiddle(y, GridSize.Y)};
}

std::pair<Vector3, Vector2Int> AutoPlaceTool::SnapTo(Vector3 position) const {
    std::pair<Vector3, Vector2Int> nearest;
    float best = std::numeric_limits<float>::max();
    for (int x = 0; x < GridSize.X; ++x) {
        for (int y = 0; y < GridSize.Y; ++y) {
            const Vector3 cell = GetCellPosition(x, y);
            const float sqrDistance = (cell - position).SqrMagnitude();
            // On a tie the first cell found wins. A position's own height adds the same to each
            // cell's distance and so does not affect the choice.
            if (sqrDistance < best) {
                best = sqrDistance;
                nearest = {cell, {x, y}};
            }
        }
    }
    return nearest;
}

std::string AutoPlaceTool::GetCellName(int index, int x, int y) { return fmt::format("{} - ({},{})", index + 1, x, y); }

void AutoPlaceTool::SetCell(Ref<Transform> cell, int index, int x, int y) const {
    cell->GetSceneObject()->SetName(GetCellName(index, x, y));
    cell->SetPosition(GetCellPosition(x, y));
}

List<Ref<Transform>> AutoPlaceTool::GetChildList() {
    if (!CellTrans) CellTrans = GetTransform();
    // Without a type, only direct children count; with one, matches deeper down are taken too.
    if (!TypeFilter.Type()) return CellTrans->Children();

    List<Ref<Transform>> matches;
    for (const auto& component : CellTrans->GetComponentsInChildren(*TypeFilter.Type()))
        matches.Add(component->GetTransform());
    return matches;
}

void AutoPlaceTool::PlaceGridRow() { Place(CellsByRow()); }

void AutoPlaceTool::PlaceGridColumn() {
    List<Vector2Int> cells;
    for (int x = 0; x < GridSize.X; ++x)
        for (int y = GridSize.Y - 1; y >= 0; --y) cells.Add({x, y});
    Place(cells);
}

void AutoPlaceTool::PlaceBorder() {
    List<Vector2Int> cells = CellsByRow();
    cells.RemoveAll([this](Vector2Int cell) {
        // Drops a cell only if it is inside on both axes, so a grid of 4 by 3 keeps 10 of its 12
        // cells, still in row order.
        return cell.X > 0 && cell.X < GridSize.X - 1 && cell.Y > 0 && cell.Y < GridSize.Y - 1;
    });
    Place(cells);
}

void AutoPlaceTool::PlaceBorderClockwise() { Place(BorderClockwise()); }

void AutoPlaceTool::PlaceBorderAntiClockwise() {
    List<Vector2Int> cells = BorderClockwise();
    // Mirroring the rows reverses the sense of turning: the walk now starts at the bottom left,
    // goes right, then up.
    for (Vector2Int& cell : cells) cell.Y = GridSize.Y - 1 - cell.Y;
    Place(cells);
}

void AutoPlaceTool::SnapToGrid() {
    const auto children = GetChildList();
    for (int i = 0; i < children.Count(); ++i) {
        // Cells are not reserved, so children nearest to the same cell share it.
        const Vector2Int cell = SnapTo(children[i]->Position()).second;
        SetCell(children[i], i, cell.X, cell.Y);
    }
}

List<Vector2Int> AutoPlaceTool::CellsByRow() const {
    List<Vector2Int> cells;
    for (int y = GridSize.Y - 1; y >= 0; --y)
        for (int x = 0; x < GridSize.X; ++x) cells.Add({x, y});
    return cells;
}

List<Vector2Int> AutoPlaceTool::BorderClockwise() const {
    const int right = GridSize.X - 1;
    const int top = GridSize.Y - 1;
    List<Vector2Int> cells;
    for (int x = 0; x <= right; ++x) cells.Add({x, top});
    // The rows take the corners and the sides leave them out, so with at least two rows and
    // columns no cell repeats. A 3 by 3 grid gives (0,2), (1,2), (2,2), (2,1), (2,0), (1,0),
    // (0,0), (0,1).
    for (int y = top - 1; y > 0; --y) cells.Add({right, y});
    for (int x = right; x >= 0; --x) cells.Add({x, 0});
    for (int y = 1; y < top; ++y) cells.Add({0, y});
    return cells;
}

void AutoPlaceTool::Place(const List<Vector2Int>& cells) {
    const auto children = GetChildList();
    // Children beyond the last cell keep their place and name.
    for (int i = 0; i < std::min(cells.Count(), children.Count()); ++i) SetCell(children[i], i, cells[i].X, cells[i].Y);
}

void AutoPlaceTool::OnAuthoringReset() {
    if (!CellTrans) CellTrans = GetTransform();
}

void AutoPlaceTool::OnDrawGuides() const {
    constexpr float GuideFaceShade = 0.25f;
    for (const Vector2Int cell : CellsByRow()) {
        const Vector3 center = GetCellPosition(cell.X, cell.Y);
        // A height of 0 makes the cube a flat tile.
        DebugDraw::SolidCube(center, {CellSize.X, 0, CellSize.Y}, GizmosColor * GuideFaceShade);
        DebugDraw::WireCube(center, {CellSize.X, 0, CellSize.Y}, GizmosColor);
    }
}

void AutoPlaceTool::Describe(TypeBuilder<AutoPlaceTool>& type) {
    type.Base<Script>()
        .Field("TypeFilter", &AutoPlaceTool::TypeFilter)
        .Field("CenterMode", &AutoPlaceTool::CenterMode)
        .Field("CellTrans", &AutoPlaceTool::CellTrans)
        .Field("GridSize", &AutoPlaceTool::GridSize)
        .Field("CellSize", &AutoPlaceTool::CellSize)
        .Field("GizmosColor", &AutoPlaceTool::GizmosColor);
}

}  // namespace Tavo::Game
