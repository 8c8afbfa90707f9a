/*
 * Plays a board of six slots by dragging gems over it, and lets a manager merge and close gaps by
 * itself. The four types at the top fill in the templates of the merge kit with as little as they
 * need, so the behaviour tested is the kit's. Lay builds the slots from a string, Carry drags
 * between two of them, and Levels reads the board back in the same notation, so most checks
 * compare two short strings. Slots 0 to 2 form the first row and 3 to 5 the second.
 */
#include <fmt/format.h>

#include "engine/reflect/Registry.h"
#include "game/core/level/LevelManager.h"
#include "game/kit/touch/board/DroppableGroup.h"
#include "game/kit/touch/board/Mergeable.h"
#include "tests/support/IsNear.h"
#include "tests/support/game/TopViewTest.h"

namespace Tavo::Game {

namespace {

// Declared ahead because GemData names Gem as a template argument, while Gem in turn needs
// GemData.
struct Gem;
struct GemData : MergeableData<Gem> {};

struct Gem : MergeableItem<Gem, GemData> {
    void OnBeginDrag() override {}
    void OnDrag() override {}
    void OnEndDrag() override {}
};

// Counts the merges reported to this slot; its other hooks do nothing.
struct Socket : MergeableArea<Gem, GemData> {
    int Merges = 0;
    void OnEnter(Ref<DraggableItem>) override {}
    void OnMove(Ref<DraggableItem>) override {}
    void OnExit(Ref<DraggableItem>) override {}
    void OnPickup(Ref<DraggableItem>) override {}
    void OnDrop(Ref<DraggableItem>) override {}
    void OnMerge(Ref<Gem>, Ref<Gem>, Ref<Gem>) override { ++Merges; }
};

// Merges within the slots listed in Sockets, which a test may narrow to fewer than the board has.
struct Jeweller : Mergeable<Jeweller, Gem, Socket, GemData> {
    List<Ref<Socket>> Sockets;
    List<Ref<Socket>> MergeSlotList() override { return Sockets; }
};

/// Three by two slots, two units apart, and gems of three levels.
class BoardTest : public Testing::TopViewTest {
protected:
    BoardTest() {
        // The types are registered before anything is built, because the templates and layouts
        // below refer to them by name.
        Registry::Register<Gem, GemData, Jeweller, Socket>();
        LevelManager::Ins()->Level = Spawn<Level>();
        for (int level = 1; level <= 3; ++level)
            Define(fmt::format("Test/Gem{}", level),
                   "Components: { Gem: { DragAreaLayer: [Default], DragCameraZOffset: 18, PickupScale: 2 } }");
        // The IDs run from 1, but SpawnMergeableItem takes a level counted from 0. Lay therefore
        // subtracts '1' from a digit, and Levels prints the ID, so "2" spawns level 1 and reads
        // back as "2".
        WriteAsset("Config/GemData.csv", "ID,Template\n1,Test/Gem1\n2,Test/Gem2\n3,Test/Gem3\n");
    }

    /// `levels` has a digit for each slot, and "." for an empty one.
    void Lay(std::string_view mode, std::string_view levels,
             DraggablePlaceHolderMode placeHolder = DraggablePlaceHolderMode::Single) {
        const auto group = Spawn<DroppableGroup>();
        for (int i = 0; i < 6; ++i)
            group->DraggableAreaList.Add(Slots.Add(Build<Socket>(fmt::format(R"(
Position: [{}, 0, {}]
Components: {{ BoxCollider: , Socket: {{ DropMode: {}, CanDropTip: ./Yes, CanNotDropTip: ./No }} }}
Children: [{{ Name: "Yes" }}, {{ Name: "No" }}])",
                                                                             i % 3 * 2, i / 3 * 2, mode))));
        group->Grid = {3, 2};
        group->PlaceHolder = placeHolder;
        // Init comes after the slots, grid and placeholder mode are set, and before the first gem
        // is spawned.
        group->Init();
        for (int i = 0; i < 6; ++i)
            if (levels[i] != '.') Slots[i]->SpawnMergeableItem(levels[i] - '1');
        RunFrames();
    }

    std::string Levels() const {
        std::string levels;
        for (const auto& slot : Slots)
            levels += slot->IsEmpty() ? '.' : static_cast<char>('0' + slot->DstItem()->Data->ID);
        return levels;
    }

    // Aims at the slot's place on the ground, whether or not a gem is there.
    Vector2 OverSlot(int index) const { return Over(Slots[index]->PositionX(), Slots[index]->PositionZ()); }

    std::string Carry(int from, int to) {
        Drag(OverSlot(from), OverSlot(to));
        return Levels();
    }

    Ref<Jeweller> BuildJeweller() {
        const auto jeweller = Build<Jeweller>(R"(
Components:
  Jeweller: { MergeFlyHeight: 1, MergeCamZ: 10, MergeDistance: 1, MergeFlyDuration: 0.2, MergeDuration: 0.1, MergeShowWait: 0.2 })");
        jeweller->MergeCurve = AnimationCurve::Linear(0, 0, 1, 1);
        jeweller->Sockets = Slots;
        return jeweller;
    }

