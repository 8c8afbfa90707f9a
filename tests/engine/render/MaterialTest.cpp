/*
 * Runs materials and shaders through the engine and checks them by their values, by the errors
 * reported and by the colours of a rendered picture. A test writes the assets it needs before
 * loading them by name, adds quads, and takes a picture before it reads colours or draw counts.
 * Errors that a test provokes on purpose are collected with TakeErrors and matched by file and
 * line.
 */
#include "engine/assets/Resources.h"
#include "tests/support/RenderTest.h"

namespace Tavo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using MaterialTest = Testing::RenderTest;

TEST_F(MaterialTest, LoadsCopiesAndBlends) {
    WriteAsset("Glass.yaml", "Blend: Alpha\nKeywords: [FROSTED]\n_Color: blue\n_MainTex_ST: [2, 3, 0, 0]\n_Typo: 1");
    const auto glass = Resources::Load<Material>("Glass");
    // The fifth line of the text is the one at fault. The four before it must still take effect,
    // which the checks on the copy show.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Glass.yaml:5")));

    const auto copy = Instantiate(glass);
    // The asset gives neither number; both must follow from its Blend line.
    EXPECT_EQ(copy->RenderQueue(), 3000);
    EXPECT_EQ(copy->GetInt("_DstBlend"), 10);
    EXPECT_TRUE(copy->IsKeywordEnabled("FROSTED"));
    EXPECT_EQ(copy->GetTextureScale("_MainTex"), Vector2(2, 3));

    // Halfway from blue (0, 0, 1) to white is (0.5, 0.5, 1). The render state is not mixed and
    // stays that of `glass`.
    copy->Lerp(*glass, *Material::Default("Lit"), 0.5f);
    EXPECT_EQ(copy->Color(), Color(0.5f, 0.5f, 1));
    EXPECT_EQ(copy->State(), glass->State());
    EXPECT_EQ(glass->Color(), Color::Blue());
}

TEST_F(MaterialTest, RendererCopiesItsMaterialOnce) {
    const auto shared = Unlit(Color::Red());
    const auto renderer = AddQuad(shared);
    const auto own = renderer->Material();
    EXPECT_NE(own, shared);
    renderer->SetMaterial(shared);
    // Handing the renderer its own copy back must not make it copy again.
    renderer->SetMaterial(own);
    EXPECT_EQ(renderer->Material(), own);
}

TEST_F(MaterialTest, PropertyBlocksTintOneRendererAndEqualOnesShareACall) {
    const auto material = Unlit(Color::Red());
    MaterialPropertyBlock green;
    green.SetColor("_Color", Color::Green());
    AddQuad(material, {-3, 0, 0})->SetPropertyBlock(green, 0);
    const auto plain = AddQuad(material);
    AddQuad(material, {3, 0, 0})->SetPropertyBlock(green);
    TakePicture();
    EXPECT_THAT(ColorAt(-3, 0), Shows(Color::Green()));
    EXPECT_THAT(ColorAt(0, 0), Shows(Color::Red()));
    EXPECT_THAT(ColorAt(3, 0), Shows(Color::Green()));
    // The green quads share one call although one block names slot 0 and the other no slot, and
    // the plain quad was added between them.
    EXPECT_EQ(Graphics::Stats().DrawCalls, 2);
    EXPECT_THROW(plain->SetPropertyBlock(green, 1), OutOfRangeError);
}

TEST_F(MaterialTest, ShadersReadArraysKeywordsAndTextureDefaults) {
    const auto material = MakeShared<Material>(Shader::FromText("Test", R"(
@vectors _Places 3
@texture _Mask blue
#define UNLIT
@include Surface
@vertex
void Shape(inout Vertex v) { v.position += _Places[1].xyz; }
@fragment
vec4 Paint() {
#ifdef WARM
    Glow.r = 1.0;
#endif
    return texture(_Mask, vUv);
})"));
    AddQuad(material);
    material->SetVectorArray("_Places", {{}, {3, 0, 0, 0}});
    TakePicture();
    EXPECT_THAT(ColorAt(3, 0), Shows(Color::Blue()));
    material->EnableKeyword("WARM");
    // An empty list puts the quad back at the origin, so elements without a value read as zero.
    // Blue from the mask plus 1 in Glow.r gives magenta.
    material->SetVectorArray("_Places", {});
    TakePicture();
    EXPECT_THAT(ColorAt(0, 0), Shows(Color::Magenta()));
}

TEST_F(MaterialTest, BrokenShaderIsOneErrorAndMagenta) {
    WriteAsset("Shader/BadCode.shader", "@include Tinted\n@fragment\nnonsense here;\n");
    WriteAsset("Shader/BadLine.shader", "\n@colour _Color white\n");
    AddQuad(Material::Default("BadCode"), {-3, 0, 0});
    AddQuad(Material::Default("BadLine"), {3, 0, 0});
    AddQuad(Unlit(Color::Green()));
    // The second picture must not report the broken shaders again.
    TakePicture();
    TakePicture();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("BadLine.shader:2"),
                                          AllOf(HasSubstr("BadCode.shader:3"), testing::Not(HasSubstr("\n")))));
    EXPECT_THAT(ColorAt(-3, 0), Shows(Color::Magenta()));
    EXPECT_THAT(ColorAt(3, 0), Shows(Color::Magenta()));
    EXPECT_THAT(ColorAt(0, 0), Shows(Color::Green()));
}

}  // namespace
}  // namespace Tavo
