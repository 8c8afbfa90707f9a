#include "game/kit/placement/AutoPlaceTool.h"

#include "engine/navigation/Spline.h"
#include "tests/support/EngineTest.h"

namespace Tavo::Game {

namespace {

using AutoPlaceToolTest = Testing::EngineTest;

TEST_F(AutoPlaceToolTest, SnapsToTheNearestCellAndBreaksTiesDownward) {
    const auto tool = Spawn<AutoPlaceTool>();
    tool->GetTransform()->SetPosition({10, 3, 10});
    tool->GridSize = {4, 2};
    EXPECT_EQ(tool->SnapTo({-1, 5, 0}), std::pair(Vector3(-1.5f, 0, -0.5f), Vector2Int(0, 0)));
    EXPECT_EQ(tool->SnapTo({99, 0, 99}), std::pair(Vector3(1.5f, 0, 0.5f), Vector2Int(3, 1)));

    tool->CenterMode = AutoPlaceCenterMode::Position;
    EXPECT_EQ(tool->SnapTo({10.4f, 0, 9.9f}), std::pair(Vector3(10.5f, 0, 9.5f), Vector2Int(2, 0)));
}

TEST_F(AutoPlaceToolTest, LayoutsVisitTheCellsInTheirOwnOrder) {
    const auto tool = Spawn<AutoPlaceTool>();
    tool->GridSize = {3, 3};
    for (int i = 0; i < 8; ++i) SceneObject::Create("Cell", tool->GetTransform());

    for (const auto& [layout, expected] : {std::pair{&AutoPlaceTool::PlaceGridRow, "02 12 22 01 11 21 00 10 "},
                                           {&AutoPlaceTool::PlaceGridColumn, "02 01 00 12 11 10 22 21 "},
                                           {&AutoPlaceTool::PlaceBorder, "02 12 22 01 21 00 10 20 "},
                                           {&AutoPlaceTool::PlaceBorderClockwise, "02 12 22 21 20 10 00 01 "},
                                           {&AutoPlaceTool::PlaceBorderAntiClockwise, "00 10 20 21 22 12 02 01 "}}) {
        (*tool.*layout)();
        std::string cells;
        for (const auto& child : tool->GetChildList()) {
            const Vector2Int cell = tool->SnapTo(child->Position()).second;
            cells += std::to_string(cell.X) + std::to_string(cell.Y) + " ";
        }
        EXPECT_EQ(cells, expected);
    }

    const auto deep = Spawn<Spline>("Deep", tool->GetTransform()->GetChild(3));
    tool->TypeFilter = TypeOf<Spline>();
    tool->SnapToGrid();
    EXPECT_EQ(deep->Name(), "1 - (2,1)");
}

}  // namespace

}  // namespace Tavo::Game