    List<Ref<Socket>> Slots;
};

TEST_F(BoardTest, DraggedItemShowsTipsAndLandsOnlyOnAnEmptySlot) {
    Lay("EmptyToPlace", "12....");
    const auto gem = Slots[0]->DstItem();
    Press(OverSlot(0));
    MoveTo(OverSlot(1));
    // The gem follows the finger to slot 1 at x = 2 and is held 2 units above the board.
    EXPECT_THAT(gem->Position(), IsNear(Vector3(2, 2, 0), 0.01f));
    EXPECT_EQ(gem->LocalScaleX(), 2);
    EXPECT_TRUE(Slots[1]->CanNotDropTip->ActiveSelf());
    MoveTo(OverSlot(2));
    EXPECT_FALSE(Slots[1]->CanNotDropTip->ActiveSelf());
    EXPECT_TRUE(Slots[2]->CanDropTip->ActiveSelf());
    Release();
    EXPECT_EQ(Levels(), ".21...");
    EXPECT_EQ(gem->Position(), Slots[2]->Position());

    EXPECT_EQ(Carry(2, 1), ".21...");
    Drag(OverSlot(2), Over(-5));
    // A drop on an occupied slot or beside the board sends the gem back to the slot it came from.
    EXPECT_EQ(Levels(), ".21...");
    Slots[1]->AllowPickup = false;
    EXPECT_EQ(Carry(1, 0), ".21...");
}

TEST_F(BoardTest, ItemsSwapWhicheverWasDraggedLast) {
    Lay("Replace", "123...");
    // The gem already in the target slot moves to the slot that the dragged one left.
    EXPECT_EQ(Carry(2, 1), "132...");
    EXPECT_EQ(Carry(0, 2), "231...");
    EXPECT_EQ(Slots[0]->DstItem()->Position(), Slots[0]->Position());
}

TEST_F(BoardTest, SlotThatAllowsNoDropsTakesBackItsOwnItemButNoOther) {
    Lay("Replace", "12....");
    Slots[0]->AllowDrop = false;
    // A swap would put gem 2 into slot 0, which takes no drops, so gem 1 returns there instead.
    EXPECT_EQ(Carry(0, 1), "12....");
    EXPECT_EQ(Carry(1, 0), "1.....") << "it hangs in the air";
    // The press over slot 0 picks up gem 2, still hanging above it, and not gem 1 in the slot.
    // That is why 1 stays and 2 lands in slot 5.
    EXPECT_EQ(Carry(0, 5), "1....2");
}

TEST_F(BoardTest, ItemDisabledInTheAirBlocksNoOther) {
    Lay("EmptyToPlace", "12....");
    const auto gem = Slots[0]->DstItem();
    Press(OverSlot(0));
    gem->SetEnabled(false);
    Release();
    // Slot 0 reads empty because the disabled gem had already left it and was not put back.
    EXPECT_EQ(Carry(1, 2), "..2...");
}

TEST_F(BoardTest, ShapeLandsOnlyWhereAllOfItsCellsAreFree) {
    Lay("EmptyToPlace", ".....2", DraggablePlaceHolderMode::Shape);
    const auto corner = Gem::SpawnOfLevel(0, nullptr);
    corner->PlaceHolder = DraggablePlaceHolderMode::Shape;
    // Each line of the shape is a row of the grid, so from slot 0 it covers slots 0, 1 and 3. The
    // covered slots read back with the gem's own digit.
    corner->PlaceHolderShape = "11\n10";
    corner->Init(Slots[0]);
    EXPECT_EQ(Levels(), "11.1.2");
    EXPECT_TRUE(Slots[3]->IsPlaceHolder);

    EXPECT_EQ(Carry(3, 2), "11.1.2") << "off the grid";
    // From slot 1 the shape needs slots 1, 2 and 4. Slot 1 was its own before, so the cells it is
    // leaving must count as free.
    EXPECT_EQ(Carry(0, 1), ".11.12");
    EXPECT_EQ(Carry(5, 4), ".11.12") << "a single item counts as one cell";
    EXPECT_EQ(Carry(5, 3), ".1121.");
    // Back at slot 0 it would need slot 3, where the single gem now lies.
    EXPECT_EQ(Carry(1, 0), ".1121.");
}

TEST_F(BoardTest, DroppingMergesEqualLevelsUpToTheLast) {
    Lay("Custom", "112..3");
    // Unequal levels do not merge when dragged, and the gem goes back. Equal ones become the next
    // level in the target slot, except two of level 3, as there is no fourth.
    EXPECT_EQ(Carry(0, 2), "112..3");
    EXPECT_EQ(Carry(0, 1), ".22..3");
    EXPECT_EQ(Carry(1, 2), "..3..3");
    EXPECT_EQ(Carry(2, 5), "..3..3");
    EXPECT_EQ(Slots[2]->Merges, 1);

    const auto gem = Slots[0]->SpawnMergeableItem(0);
    gem->Pickup();
    // Called directly with a null last argument, the drop makes unequal gems trade places: 1 goes
    // to slot 2 and 3 to slot 0.
    EXPECT_TRUE(Slots[2]->DropCustom(gem, Slots[2]->CurrentItem, nullptr));
    EXPECT_EQ(Levels(), "3.1..3");
}

TEST_F(BoardTest, AutoMergeTakesTheLowestPairAndStaysBusyUntilTheGapsAreClosed) {
    Lay("Custom", ".2112.");
    const auto jeweller = BuildJeweller();
    jeweller->AutoMerge();
    // The flight of 0.2 s and the merge of 0.1 s are over, but the show wait of 0.2 s is not, so
    // the new gem is still held up at its showing place. The pair of 1s went first although a 2
    // lies in an earlier slot.
    RunSeconds(0.45f);
    EXPECT_EQ(Levels(), ".22.2.");
    EXPECT_THAT(Slots[2]->DstItem()->Position(), IsNear(Vector3(0, 10, 0), 0.01f));
    RunSeconds(1);
    EXPECT_EQ(Slots[2]->DstItem()->Position(), Slots[2]->Position());

    jeweller->AutoRePlace = true;
    jeweller->AutoMerge();
    // The limit of 300 frames ends the loop even if the manager stays busy. Merging two of the
    // three 2s leaves a 3 and a 2, which then move up into slots 0 and 1.
    for (int frame = 0; frame < 300 && jeweller->IsMerging; ++frame) RunFrames();
    EXPECT_EQ(Levels(), "23....");
    EXPECT_FALSE(jeweller->CanAutoMerge());
}

TEST_F(BoardTest, ManagerDisabledMidwayMergesAgain) {
    Lay("Custom", "1.1...");
    const auto jeweller = BuildJeweller();
    jeweller->AutoMerge();
    // Three frames are well inside the flight of 0.2 s, so the manager is stopped while it holds
    // both gems.
    RunFrames(3);
    EXPECT_FALSE(jeweller->CanAutoMerge());
    jeweller->SetEnabled(false);
    EXPECT_FALSE(jeweller->OperatingItem1 || jeweller->OperatingItem2);
    EXPECT_TRUE(Slots[0]->DstItem()->CheckCanPickup() && Slots[2]->DstItem()->CheckCanPickup())
        << "no longer held by the manager";
    RunSeconds(1);
    // Neither gem had left its slot as far as the board is concerned, so stopping midway loses
    // nothing and the pair can merge later.
    EXPECT_EQ(Levels(), "1.1...");
    jeweller->SetEnabled(true);
    jeweller->AutoMerge();
    RunSeconds(1.5f);
    EXPECT_EQ(Levels(), "2.....");
}

TEST_F(BoardTest, ItemInFlightCanBeNeitherPickedUpNorMergedInto) {
    Lay("Custom", "1..2.2");
    const auto jeweller = BuildJeweller();
    // Slot 5 is left out, so its gem stays free for the test to drag while the manager moves the
    // one from slot 3 to the gap in slot 1.
    jeweller->Sockets = {Slots[0], Slots[1], Slots[2], Slots[3]};
    jeweller->MergeFlyDuration = 2;
    jeweller->StartRoutine(jeweller->AutoRePlaceCo());
    RunFrames(2);
    EXPECT_EQ(Carry(3, 4), "1..2.2");
    // Both gems are of level 2 and would merge if the one in slot 3 were not in flight. Until it
    // lands, it still counts as being in slot 3.
    EXPECT_EQ(Carry(5, 3), "1..2.2");
    RunSeconds(2);
    EXPECT_EQ(Levels(), "12...2");
    EXPECT_FALSE(jeweller->IsMerging);
}

TEST_F(BoardTest, ItemWhoseGapIsFilledInFlightMakesForTheNextOne) {
    Lay("Custom", "1..2.3");
    const auto jeweller = BuildJeweller();
    jeweller->Sockets = {Slots[0], Slots[1], Slots[2], Slots[3]};
    jeweller->MergeFlyDuration = 1;
    jeweller->StartRoutine(jeweller->AutoRePlaceCo());
    RunFrames(2);
    // Gem 3 takes slot 1 while gem 2 is on its way there, so gem 2 goes on to slot 2.
    EXPECT_EQ(Carry(5, 1), "13.2..");
    RunSeconds(3);
    EXPECT_EQ(Levels(), "132...");
    EXPECT_EQ(Slots[2]->DstItem()->Position(), Slots[2]->Position());

    Slots[1]->Clear();
    Slots[5]->SpawnMergeableItem(2);
    // With slot 3 gone from the list, slot 1 is the single gap among the first three, and gem 2
    // sets off for it from slot 2.
    jeweller->Sockets.RemoveAt(3);
    jeweller->StartRoutine(jeweller->AutoRePlaceCo());
    RunFrames(2);
    EXPECT_EQ(Carry(5, 1), "132...");
    RunSeconds(3);
    EXPECT_EQ(Levels(), "132...") << "with no other gap, it goes home";
    EXPECT_EQ(Slots[2]->DstItem()->Position(), Slots[2]->Position());
}

}  // namespace

}  // namespace Tavo::Game
