#pragma once

#include <utility>

#include "engine/base/maths/Color.h"
#include "engine/base/maths/Vector2Int.h"
#include "engine/scene/Script.h"
#include "engine/scene/Transform.h"
#include "framework/runtime/reflection/TypeReference.h"

namespace Tavo::Game {

enum class AutoPlaceCenterMode { Position = 1, WorldZero = 2 };
TAVO_ENUM(AutoPlaceCenterMode, Position, WorldZero)

/// A grid of equal cells on the world's ground plane, whatever the tool's height, rotation and scale. Cell (0, 0) has
/// the smallest x and z; the top row is the one furthest along z.
class AutoPlaceTool : public Script {
public:
    Reflection::TypeReference TypeFilter;  ///< If set, the layouts take the objects with that component, at any depth.
    AutoPlaceCenterMode CenterMode = AutoPlaceCenterMode::WorldZero;
    Ref<Transform> CellTrans;  ///< The root of what is laid out; the tool itself if empty.
    Vector2Int GridSize{1, 1};
    Vector2 CellSize{1, 1};
    Color GizmosColor{0, 1, 0, 0.5f};

    Vector3 GetCenterPosition() const;
    Vector3 GetCellPosition(int x, int y) const;
    /// The nearest cell's position and index. A tie goes to the lower x, and then to the lower y.
    std::pair<Vector3, Vector2Int> SnapTo(Vector3 position) const;

    /// "1 - (2,3)" for the first object, in cell (2, 3).
    static std::string GetCellName(int index, int x, int y);
    void SetCell(Ref<Transform> cell, int index, int x, int y) const;
    List<Ref<Transform>> GetChildList();

    // For authors. Each hands out cells to the objects in order and renames them, until either runs out.
    void PlaceGridRow();
    void PlaceGridColumn();
    void PlaceBorder();
    void PlaceBorderClockwise();
    void PlaceBorderAntiClockwise();
    void SnapToGrid();

    void OnAuthoringReset();
    /// Draws the cells among the debug shapes, filled and outlined.
    void OnDrawGuides() const;

    static void Describe(TypeBuilder<AutoPlaceTool>& type);

private:
    List<Vector2Int> CellsByRow() const;
    List<Vector2Int> BorderClockwise() const;
    void Place(const List<Vector2Int>& cells);
};

}  // namespace Tavo::Game
