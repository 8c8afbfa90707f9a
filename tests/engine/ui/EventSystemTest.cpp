/*
 * Checks how pointer input becomes events: which object a ray meets, which handler an event rises
 * to, and when a press counts as a click or a drag. Recorder writes the events it receives to a
 * string, so one comparison covers both their kind and their order. The panels are placed by
 * explicit areas on a canvas, and the simulated drags and clicks aim at points in them.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/InterfaceTest.h"

namespace Tavo {
namespace {

class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
public:
    std::string Heard;

    void OnPointerDown(PointerEventData&) override { Heard += "down "; }
    void OnPointerUp(PointerEventData&) override { Heard += "up "; }
    void OnPointerClick(PointerEventData&) override { Heard += "click "; }
    void OnBeginDrag(PointerEventData&) override { Heard += "begin "; }
    void OnDrag(PointerEventData&) override { Heard += "drag "; }
    void OnEndDrag(PointerEventData&) override { Heard += "end "; }
    void OnDrop(PointerEventData&) override { Heard += "drop "; }
};

class EventSystemTest : public Testing::InterfaceTest {
protected:
    template <class T>
    static Ref<T> SpawnPanel(Ref<Transform> parent, const Rect& area, std::string name = "Panel") {
        // The Image gives the panel something for a ray to hit; the component returned sits on the
        // same object.
        return SpawnAt<Image>(parent, area, name)->GetSceneObject()->AddComponent<T>();
    }

    static std::string HitsAt(Vector2 point) {
        std::string names;
        for (const RaycastResult& hit : EventSystem::RaycastAll(point)) names += hit.Target->Name() + " ";
        return names;
    }

    Ref<Transform> Root = SpawnCanvas();
};

TEST_F(EventSystemTest, EventsComeInOrderAndRiseToTheirHandler) {
    const auto source = SpawnPanel<Recorder>(Root, {0, 0, 200, 200});
    const auto target = SpawnPanel<Recorder>(Root, {300, 0, 200, 200});
    // Covers the point of the press but handles nothing, so the events must rise to the Recorder
    // on its parent.
    SpawnAt<Image>(source->GetTransform(), {50, 50, 100, 100});

    Drag({100, 100}, {104, 100}, 2);
    // A move of 4 pixels is too short for a drag, so the press still ends as a click.
    EXPECT_EQ(std::exchange(source->Heard, {}), "down up click ");
    Drag({100, 100}, {400, 100}, 2);
    EXPECT_EQ(source->Heard, "down begin drag drag up end ");
    EXPECT_EQ(target->Heard, "drop ");
}

TEST_F(EventSystemTest, AButtonIsClickedOnlyByAWholeClickThatItMayTake) {
    const auto page = SpawnPanel<CanvasGroup>(Root, {0, 0, 400, 400});
    const auto button = SpawnPanel<Button>(page->GetTransform(), {0, 0, 200, 200});
    int clicks = 0;
    button->OnClick.AddListener([&] { ++clicks; });
    // The pointer travels far but stays on the button, and nothing above it handles drags, so the
    // click counts.
    Drag({50, 50}, {150, 150});
    EXPECT_EQ(clicks, 1);

    Drag({50, 50}, {300, 300});
    page->Interactable = false;
    Click(button);
    page->Interactable = true;
    // Now the page handles drags, so the same movement that clicked before is taken as a drag and
    // the click is lost. It is added last to keep the earlier steps free of it.
    page->GetSceneObject()->AddComponent<Recorder>();
    Drag({50, 50}, {150, 150});
    EXPECT_EQ(clicks, 1) << "released elsewhere, forbidden by its group, or dragged by its parent";
}

TEST_F(EventSystemTest, AHandlerMayDestroyItsObjectOrThrow) {
    const auto button = SpawnPanel<Button>(Root, {0, 0, 200, 200});
    button->OnClick.AddListener([&] {
        // The object goes while its own click is still being handled, and the throw follows, so
        // the event system must cope with both at once.
        DestroyImmediate(button->GetSceneObject());
        throw Error("Oh no.");
    });
    Click(button);
    // The button's old centre, given as a number because the button is gone. Nothing is hit, so
    // the log keeps its single error.
    Click({100, 100});
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Oh no.")));
    EXPECT_FALSE(EventSystem::Selected());
}

TEST_F(EventSystemTest, RaysMeetTheFrontFirstAndRespectMasksAndGroups) {
    const auto behind = SpawnCanvas();
    // Puts this canvas behind Root although it was created later.
    behind->GetComponent<Canvas>()->SortingOrder = -1;
    SpawnAt<Image>(behind, {0, 0, 500, 500}, "Behind");
    const auto mask = SpawnPanel<Mask>(Root, {0, 0, 100, 100}, "Mask");
    SpawnAt<Image>(mask->GetTransform(), {0, 0, 300, 300}, "Child");
    const auto group = SpawnPanel<CanvasGroup>(Root, {0, 0, 100, 100}, "Group");
    EXPECT_EQ(HitsAt({50, 50}), "Group Child Mask Behind ");
    // Child's area reaches this point, but the mask ends at 100 and cuts it off.
    EXPECT_EQ(HitsAt({200, 200}), "Behind ");

    group->BlocksRaycasts = false;
    // An empty vector is a scale of zero, which leaves the mask and its child no area to hit.
    mask->GetTransform()->SetLocalScale({});
    EXPECT_EQ(HitsAt({50, 50}), "Behind ");
}

}  // namespace
}  // namespace Tavo
