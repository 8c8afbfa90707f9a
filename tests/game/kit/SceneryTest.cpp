/*
 * Checks scenery components: fading or switching whatever hides the hero, tinting one material
 * slot, extending a looping map and deforming a mesh. The occlusion tests share a roof above the
 * origin and a hero that is moved between x 0, beneath it, and x 9, clear of it. The other tests
 * build their own objects and call the component's update methods directly.
 */
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/Renderer.h"
#include "game/kit/scenery/LoopMap.h"
#include "game/kit/scenery/MaterialPropertyBlockColor.h"
#include "game/kit/scenery/MeshOperator.h"
#include "game/kit/scenery/OcclusionTranslucency.h"
#include "tests/support/IsNear.h"
#include "tests/support/game/TopViewTest.h"

namespace Tavo::Game {

namespace {

using testing::ElementsAre;

class SceneryTest : public Testing::TopViewTest {
protected:
    SceneryTest() { WriteAsset("Test/Slate.yaml", "Shader: Shader/Lit"); }

    Ref<Renderer> BuildRoof() {
        return Build<Renderer>(
            "{ Position: [0, 5, 0], Components: { BoxCollider: , MeshRenderer: { SharedMaterials: [Test/Slate] } } }");
    }

    Ref<OcclusionTranslucency> BuildHero() {
        return Build<OcclusionTranslucency>("Components: { OcclusionTranslucency: { CheckLayer: [Default] } }");
    }
};

TEST_F(SceneryTest, OccluderFadesOutToTheEndBeforeItFadesBack) {
    const auto roof = BuildRoof();
    Build<Transform>("{ Position: [0, 8, 0], Components: { BoxCollider: } }");
    const auto hero = BuildHero();
    RunFrames(2);
    // Leaves after only two frames, when the fade has barely begun. The lowest alpha must still
    // come near 0.5 before it climbs back to 1, so a started fade is not cut short.
    hero->SetPositionX(9);
    float lowest = 1;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        lowest = std::min(lowest, roof->GetPropertyBlock(0).GetColor("_Color").A);
    }
    EXPECT_NEAR(lowest, 0.5, 0.06);
    EXPECT_EQ(roof->GetPropertyBlock(0).GetColor("_Color").A, 1);

    hero->SetPositionX(0);
    RunFrames(2);
    // Destroyed while it hides the hero, so its entry has to leave the shared dictionary. The box
    // at height 8 keeps the other one.
    DestroyImmediate(roof->GetSceneObject());
    RunSeconds(0.3f);
    EXPECT_EQ(OcclusionTranslucency::OcclusionDic.Count(), 1) << "the one without a renderer";
}

TEST_F(SceneryTest, OccluderIsSwitchedOnlyWhileItIsInTheWay) {
    const auto roof = BuildRoof();
    const auto hero = BuildHero();
    const auto own = roof->Material();
    hero->OcclusionMaterial = MakeShared<Material>();
    for (const auto mode : {TranslucencyMode::SwitchMaterial, TranslucencyMode::ActiveRenderer})
        for (const bool isInTheWay : {true, false}) {
            hero->Mode = mode;
            hero->SetPositionX(isInTheWay ? 0 : 9);
            RunFrames();
            EXPECT_EQ(roof->SharedMaterial() != own, isInTheWay && mode == TranslucencyMode::SwitchMaterial);
            EXPECT_EQ(!roof->Enabled(), isInTheWay && mode == TranslucencyMode::ActiveRenderer);
        }
}

TEST_F(SceneryTest, TintGoesIntoTheBlockOfAnExistingSlot) {
    const auto tint = Build<MaterialPropertyBlockColor>(R"(
Components:
  MeshRenderer: { SharedMaterials: [Test/Slate, Test/Slate] }
  MaterialPropertyBlockColor: { Render: ., MaterialIndex: 1, MaterialProperty: _Color, Value: [1, 0, 0, 1] })");
    EXPECT_EQ(tint->Render->GetPropertyBlock(1).GetColor("_Color"), Color::Red());
    EXPECT_TRUE(tint->Render->GetPropertyBlock(0).IsEmpty());
    // Slots are 0 and 1, so 2 is one past the end and must be ignored without an exception.
    tint->MaterialIndex = 2;
    EXPECT_NO_THROW(tint->SetValue());
}

TEST_F(SceneryTest, LoopMapKeepsItsLengthAheadAndStopsWithoutUsableBlocks) {
    Define("Test/Block", "Components: { LoopMapBlock: { Length: 10 } }");
    const auto map =
        Build<LoopMap>("Components: { LoopMap: { MapTrans: ., Mode: Static, BlockTemplateList: [Test/Block] } }");
    map->Init();
    // The map moves back by 7 * 5 = 35. Its last block, at local z 130, is then at world z 95, and
    // the first one left, at local 40, is at 5.
    map->UpdateImpl(7, 5);
    ASSERT_EQ(map->BlockList.Count(), 10);
    EXPECT_EQ(map->BlockList.Front()->LocalPositionZ(), 40);
    EXPECT_EQ(map->BlockList.Back()->PositionZ(), 130 - 35);

    map->BlockTemplateList.Clear();
    map->UpdateImpl(20, 1);
    EXPECT_EQ(map->BlockList.Count(), 10);
    // This block gives no Length. The update must stop after adding one, rather than go on trying
    // to fill the distance ahead.
    map->BlockTemplateList = {Define<LoopMapBlock>("Test/Flat", "Components: { LoopMapBlock: }")};
    map->UpdateImpl(20, 1);
    EXPECT_EQ(map->BlockList.Count(), 11);
}

TEST_F(SceneryTest, MeshIsPushedByTheCurveAndNeverLoweredByAWeakerPush) {
    const auto ground = Build<MeshOperator>("{ Position: [5, 0, 0], Components: { MeshFilter: , MeshOperator: } }");
    const auto mesh = MakeShared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    mesh->SetNormals(List<Vector3>::Filled(4, Vector3::Up()));
    ground->MeshFilter->SetMesh(mesh);
    ground->Init();
    // The centre is in world space: the ground is at x 5, so the vertices lie 0, 1, 2 and 3 away
    // from it, against a radius of 2.
    const auto push = [&](float height, MeshOperatorVertexMode mode) {
        ground->ChangeVerticesHeight({5, 0, 0}, 2, height, mode);
        ground->ApplyMesh();
        List<float> heights;
        for (const Vector3& vertex : mesh->Vertices()) heights.Add(vertex.Y);
        return heights;
    };
    // Repeating 1 does not add up to 2, and 0.5 does not pull the vertices down.
    for (const float height : {1.0f, 1.0f, 0.5f})
        EXPECT_THAT(push(height, MeshOperatorVertexMode::Offset), ElementsAre(1, testing::FloatEq(0.84375f), 0, 0));
    // SetValue ignores the curve and the earlier heights. Distance 2 still counts as inside the
    // radius, so three vertices get the full -2.
    EXPECT_THAT(push(-2, MeshOperatorVertexMode::SetValue), ElementsAre(-2, -2, -2, 0));
}

}  // namespace

}  // namespace Tavo::Game
