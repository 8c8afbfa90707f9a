#include <functional>
#include <set>
#include <tuple>

#include "engine/platform/window/Screen.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextGraphic.h"
#include "game/core/level/LevelManager.h"
#include "game/core/upgrade/UpgradeInfo.h"
#include "game/farm/buildings/BuildingOrder.h"
#include "game/farm/buildings/BuildingShop.h"
#include "game/farm/buildings/BuildingStorage.h"
#include "game/farm/pages/UIGame.h"
#include "game/farm/pages/UIProduct.h"
#include "game/farm/pages/UIShop.h"
#include "game/farm/products/ProductInfo.h"
#include "game/farm/products/ProductManager.h"
#include "game/farm/products/ProductSetting.h"
#include "game/kit/player/PlayerMove.h"
#include "game/kit/stack/StackList.h"
#include "game/ui/pages/UIController.h"
#include "game/ui/tips/UITip.h"
#include "tests/game/farm/FarmTest.h"

namespace Tavo::Testing {

using namespace Game;

namespace {

class Building : public FarmInPlay {
protected:
    static Ref<UIShopItem> ShopItem(int index) { return UIShop::Ins()->ShopList->ItemList[index]; }
};

TEST_F(Building, StoragePaysForSaleGoodsAndStoresWhatFits) {
    TypeNamed("Copper")->AutoSell = false;
    ProductManager::Ins()->StorageCapacity = 2;
    Carry("Carrot", 3);
    Carry("Copper", 1);
    Carry("Hay", 2);
    const Ref<SceneObject> caption = UIGame::Ins()->ProductListCaption;
    EXPECT_FALSE(caption->ActiveInHierarchy()) << "with nothing in storage, the words say nothing";
    CallAt<BuildingStorage>();
    RunSeconds(1.5f);

    EXPECT_TRUE(caption->ActiveInHierarchy());
    EXPECT_THAT(LoadTypes(), testing::ElementsAre("Copper"));
    EXPECT_EQ(Farm::Coins(), 3 * TypeNamed("Carrot")->CostSell + 2 * TypeNamed("Hay")->CostSell);
    const auto stock = ProductManager::Ins()->GetStorageInfoList();
    ASSERT_EQ(stock.Count(), 1);
    EXPECT_EQ(stock[0]->Count, 2);

    // Its page has a slot for each crop that it keeps, with some or none, and none that would never fill.
    UIController::Ins()->Show<UIProduct>();
    std::vector<std::string> slots;
    for (const auto& item : UIProduct::Ins()->ProductList->ItemList) slots.push_back(item->Data->TypeData->Type);
    EXPECT_THAT(slots, testing::ElementsAre("Carrot", "Tomato", "Corn", "Eggplant", "Pumpkin"));
}

// Spare seeds taken back after a harvest floated up from the barn as "1" under a seed packet that shows its crop, which
// read as crops kept there; with nothing at all, the player could not tell where they had gone. They float up once a
// stop, as how many were taken back, when the last has landed: also when the train leaves before all are taken.
TEST_F(Building, WhatFloatsUpFromTheBarnIsWhatItPaysKeepsOrTakesBack) {
    const auto storage = Farm::Building(TypeOf<BuildingStorage>()).As<BuildingStorage>();
    const Sprite* coin = ProductSetting::Ins()->CoinIcon.Get();
    const Sprite* seed = TypeNamed("CarrotSeed")->Icon.Get();
    const auto watchTips = [&](auto&& until) {
        std::multiset<std::pair<const Sprite*, std::string>> tips;
        std::set<const UITipItem*> seen;
        for (int frame = 0; frame < 120 && !until(); ++frame) RunFrames();
        for (int frame = 0; frame < 120; ++frame) {
            RunFrames();
            for (const auto& tip : UITip::Ins()->GetComponentsInChildren<UITipItem>())
                if (tip->IsActiveAndEnabled() && seen.insert(tip.Get()).second)
                    tips.emplace(tip->Icon->Sprite().Get(), tip->Text->Content());
            for (auto it = seen.begin(); it != seen.end();)
                it = (*it)->IsActiveAndEnabled() ? std::next(it) : seen.erase(it);
        }
        return tips;
    };

    Carry("CarrotSeed", 3);
    Carry("Carrot", 2);
    Carry("Hay", 1);
    CallAt<BuildingStorage>();
    const auto whole = watchTips([] { return true; });
    ASSERT_EQ(Farm::Load(), 0);
    const std::string carrot = std::to_string(TypeNamed("Carrot")->CostSell);
    EXPECT_THAT(whole, testing::UnorderedElementsAre(testing::Pair(coin, carrot), testing::Pair(coin, carrot),
                                                     testing::Pair(coin, std::to_string(TypeNamed("Hay")->CostSell)),
                                                     testing::Pair(seed, "3 " + storage->TakenBackText)));
    const auto stock = ProductManager::Ins()->GetStorageInfoList();
    ASSERT_EQ(stock.Count(), 1);
    EXPECT_EQ(stock[0]->TypeData->Type, "Carrot");
    EXPECT_EQ(stock[0]->Count, 2);

    storage->TransferSpeed = 10;
    Carry("CarrotSeed", 20);
    PutTrainAtStart();
    CallAt<BuildingStorage>();
    const auto cut = watchTips([&] { return Farm::Load() <= 15 ? (PutTrainAtStart(), true) : false; });
    EXPECT_THAT(cut, testing::ElementsAre(
                         testing::Pair(seed, std::to_string(20 - Farm::Load()) + " " + storage->TakenBackText)));

    // Cut short while it takes the goods between two lots of seeds, all those of the first in the barn: they are told
    // as it leaves, and those that it still carries are not.
    Farm::Train()->ProductList->Clear();
    Carry("CarrotSeed", 4);
    Carry("Hay", 30);
    Carry("CarrotSeed", 2);
    CallAt<BuildingStorage>();
    const auto between = watchTips([&] { return Farm::Load() <= 4 + 30 - 10 ? (PutTrainAtStart(), true) : false; });
    std::vector<std::string> seedTips;
    for (const auto& [icon, text] : between)
        if (icon == seed) seedTips.push_back(text);
    EXPECT_THAT(seedTips, testing::ElementsAre("2 " + storage->TakenBackText));
    EXPECT_EQ(Farm::Train()->CountProducts(ProductTypeData::IsSeed), 4);

    // Two kinds: each is told under its own icon, where all were told under the last one's.
    Farm::Train()->ProductList->Clear();
    Carry("CarrotSeed", 4);
    Carry("TomatoSeed", 3);
    CallAt<BuildingStorage>();
    const auto kinds = watchTips([] { return true; });
    EXPECT_THAT(kinds, testing::UnorderedElementsAre(
                           testing::Pair(seed, "4 " + storage->TakenBackText),
                           testing::Pair(TypeNamed("TomatoSeed")->Icon.Get(), "3 " + storage->TakenBackText)));
}

// Tips are drawn in their order on the layer, and the coins of the goods that landed after the seeds covered the words
// that said where the seeds had gone.
TEST_F(Building, TheWordsForSeedsTakenBackStayOverTheCoinsThatFollowThem) {
    const std::string words = Farm::Building(TypeOf<BuildingStorage>()).As<BuildingStorage>()->TakenBackText;
    Carry("Hay", 20);
    Carry("CarrotSeed", 3);  // On top, so taken first.
    CallAt<BuildingStorage>();
    int covered = 0;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        List<Ref<UITipItem>> shown;
        for (const auto& tip : UITip::Ins()->GetComponentsInChildren<UITipItem>())
            if (tip->IsActiveAndEnabled()) shown.Add(tip);
        const auto said =
            std::ranges::find_if(shown, [&](const auto& tip) { return tip->Text->Content().ends_with(words); });
        if (said == shown.end()) continue;
        covered += shown.Count() - 1;
        EXPECT_EQ(*said, shown.Back()) << "drawn last, in front, " << frame << " frames in";
    }
    EXPECT_EQ(Farm::Load(), 0);
    EXPECT_GT(covered, 0) << "coins flew while the words showed";
}

TEST_F(Building, InterruptedSalePaysForEachProductOnce) {
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"leaving", [&] { PutTrainAtStart(); }},
        {"pause", [&] { Suspend(), PutTrainAtStart(); }},
        {"retry", [&] { Retry(); }},
        {"level start", [&] { Farm::Train()->SaveStackList(), LevelManager::Ins()->LevelStart(); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SetCoins(0);
        Carry("Hay", 30 - Farm::Load());
        Farm::Building(TypeOf<BuildingStorage>()).As<BuildingStorage>()->TransferSpeed = 10;
        CallAt<BuildingStorage>();
        while (Farm::Load() > 27) RunFrames();
        ASSERT_EQ(Farm::Coins(), (30 - Farm::Load()) * TypeNamed("Hay")->CostSell) << "paid as they leave the train";

        interrupt();
        const int left = Farm::Load();
        RunSeconds(1);
        EXPECT_EQ(Farm::Load(), left) << name;
        EXPECT_EQ(Farm::Coins(), (30 - left) * TypeNamed("Hay")->CostSell) << name;
        for (const auto& product : Farm::Train()->ProductList->List) ASSERT_TRUE(product->IsActiveAndEnabled()) << name;
    }
}

TEST_F(Building, TrashTakesAllForNothingAndFromATrainThatIsBackAtOnceOnlyOnceItStays) {
    Carry("Corn", 2);
    const auto trash = CallAt<BuildingTrash>();
    RunSeconds(1);
    EXPECT_EQ(Farm::Load(), 0);
    EXPECT_EQ(Farm::Coins(), 0);

    // Back too soon and gone again: nothing.
    Carry("Corn", 2);
    PutTrainAtStart();
    PutTrainAt(trash->Position());
    RunSeconds(0.2f);
    PutTrainAtStart();
    RunSeconds(1);
    EXPECT_EQ(Farm::Load(), 2);

    // Back too soon and staying: it waits out the interval, and then takes the load.
    RunSeconds(1);
    PutTrainAt(trash->Position());
    RunSeconds(1);
    ASSERT_EQ(Farm::Load(), 0);
    Carry("Corn", 2);
    PutTrainAtStart();
    PutTrainAt(trash->Position());
    RunSeconds(0.3f);
    EXPECT_EQ(Farm::Load(), 2) << "not within the interval";
    RunSeconds(1);
    EXPECT_EQ(Farm::Load(), 0);
}

// The pads stand in a row, so a train on its way anywhere in the yard drives over some: each one passed opened its
// page, and the bin emptied the wagon. They act once the train stands still on them, and at once.
TEST_F(Building, APagePadOrTheBinActsOnceTheTrainStopsOnItAndNotAsItDrivesOver) {
    // The shop last, since closing it loads seed.
    const std::pair<const Type&, std::string> pads[] = {{TypeOf<BuildingOrder>(), "UIOrder"},
                                                        {TypeOf<BuildingUpgrade>(), "UIUpgrade"},
                                                        {TypeOf<BuildingTrash>(), "UIGame"},
                                                        {TypeOf<BuildingShop>(), "UIShop"}};
    Carry("Corn", 2);
    for (const auto& [type, page] : pads) {
        const Vector3 pad = Farm::Building(type)->Position();
        const Vector3 along(pad.X > 0 ? -4 : 4, 0, 0);  // halfway to the next pad, towards the middle of the row
        const int load = Farm::Load();
        for (const auto& [from, to] :
             {std::pair(Vector3(0, 0, -6.5f), along), std::pair(along, Vector3(0, 0, -6.5f))}) {
            PutTrainAt(pad + from);
            RunSeconds(0.6f);
            GlideTo(pad);
            GlideTo(pad + to);
            RunSeconds(0.6f);
            EXPECT_EQ(Page(), "UIGame") << page << " passed over from " << from.X << ", " << from.Z;
            EXPECT_EQ(Farm::Load(), load) << page << " passed over from " << from.X << ", " << from.Z;
        }
        GlideTo(pad);
        RunSeconds(0.3f);
        if (page != "UIGame") {
            EXPECT_EQ(Page(), page) << "stopped on it";
            Farm::Page()->Back();
        } else {
            RunSeconds(1);
            EXPECT_EQ(Farm::Load(), 0) << "stopped on it";
        }
        PutTrainAtStart();
    }
}

// The way from the seeds to the east fields runs along the row, over the barn, which took back the whole wagon of seed
// that the shop had just loaded. It still buys from a train that drives over it, and takes spare seeds from one that
// stops there.
TEST_F(Building, TheBarnBuysFromATrainThatDrivesOverItAndTakesBackSeedsOnlyWhenItStops) {
    const Vector3 barn = Farm::Building(TypeOf<BuildingStorage>())->Position();
    Carry("CarrotSeed", 20);
    Carry("Hay", 10);
    for (const Vector3 along : {Vector3(-4, 0, 0), Vector3(4, 0, 0)}) {
        PutTrainAt(barn - along);
        RunSeconds(0.6f);
        GlideTo(barn);
        GlideTo(barn + along);
        RunSeconds(1);
        EXPECT_EQ(Farm::Train()->CountProducts(ProductTypeData::IsSeed), 20) << "driven over towards " << along.X;
    }
    EXPECT_EQ(Farm::Load(), 20) << "the hay sold on the way";
    GlideTo(barn);
    RunSeconds(1.5f);
    EXPECT_EQ(Farm::Load(), 0) << "stopped on it";
}

// A field left part-sown waits, just short of ripe, for its last blocks, and the barn took back the seeds for them at
// the next sale: the player came back from the shop with a full wagon for two blocks, and the harvest found it still
// aboard and had no room. The barn leaves on the train the seeds that a part-sown field still waits for, two for each
// block that has none, and takes the rest; and all from a train whose fields are sown, or plowed and not begun, which
// a load from the shop sows whole, with room for its harvest, and which kept seeds would crowd another harvest out of.
TEST_F(Building, TheBarnLeavesOnTheTrainTheSeedsThatAFieldBeingSownStillWaitsFor) {
    const Ref<WorldMapArea> field = Field();
    const int blocks = static_cast<int>(field->BlockList.Count());
    TypeNamed("CarrotSeed")->GrowDuration = 600;  // Nothing ripens and moves the field on meanwhile.
    const int perBlock = TypeNamed("CarrotSeed")->RequireSeedCount;
    ASSERT_EQ(perBlock, 2);
    const struct {
        const char* field;
        WorldBlockPhaseType phase;
        int sown;
        int kept;
    } cases[] = {
        {"being plowed", WorldBlockPhaseType::Plow, 0, 0},
        {"plowed, none sown", WorldBlockPhaseType::Plant, 0, 0},
        {"one block sown", WorldBlockPhaseType::Plant, 1, (blocks - 1) * 2},
        {"three blocks short", WorldBlockPhaseType::Plant, blocks - 3, 3 * 2},
        {"all sown", WorldBlockPhaseType::Plant, blocks, 0},
    };
    for (const auto& c : cases) {
        SetPhase(field, c.phase);
        for (int i = 0; i < c.sown; ++i) field->BlockList[i]->Info->SeedType = "CarrotSeed";
        Farm::Train()->ProductList->Clear();
        Carry("CarrotSeed", 30);
        Carry("Hay", 5);
        Carry("TomatoSeed", 20);
        CallAt<BuildingStorage>();
        RunSeconds(2);
        EXPECT_EQ(Farm::Train()->CountProducts(ProductTypeData::IsSeed), c.kept) << "a field " << c.field;
        EXPECT_EQ(Farm::Load(), c.kept) << "a field " << c.field << ": the hay sold";
    }
    // Only whole blocks' worth: an odd seed over, which sows nothing, goes back.
    SetPhase(field, WorldBlockPhaseType::Plant);
    for (int i = 0; i < blocks; ++i)
        field->BlockList[i]->Info->SeedType = i < blocks - 2 ? std::optional<std::string>("CarrotSeed") : std::nullopt;
    for (const auto& [carried, kept] : {std::pair{1, 0}, {3, 2}, {5, 4}, {7, 4}}) {
        Farm::Train()->ProductList->Clear();
        Carry("CarrotSeed", carried);
        CallAt<BuildingStorage>();
        RunSeconds(2);
        EXPECT_EQ(Farm::Train()->CountProducts(ProductTypeData::IsSeed), kept)
            << carried << " carried, two blocks short";
    }
}

// On the way along the row to the upgrades, a train that stopped a little past the orders, the back of its wagon still
// over that disc, opened the orders: it had driven over them (2.8 past its middle). One that overshot a pad by a little
// and stopped with its wagon's front or middle over the pad's (1.6 or 2 past) was held to have passed it too, and
// nothing opened. A pad under the back of the wagon or behind it is passed; one further forward, or under the engine,
// is stood on.
TEST_F(Building, APadUnderTheBackOfTheWagonOfATrainThatDroveOverItIsPassed) {
    const std::pair<const Type&, std::string> pads[] = {{TypeOf<BuildingOrder>(), "UIOrder"},
                                                        {TypeOf<BuildingUpgrade>(), "UIUpgrade"},
                                                        {TypeOf<BuildingShop>(), "UIShop"}};
    const Ref<Game::Player> player = EntityBase::Player();
    for (const auto& [type, page] : pads) {
        const Vector3 pad = Farm::Building(type)->Position();
        for (const float heading : {1.f, -1.f})
            for (const auto& [past, stood] : {std::pair{2.8f, false}, {2.0f, true}, {1.6f, true}, {0.8f, true}}) {
                PutTrainAtStart();
                RunSeconds(0.6f);
                player->SetForward(Vector3(heading, 0, 0));
                PutTrainAt(pad + Vector3(heading * past, 0, 0));
                RunSeconds(1);
                EXPECT_EQ(Page(), stood ? page : "UIGame") << page << ", " << past << " past it, heading " << heading;
                if (Page() != "UIGame") Farm::Page()->Back();
                RunSeconds(0.1f);
            }
    }
}

// Players lift the finger and press again to steer anew, since the control centres itself on each press: a lift that
// short, on a page pad, is not a stop, and the page opens once the finger stays up.
TEST_F(Building, APagePadOpensNothingOnALiftBetweenTwoStrokesOfSteering) {
    const std::pair<const Type&, std::string> pads[] = {{TypeOf<BuildingOrder>(), "UIOrder"},
                                                        {TypeOf<BuildingUpgrade>(), "UIUpgrade"},
                                                        {TypeOf<BuildingShop>(), "UIShop"}};
    const Vector2 centre = Screen::Size() / 2;
    for (const auto& [type, page] : pads) {
        PutTrainAtStart();
        RunSeconds(0.6f);
        Press(centre);
        PutTrainAt(Farm::Building(type)->Position());
        RunSeconds(0.3f);
        Release();
        RunSeconds(0.1f);
        Press(centre);
        RunSeconds(0.5f);
        EXPECT_EQ(Page(), "UIGame") << page << " opened on a lift of 0.1 s";
        Release();
        RunSeconds(0.3f);
        EXPECT_EQ(Page(), page) << "stood on with the finger lifted";
        Farm::Page()->Back();
    }
}

// A page on a pad opens by itself once the train has stood there, and players who steer in short strokes press again
// about then: the press landed on the shop's card under the finger, which buys a seed that the coins cover. A press
// made while the page pops in clicks nothing, wherever it is let go; one made after it does.
TEST_F(Building, APressAsAPadsPageOpensClicksNothingOnIt) {
    const int price = TypeNamed("TomatoSeed")->CostUnlock;
    SetCoins(price);
    const auto card = [] { return CentreOf(ShopItem(1)->BtnUnlock); };
    PutTrainAtStart();
    RunSeconds(0.6f);
    PutTrainAt(Farm::Building(TypeOf<BuildingShop>())->Position());
    for (int frames = 0; Page() != "UIShop" && frames < 60; ++frames) RunFrames();
    ASSERT_EQ(Page(), "UIShop");
    const auto tomato = ShopItem(1)->Data;
    RunSeconds(0.1f);
    Press(card());
    RunSeconds(0.5f);
    Release();
    EXPECT_FALSE(tomato->Unlock) << "bought by a press made as the page popped in";
    EXPECT_EQ(Farm::Coins(), price);
    ASSERT_EQ(Page(), "UIShop");

    Click(card());
    EXPECT_TRUE(tomato->Unlock) << "a tap once it is up";
}

// The train stood, or crawled, for a second or more after a page went: the shop held it until the wagon was full, at
// sixty seeds a second; a finger that came down meanwhile did nothing until it was lifted and pressed again; and on a
// pad the tool that the train had used last slowed it, the drill to under half its speed.
TEST_F(Building, ADragAsAPageGoesMovesTheTrainAtFullSpeedWithinHalfASecond) {
    const auto wagon = Farm::Upgrades()[0];
    wagon->Level.SetValue(wagon->Count());  // The widest wagon takes the longest to fill with seed.
    Farm::Train()->RefreshProperty();
    const std::function<void()> close = [this] { Click(Farm::Page()->BtnClose); };
    const std::tuple<std::string, const Type&, std::function<void()>> cases[] = {
        {"the shop's Load", TypeOf<BuildingShop>(), [this] { Click(ShopItem(0)); }},
        {"the shop's X", TypeOf<BuildingShop>(), close},
        {"the shop's Escape", TypeOf<BuildingShop>(), [this] { TapKey(KeyCode::Escape); }},
        {"a sale at the barn", TypeOf<BuildingStorage>(), [this] { RunSeconds(6); }},
        {"the orders", TypeOf<BuildingOrder>(), close},
        {"the upgrades", TypeOf<BuildingUpgrade>(), close}};
    const Vector2 centre = Screen::Size() / 2;
    const float speed = EntityBase::Player()->Move->MoveSpeed;
    for (const auto& [name, pad, closePage] : cases) {
        Farm::Train()->ProductList->Remove(Farm::Load(), true);
        if (pad == TypeOf<BuildingStorage>()) Carry("Hay", Farm::Train()->Capacity);
        Farm::Train()->SwitchTool(WorldBlockPhaseType::Ore);
        CallAt(pad);
        closePage();
        ASSERT_EQ(Page(), "UIGame") << name;

        // Down the screen, to the road.
        const Vector2 from = Farm::TrainPosition();
        Press(centre);
        MoveTo(centre - Vector2(0, 200));
        int frames = 2;
        for (; Farm::TrainPosition() == from && frames < 60; ++frames) RunFrames();
        EXPECT_LE(frames, 33) << "after " << name;
        const Vector2 moving = Farm::TrainPosition();
        RunSeconds(0.25f);
        EXPECT_NEAR(Vector2::Distance(moving, Farm::TrainPosition()), speed / 4, 0.05f) << "after " << name;
        Release();
        PutTrainAtStart();
    }
}

TEST_F(Building, ShopSellsASeedAndFillsTheTrainWithIt) {
    Carry("Hay", Farm::Train()->Capacity - 4);
    CallAt<BuildingShop>();
    ASSERT_EQ(Page(), "UIShop");
    EXPECT_EQ(CurrentSeed(), "CarrotSeed");

    const auto tomato = ShopItem(1)->Data;
    SetCoins(tomato->TypeData->CostUnlock - 1);
    ShopItem(1)->OnClick();
    EXPECT_FALSE(tomato->Unlock);

    SetCoins(tomato->TypeData->CostUnlock);
    ShopItem(1)->OnClick();
    EXPECT_EQ(Farm::Coins(), 0);
    EXPECT_EQ(Page(), "UIShop");

    // Covered and uncovered, it keeps its building and the choice.
    UIController::Ins()->Show<UIProduct>();
    UIProduct::Ins()->Back();
    EXPECT_TRUE(tomato->IsSelect());

    ShopItem(1)->OnClick();
    EXPECT_FALSE(Farm::CanSteer());
    RunSeconds(1);
    EXPECT_TRUE(Farm::CanSteer());
    EXPECT_EQ(std::ranges::count(LoadTypes(), "TomatoSeed"), 4);
}

TEST_F(Building, ShopAlwaysGivesMovementBack) {
    UIController::Ins()->Show<UIShop>();
    UIShop::Ins()->Back();
    EXPECT_TRUE(Farm::CanSteer()) << "without a building";

    CallAt<BuildingShop>();
    CurrentSeed() = "Hay";
    UIShop::Ins()->Back();
    EXPECT_TRUE(Farm::CanSteer()) << "with a choice that is no seed";

    CurrentSeed() = "CarrotSeed";
    UIShop::Ins()->Back();
    RunSeconds(0.5f);
    EXPECT_EQ(Farm::Load(), 0) << "closing a closed page";
}

}  // namespace

}  // namespace Tavo::Testing
