/*
 * Runs grass and crops through real frames and reads back the result: grass from its material and
 * property block, crops from their X angle. Nodes and placeholders are only spawned, never wired
 * to each other by the tests.
 */
#include "engine/render/material/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "game/farm/foliage/FieldTiltInteractionManager.h"
#include "game/farm/foliage/GrassManager.h"
#include "game/farm/foliage/GrassNode.h"
#include "tests/game/farm/FarmTest.h"

namespace Tavo::Testing {

using namespace Game;

namespace {

class Foliage : public FarmTest {};

TEST_F(Foliage, GrassLearnsOfTenPlaceholdersAndIsPushedByTheNearest) {
    const auto renderer = Spawn<MeshRenderer>();
    const auto material = MakeShared<Material>();
    renderer->SetSharedMaterial(material);
    const auto grass = renderer->GetSceneObject()->AddComponent<GrassNode>();

    for (int i = 0; i < 12; ++i) Spawn<GrassPlaceholder>()->SetPosition({0.5f + i, 0, 0});
    RunFrames(2);
    EXPECT_EQ(material->GetFloat("_PlaceholderCount"), 12);
    // The count above is not cut to the array's size: all 12 are counted, but only the first ten
    // are stored, so the last entry is i = 9, at x = 9.5.
    const List<Vector4> positions = material->GetVectorArray("_PlaceholderPositions");
    ASSERT_EQ(positions.Count(), 10);
    EXPECT_EQ(positions.Back(), Vector4(9.5f, 0, 0, 0));

    grass->Refresh();
    EXPECT_EQ(renderer->GetPropertyBlock(0).GetFloat("_Extrusion"), 1.5f);
}

TEST_F(Foliage, CropsLeanAndStraightenOnlyWhileThePlaceholderMoves) {
    const auto crop = Spawn<FieldTiltInteractionNode>();
    const auto placeholder = Spawn<FieldTiltInteractionPlaceholder>();
    // Lean and position carry over from one call to the next, so the order of the checks matters.
    const auto leanAfter = [&](int frames, float step) {
        for (; frames > 0; --frames) {
            placeholder->SetPositionZ(placeholder->PositionZ() + step);
            RunFrames();
        }
        return crop->EulerAnglesX();
    };
    EXPECT_NEAR(leanAfter(15, 0.01f), 15, 0.2f);
    // By now 45 moving frames at about a degree each would give 45, so this shows the cap at 30.
    EXPECT_NEAR(leanAfter(30, 0.01f), 30, 0.2f);
    EXPECT_NEAR(leanAfter(30, 0), 30, 0.2f);
    // Big steps take the placeholder 30 units off, and the crop straightens at about half a degree
    // a frame.
    EXPECT_NEAR(leanAfter(30, 1), 15, 0.2f);
}

}  // namespace

}  // namespace Tavo::Testing
