/*
 * Draws small scenes and checks single pixels of the picture or the counts in Graphics::Stats. A
 * test adds quads, lights or lines, calls TakePicture, then reads colours at world positions with
 * ColorAt; many change something and take another picture to prove that nothing stale is drawn.
 * The numbers rest on a camera at z -10 looking along +Z, with a view 10 units and 100 pixels to a
 * side. A quad added without a size is 2 units wide, so it counts as two triangles and reaches 1
 * unit from its centre.
 */
#include "engine/platform/window/Window.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/render/renderers/StaticBatching.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "engine/render/texture/Texture2D.h"
#include "tests/support/RenderTest.h"

namespace Tavo {
namespace {

using GraphicsTest = Testing::RenderTest;

TEST_F(GraphicsTest, FramesNeedNoContextAndALostOneIsReplaced) {
    AddQuad(Unlit(Color::Red()));
    // Running frames alone must not create a context; the first picture does. Closing the window
    // then throws that context away, so the second picture has to build everything it draws with
    // again.
    RunFrames(2);
    EXPECT_FALSE(Window::HasContext());
    TakePicture();
    Window::Close();
    TakePicture();
    EXPECT_THAT(ColorAt(0, 0), Shows(Color::Red()));
}

TEST_F(GraphicsTest, CameraConvertsPointsInBothProjections) {
    View->FieldOfView = 90;
    View->ViewportRect = {0.5f, 0, 0.5f, 1};
    View->GetTransform()->SetEulerAngles({0, 90, 0});
    const Vector3 point(10, 2.5f, -11);
    // Turned by 90 degrees, the camera sees the point 10 ahead, 1 to the right and 2.5 up. The
    // viewport is the right half, 50 by 100 pixels. Orthographic half extents are 2.5 and 5,
    // giving 50 + 0.7 * 50 = 85 and 75. With a 90 degree field of view they are 5 and 10 at that
    // depth, giving 50 + 0.6 * 50 = 80 and 62.5.
    for (const auto& [orthographic, pixel] : {std::pair{true, Vector3(85, 75, 10)}, {false, Vector3(80, 62.5f, 10)}}) {
        View->Orthographic = orthographic;
        EXPECT_THAT(View->WorldToScreenPoint(point), IsNear(pixel, 1e-3f));
        EXPECT_THAT(View->ScreenToWorldPoint(pixel), IsNear(point, 1e-3f));
        const Ray ray = View->ScreenPointToRay(pixel.XY());
        // The distance is measured from the ray's own origin, so the check holds wherever the ray
        // starts, as long as its direction has unit length.
        EXPECT_THAT(ray.GetPoint(Vector3::Distance(ray.Origin, point)), IsNear(point, 1e-3f));
    }
}

TEST_F(GraphicsTest, NearHidesFarAndTransparentBlendsFarToNear) {
    const auto glass = [](const Color& color) {
        const auto material = Instantiate(Material::Default("Sprite"));
        material->SetColor(color.WithAlpha(0.5f));
        return material;
    };
    // The nearest pane is added first, so drawing in order of addition would blend wrongly. Green
    // over blue gives (0, 0.5, 0.5), and red over that gives (0.5, 0.25, 0.25). The two white
    // quads lie behind the opaque blue one and must leave no trace.
    AddQuad(glass(Color::Red()), {0, 0, -2});
    AddQuad(glass(Color::Green()), {0, 0, -1});
    AddQuad(Unlit(Color::Blue()));
    AddQuad(Unlit(Color::White()), {0, 0, 1});
    AddQuad(glass(Color::White()), {0, 0, 2});
    TakePicture();
    EXPECT_THAT(ColorAt(0, 0), Shows({0.5f, 0.25f, 0.25f}));
}

TEST_F(GraphicsTest, CullsByViewLayerStateAndFacing) {
    const auto red = Unlit(Color::Red());
    // Each of these four is left out for a different reason: beside the view, behind the camera,
    // disabled, and on a layer the camera masks out.
    AddQuad(red, {7, 0, 0});
    AddQuad(red, {0, 0, -20});
    AddQuad(red)->SetEnabled(false);
    AddQuad(red)->GetSceneObject()->SetLayer(9);
    View->CullingMask = ~LayerMask::Of(9);
    TakePicture();
    EXPECT_EQ(Graphics::Stats().Triangles, 0);

    AddQuad(red)->GetTransform()->SetEulerAngles({0, 180, 0});
    // A negative scale mirrors the quad and reverses its winding, but it still faces the camera
    // and must be drawn. It spans 4.5 to 6.5, so only its left edge is in view.
    AddQuad(red, {5.5f, 0, 0})->GetTransform()->SetLocalScale({-2, 2, 2});
    TakePicture();
    EXPECT_THAT(ColorAt(0, 0), Shows(Color::Black()));
    EXPECT_THAT(ColorAt(4.8f, 0), Shows(Color::Red()));
}

TEST_F(GraphicsTest, CullingFollowsMovesOfTheObjectItsParentAndItsMesh) {
    const auto quad = AddQuad(Unlit(Color::Red()), {7, 0, 0});
    const auto parent = SceneObject::Create("Parent")->GetTransform();
    quad->GetTransform()->SetParent(parent);
    const auto filter = quad->GetComponent<MeshFilter>();
    const auto shown = [&] {
        TakePicture();
        return Graphics::Stats().Triangles;
    };
    EXPECT_EQ(shown(), 0);
    // Only the parent moves, yet the quad's world position goes from 7 to 0, so cached bounds must
    // follow the whole chain of parents.
    parent->SetPosition({-7, 0, 0});
    EXPECT_EQ(shown(), 2);
    quad->GetTransform()->SetLocalPosition({14, 0, 0});
    EXPECT_EQ(shown(), 0);
    // The quad gets a mesh of its own before the edit, because Mesh::Quad() is shared and changing
    // its vertices would reach other users.
    filter->SetSharedMesh(Instantiate(Mesh::Quad()));
    List<Vector3> moved = filter->SharedMesh()->Vertices();
    // The quad is scaled by 2, so -3.5 in the mesh is -7 in the world, which brings it back from 7
    // to 0.
    for (Vector3& at : moved) at.X -= 3.5f;
    filter->SharedMesh()->SetVertices(moved);
    EXPECT_EQ(shown(), 2);
    quad->SetEnabled(false);
    // Moved while disabled: the position is now 21 - 7 - 7 = 7, out of view. Bounds kept from
    // before the pause would show it.
    quad->GetTransform()->SetLocalPosition({21, 0, 0});
    quad->SetEnabled(true);
    EXPECT_EQ(shown(), 0);
}

TEST_F(GraphicsTest, CullingFollowsARendererFromOneSideOfTheViewToAnother) {
    const auto quad = AddQuad(Unlit(Color::Red()));
    // Most steps go from one hidden place to another, past a different side of the view, so a
    // remembered reason for culling must not outlive the move.
    const std::pair<Vector3, int> steps[] = {{{7, 0, 0}, 0},   {{-7, 0, 0}, 0}, {{0, 9, 0}, 0}, {{0, -9, 0}, 0},
                                             {{0, 0, -20}, 0}, {{7, 0, 0}, 0},  {{0, 0, 0}, 2}, {{-7, 0, 0}, 0}};
    for (const auto& [position, triangles] : steps) {
        quad->GetTransform()->SetPosition(position);
        TakePicture();
        EXPECT_EQ(Graphics::Stats().Triangles, triangles) << position.X << " " << position.Y << " " << position.Z;
    }
}

TEST_F(GraphicsTest, DrawingFollowsMaterialsBlocksAndOrdersChangedBetweenPictures) {
    // Two squares in one place: the one drawn later shows.
    const auto under = AddQuad(Unlit(Color::Red()));
    const auto over = AddQuad(Unlit(Color::Green()));
    over->SortingOrder = 1;
    const auto shown = [&] {
        TakePicture();
        return ColorAt(0, 0);
    };
    EXPECT_THAT(shown(), Shows(Color::Green()));
    under->SortingOrder = 2;
    EXPECT_THAT(shown(), Shows(Color::Red()));
    // The material is replaced directly in the list, with no setter to announce it, so the change
    // has to be noticed when drawing.
    under->SharedMaterials[0] = Unlit(Color::Blue());
    EXPECT_THAT(shown(), Shows(Color::Blue()));
    MaterialPropertyBlock white;
    white.SetColor("_Color", Color::White());
    under->SetPropertyBlock(white);
    EXPECT_THAT(shown(), Shows(Color::White()));
    under->SetPropertyBlock({});
    EXPECT_THAT(shown(), Shows(Color::Blue()));
    // A block can cover the whole renderer or one material slot. This one belongs to slot 0, so it
    // has to be cleared with the same index; it is still there after SetMaterials.
    under->SetPropertyBlock(white, 0);
    EXPECT_THAT(shown(), Shows(Color::White()));
    under->SetMaterials({Unlit(Color::Red()), Unlit(Color::Green())});
    under->SetPropertyBlock({}, 0);
    EXPECT_THAT(shown(), Shows(Color::Red()));
}

TEST_F(GraphicsTest, CullingKeepsUpWithRenderersThatComeAndGoBetweenPictures) {
    const auto red = AddQuad(Unlit(Color::Red()), {-3, 0, 0});
    const auto green = AddQuad(Unlit(Color::Green()), {0, 0, 0});
    const auto blue = AddQuad(Unlit(Color::Blue()), {3, 0, 0});
    TakePicture();
    // A renderer that moves while an older one has gone must still be culled where it now stands.
    red->SetEnabled(false);
    blue->GetTransform()->SetPosition({14, 0, 0});
    TakePicture();
    EXPECT_EQ(Graphics::Stats().Triangles, 2);
    // Red and blue swap sides while green goes away. Whatever the culling keeps for each renderer
    // must stay with it as others leave and return, or a square turns up in another's place.
    red->GetTransform()->SetPosition({3, 0, 0});
    red->SetEnabled(true);
    blue->SetEnabled(false);
    blue->SetEnabled(true);
    blue->GetTransform()->SetPosition({-3, 0, 0});
    green->GetSceneObject()->SetActive(false);
    TakePicture();
    EXPECT_EQ(Graphics::Stats().Triangles, 4);
    EXPECT_THAT(ColorAt(-3, 0), Shows(Color::Blue()));
    EXPECT_THAT(ColorAt(0, 0), Shows(Color::Black()));
    EXPECT_THAT(ColorAt(3, 0), Shows(Color::Red()));
}

TEST_F(GraphicsTest, DrawingFollowsTheFilterItsMeshAndEditsOfIt) {
    const auto quad = AddQuad(Unlit(Color::Red()));
    const auto object = quad->GetSceneObject();
    // Meshes made alike share a version, so only their identity tells them apart.
    const auto shifted = [](float x) {
        // GetGeometry's result is changed as a local copy, so the shared quad keeps its shape. The
        // quad's scale of 2 doubles the shift: 1.5 here moves the square by 3.
        Geometry geometry = Mesh::Quad()->GetGeometry();
        for (Vertex& vertex : geometry.Vertices) vertex.Position.X += x;
        return MakeShared<Mesh>(geometry);
    };
    // Where the red square is drawn: a renderer that missed a change draws it where it was.
    const auto drawnAt = [&]() -> std::optional<float> {
        TakePicture();
        // The sample points are 3 apart and the square reaches 1 to each side, so at most one of
        // them can be red.
        for (const float x : {-3.f, 0.f, 3.f})
            if (testing::Value(ColorAt(x, 0), Shows(Color::Red()))) return x;
        return std::nullopt;
    };
    EXPECT_EQ(drawnAt(), 0);
    object->GetComponent<MeshFilter>()->SetSharedMesh(shifted(1.5f));
    EXPECT_EQ(drawnAt(), 3);
    object->GetComponent<MeshFilter>()->SetSharedMesh(shifted(-1.5f));
    EXPECT_EQ(drawnAt(), -3);
    object->GetComponent<MeshFilter>()->SharedMesh()->SetVertices(Mesh::Quad()->Vertices());
    EXPECT_EQ(drawnAt(), 0);
    quad->GetTransform()->SetPosition({3, 0, 0});
    EXPECT_EQ(drawnAt(), 3);
    // A move and an edit between the same two pictures.
    quad->GetTransform()->SetPosition({0, 0, 0});
    // The transform goes back to 0 while the mesh moves by -3. Noticing only the move would give
    // 0, and only the edit would give 0 as well.
    object->GetComponent<MeshFilter>()->SharedMesh()->SetVertices(shifted(-1.5f)->Vertices());
    EXPECT_EQ(drawnAt(), -3);
    quad->GetTransform()->SetPosition({3, 0, 0});
    object->GetComponent<MeshFilter>()->SharedMesh()->SetVertices(Mesh::Quad()->Vertices());
    EXPECT_EQ(drawnAt(), 3);

    DestroyImmediate(object->GetComponent<MeshFilter>());
    EXPECT_EQ(drawnAt(), std::nullopt);
    // The object still stands at 3, so the mesh's shift of -3 puts the square at 0.
    object->AddComponent<MeshFilter>()->SetSharedMesh(shifted(-1.5f));
    EXPECT_EQ(drawnAt(), 0);
    // Destroy takes effect when a frame runs, unlike DestroyImmediate above, hence the RunFrames
    // before the check.
    Destroy(object->GetComponent<MeshFilter>());
    RunFrames(1);
    EXPECT_EQ(drawnAt(), std::nullopt);

    object->SetActive(false);
    // The filter is swapped while the object is inactive, so activating it must look the filter up
    // afresh. 3 - 6 puts the square at -3.
    object->AddComponent<MeshFilter>()->SetSharedMesh(shifted(-3));
    object->SetActive(true);
    EXPECT_EQ(drawnAt(), -3);
    object->SetActive(false);
    DestroyImmediate(object->GetComponent<MeshFilter>());
    object->SetActive(true);
    EXPECT_EQ(drawnAt(), std::nullopt);
}

TEST_F(GraphicsTest, TwoThousandCopiesTakeOneCallAPass) {
    Spawn<Light>();
    // All quads share one mesh and one material, so 2000 instances of two triangles fit in one
    // call, once for the view and once for the shadows. The 50 by 40 grid lies wholly in view, so
    // none is culled.
    for (int i = 0; i < 2000; ++i) AddQuad(nullptr, {i % 50 * 0.1f, i / 50 * 0.1f, 0}, 0.1f);
    TakePicture();
    const auto [calls, triangles, shadowCalls, shadowTriangles] = Graphics::Stats();
    EXPECT_THAT((std::array{calls, triangles, shadowCalls, shadowTriangles}), testing::ElementsAre(1, 4000, 1, 4000));
}

TEST_F(GraphicsTest, SunLightsByAngleAndCastsShadows) {
    // Sky and ground ambient are made equal so that the ambient part is 0.2 whichever way a
    // surface faces.
    RenderSettings::Current().AmbientLight = RenderSettings::Current().AmbientGround = {0.2f, 0.2f, 0.2f};
    const auto sun = Spawn<Light>();
    sun->Color = Color::Red();
    sun->Intensity = 1;
    sun->GetTransform()->SetEulerAngles({0, 60, 0});
    AddQuad(nullptr, {}, 10);
    // Out of view, yet its shadow falls 7 units to the right of it.
    const auto caster = AddQuad(nullptr, {-7, 0, -7 / std::sqrt(3.0f)});
    // The light meets the wall at 60 degrees from its normal, so red is 0.2 + cos(60) = 0.7, while
    // green and blue keep the ambient 0.2.
    const Color lit(0.7f, 0.2f, 0.2f);
    TakePicture();
    EXPECT_THAT(ColorAt(0, 0), Shows({0.2f, 0.2f, 0.2f}));
    EXPECT_THAT(ColorAt(2, 0), Shows(lit));
    caster->SetCastShadows(false);
    TakePicture();
    EXPECT_THAT(ColorAt(0, 0), Shows(lit));

    // In view as well, where its shadow comes of what the view gathered.
    caster->SetCastShadows(true);
    caster->GetTransform()->SetPosition({-2, 0, -2 / std::sqrt(3.0f)});
    TakePicture();
    EXPECT_THAT(ColorAt(-2, 0), Shows(lit));
    EXPECT_THAT(ColorAt(0, 0), Shows({0.2f, 0.2f, 0.2f}));
    EXPECT_THAT(ColorAt(2, 0), Shows(lit));
}

TEST_F(GraphicsTest, CastersOutOfViewAreDrawnForTheSunOnlyWhereTheirShadowsFallInView) {
    const auto sun = Spawn<Light>();
    sun->GetTransform()->SetEulerAngles({0, 60, 0});
    const auto floor = AddQuad(nullptr, {}, 10);
    // Each is out of view, and the sun carries its shadow 7 units to the right: onto the floor, or short of its edge.
    const float back = -7 / std::sqrt(3.0f);
    const auto caster = AddQuad(nullptr);
    // One position of the caster, whether the floor casts too, and the triangles expected in the
    // shadow pass: two for each quad drawn there.
    struct Case {
        Vector3 Position;
        bool FloorCasts;
        int ShadowTriangles;
    };
    for (const auto& [position, floorCasts, shadowTriangles] : {
             // The shadows land at x 0, then at x 0 but from 4.5 to 6.5 in height, which still
             // touches the view's top edge at 5. From -20 the shadow reaches only -13 and misses
             // the view.
             Case{{-7, 0, back}, true, 4},
             Case{{-7, 5.5f, back}, true, 4},
             Case{{-20, 0, back}, true, 2},
             // With nothing else to cast, it still makes the picture a shadowed one.
             Case{{-20, 0, back}, false, 2},
         }) {
        SCOPED_TRACE(position.ToString());
        caster->GetTransform()->SetPosition(position);
        floor->SetCastShadows(floorCasts);
        TakePicture();
        EXPECT_EQ(Graphics::Stats().ShadowTriangles, shadowTriangles);
    }
}

TEST_F(GraphicsTest, LocalLightsStopAtTheirRangeAndCone) {
    RenderSettings::Current().AmbientLight = RenderSettings::Current().AmbientGround = Color::Black();
    AddQuad(nullptr, {}, 10);
    const auto lamp = Spawn<Light>();
    lamp->GetTransform()->SetPosition({0, 0, -2});
    lamp->Kind = LightType::Point;
    lamp->Range = 4;
    lamp->Intensity = 2;
    TakePicture();
    // The lamp is 2 in front of the wall. The point at x 2 is 2.83 away, within the range of 4;
    // the one at x 4 is 4.47 away and must get no light at all.
    EXPECT_GT(ColorAt(2, 0).R, 0.2f);
    EXPECT_EQ(ColorAt(4, 0).R, 0);
    lamp->Kind = LightType::Spot;
    // The angle spans the whole cone, so it opens 30 degrees to each side and lights a circle of
    // radius 2 * tan(30) = 1.15 on the wall: 0.8 is inside, 1.5 outside.
    lamp->SpotAngle = 60;
    TakePicture();
    EXPECT_GT(ColorAt(0.8f, 0).R, 0.2f);
    EXPECT_EQ(ColorAt(1.5f, 0).R, 0);
}

TEST_F(GraphicsTest, FogGrowsWithDistanceAndTheSkyStaysBehind) {
    RenderSettings& settings = RenderSettings::Current();
    settings.Fog = true;
    settings.FogColor = Color::Blue();
    settings.FogStartDistance = 5;
    settings.FogEndDistance = 25;
    settings.Skybox = Material::Default("Sky");
    settings.Skybox->SetColor("_ZenithColor", Color::Green());
    View->Orthographic = false;
    AddQuad(Unlit(Color::Red()));
    TakePicture();
    // The quad is 10 away, a quarter of the way from 5 to 25, so a quarter of its colour is fog.
    // The sky above it takes no fog.
    EXPECT_THAT(ColorAt(0, 0), Shows({0.75f, 0, 0.25f}));
    EXPECT_THAT(ColorAt(0, 5), Shows(Color::Green()));
}

TEST_F(GraphicsTest, CamerasDrawByDepthIntoTheirViewportsAtAnyScale) {
    const auto inset = Spawn<Camera>();
    inset->BackgroundColor = Color::Green();
    inset->ViewportRect = {0.5f, 0.5f, 0.5f, 0.5f};
    inset->Depth = 1;
    // At a tenth of the size, the picture has 10 pixels to a side and is stretched back to 100.
    // The border between the two cameras at x 0 therefore mixes black and green to about half.
    Graphics::SetRenderScale(0.1f, 0.1f);
    TakePicture();
    EXPECT_THAT(ColorAt(3, 3), Shows(Color::Green()));
    EXPECT_THAT(ColorAt(-3, 3), Shows(Color::Black()));
    EXPECT_NEAR(ColorAt(0, 3).G, 0.5f, 0.1f) << "the stretched edge is blurred";
    // With a lower depth the inset is drawn first, and the main camera then covers it with its own
    // background.
    inset->Depth = -1;
    TakePicture();
    EXPECT_THAT(ColorAt(3, 3), Shows(Color::Black()));
}

// Fills a rectangle with two triangles that share the diagonal from the lower left to the upper
// right corner. The batch comes by value, so the caller sets clip, texture and stencil and its own
// copy gets no geometry.
void Paint(Painter& painter, const Rect& area, const Color& color, TriangleBatch batch = {}) {
    const Color32 tint(color);
    const BatchVertex corners[] = {{Vector3(area.Min()), tint},
                                   {{area.XMin(), area.YMax(), 0}, tint},
                                   {Vector3(area.Max()), tint},
                                   {{area.XMax(), area.YMin(), 0}, tint}};
    constexpr std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    batch.Vertices = corners;
    batch.Indices = indices;
    painter.Draw(batch);
}

TEST_F(GraphicsTest, PainterClipsMasksAndTestsDepthOnlyInTheWorld) {
    AddQuad(Unlit(Color::Blue()), {0, 0, -1});
    Texture2D glyph(1, 1, TextureFormat::Alpha8);
    glyph.SetPixel(0, 0, {0, 0, 0, 0.5f});
    glyph.Apply();
    // Painted in world units at depth 0, so the blue quad at z -1 hides its middle and leaves
    // white showing between 1 and 2.
    Graphics::AfterCamera() += [](Camera&, Painter& painter) { Paint(painter, {-2, -2, 4, 4}, Color::White()); };
    // The overlay works in pixels from the lower left corner, so ColorAt(-4, -4) reads pixel (10,
    // 10).
    Graphics::Overlay() += [&](Painter& painter) {
        const auto with = [](StencilUse use, int level) {
            TriangleBatch batch;
            batch.Stencil = use;
            batch.StencilLevel = level;
            // Push and Pop change only the stencil. Their white must never show, as it would cover
            // the corner that the mask is meant to open.
            batch.WritesColor = use == StencilUse::Inside;
            return batch;
        };
        Paint(painter, {0, 0, 20, 20}, Color::White(), with(StencilUse::Push, 0));
        Paint(painter, {0, 0, 100, 100}, Color::Red(), with(StencilUse::Inside, 1));
        Paint(painter, {0, 0, 20, 20}, Color::White(), with(StencilUse::Pop, 1));
        // After the Pop no pixel is at level 1 any more, so this covers nothing, and the lower
        // right corner stays black.
        Paint(painter, {0, 0, 100, 100}, Color::Cyan(), with(StencilUse::Inside, 1));
        TriangleBatch clipped;
        // The clip runs past the screen's edge at 100, so only its part from 80 to 100 shows. An
        // Alpha8 texture gives just its alpha of 0.5, and green over black becomes (0, 0.5, 0).
        clipped.Clip = Rect(80, 80, 50, 50);
        clipped.Texture = &glyph;
        Paint(painter, {0, 0, 100, 100}, Color::Green(), clipped);
    };
    TakePicture();
    EXPECT_THAT(ColorAt(0, 0), Shows(Color::Blue()));
    EXPECT_THAT(ColorAt(1.5f, 0), Shows(Color::White()));
    EXPECT_THAT(ColorAt(-4, -4), Shows(Color::Red()));
    EXPECT_THAT(ColorAt(4, -4), Shows(Color::Black()));
    EXPECT_THAT(ColorAt(4, 4), Shows({0, 0.5f, 0}));
}

TEST_F(GraphicsTest, LineChangesWidthAndColourAlongItsLength) {
    const auto line = Spawn<LineRenderer>();
    line->SetSharedMaterial(Unlit(Color::White()));
    // The repeated point makes a segment of no length, which has no direction and must not spoil
    // the line. Width and colour go by distance: x 0 is 4 of 8 units along, where the line is 2
    // wide, 1 to each side, and half red, half blue.
    line->Positions = {{-4, 0, 0}, {-2, 0, 0}, {-2, 0, 0}, {4, 0, 0}};
    line->StartWidth = 4;
    line->EndWidth = 0;
    line->StartColor = Color::Red();
    line->EndColor = Color::Blue();
    TakePicture();
    EXPECT_THAT(ColorAt(0, 0.7f), Shows({0.5f, 0, 0.5f}));
    EXPECT_THAT(ColorAt(0, 1.3f), Shows(Color::Black()));
}

TEST_F(GraphicsTest, TrailFollowsItsObjectAndExpires) {
    const auto trail = Spawn<TrailRenderer>();
    // Five frames of 0.2 follow the one that first sees the object at -4, so that point is 1.0 old
    // at the first picture and survives. Another 0.1 takes it past 1.05, and the stretch from -4
    // to 0 goes with it.
    trail->Time = 1.05f;
    for (const float x : {-4.0f, 0.0f, 4.0f}) {
        trail->GetTransform()->SetPosition({x, 0, 0});
        RunFrames(2, 0.2f);
    }
    TakePicture();
    EXPECT_THAT(ColorAt(-2, 0), Shows(Color::White()));
    RunFrames(1, 0.1f);
    TakePicture();
    EXPECT_THAT(ColorAt(-2, 0), Shows(Color::Black()));
    EXPECT_THAT(ColorAt(2, 0), Shows(Color::White()));
}

TEST_F(GraphicsTest, BlendShapesAndBonesMoveASkinnedMesh) {
    const auto mesh = Instantiate(Mesh::Quad());
    mesh->BlendShapes.Add({"Slide", List<Vector3>::Filled(4, {4, 0, 0})});
    mesh->BoneWeights = List<List<BoneWeight>>::Filled(4, {{0, 1}});
    mesh->BindPoses = {Matrix4x4::Identity()};
    const auto skin = Spawn<SkinnedMeshRenderer>();
    skin->SharedMesh = mesh;
    skin->SetSharedMaterial(Unlit(Color::Red()));
    skin->Bones = {SceneObject::Create()->GetTransform()};
    // Weights are percentages: 50 moves every vertex by half of the 4 units, so the bounds centre
    // on x 2. The bone's turn of 90 degrees comes after the blend shape and carries the square
    // from (2, 0) to (0, 2).
    skin->SetBlendShapeWeight(0, 50);
    EXPECT_THAT(skin->Bounds().Center, IsNear(Vector3(2, 0, 0)));
    skin->Bones[0]->SetEulerAngles({0, 0, 90});
    TakePicture();
    EXPECT_THAT(ColorAt(0, 2), Shows(Color::Red()));
    EXPECT_THROW(skin->SetBlendShapeWeight(-1, 0), OutOfRangeError);
}

TEST_F(GraphicsTest, StaticBatchingKeepsThePictureInFewerCalls) {
    const auto root = SceneObject::Create();
    root->GetTransform()->SetPosition({0, 1, 0});
    const auto red = Unlit(Color::Red());
    for (const float x : {1.0f, 2.5f, 4.0f}) {
        const auto quad = AddQuad(red, {x, 0, 0}, 1);
        // Called for its effect: each filter gets a mesh of its own, which keeps the three quads
        // from being drawn as instances in one call.
        quad->GetComponent<MeshFilter>()->Mesh();
        quad->GetTransform()->SetParent(root->GetTransform());
        // Only the quads at 1 and 2.5 are static. Combining makes one call of those two, and the
        // third keeps its own, so 3 calls become 2 with every pixel the same.
        quad->IsStatic = x < 4;
    }
    const Bitmap before = Graphics::Screenshot();
    EXPECT_EQ(Graphics::Stats().DrawCalls, 3);
    StaticBatching::Combine(root);
    EXPECT_TRUE(Graphics::Screenshot().Pixels == before.Pixels);
    EXPECT_EQ(Graphics::Stats().DrawCalls, 2);
}

TEST_F(GraphicsTest, DebugLinesLastOneFrame) {
    // A pixel is 0.1 units wide, so 0.05 is the centre of a row and the thin line falls squarely
    // on it.
    DebugDraw::Line({-4, 0.05f, 0}, {4, 0.05f, 0}, Color::Green());
    TakePicture();
    EXPECT_GT(ColorAt(0, 0.05f).G, 0.5f);
    RunFrames();
    EXPECT_TRUE(DebugDraw::Lines().empty());
}

TEST_F(GraphicsTest, DebugShapesAreFilledBlendedAndOutlined) {
    // A box with no depth faces the camera once: blended twice it would show three quarters of its red.
    DebugDraw::SolidCube({-2.45f, 0.05f, 0}, {2, 2, 0}, Color::Red().WithAlpha(0.5f));
    DebugDraw::WireCube({-2.45f, 0.05f, 0}, {2, 2, 0}, Color::Green());
    DebugDraw::SolidCube({}, {2, 2, 2}, Color::White(),
                         Matrix4x4::TRS({2.5f, 2.5f, 0}, Quaternion::Euler(0, 0, 45), Vector3::One()));
    DebugDraw::SolidSphere({2.5f, -2.5f, 0}, 1, Color::Blue());
    TakePicture();
    EXPECT_THAT(ColorAt(-2.5f, 0), Shows({0.5f, 0, 0}));
    EXPECT_THAT(ColorAt(-3.45f, 0.05f), Shows(Color::Green())) << "the outline is drawn over the face";
    EXPECT_THAT(ColorAt(-4, 0), Shows(Color::Black()));
    // The turned cube's corner reaches 1.41 above its centre, to 3.91. The next point, 0.85 off
    // both ways, would lie inside an unturned cube but is outside this one.
    EXPECT_THAT(ColorAt(2.5f, 3.75f), Shows(Color::White())) << "turned an eighth round, its corner points up";
    EXPECT_THAT(ColorAt(3.35f, 3.35f), Shows(Color::Black()));
    // These points lie 0, 0.8, 0.8 and 0.85 from the centre, inside the radius of 1. The one after
    // the loop is 0.8 off both ways, 1.13 in all, and so outside.
    for (const auto& [x, y] : {std::pair{2.5f, -2.5f}, {3.3f, -2.5f}, {2.5f, -1.7f}, {1.9f, -3.1f}})
        EXPECT_THAT(ColorAt(x, y), Shows(Color::Blue())) << x << ", " << y;
    EXPECT_THAT(ColorAt(3.3f, -1.7f), Shows(Color::Black())) << "a sphere has no corners";
    RunFrames();
    EXPECT_TRUE(DebugDraw::Triangles().empty());
}

}  // namespace
}  // namespace Tavo
