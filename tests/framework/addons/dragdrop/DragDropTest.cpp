#include "engine/physics/3d/ColliderShapes.h"
#include "engine/platform/window/Screen.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/addons/dragdrop/DragDropUtil.h"
#include "framework/addons/dragdrop/DragEventHandler.h"
#include "framework/addons/dragdrop/DragItem.h"
#include "framework/addons/dragdrop/DragItemCallback.h"
#include "framework/addons/dragdrop/DropSlot.h"
#include "framework/addons/dragdrop/DropSlotCallback.h"
#include "framework/addons/dragdrop/LerpUtil.h"
#include "framework/addons/dragdrop/UIDragArea.h"
#include "framework/addons/dragdrop/UIDragItem.h"
#include "framework/addons/dragdrop/UIDropSlot.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/IsNear.h"

namespace Tavo::DragDrop {

namespace {

/// Interface slots of 100 pixels and items of 80 on an overlay canvas, whose world is the screen's pixels.
class UIDragDrop : public Testing::InterfaceTest {
protected:
    Ref<UIDropSlot> AddSlot(Vector2 centre, DropMode mode = DropMode::DropEmpty, std::string group = "Default") {
        const auto slot = SpawnAt<UIDropSlot>(Page, {centre.X - 50, centre.Y - 50, 100, 100}, "Slot");
        slot->DropMode = mode;
        slot->ChangeGroup(group);
        return slot;
    }
    Ref<UIDragItem> AddItem(Ref<DropSlotBase> slot) {
        const auto image = SpawnAt<Image>(Page, {0, 0, 80, 80}, "Item");
        const auto item = image->GetSceneObject()->AddComponent<UIDragItem>();
        item->Init(slot);
        return item;
    }
    /// Lets the item go with its centre at that point, without the pointer.
    void DropAt(Ref<DragItemBase> item, Vector2 point) {
        item->Pickup();
        item->DragBegin();
        item->DragMovePosition = Vector3(point) - item->BeginTransData.Position;
        RunFrames();
        item->Drag();
        item->Drop();
        item->DragEnd();
        RunFrames();
    }
    static Vector2 At(Ref<DragDropBase> node) { return node->Transform->Position().XY(); }

