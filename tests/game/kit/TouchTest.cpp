/*
 * Simulated fingers press, drag and release over a scene seen from above, and the tests check what
 * touchable objects report, how far they move and what gets painted. The fixture registers the
 * local component types first, because descriptions refer to them by name. Most input goes through
 * the screen, so colliders and interface images decide what is hit; a few tests call the touch
 * methods directly to control exact points. Covers placed on a canvas stay for the rest of a test,
 * which fixes the order of some steps.
 */
#include "engine/reflect/Registry.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/texture/Texture2D.h"
#include "engine/ui/graphics/Image.h"
#include "game/kit/touch/Clickable.h"
#include "game/kit/touch/Movable.h"
#include "game/kit/touch/MovableOnPlane.h"
#include "game/kit/touch/PaintArea.h"
#include "game/kit/touch/UITouchArea.h"
#include "game/kit/touch/scroll/UISceneScrollList.h"
#include "tests/support/IsNear.h"
#include "tests/support/game/TopViewTest.h"

namespace Tavo::Game {

namespace {

struct Pad : Touchable {};

struct Crate : Movable {
    int Drops = 0;
    void OnBeginDrag() override {}
    void OnDrag() override {}
    void OnEndDrag() override { ++Drops; }
};

struct Shelf : SceneScrollList {};

struct Book : SceneScrollItem {
    // The length of 3 along X sets the spacing that the scroll list test counts with.
    Vector3 GetSize() override { return {3, 1, 1}; }
};

class TouchTest : public Testing::TopViewTest {
protected:
    TouchTest() { Registry::Register<Book, Crate, Shelf>(); }

