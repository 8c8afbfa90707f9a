/*
 * Checks the rendering helpers by drawing quads and reading pixels back, and by comparing computed
 * numbers. The fixture supplies the camera, View, and the functions that add quads and take
 * pictures. View starts orthographic, showing 10 units over 100 pixels, and several expected
 * values follow from that scale. Tests that change the camera do so step by step, so later
 * expectations build on earlier settings.
 */
#include "engine/platform/system/Files.h"
#include "engine/platform/system/Folders.h"
#include "engine/render/texture/RenderTexture.h"
#include "framework/extension/rendering/CameraExtension.h"
#include "framework/extension/rendering/LineRendererExtension.h"
#include "framework/extension/rendering/MaterialExtension.h"
#include "framework/extension/rendering/MeshFilterExtension.h"
#include "framework/extension/rendering/ParticleSystemExtension.h"
#include "framework/extension/rendering/RendererExtension.h"
#include "framework/extension/rendering/ShaderExtension.h"
#include "framework/extension/rendering/SpriteRendererExtension.h"
#include "framework/extension/rendering/Texture2DExtension.h"
#include "framework/extension/scene/SceneObjectExtension.h"
#include "tests/support/RenderTest.h"

namespace Tavo::Extension {

namespace {

using testing::ElementsAre;
using RenderingHelpers = Testing::RenderTest;

TEST_F(RenderingHelpers, ARenderingModeSetsBlendDepthKeywordAndQueue) {
    const auto material = Unlit(Color::White().WithAlpha(0.5f));
    AddQuad(material);
    SetRenderingMode(material, RenderingMode::Cutout);
    // Going through Cutout first shows that a new mode also removes the keyword of the one before
    // it.
    SetRenderingMode(material, RenderingMode::Fade);
    TakePicture();
    EXPECT_THAT(ColorAt(0, 0).R, testing::FloatNear(0.5f, 0.03f));
    EXPECT_THAT(material->Keywords(), ElementsAre("_ALPHABLEND_ON"));
    EXPECT_EQ(material->GetInt("_ZWrite"), 0);

    // An unknown mode is stored and read back, but the queue stays at the 3000 that Fade had set.
    SetRenderingMode(material, RenderingMode{7});
    EXPECT_EQ(GetRenderingMode(material), RenderingMode{7});
    EXPECT_EQ(material->RenderQueue(), 3000);
    // The fraction is dropped, so 2.5 still reads as mode 2.
    material->SetFloat("_Mode", 2.5f);
    EXPECT_EQ(GetRenderingMode(material), RenderingMode::Fade);
}

TEST_F(RenderingHelpers, OnlyTheEndingOfATilingNameIsDropped) {
    ShaderSource source;
    source.Properties = {{"_STONE", ShaderPropertyType::Texture, {}}};
    const auto shader = MakeShared<Shader>(source);
    // "_ST" is cut from the end only. Removing it wherever it occurs would also damage "_STONE",
    // which begins with the same letters.
    EXPECT_TRUE(ContainsProperty(shader, "_STONE_ST", ShaderPropertyType::Texture));
    EXPECT_FALSE(ContainsProperty(shader, "_STONE", ShaderPropertyType::Float) || ContainsProperty(shader, "_Other"));
}

TEST_F(RenderingHelpers, ATextureTurnsEitherWayAndSaysWhenAFileIsNoImage) {
    const auto texture = MakeShared<Texture2D>(2, 1);
    texture->SetPixels({Color::Red(), Color::Blue()});
    // Rotate gives a new texture and leaves its source alone, so the three checks start from the
    // same pixels. The row of two becomes a column of two, and turning twice reverses the row.
    EXPECT_THAT(Rotate(texture)->GetPixels(0, 0, 1, 2), ElementsAre(Color::Blue(), Color::Red()));
    EXPECT_THAT(Rotate(texture, false)->GetPixels(0, 0, 1, 2), ElementsAre(Color::Red(), Color::Blue()));
    EXPECT_THAT(Rotate(Rotate(texture))->GetPixels(), ElementsAre(Color::Blue(), Color::Red()));

    const auto file = Folders::Data() / "Picture";
    SaveToFileJpg(texture, file);
    EXPECT_TRUE(LoadFromFile(texture, file));
    Files::WriteAll(file, "no image");
    // Content that is no image gives false and one logged error instead of an exception.
    EXPECT_FALSE(LoadFromFile(texture, file));
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(RenderingHelpers, BoundsWithChildrenAreInTheWorld) {
    const auto parent = AddQuad(nullptr, {10, 0, 0}, 1);
    const auto child = AddQuad(nullptr, {16, 0, 0});
    child->GetTransform()->SetParent(parent->GetTransform());
    // The parent reaches from 9.5 to 10.5 and the child, 2 units wide, from 15 to 17, so the
    // common box runs from 9.5 to 17. Starting from the object or from its mesh filter must give
    // the same box.
    for (const Bounds& box : {GetBounds(parent->GetSceneObject()), GetBounds(parent->GetComponent<MeshFilter>())}) {
        EXPECT_THAT(box.Min(), IsNear(Vector3(9.5f, -1, 0)));
        EXPECT_THAT(box.Max(), IsNear(Vector3(17, 1, 0)));
    }
    // Without children the box is the mesh's own, before the object's scale of 2 is applied.
    EXPECT_EQ(GetBounds(child->GetComponent<MeshFilter>(), false).Size(), Vector3(1, 1, 0));
    EXPECT_FALSE(IsVisible(parent, View));
    // The centre lies outside the picture, whose edge is at 5, but the quad begins at 4.5, and a
    // part in view is enough.
    EXPECT_TRUE(IsVisible(AddQuad(nullptr, {5.5f, 0, 0}), View));
}

TEST_F(RenderingHelpers, MaterialsByIndexLeaveTheSharedOneAlone) {
    const auto shared = Unlit(Color::Red());
    const auto quad = AddQuad(shared);
    // Asking for the material gives this quad a copy of its own, so the colour change does not
    // reach other users of the shared one.
    GetMaterial(quad, 0)->SetColor(Color::Blue());
    EXPECT_EQ(shared->Color(), Color::Red());
    EXPECT_FALSE(GetMaterial(quad, -1) || GetMaterial(quad, 1));
    SetSharedMaterial(quad, 0, shared);
    // An index past the end is ignored and the list does not grow, whereas a negative index raises
    // an error below.
    SetMaterial(quad, 1, nullptr);
    EXPECT_THAT(quad->SharedMaterials, ElementsAre(shared));
    EXPECT_THROW(SetSharedMaterial(quad, -1, shared), OutOfRangeError);
}

TEST_F(RenderingHelpers, ACaptureKeepsDepthAndGivesTheCameraItsTargetBack) {
    AddQuad(Unlit(Color::Red()), {3, 3, 0});
    // The blue quad is added later but lies farther away, so red covers it at the centre only if
    // the capture has a depth buffer.
    AddQuad(Unlit(Color::Blue()), {3, 3, 1}, 4);
    const auto target = View->TargetTexture = MakeShared<RenderTexture>(8, 8);
    const auto corner = Capture(View, {50, 50, 50, 50});
    // Pixel 30 of the cut-out is pixel 80 of the screen, or (80 - 50) * 0.1 = 3 units, the centre
    // of both quads. Pixel 15 lies at 1.5 units, where only the blue one reaches.
    EXPECT_THAT(corner->GetPixel(30, 30), Shows(Color::Red()));
    EXPECT_THAT(corner->GetPixel(15, 15), Shows(Color::Blue()));
    EXPECT_EQ(View->TargetTexture, target);
    EXPECT_FALSE(RenderTexture::Active);
}

TEST_F(RenderingHelpers, ACameraConvertsSizesAndPlanes) {
    EXPECT_FLOAT_EQ(MetersPerPixel(View), 0.1f);
    EXPECT_FLOAT_EQ(PixelsPerMeter(View), 10);
    View->Orthographic = false;
    View->FieldOfView = 90;
    // At 90 degrees the visible height is twice the distance, 6 units at 3, and 50 of 100 pixels
    // are half of that.
    EXPECT_FLOAT_EQ(ScreenToWorldSize(View, 50, 3), 3);
    EXPECT_FLOAT_EQ(WorldToScreenSize(View, 3, 3), 50);

    View->GetTransform()->SetPosition({0, 4, 0});
    // The plane is given in the camera's space with its normal scaled to length 1. The camera is 3
    // units above the point, hence the last value.
    EXPECT_THAT(GetClipPlane(View, {0, 1, 0}, {0, 2, 0}), IsNear(Vector4(0, 1, 0, 3)));
    View->NearClipPlane = 1;
    View->FarClipPlane = 101;
    EXPECT_THAT(GetZBufferParams(View), IsNear(Vector4(-100, 101, -0.990099f, 1)));
    // With reversed depth the first two values become 101 - 1 and 1; the last two are these
    // divided by the far distance.
    EXPECT_THAT(GetZBufferParams(View, true), IsNear(Vector4(100, 1, 0.990099f, 0.00990099f)));
}

TEST_F(RenderingHelpers, AnEffectLastsItsDelayAndTheLongerOfEmissionAndLife) {
    const auto system = Spawn<ParticleSystem>();
    system->Main.StartDelay = 0.5f;
    struct Case {
        MinMaxCurve Rate, Lifetime;
        float Seconds;
    };
    const auto flat = [](float value) { return AnimationCurve::Constant(0, 1, value); };
    // The delay of 0.5 is added to the longer of the 5 seconds of emission and the longest
    // lifetime. A rate of 0 leaves just the lifetime: 0.5 + 2. In the last case the rate counts as
    // 0, from its first curve, and the lifetime as 1, without the factor 4.
    for (const auto& [rate, lifetime, seconds] :
         {Case{0, {1, 2}, 2.5f}, {10, 2, 5.5f}, {10, 7, 7.5f}, {{flat(0), flat(9)}, MinMaxCurve(flat(1), 4), 1.5f}}) {
        system->Emission.RateOverTime = rate;
        system->Main.StartLifetime = lifetime;
        EXPECT_EQ(GetDuration(system, true), seconds);
    }
    EXPECT_EQ(GetParticleDuration(system->GetSceneObject()), -1) << "it loops";
    // A child that does not emit changes the answer for the whole object from -1 to 0.
    Spawn<ParticleSystem>("Silent", system->GetTransform())->Emission.Enabled = false;
    EXPECT_EQ(GetParticleDuration(system->GetSceneObject()), 0);
}

}  // namespace

}  // namespace Tavo::Extension
