/*
 * Places children of an AutoPlaceTool on a grid and checks which cell each one gets, in what order
 * and under what name. SnapTo gives both the centre of the nearest cell and its index, and the
 * tests also use it to read back where a layout has put an object. A layout hands out its cells in
 * its own order and names each placed object by its number and cell. The last test reads the
 * guides from the recorded debug shapes.
 */
#include "game/kit/placement/AutoPlaceTool.h"

#include "engine/navigation/Spline.h"
#include "tests/support/DebugShapes.h"
#include "tests/support/EngineTest.h"

namespace Tavo::Game {

namespace {

using AutoPlaceToolTest = Testing::EngineTest;

TEST_F(AutoPlaceToolTest, SnapsToTheNearestCellAndBreaksTiesDownward) {
    const auto tool = Spawn<AutoPlaceTool>();
    tool->GetTransform()->SetPosition({10, 3, 10});
    tool->GridSize = {4, 2};
    // Four cells of one unit around the world origin have their centres at x = -1.5, -0.5, 0.5 and
    // 1.5, so -1 lies halfway and goes to the lower one, as does z = 0. The tool's own position
    // plays no part in this mode, and the height becomes 0.
    EXPECT_EQ(tool->SnapTo({-1, 5, 0}), std::pair(Vector3(-1.5f, 0, -0.5f), Vector2Int(0, 0)));
    EXPECT_EQ(tool->SnapTo({99, 0, 99}), std::pair(Vector3(1.5f, 0, 0.5f), Vector2Int(3, 1)));

    tool->CenterMode = AutoPlaceCenterMode::Position;
    // Now the grid is centred on the tool at 10, with centres from 8.5 to 11.5 in x and at 9.5 and
    // 10.5 in z.
    EXPECT_EQ(tool->SnapTo({10.4f, 0, 9.9f}), std::pair(Vector3(10.5f, 0, 9.5f), Vector2Int(2, 0)));
}

TEST_F(AutoPlaceToolTest, LayoutsVisitTheCellsInTheirOwnOrder) {
    const auto tool = Spawn<AutoPlaceTool>();
    tool->GridSize = {3, 3};
    for (int i = 0; i < 8; ++i) SceneObject::Create("Cell", tool->GetTransform());

    // Each pair of digits is the x and y of one child's cell, in child order. Row 2 comes first in
    // most layouts, while the anticlockwise walk starts from row 0. Eight children fill the border
    // exactly and leave one cell of the full grid empty.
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

    // The last layout put child 3 on cell 21. With the filter set, the spline below it is found
    // although it is not a direct child, and it is numbered from 1.
    const auto deep = Spawn<Spline>("Deep", tool->GetTransform()->GetChild(3));
    tool->TypeFilter = TypeOf<Spline>();
    tool->SnapToGrid();
    EXPECT_EQ(deep->Name(), "1 - (2,1)");
}

TEST_F(AutoPlaceToolTest, ObjectsLeftOverWhenTheCellsRunOutKeepTheirNamesAndPlaces) {
    struct Case {
        Vector2Int Grid;
        std::vector<void (AutoPlaceTool::*)()> Layouts;
        const char* Expected;
    };
    // A single row is walked out and back by both border walks, so its cells are handed out twice.
    for (const auto& [grid, layouts, expected] :
         {Case{{2, 2}, {&AutoPlaceTool::PlaceGridRow}, "1 - (0,1)|2 - (1,1)|3 - (0,0)|4 - (1,0)|Spare|Spare|Spare|"},
          Case{{2, 2}, {&AutoPlaceTool::PlaceGridColumn}, "1 - (0,1)|2 - (0,0)|3 - (1,1)|4 - (1,0)|Spare|Spare|Spare|"},
          Case{{3, 3},
               {&AutoPlaceTool::PlaceBorder},
               "1 - (0,2)|2 - (1,2)|3 - (2,2)|4 - (0,1)|5 - (2,1)|6 - (0,0)|7 - (1,0)|"},
          Case{{3, 1},
               {&AutoPlaceTool::PlaceBorderClockwise, &AutoPlaceTool::PlaceBorderAntiClockwise},
               "1 - (0,0)|2 - (1,0)|3 - (2,0)|4 - (2,0)|5 - (1,0)|6 - (0,0)|Spare|"},
          Case{{2, 2},
               {&AutoPlaceTool::SnapToGrid},
               "1 - (1,1)|2 - (1,1)|3 - (1,1)|4 - (1,1)|5 - (1,1)|6 - (1,1)|7 - (1,1)|"},
          Case{{0, 3}, {&AutoPlaceTool::PlaceGridRow}, "Spare|Spare|Spare|Spare|Spare|Spare|Spare|"}}) {
        for (const auto layout : layouts) {
            const auto tool = Spawn<AutoPlaceTool>();
            tool->GridSize = grid;
            List<Ref<Transform>> objects;
            for (int i = 0; i < 7; ++i) {
                const Ref<Transform> object = SceneObject::Create("Spare", tool->GetTransform())->GetTransform();
                // The grids lie within a few units of the origin, so an x of 100 afterwards shows
                // that the object was not moved.
                object->SetPosition({100, 0, static_cast<float>(i) + 100});
                objects.Add(object);
            }
            (*tool.*layout)();
            std::string names;
            for (const auto& object : objects) {
                names += object->GetSceneObject()->Name() + "|";
                if (object->GetSceneObject()->Name() == "Spare")
                    EXPECT_EQ(object->Position().X, 100) << "an object that got no cell was moved";
                else
                    EXPECT_EQ(object->Position().Y, 0) << "a placed object lies on the ground";
            }
            EXPECT_EQ(names, expected) << grid.X << " by " << grid.Y;
        }
    }
}

TEST_F(AutoPlaceToolTest, GuidesFillEachCellWithAQuarterOfTheColourAndOutlineIt) {
    const auto tool = Spawn<AutoPlaceTool>();
    tool->GridSize = {3, 2};
    tool->CellSize = {2, 0.5f};
    tool->OnDrawGuides();
    EXPECT_NEAR(Testing::FilledArea({0, 0.25f, 0, 0.125f}), 6, 1e-4f) << "six cells of one square unit, each once";
    // Each cell is outlined with 12 lines, as many as a box has edges, in the full colour.
    EXPECT_EQ(Testing::LinesIn(tool->GizmosColor), 6 * 12);
    for (const DebugTriangle& face : DebugDraw::Triangles()) EXPECT_EQ(face.A.Y + face.B.Y + face.C.Y, 0);
}

}  // namespace

}  // namespace Tavo::Game