    // The collider sits on a child, so a press has to find its way up to the crate. The area layer
    // names the surfaces it may be carried over.
    Ref<Crate> BuildCrate(int x) {
        return Build<Crate>("Position: [" + std::to_string(x) + R"(, 0, 0]
Components: { Crate: { MoveAreaLayer: [Item], MoveWorldOffset: [0, 2, 0], MoveScale: 1.5 } }
Children: [{ Components: { BoxCollider: } }])");
    }
};

TEST_F(TouchTest, GapsBetweenPointsAreFilledOnlyWithAPositiveSpacing) {
    const auto pad = Spawn<Pad>();
    // From 0 to 2.5 a spacing of 1 adds points at 1 and 2 and still ends on 2.5. A spacing of 0
    // adds none.
    for (const auto& [spacing, expected] : {std::pair{1.0f, List{0.0f, 1.0f, 2.0f, 2.5f}}, {0.0f, {0.0f, 2.5f}}}) {
        List<float> reported;
        pad->Init({}, {}, [&](Vector3 point) { reported.Add(point.X); });
        pad->MaxMoveDistance = spacing;
        // No touch has started yet, so this point must not be reported or serve as the start of a
        // gap.
        pad->Touching({7, 0, 0});
        pad->TouchStart();
        pad->Touching({});
        pad->Touching({2.5f, 0, 0});
        pad->TouchEnd();
        EXPECT_EQ(reported, expected);
        EXPECT_EQ(pad->TouchPointCount, expected.Count());
    }
}

TEST_F(TouchTest, ClickIsShortUncoveredAndEndsOnTheObject) {
    const auto box = Build<Clickable>("Components: { Clickable: , BoxCollider: }");
    int clicks = 0;
    box->OnClickAction = [&] { ++clicks; };
    // The limit lies between these two times: the first press counts as a click and the second
    // does not.
    for (const float held : {0.2f, 0.3f}) {
        Press(Over(0));
        RunSeconds(held);
        Release();
    }
    Drag(Over(0), Over(3), 2);
    // The image covers the whole screen and is never removed, so this case has to come last.
    SpawnAt<Image>(SpawnCanvas(), {0, 0, 5000, 5000});
    Click(Over(0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, MovableIsCarriedOverSurfacesAndPutDown) {
    // The floor's top is at y = 0 and it ends at x = 5, so the finger at x = 8 is over no surface
    // and the crate stays at its last valid place.
    Build<Transform>("{ Layer: Item, Position: [0, -0.5, 0], Components: { BoxCollider: { Size: [10, 1, 10] } } }");
    const auto crate = BuildCrate(0), other = BuildCrate(-3);
    Press(Over(0));
    MoveTo(Over(3, 1));
    EXPECT_THAT(crate->Position(), IsNear(Vector3(3, 2, 1), 0.01f));
    EXPECT_EQ(crate->LocalScaleX(), 1.5f);
    MoveTo(Over(8));
    Release();
    // Putting the crate down takes away the carrying offset of 2, leaving it on the floor.
    EXPECT_THAT(crate->Position(), IsNear(Vector3(3, 0, 1), 0.01f));
    EXPECT_EQ(crate->Drops, 1);

    Press(Over(3, 1));
    // Disabled while held, the crate must give up the finger, or the next drag could not pick up
    // the other one.
    crate->SetEnabled(false);
    Release();
    Drag(Over(-3), Over(-3, -2));
    EXPECT_THAT(other->Position(), IsNear(Vector3(-3, 0, -2), 0.01f)) << "a disabled one blocks no other";
}

TEST_F(TouchTest, ScrollListFollowsADragGlidesAndSpringsBack) {
    Define("Test/Book", "Components: { Book: }");
    const auto shelf =
        Build<Shelf>("Components: { Shelf: { ItemTemplate: Test/Book, MoveTrans: ., ItemTrans: ., ViewportSize: 4 } }");
    // The image receives the drag on the screen, and the component added to it passes that on to
    // the shelf in the scene.
    SpawnAt<Image>(SpawnCanvas(), {0, 0, 500, 500})->GetSceneObject()->AddComponent<UISceneScrollList>()->ScrollList =
        shelf;
    shelf->Init();
    for (int i = 0; i < 4; ++i) shelf->AddItem();
    EXPECT_EQ((*shelf)[3]->LocalPositionX(), 9);
    // Four items of 3 make 12 units; less the viewport of 4, the list can travel 8.
    EXPECT_EQ(shelf->MinPosition(), Vector3(-8, 0, 0));

    Drag({200, 100}, {176, 100}, 12);
    EXPECT_NEAR(shelf->CurrentPosition().X, -2.15, 0.01) << "24 pixels, and the first step of the glide";
    // Twelve pixels make one unit. The last step was 2 pixels, or 1/6 unit, and each glide step
    // keeps 11/12 of the one before. Summed from n = 1 the powers give 11, so the glide adds 11/6.
    RunSeconds(3);
    // 2 pixels times 5 / 60 times the sum of (11 / 12)^n.
    EXPECT_NEAR(shelf->CurrentPosition().X, -2 - 11.0 / 6, 0.02);

    Drag({100, 100}, {220, 100}, 1);
    // The list may be pulled past its start at 0; it springs back once released.
    EXPECT_GT(shelf->CurrentPosition().X, 4);
    shelf->RemoveItem((*shelf)[0]);
    RunSeconds(3);
    EXPECT_NEAR(shelf->CurrentPosition().X, 0, 0.01);
    EXPECT_NEAR((*shelf)[2]->LocalPositionX(), 6, 0.01);

    shelf->OverScroll = false;
    shelf->MoveDown(100);
    // Three items are left, so the travel is 9 - 4 = 5, and without overscroll a move of 100 stops
    // there.
    EXPECT_EQ(shelf->CurrentPosition().X, -5);
}

TEST_F(TouchTest, FastStrokePaintsAnUnbrokenLine) {
    WriteAsset("Test/Paper.yaml", "Shader: Shader/Lit");
    const auto paper = Build<PaintArea>(R"(
Components:
  MeshFilter: { SharedMesh: { Shape: Plane, Size: 10 } }
  MeshRenderer: { SharedMaterials: [Test/Paper] }
  MeshCollider:
  PaintArea: { TargetObject: ., TouchLayer: [Default], TargetRenderer: ., TexSize: [100, 100], PaintSize: 4 })");
    paper->Init();
    // The whole stroke is one step, so the texels between its ends must be filled in. Ten units
    // span 100 texels, which puts x = -3 and 3 at texels 20 and 80; the brush is too small to
    // reach 15 or 85.
    Drag(Over(-3), Over(3), 1);
    for (int x = 0; x < 100; x += 5)
        EXPECT_EQ(paper->TargetTexture->GetPixel(x, 50), x >= 20 && x <= 80 ? Color::Black() : Color::White()) << x;
    EXPECT_EQ(paper->Renderer->Material()->MainTexture(), paper->TargetTexture);

    // A second Init wipes the black line, so the white pixel below shows that a brush of size 0
    // leaves no mark.
    paper->Init();
    paper->PaintSize = 0;
    Drag(Over(-3), Over(3), 1);
    EXPECT_EQ(paper->TargetTexture->GetPixel(50, 50), Color::White());
}

TEST_F(TouchTest, AFingerThatMovedAHundredThousandthPaintsAgain) {
    WriteAsset("Test/Paper.yaml", "Shader: Shader/Lit");
    const auto paper = Build<PaintArea>(R"(
Components:
  MeshRenderer: { SharedMaterials: [Test/Paper] }
  PaintArea: { TargetRenderer: ., TexSize: [100, 100], PaintSize: 4 })");
    paper->Init();
    paper->PaintStart();
    // World position and texture coordinate are set apart from each other, so the test can hold
    // the finger still while the texel under it changes.
    const auto paintAt = [&](float x, float u) {
        paper->CurrentRayCastHit.TextureCoord = {u, 0.5f};
        paper->Paint({x, 0, 0});
    };
    paintAt(0, 0.2f);
    paintAt(0, 0.5f);
    EXPECT_EQ(paper->TargetTexture->GetPixel(20, 50), Color::Black());
    EXPECT_EQ(paper->TargetTexture->GetPixel(50, 50), Color::White()) << "a finger held still paints nothing";
    // The square of this step falls just under 1e-10, so a comparison of squared distance with
    // that limit would take it for standing still.
    paintAt(1e-5f, 0.8f);
    EXPECT_EQ(paper->TargetTexture->GetPixel(80, 50), Color::Black()) << "a squared step of 9.9999994e-11 is a move";
}

TEST_F(TouchTest, ATouchAreaEndsWhenAnythingComesBetweenOrTheFingerLifts) {
    const auto area =
        Build<TouchArea>("Components: { BoxCollider: { Size: [10, 1, 10] }, TouchArea: { TargetObject: ., TouchLayer: "
                         "[Default] } }");
    Build<Transform>("{ Position: [4, 2, 0], Components: { BoxCollider: { Size: 2 } } }");
    int starts = 0, ends = 0;
    area->Init([&] { ++starts; }, [&] { ++ends; }, {});

    // The interface cover remains after its case, so it must be the last entry; the check after
    // the loop relies on it too.
    const List<std::pair<std::string, Action>> endings{
        {"lifted", [&] { Release(); }},
        {"covered by a box", [&] { MoveTo(Over(4)); }},
        {"covered by the interface",
         [&] {
             SpawnAt<Image>(SpawnCanvas(), {0, 0, 5000, 5000});
             RunFrames();
         }},
    };
    for (const auto& [ending, end] : endings) {
        // Only the first case lifts the finger itself; the others leave it down, and a new touch
        // needs a fresh press.
        Release();
        Press(Over(0));
        EXPECT_TRUE(area->IsTouching) << ending;
        EXPECT_THAT(area->CurrentTouchPos, IsNear(Vector3(0, 0.5f, 0), 1e-3f));
        end();
        EXPECT_FALSE(area->IsTouching) << ending;
    }
    Release();
    Press(Over(0));
    EXPECT_FALSE(area->IsTouching) << "the interface still covers it";
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(ends, 3);
}

TEST_F(TouchTest, MovableOnPlanePansItsTargetAgainstTheFingerWithinItsBox) {
    // The map pans under a finger that stays on it.
    const auto map = Build<MovableOnPlane>(R"(
Components:
  BoxCollider: { Size: [40, 1, 40], Center: [0, -0.5, 0] }
  MovableOnPlane: { TargetObject: ., TouchLayer: [Default], MoveSpeed: 60 })");
    // A speed of 60 times a frame of 1/60 second gives a factor of 1, so the map moves exactly as
    // far as the finger, the other way.
    Press(Over(0));
    MoveTo(Over(0.5f, 0.25f));
    EXPECT_THAT(map->Position(), IsNear(Vector3(-0.5f, 0, -0.25f), 0.02f))
        << "at 60 frames a second, finger for finger";

    map->ClampPos = true;
    // The pan would go on to about -3 on both axes, but the clamp stops it at -1. The end position
    // still follows the finger.
    MoveTo(Over(3, 3));
    Release();
    EXPECT_THAT(map->Position(), IsNear(Vector3(-1, 0, -1), 1e-4f));
    EXPECT_THAT(map->TouchEndPos, IsNear(Vector3(3, 0, 3), 0.02f));
}

TEST_F(TouchTest, AnInterfaceTouchAreaReportsScreenPointsUntilTheFingerLifts) {
    const auto area = SpawnAt<UITouchArea>(SpawnCanvas(), {0, 0, 200, 200});
    area->GetSceneObject()->AddComponent<Image>();
    area->AutoFillGap = false;
    List<Vector3> points;
    area->Init({}, {}, [&](Vector3 point) { points.Add(point); });

    Press({300, 300});
    Release();
    EXPECT_TRUE(points.IsEmpty()) << "pressed beside it";
    Press({100, 100});
    // A touch that began inside keeps reporting after it leaves the rectangle. With gap filling
    // off, only the two real points arrive.
    MoveTo({400, 150});
    Release();
    MoveTo({10, 10});
    EXPECT_EQ(points, (List<Vector3>{{100, 100, 0}, {400, 150, 0}}));
    EXPECT_FALSE(area->IsTouching);
}

}  // namespace

}  // namespace Tavo::Game