    Ref<Transform> Page = SpawnCanvas();
};

TEST_F(UIDragDrop, APointerDragSwapsWithTheItemOfAReplaceSlot) {
    const auto a = AddSlot({200, 200}, DropMode::DropReplace);
    const auto b = AddSlot({600, 200}, DropMode::DropReplace);
    const auto first = AddItem(a);
    const auto second = AddItem(b);
    EXPECT_EQ(At(first), Vector2(200, 200));

    Drag({210, 190}, {610, 190});
    EXPECT_EQ(a->Item, second);
    EXPECT_EQ(b->Item, first);
    EXPECT_EQ(At(second), Vector2(200, 200));
    EXPECT_EQ(At(first), Vector2(600, 200));
    EXPECT_EQ(first->ItemState, DragItemState::Idle);

    // Back onto its own slot, which the pickup emptied.
    Drag({600, 200}, {620, 220});
    EXPECT_EQ(b->Item, first);
    EXPECT_EQ(At(first), Vector2(600, 200));
}

TEST_F(UIDragDrop, AnItemSwappedOutGlidesToItsNewSlotAsTheDroppedOneDoes) {
    const auto a = AddSlot({200, 200}, DropMode::DropReplace);
    const auto b = AddSlot({600, 200}, DropMode::DropReplace);
    const auto first = AddItem(a);
    const auto second = AddItem(b);
    for (const auto& item : {first, second}) {
        item->Lerp.LerpType = LerpType::Linear;
        item->Lerp.LerpDuration = 0.2f;
    }
    first->Pickup();
    first->DragBegin();
    first->DragMovePosition = {400, 0, 0};
    RunFrames();
    first->DragEnd();
    EXPECT_EQ(second->ItemState, DragItemState::DropToSlot);
    EXPECT_EQ(At(second), Vector2(600, 200));

    RunFrames(2, 0.05f);
    EXPECT_GT(At(second).X, 200);
    EXPECT_LT(At(second).X, 600);
    RunFrames(10, 0.05f);
    EXPECT_EQ(a->Item, second);
    EXPECT_EQ(At(second), Vector2(200, 200));
    EXPECT_EQ(second->ItemState, DragItemState::Idle);
}

TEST_F(UIDragDrop, ARefusedDropFallsBackByTheItemsModes) {
    struct Case {
        DragTargetMode Target;
        DropFailMode Fail;
        Vector2 Lands;
    };
    const Vector2 home{200, 200}, occupied{600, 200};
    for (const auto& [target, fail, lands] : {Case{DragTargetMode::Slot, DropFailMode::Restore, home},
                                              Case{DragTargetMode::Slot, DropFailMode::None, occupied},
                                              Case{DragTargetMode::Free, DropFailMode::Restore, occupied}}) {
        const auto a = AddSlot(home);
        const auto b = AddSlot(occupied);
        const auto item = AddItem(a);
        AddItem(b);
        item->TargetMode = target;
        item->FailMode = fail;
        item->GetTransform()->SetLocalScale({2, 2, 2});
        item->DragOffset.LocalScale = {1, 1, 1};  // Larger while held.
        DropAt(item, occupied);
        EXPECT_EQ(At(item), lands) << static_cast<int>(target) << static_cast<int>(fail);
        EXPECT_EQ(a->Item == item, lands == home);
        // Let go anywhere, it has its scale from the pickup again; in a slot, the slot's.
        EXPECT_EQ(item->GetTransform()->LocalScale(), lands == home ? Vector3::One() : Vector3(2, 2, 2));
        EXPECT_EQ(item->ItemState, DragItemState::Idle);
        DestroyImmediate(a->GetSceneObject());
        DestroyImmediate(b->GetSceneObject());
    }
}

TEST_F(UIDragDrop, AnItemInNoSlotCannotSwapIntoTheSlotItOnceLeft) {
    const auto a = AddSlot({200, 200}, DropMode::DropReplace);
    const auto b = AddSlot({600, 200}, DropMode::DropReplace);
    const auto wanderer = AddItem(a);
    wanderer->TargetMode = DragTargetMode::Free;
    DropAt(wanderer, {900, 900});
    const auto settled = AddItem(a);
    const auto other = AddItem(b);

    DropAt(wanderer, {600, 200});
    EXPECT_EQ(a->Item, settled);
    EXPECT_EQ(b->Item, other);
    EXPECT_EQ(At(wanderer), Vector2(600, 200));
}

TEST_F(UIDragDrop, ASecondDragStartsWhereTheItemLies) {
    const auto item = AddItem(AddSlot({200, 200}));
    item->TargetMode = DragTargetMode::Free;
    DropAt(item, {500, 500});
    item->Pickup();
    item->DragBegin();
    RunFrames();
    EXPECT_EQ(At(item), Vector2(500, 500));
}

TEST_F(UIDragDrop, AnItemDraggedOutOfItsAreaStopsOnTheBorderTowardsTheCentre) {
    const auto area = SpawnAt<UIDragArea>(Page, {100, 100, 400, 400}, "Area");
    const auto item = AddItem(nullptr);
    item->TargetMode = DragTargetMode::Free;
    item->GetTransform()->SetPosition({300, 300, 0});
    item->Pickup();
    item->DragBegin();
    item->DragMovePosition = {100, 0, 0};
    RunFrames();
    EXPECT_EQ(At(item), Vector2(400, 300));
    EXPECT_TRUE(area->CheckInArea(item));

    // Only a slotted item is held in; from (700, 500) the line to the centre (300, 300) meets the right edge at y 400.
    item->TargetMode = DragTargetMode::Slot;
    item->DragMovePosition = {400, 200, 0};
    RunFrames();
    EXPECT_THAT(At(item), IsNear(Vector2(500, 400)));
}

TEST_F(UIDragDrop, ACustomSlotTakesTheItemWhereItsPlaceIs) {
    AddSlot({600, 600}, DropMode::Custom);
    const auto item = AddItem(nullptr);
    item->Lerp.LerpType = LerpType::Linear;
    DropAt(item, {600, 600});
    RunFrames(1, 1);
    EXPECT_EQ(item->ItemState, DragItemState::Idle);
    EXPECT_EQ(At(item), Vector2(600, 600));
    EXPECT_EQ(TakeErrors(), std::vector<std::string>());
}

TEST_F(UIDragDrop, ADropLandsOnItsTargetWhateverTheLerp) {
    for (const auto type : {LerpType::None, LerpType::Linear, LerpType::MoveTowards}) {
        const auto slot = AddSlot({600, 600});
        slot->PlaceMode = DropPlaceMode::MoveToTransWithPos;
        const auto item = AddItem(nullptr);
        item->Lerp.LerpType = type;
        item->Lerp.LerpDuration = 0.05f;
        DropAt(item, {620, 580});
        RunFrames(6);
        EXPECT_EQ(At(item), Vector2(600, 600)) << static_cast<int>(type);
        EXPECT_EQ(item->Transform->Parent(), slot->Transform) << static_cast<int>(type);
        EXPECT_EQ(item->ItemState, DragItemState::Idle);
        DestroyImmediate(slot->GetSceneObject());
    }
}

TEST_F(UIDragDrop, ItemsSeeOnlySlotsOfTheirGroup) {
    const auto other = AddSlot({600, 600}, DropMode::DropEmpty, "Other");
    const auto item = AddItem(nullptr);
    item->TargetMode = DragTargetMode::Free;
    DropAt(item, {600, 600});
    EXPECT_FALSE(other->Item);

    item->ChangeGroup("Other");
    DropAt(item, {600, 600});
    EXPECT_EQ(other->Item, item);
    EXPECT_EQ(Ostrel::GetGroupData("Default")->ItemList.Count(), 0);
    EXPECT_EQ(Ostrel::GetGroupData("Other")->ItemList.Count(), 1);

    // A disabled member only takes the key, and joins once enabled.
    item->SetEnabled(false);
    item->ChangeGroup("Default");
    EXPECT_EQ(Ostrel::GetGroupData("Default")->ItemList.Count(), 0);
    item->SetEnabled(true);
    EXPECT_EQ(Ostrel::GetGroupData("Default")->ItemList.Count(), 1);
    EXPECT_EQ(Ostrel::GetGroupData("Other")->ItemList.Count(), 0);
}

TEST_F(UIDragDrop, CallbacksTellTheDragInOrder) {
    const auto a = AddSlot({200, 200});
    const auto b = AddSlot({600, 200});
    const auto item = AddItem(a);
    std::vector<std::string> heard;
    const auto note = [&](std::string line) { return [&heard, line](auto&&...) { heard.push_back(line); }; };
    const auto callback = item->Callback();
    callback->OnPickup.Add(note("pickup"));
    callback->OnDragBegin.Add(note("begin"));
    callback->OnEnter.Add(note("enter"));
    callback->OnExit.Add(note("exit"));
    callback->OnDrop.Add(note("drop"));
    callback->OnDragEnd.Add(note("end"));
    callback->OnDropToSlot.Add(note("in slot"));
    a->Callback()->OnEnter.Add(note("a entered"));
    b->Callback()->OnDrop.Add(note("b took"));

    // Each move is seen before the item follows it, so the first finds it still over its own slot.
    Drag({200, 200}, {600, 200}, 4);
    EXPECT_THAT(heard, testing::ElementsAre("pickup", "begin", "enter", "a entered", "exit", "drop", "end", "in slot",
                                            "b took"));

    heard.clear();
    callback->OnPickup.Clear();
    callback->OnPickup.Invoke();
    EXPECT_TRUE(heard.empty());
}

TEST(DragDropUtil, SegmentsMeetOnlyWhereBothRun) {
    struct Case {
        Vector2 P1, P2, P3, P4;
        bool Meets;
        Vector2 At;
    };
    for (const auto& [p1, p2, p3, p4, meets, at] : {
             Case{{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
             Case{{0, 0}, {2, 0}, {0, 1}, {2, 1}, false, {0, 0}},  // parallel
             Case{{0, 0}, {1, 1}, {3, 0}, {3, 5}, false, {0, 0}},  // the lines cross beyond the first segment
             Case{{0, 0}, {4, 0}, {2, 0}, {2, 3}, true, {2, 0}},   // at an end of the second
         }) {
        Vector2 crossing{9, 9};
        EXPECT_EQ(DragDropUtil::LineSegmentIntersection(p1, p2, p3, p4, crossing), meets);
        EXPECT_THAT(crossing, IsNear(at));
    }
}

TEST(DragDropUtil, ALineMeetsItsPlaneWhateverTheLengthOfItsVector) {
    Vector3 point;
    for (const float length : {0.5f, 1.0f, 3.0f}) {
        ASSERT_TRUE(DragDropUtil::LinePlaneIntersection({1, 10, 2}, Vector3(1, -2, 0) * length, {0, 4, 0},
                                                        Vector3::Up(), point));
        EXPECT_THAT(point, IsNear(Vector3(4, 4, 2))) << length;
    }
    EXPECT_FALSE(DragDropUtil::LinePlaneIntersection({0, 1, 0}, {1, 0, 0}, {}, Vector3::Up(), point));
    EXPECT_EQ(point, Vector3::Zero());
    EXPECT_EQ(DragDropUtil::SetLength({}, 5), Vector3::Zero());
    EXPECT_THAT(DragDropUtil::SetLength({0, 3, 4}, 10), IsNear(Vector3(0, 6, 8)));
}

TEST(LerpUtil, MovesByTheTypesRule) {
    const Vector3 from{0, 0, 0}, to{10, 0, 0};
    EXPECT_EQ(LerpUtil::Lerp(LerpType::Linear, from, to, 0.25f), Vector3(2.5f, 0, 0));
    EXPECT_EQ(LerpUtil::Lerp(LerpType::Linear, from, to, 2), to);
    EXPECT_EQ(LerpUtil::Lerp(LerpType::MoveTowards, from, to, 3), Vector3(3, 0, 0));
    EXPECT_EQ(LerpUtil::Lerp(LerpType::MoveTowards, from, to, 30), to);
    EXPECT_EQ(LerpUtil::Lerp(LerpType::MoveTowards, from, to, -1), Vector3(-1, 0, 0));
    EXPECT_EQ(LerpUtil::Lerp(LerpType::None, from, to, 0), to);
    EXPECT_EQ(LerpUtil::Lerp(LerpType::Custom, from, to, 0), to);
}

/// A camera looks straight down on a 10 by 10 square of the ground, which fills a 1000-pixel screen: screen x is
/// world x and screen y world z, 100 pixels to the unit, with the centre at the origin.
class SceneDragDrop : public Testing::InterfaceTest {
protected:
    SceneDragDrop() {
        Screen::SetSize(1000, 1000);
        const auto camera = Spawn<Camera>("Camera");
        camera->Orthographic = true;
        camera->OrthographicSize = 5;
        camera->GetTransform()->SetPosition({0, 20, 0});
        camera->GetTransform()->SetEulerAngles({90, 0, 0});
    }
    Ref<DropSlot> AddSlot(Vector3 at, DropMode mode) {
        const auto slot = Spawn<DropSlot>("Slot");
        slot->GetTransform()->SetPosition(at);
        slot->GetSceneObject()->AddComponent<BoxCollider>()->SetSize({2, 0.2f, 2});
        slot->DropMode = mode;
        return slot;
    }
    Ref<DragItem> AddItem(Ref<DropSlotBase> slot) {
        const auto item = Spawn<DragItem>("Item");
        item->GetSceneObject()->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
        item->Init(slot);
        return item;
    }
    static Vector2 ScreenOf(Vector3 point) { return {point.X * 100 + 500, point.Z * 100 + 500}; }
};

TEST_F(SceneDragDrop, ThePointerDragsItemsOnTheGroundBetweenSlots) {
    const auto a = AddSlot({-2, 0, 0}, DropMode::DropReplace);
    const auto b = AddSlot({2, 0.5f, 0}, DropMode::DropReplace);
    const auto c = AddSlot({0, 0, 3}, DropMode::DropEmpty);
    const auto first = AddItem(a);
    const auto second = AddItem(b);
    AddItem(c);

    // Pressed off centre, the item keeps its offset from the pointer.
    Press(ScreenOf({-2.3f, 0, 0.2f}));
    for (const float step : {0.25f, 0.5f, 0.75f, 1.0f})
        MoveTo(ScreenOf(Vector3(-2.3f, 0, 0.2f) + Vector3(2, 0, 1) * step));
    RunFrames();
    EXPECT_THAT(first->Transform->Position(), IsNear(Vector3(0, 0, 1), 1e-3f));
    Release();
    EXPECT_EQ(first->ItemState, DragItemState::Idle);
    EXPECT_EQ(a->Item, first) << "let go over no slot, it goes home";
    EXPECT_THAT(first->Transform->Position(), IsNear(Vector3(-2, 0, 0), 1e-3f));

    Drag(ScreenOf({-2, 0, 0}), ScreenOf({2, 0, 0}));
    EXPECT_EQ(b->Item, first);
    EXPECT_EQ(a->Item, second);
    EXPECT_THAT(second->Transform->Position(), IsNear(Vector3(-2, 0, 0), 1e-3f));

    // Dragged on the plane of its new height, not of the last pickup.
    Press(ScreenOf({2, 0, 0}));
    MoveTo(ScreenOf({1, 0, 1.5f}));
    MoveTo(ScreenOf({0, 0, 3}));
    RunFrames();
    EXPECT_THAT(first->Transform->Position(), IsNear(Vector3(0, 0.5f, 3), 1e-3f));
    Release();
    EXPECT_EQ(b->Item, first) << "the occupied slot refuses it";
    EXPECT_THAT(first->Transform->Position(), IsNear(Vector3(2, 0.5f, 0), 1e-3f));
}

TEST_F(SceneDragDrop, TheDropRayLooksPastSlotsOfOtherGroups) {
    const auto home = AddSlot({-2, 0, 0}, DropMode::DropEmpty);
    const auto foreign = AddSlot({2, 1, 0}, DropMode::DropEmpty);
    foreign->ChangeGroup("Other");
    const auto own = AddSlot({2, -1, 0}, DropMode::DropEmpty);
    const auto item = AddItem(home);

    Drag(ScreenOf({-2, 0, 0}), ScreenOf({2, 0, 0}));
    EXPECT_EQ(own->Item, item);
    EXPECT_FALSE(foreign->Item);
}

TEST_F(SceneDragDrop, APressWithoutMovingDropsAtOnceAndASecondPressIsIgnored) {
    const auto a = AddSlot({-2, 0, 0}, DropMode::DropEmpty);
    const auto item = AddItem(a);
    Press(ScreenOf({-2, 0, 0}));
    EXPECT_EQ(item->ItemState, DragItemState::Pickup);
    EXPECT_EQ(DragEventHandler::Ins()->DragItem, item);
    Release();
    EXPECT_EQ(item->ItemState, DragItemState::Idle);
    EXPECT_EQ(a->Item, item);
    EXPECT_FALSE(DragEventHandler::Ins()->DragItem);

    Press(ScreenOf({-2, 0, 0}));
    MoveTo(ScreenOf({-1, 0, 0}));
    MoveTo(ScreenOf({0, 0, 0}));
    EXPECT_EQ(item->ItemState, DragItemState::Drag);
    Press(ScreenOf({0, 0, 0}));
    EXPECT_EQ(item->ItemState, DragItemState::Drag);
    Release();
    EXPECT_EQ(a->Item, item);
}

}  // namespace

}  // namespace Tavo::DragDrop
