/*
 * Tweens material properties by name, first on a material itself and then through a renderer, and
 * checks where the values end up. A renderer's value can go to its property block, to a material
 * of its own or to the shared asset, and the mode set on the tweener decides which. The fixture
 * gives each test a renderer with two slots, whose glows of 1 and 2 tell them apart.
 */
#include "framework/tween/catalogue/material/MaterialTweeners.h"

#include "engine/assets/Resources.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "framework/tween/catalogue/material/RendererTweeners.h"
#include "tests/framework/tween/TweenTest.h"

namespace Tavo::Testing {
namespace {

using Velora::TweenMaterialMode;

class MaterialTweenersTest : public TweenTest {
protected:
    // Paint and Drawn are declared below but are initialised before this body runs, so both can be
    // used here.
    MaterialTweenersTest() { Drawn->SharedMaterials = {WithGlow(1), Paint}; }

    static Shared<Material> WithGlow(float glow) {
        const auto material = MakeShared<Material>();
        material->SetFloat("_Glow", glow);
        material->SetColor("_Color", Color::Red());
        return material;
    }

    Shared<Material> Paint = WithGlow(2);
    Ref<MeshRenderer> Drawn = Spawn<MeshRenderer>();
};

TEST_F(MaterialTweenersTest, AMaterialChangesByName) {
    const auto blended = WithGlow(0);
    Velora::Alpha(Paint, "_Color", 0, 1);
    // Neither _Rim nor _Wind was ever set, and both start from zeros, hence the halved targets
    // below.
    Velora::Color(Paint, "_Rim", Color::White(), 1);
    Velora::Float(Paint, "_Glow", 4, 1);
    // This one lasts half a second, so it has ended when the values are read.
    Velora::Keyword(Paint, "LIT", true, 0.5f);
    // Offset and tiling share one vector, _MainTex_ST, with the tiling in X and Y and the offset
    // in Z and W. Running both at once shows that each leaves the other's half alone.
    Velora::Offset(Paint, "_MainTex", {0, 0}, {2, 4}, 1);
    Velora::MaterialExtension::TweenTilling(Paint, "_MainTex", {0, 0}, {6, 8}, 1);
    Velora::Vector4(Paint, "_Wind", {2, 0, 0, 4}, 1);
    // The 0.5 is the share of the blend to reach, not a glow. Half way the share is 0.25, and a
    // quarter of the way from 4 to 8 is 5.
    Velora::Properties(blended, 0.5f, WithGlow(4), WithGlow(8), 1);
    RunQuarters(2);

    EXPECT_EQ(Paint->Color(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(Paint->GetColor("_Rim"), Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Paint->GetFloat("_Glow"), 3);
    EXPECT_TRUE(Paint->IsKeywordEnabled("LIT"));
    EXPECT_EQ(Paint->GetVector("_MainTex_ST"), Vector4(3, 4, 1, 2));
    EXPECT_EQ(Paint->GetVector("_Wind"), Vector4(1, 0, 0, 2));
    EXPECT_EQ(blended->GetFloat("_Glow"), 5);
}

TEST_F(MaterialTweenersTest, TheModeChoosesWhereARenderersValueGoes) {
    // The glow of the block, of the renderer's material and of the asset.
    const std::pair<TweenMaterialMode, Vector3> cases[] = {
        {TweenMaterialMode::Property, {3, 2, 2}},
        {TweenMaterialMode::Instance, {0, 3, 2}},
        {static_cast<TweenMaterialMode>(7), {0, 2, 2}},
        {TweenMaterialMode::Shared, {0, 3, 3}},
    };
    // Shared has to be the last row: it writes 3 into Paint, where the rows before it expect 2.
    for (const auto& [mode, expected] : cases) {
        // A new copy for each row keeps one row's block or own material out of the next; the
        // copies still share Paint.
        const auto renderer = Instantiate(Drawn);
        Velora::Float(renderer, 1, "_Glow", 2, 3, 0.5f)->SetMaterialMode(mode);
        RunQuarters(2);
        const float inBlock = renderer->GetPropertyBlock(1).GetFloat("_Glow");
        EXPECT_EQ(Vector3(inBlock, renderer->SharedMaterials[1]->GetFloat("_Glow"), Paint->GetFloat("_Glow")),
                  expected);
    }
}

TEST_F(MaterialTweenersTest, ABlockKeepsItsOtherOverridesAcrossReuseAndAChangeOfMode) {
    Velora::Float(Drawn, "_Glow", 5, 0.25f);
    RunQuarters();
    // The wave spends its first quarter in Instance mode and the other three in Property mode, so
    // it ends at 4 in the block. The glow of 5 written there earlier must survive both changes.
    const auto reused = Velora::Float(Drawn, "_Wave", 4, 1);
    reused->SetMaterialMode(TweenMaterialMode::Instance);
    RunQuarters();
    reused->SetMaterialMode(TweenMaterialMode::Property);
    RunQuarters(3);
    Velora::Alpha(Drawn, "_Color", 0.5f, 0.25f);
    Velora::Keyword(Drawn, 0, "LIT", true, 0.25f);
    Velora::Properties(Drawn, 1, WithGlow(4), WithGlow(8), 0.5f);
    RunQuarters();

    const MaterialPropertyBlock block = Drawn->GetPropertyBlock(0);
    EXPECT_EQ(block.GetFloat("_Glow"), 5);
    EXPECT_EQ(block.GetFloat("_Wave"), 4);
    // The block had no colour before, so the red comes from the material and only the alpha from
    // the tween.
    EXPECT_EQ(block.GetColor("_Color"), Color(1, 0, 0, 0.5f));
    // The keyword is looked up on the material, not in the block.
    EXPECT_TRUE(Drawn->Material()->IsKeywordEnabled("LIT"));
    EXPECT_EQ(Drawn->Materials()[1]->GetFloat("_Glow"), 6);
}

TEST_F(MaterialTweenersTest, AnAuthoredTweenerScrollsTheFirstMaterial) {
    WriteAsset("Belt.template.yaml", R"(
Components:
  MeshRenderer: { SharedMaterials: [{}] }
  VeloraPlayer:
    Animation:
      AutoPlay: Start
      TweenerList: [{ Class: TweenMaterialPropertyTexture, MaterialData: { Property: _MainTex_ST } }]
)");
    const auto belt = Instantiate(Resources::Load<MeshRenderer>("Belt"));
    RunQuarters();
    // The tweener is authored without ends of its own: by default the tiling stays at 1 and the
    // offset moves from 0 to 1, so a quarter of a second gives 0.25.
    EXPECT_EQ(belt->GetPropertyBlock(0).GetVector("_MainTex_ST"), Vector4(1, 1, 0.25f, 0.25f));
}

}  // namespace
}  // namespace Tavo::Testing
