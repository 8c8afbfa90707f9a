#include <algorithm>
#include <cmath>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/physics/3d/ColliderShapes.h"
#include "engine/physics/3d/Physics.h"
#include "engine/platform/system/Haptics.h"
#include "engine/platform/window/Screen.h"
#include "engine/reflect/Registry.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/scene/frame/Tasks.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/KeepClear.h"
#include "engine/ui/canvas/KeepInView.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextGraphic.h"
#include "framework/runtime/particles/ParticleSpawner.h"
#include "game/Startup.h"
#include "game/core/app/AppManager.h"
#include "game/core/level/Level.h"
#include "game/core/save/SaveManager.h"
#include "game/core/view/CameraManager.h"
#include "game/farm/buildings/BuildingBase.h"
#include "game/farm/map/WorldMapBlock.h"
#include "game/farm/orders/OrderData.h"
#include "game/farm/orders/OrderInfo.h"
#include "game/farm/orders/UIOrder.h"
#include "game/farm/pages/UIGame.h"
#include "game/farm/pages/UIProduct.h"
#include "game/farm/pages/UIShop.h"
#include "game/farm/products/ProductInfo.h"
#include "game/farm/products/ProductManager.h"
#include "game/farm/products/ProductTypeData.h"
#include "game/farm/train/Train.h"
#include "game/kit/controls/PlayerControlOmnidirectional.h"
#include "game/kit/player/Player.h"
#include "game/kit/player/PlayerState.h"
#include "game/ui/pages/UIController.h"
#include "game/ui/upgrade/UIUpgradeItem.h"
#include "tests/support/InterfaceTest.h"

namespace Tavo::Game {
namespace {

/// The game as it ships, just after the first touch.
class ShippedInterfaceTest : public Testing::InterfaceTest {
protected:
    ShippedInterfaceTest() {
        RegisterGameTypes();
        Resources::LoadScene("Scene/Main");
        RunFrames();
        Tasks::WaitForAll();
        RunFrames(2);
        Click(Screen::Size() / 2);
    }

    static Ref<UIPage> Page() { return UIController::Ins()->Current; }
    static std::string PageName() { return Page()->GetType().Name(); }

    /// Opens it, and lets it pop in.
    void Open(std::string_view name) {
        UIController::Ins()->Show(*Registry::Find(name));
        RunSeconds(0.5f);
        ASSERT_EQ(PageName(), name);
    }
};

TEST_F(ShippedInterfaceTest, WinningAndLosingLeadBackToTheFarm) {
    for (const auto& [phase, page] : {std::pair{GamePhaseType::Win, "UIWin"}, {GamePhaseType::Lose, "UILose"}}) {
        ASSERT_EQ(PageName(), "UIGame");
        AppManager::Ins()->Enter(phase);
        RunSeconds(4);
        ASSERT_EQ(PageName(), page);

        Click(Page()->GetComponentInChildren<Button>());
        RunFrames(2);
        ASSERT_EQ(PageName(), "UIReady");
        Click(Screen::Size() / 2);
    }
}

TEST_F(ShippedInterfaceTest, DialogsCloseByButtonAndByEscapeAndGiveMovementBack) {
    for (const char* name : {"UIShop", "UIOrder", "UIProduct", "UIUpgrade"}) {
        SCOPED_TRACE(name);
        Open(name);
        Click(Page()->BtnClose);
        EXPECT_EQ(PageName(), "UIGame");

        Open(name);
        TapKey(KeyCode::Escape);
        TapKey(KeyCode::Escape);
        EXPECT_TRUE(Page()->GetSceneObject()->ActiveSelf()) << "the game page must not close too";
        EXPECT_EQ(PageName(), "UIGame");
        EXPECT_TRUE(EntityBase::Player()->State->EnableInput);
    }
}

TEST_F(ShippedInterfaceTest, EveryPageFitsTheWidestAndTheTallestScreen) {
    for (const auto& [width, height] : {std::pair{768, 1024}, {540, 1260}}) {
        Screen::SetSize(width, height);
        const Rect screen(-1, -1, static_cast<float>(width + 2), static_cast<float>(height + 2));
        for (const char* name : {"UIGame", "UIReady", "UIShop", "UIOrder", "UIProduct", "UIUpgrade",
                                 "UIOfflineEarnings", "UIWin", "UILose", "UIRvBuff"}) {
            Open(name);
            for (const auto& graphic : Page()->GetComponentsInChildren<Graphic>())
                for (const Vector3& corner : graphic->GetRectTransform()->WorldCorners())
                    ASSERT_TRUE(screen.Contains(corner.XY())) << graphic->Name() << " of " << name << " at " << width;
        }
    }
}

// The rows' bars fill by level over the length of their tables, which differ, so each bar is marked in as many steps.
TEST_F(ShippedInterfaceTest, EachUpgradeRowTellsItsLastLevel) {
    Open("UIUpgrade");
    const auto rows = Page()->GetComponentsInChildren<UIUpgradeItem>();
    ASSERT_EQ(rows.Count(), 4);
    for (const auto& row : rows) {
        const auto limit = row->GetTransform()->Find("Bar/Level/Limit");
        ASSERT_TRUE(limit) << row->Name();
        EXPECT_EQ(limit->GetComponent<TextGraphic>()->Content(), "of " + std::to_string(row->MaxLevel()))
            << row->Name();
        const auto steps = row->GetTransform()->Find("Bar/Steps");
        ASSERT_TRUE(steps) << row->Name();
        EXPECT_EQ(steps->ChildCount(), row->MaxLevel()) << row->Name();
    }
}

// A tap on a grey price buys nothing and spends nothing, but answers: the price shakes its head and turns red, and
// words over it say how many coins are missing. With enough coins the same tap buys as before.
TEST_F(ShippedInterfaceTest, ASeedThatTheCoinsDoNotCoverShakesItsRedPriceAndSaysWhatIsMissingAtATap) {
    Open("UIShop");
    const auto item = UIShop::Ins()->ShopList->ItemList[1];
    ASSERT_FALSE(item->Data->Unlock);
    const int cost = item->Data->TypeData->CostUnlock;
    EntityBase::Save()->Coin.SetValue(cost - 56);
    item->Refresh(false);
    ASSERT_FALSE(item->CanUnlock());
    ASSERT_FALSE(item->BtnUnlock->Interactable());
    const auto price = item->BtnUnlock->GetTransform()->Find("Face/Price/Amount")->GetComponent<Graphic>();
    const Color white = price->Color();
    ASSERT_TRUE(item->TextShort);
    const auto words = item->TextShort->GetComponentInParent<CanvasGroup>();
    EXPECT_EQ(words->Alpha(), 0);

    Click(item->BtnUnlock);
    RunSeconds(0.1f);
    EXPECT_GT(std::abs(Mathf::DeltaAngle(item->BtnUnlock->GetTransform()->LocalEulerAngles().Z, 0)), 2);
    EXPECT_LT(price->Color().G, white.G - 0.3f);
    EXPECT_GT(words->Alpha(), 0.9f);
    EXPECT_EQ(item->TextShort->Content(), "Need 56 more");
    EXPECT_FALSE(item->Data->Unlock);
    EXPECT_EQ(EntityBase::Save()->Coin.Value(), cost - 56);
    EXPECT_FALSE(item->BtnUnlock->Interactable());  // Still grey.

    RunSeconds(1);
    EXPECT_LT(std::abs(Mathf::DeltaAngle(item->BtnUnlock->GetTransform()->LocalEulerAngles().Z, 0)), 0.01f);
    EXPECT_EQ(price->Color(), white);
    EXPECT_GT(words->Alpha(), 0.9f);  // Long enough to read.
    RunSeconds(1);
    EXPECT_EQ(words->Alpha(), 0);

    EntityBase::Save()->Coin.SetValue(cost);
    item->Refresh(false);
    Click(item->BtnUnlock);
    RunFrames(2);
    EXPECT_TRUE(item->Data->Unlock);
    EXPECT_EQ(EntityBase::Save()->Coin.Value(), 0);
    EXPECT_FALSE(item->LockObj->ActiveSelf());
}

// An upgrade's grey price answers a tap in the same way, and buys nothing; a tap that the coins cover upgrades with no
// shake and no words.
TEST_F(ShippedInterfaceTest, AnUpgradeThatTheCoinsDoNotCoverShakesItsHeadAndSaysWhatIsMissingAtATap) {
    Open("UIUpgrade");
    const auto row = Page()->GetComponentsInChildren<UIUpgradeItem>()[0];
    const int cost = row->UpgradeInfo.Data->CostCoin;
    const int level = row->LevelIndex();
    EntityBase::Save()->Coin.SetValue(cost - 20);
    row->Refresh(false);
    ASSERT_FALSE(row->UpgradeBtn->Interactable());
    ASSERT_TRUE(row->TextShort);
    const auto words = row->TextShort->GetComponentInParent<CanvasGroup>();
    const auto turned = [&] {
        return std::abs(Mathf::DeltaAngle(row->UpgradeBtn->GetTransform()->LocalEulerAngles().Z, 0));
    };

    Click(row->UpgradeBtn);
    RunSeconds(0.1f);
    EXPECT_GT(turned(), 2);
    EXPECT_GT(words->Alpha(), 0.9f);
    EXPECT_EQ(row->TextShort->Content(), "Need 20 more");
    EXPECT_EQ(row->LevelIndex(), level);
    EXPECT_EQ(EntityBase::Save()->Coin.Value(), cost - 20);
    RunSeconds(2);
    EXPECT_LT(turned(), 0.01f);
    EXPECT_EQ(words->Alpha(), 0);

    EntityBase::Save()->Coin.SetValue(cost);
    row->Refresh(false);
    Click(row->UpgradeBtn);
    RunSeconds(0.1f);
    EXPECT_EQ(row->LevelIndex(), level + 1);
    EXPECT_EQ(EntityBase::Save()->Coin.Value(), 0);
    EXPECT_LT(turned(), 0.01f);
    EXPECT_EQ(words->Alpha(), 0);
}

// A tap on a grey Deliver says what is missing: the count that falls short turns red, and the button shakes its head.
TEST_F(ShippedInterfaceTest, AnOrderThatTheBarnDoesNotCoverShakesItsRedCountAtATap) {
    Open("UIOrder");
    const auto item = UIOrder::Ins()->OrderList->ItemList[0];
    const Shared<OrderInfo> slot = item->Data;
    ASSERT_FALSE(slot->IsComplete());
    const auto deliver = item->BtnGetReward->GetTransform();
    const auto count = item->TextCurrentCount;
    const Color ink = count->Color();
    const auto shaken = [](const Ref<UIOrderItem>& card) {
        return std::abs(Mathf::DeltaAngle(card->BtnGetReward->GetTransform()->LocalEulerAngles().Z, 0)) > 0.01f ||
               card->TextCurrentCount->GetTransform()->LocalScale().X > 1.001f;
    };

    Click(item->BtnGetReward);
    RunSeconds(0.1f);
    EXPECT_GT(std::abs(Mathf::DeltaAngle(deliver->LocalEulerAngles().Z, 0)), 2);
    EXPECT_GT(count->Color().R, ink.R + 0.3f);
    EXPECT_GT(count->GetTransform()->LocalScale().X, 1.1f);
    EXPECT_FALSE(slot->IsGetReward);

    RunSeconds(1);
    EXPECT_FALSE(shaken(item));
    EXPECT_EQ(count->Color(), ink);

    // A tap that delivers shakes no card: the page has been filled again by then.
    ProductInfo::GetInfo(slot->OrderData()->TargetType)->Count = slot->OrderData()->RequireCount;
    item->Refresh(false);
    Click(item->BtnGetReward);
    EXPECT_TRUE(slot->IsGetReward);
    RunSeconds(0.1f);
    for (const auto& card : UIOrder::Ins()->OrderList->ItemList) {
        EXPECT_FALSE(shaken(card)) << card->Index;
        EXPECT_EQ(card->TextCurrentCount->Color(), ink) << card->Index;
    }
}

// Sending the train to the start brings the title back, which must not read as a new game, neither on the button
// nor on the title.
TEST_F(ShippedInterfaceTest, TheRetryButtonAndTheTitleThatItBringsBackSayTheFarmIsKept) {
    EntityBase::Save()->Coin.SetValue(120);
    const auto retry = Page()->GetTransform()->Find("Retry");
    const std::string words = retry->Find("Words")->GetComponent<TextGraphic>()->Content();
    EXPECT_THAT(words, testing::HasSubstr("start"));
    EXPECT_THAT(words, testing::HasSubstr("farm is kept"));
    Click(retry->GetComponent<Button>());
    RunFrames(2);
    ASSERT_EQ(PageName(), "UIReady");
    EXPECT_EQ(EntityBase::Save()->Coin, 120);
    std::vector<std::string> shown;
    for (const auto& text : Page()->GetComponentsInChildren<TextGraphic>()) shown.push_back(text->Content());
    EXPECT_THAT(shown, testing::Contains(testing::HasSubstr("farm is saved")));
}

TEST_F(ShippedInterfaceTest, TheBadgesUnderTheCoinsOpenTheBarnPage) {
    ProductManager::Ins()->AddProduct("Carrot", 3);
    RunSeconds(0.5f);
    const auto stock = Page()->GetTransform()->Find("Stock");
    ASSERT_EQ(stock->GetComponentsInChildren<UIProductItem>().Count(), 1);
    Click(stock);
    RunFrames(2);
    EXPECT_EQ(PageName(), "UIProduct");
}

// A view that changed at each pad made the camera zoom in and out all along the yard.
TEST_F(ShippedInterfaceTest, TheViewStaysAsTheTrainCrossesTheYard) {
    const auto train = EntityBase::Player()->GetTransform();
    for (const float x : {-16.0f, -8.0f, 0.0f, 8.0f, 16.0f}) {
        train->SetPosition({x, 0, -1});
        RunFrames(3);
        train->SetPosition({x, 0, 2});
        RunFrames(3);
        EXPECT_EQ(EntityBase::Camera()->CurrentKey, "Game") << x;
        UIController::Ins()->HideAllPage();
        UIController::Ins()->Show<UIGame>();
    }
}

/// Where a rectangle, grown by a margin of its own units, shows on the screen, in pixels from the bottom left: through
/// the camera if it stands in the world.
Rect OnScreen(const RectTransform& rect, const Camera* camera = nullptr, float margin = 0) {
    Vector2 low(1e9f, 1e9f);
    Vector2 high(-1e9f, -1e9f);
    const Rect own = rect.Rect();
    for (const Vector2 corner :
         {own.Min() - Vector2(margin, margin), Vector2(own.XMin() - margin, own.YMax() + margin),
          own.Max() + Vector2(margin, margin), Vector2(own.XMax() + margin, own.YMin() - margin)}) {
        const Vector3 world = rect.TransformPoint(Vector3(corner));
        const Vector2 at = camera ? camera->WorldToScreenPoint(world).XY() : world.XY();
        low = Vector2::Min(low, at);
        high = Vector2::Max(high, at);
    }
    return Rect::MinMaxRect(low.X, low.Y, high.X, high.Y);
}

// The yard is wider than a portrait view that follows the train along it, so that wherever the train stood some name
// or price at the view's sides was cut by the screen's edge. From the fields below, the view shows the pads' row at the
// top of the screen, where the names passed under the coins, the badges and the buttons, and the prices of the plots
// below passed under the guide's banner.
TEST_F(ShippedInterfaceTest, FromTheYardAndTheFieldsBelowEveryNameAndPriceInViewShowsWholeApartAndClearOfTheTopBar) {
    const auto train = EntityBase::Player()->GetTransform();
    const auto camera = Camera::Main();
    List<Ref<RectTransform>> labels;
    for (const auto& canvas : EntityBase::CurrentLevel()->GetComponentsInChildren<Canvas>(true))
        if (canvas->Mode == CanvasMode::World) labels.Add(canvas->GetRectTransform());
    ASSERT_GT(labels.Count(), 5);
    // From a little beyond the outermost buildings, wherever they stand.
    float west = 1e9f;
    float east = -1e9f;
    for (const auto& building : EntityBase::CurrentLevel()->GetComponentsInChildren<BuildingBase>()) {
        west = std::min(west, building->GetTransform()->Position().X - 4);
        east = std::max(east, building->GetTransform()->Position().X + 4);
    }
    ASSERT_LT(west, east);
    const auto isDrawn = [](const RectTransform& label) {
        const auto group = label.GetComponent<CanvasGroup>();
        return !group || group->Alpha() > 0;
    };
    const auto keeperOf = [](const RectTransform& label) { return label.GetComponent<KeepInView>(); };
    // The pads' names.
    List<Ref<RectTransform>> signs;
    for (const auto& building : EntityBase::CurrentLevel()->GetComponentsInChildren<BuildingBase>())
        for (const auto& canvas : building->GetComponentsInChildren<Canvas>(true))
            signs.Add(canvas->GetRectTransform());
    ASSERT_FALSE(signs.IsEmpty());
    for (const auto& label : labels) ASSERT_TRUE(keeperOf(*label)) << label->HierarchyPath();
    // Where it was put, which is what it names.
    const auto home = [&](const RectTransform& label) {
        return label.Position() - label.Right() * keeperOf(label)->Shift();
    };

    // A page that a pad opens hides it, and its widgets with it.
    const auto game = UIController::Ins()->GetPage<UIGame>()->GetTransform();

    for (const std::string crop : {"Carrot", "Tomato", "Corn", "Eggplant", "Pumpkin"})
        ProductManager::Ins()->AddProduct(crop, 1);
    for (const auto& [width, height] : {std::pair{720, 1280}, {600, 1300}, {960, 1280}, {1280, 720}}) {
        Screen::SetSize(width, height);
        train->SetPosition({0, 0, -3.5f});
        RunFrames(12, 0.1f);
        ASSERT_EQ(game->Find("Stock")->GetComponentsInChildren<UIProductItem>().Count(), 5);
        const Rect screen(0, 0, static_cast<float>(width), static_cast<float>(height));
        const bool isUpright = height * 9 >= width * 16;

        // The road below the pads, the pads, and the rows of small plots with the lanes and the road between them.
        for (const float z :
             {-20.0f, -18.0f, -16.0f, -14.0f, -12.0f, -10.0f, -8.0f, -6.5f, -6.0f, -5.0f, -4.5f, -3.5f, -1.0f, 3.0f})
            for (float x = std::floor(west); x <= east; ++x) {
                SCOPED_TRACE(testing::Message() << width << "x" << height << ", train at " << x << ", " << z);
                train->SetPosition({x, 0, z});
                RunFrames(12, 0.1f);
                // At its fullest: the badges of every crop in the barn, and in a field the gauge of the work in hand;
                // and the guide's banner at the bottom.
                List<Ref<Transform>> widgets{UIController::Ins()->GetTransform()->Find("Wallet"),
                                             game->Find("Load"),
                                             game->Find("Storage"),
                                             game->Find("Retry"),
                                             game->Find("Stock"),
                                             game->Find("Job")};
                for (const auto& banner : EntityBase::CurrentLevel()->GetComponentsInChildren<KeepClear>())
                    widgets.Add(banner->GetTransform());
                const Rect words = OnScreen(*game->Find("Retry/Words")->GetComponent<RectTransform>());
                List<Rect> bar;
                for (const auto& widget : widgets)
                    for (const auto& graphic : widget->GetComponentsInChildren<Graphic>())
                        if (graphic->IsActiveAndEnabled()) bar.Add(OnScreen(*graphic->GetRectTransform()));
                List<Rect> shown;
                for (const auto& label : labels) {
                    if (!label->GetSceneObject()->ActiveInHierarchy()) continue;
                    const Vector3 named = camera->WorldToViewportPoint(home(*label));
                    const Rect drawn = OnScreen(*label, camera.Get());
                    // One that stands, with its margin, under the bar may hide; any other well in view must show.
                    const Rect room = OnScreen(*label, camera.Get(), keeperOf(*label)->Margin);
                    const bool isUnderTheBar =
                        std::ranges::any_of(bar, [&](const Rect& piece) { return room.Overlaps(piece); });
                    const bool isWellInView = named.X > 0.15f && named.X < 0.85f && named.Y > 0.1f && named.Y < 0.9f;
                    EXPECT_TRUE(isDrawn(*label) || !isWellInView || isUnderTheBar)
                        << label->HierarchyPath() << " is well in view";
                    // On a phone held upright, from the road a pad's name shows wherever it can slide whole into the
                    // screen and the bar proper leaves it room: the words beside the button that sends the train to
                    // the start lie where no name passes.
                    if (isUpright && z > -7 && z < -1 && signs.Contains(label)) {
                        const auto at = [&](Vector3 world) { return camera->WorldToScreenPoint(world).XY(); };
                        const Vector3 place = home(*label);
                        const Rect there(room.Position() + at(place) - at(label->Position()), room.Size());
                        const float slide =
                            std::abs((at(place + label->Right() * keeperOf(*label)->Slide) - at(place)).X);
                        const bool fits = std::max(-there.XMin(), there.XMax() - screen.Width) <= slide &&
                                          there.YMin() >= 0 && there.YMax() <= screen.Height;
                        const bool isUnderTheWords = there.Overlaps(words);
                        EXPECT_TRUE(isDrawn(*label) || !fits || !isUnderTheWords)
                            << label->HierarchyPath() << " hides under the words from the road";
                    }
                    if (!isDrawn(*label) || !drawn.Overlaps(screen)) continue;
                    EXPECT_EQ(Rect::Intersection(drawn, screen), drawn) << label->HierarchyPath() << " is cut";
                    for (const Rect& piece : bar)
                        EXPECT_FALSE(drawn.Overlaps(piece)) << label->HierarchyPath() << " is under the top bar";
                    for (const Rect& other : shown)
                        EXPECT_FALSE(drawn.Overlaps(other)) << label->HierarchyPath() << " covers another";
                    shown.Add(drawn);
                }
            }
        UIController::Ins()->HideAllPage();
        UIController::Ins()->Show<UIGame>();
    }
}

// On the title the hand that shows how to drive swung over the decimal point of the price of the plot below the start,
// so that "1.6K" read "16K".
TEST_F(ShippedInterfaceTest, OnTheTitleNoNameOrPriceLiesUnderTheHintToDrive) {
    const auto camera = Camera::Main();
    List<Ref<RectTransform>> labels;
    for (const auto& canvas : EntityBase::CurrentLevel()->GetComponentsInChildren<Canvas>(true))
        if (canvas->Mode == CanvasMode::World) labels.Add(canvas->GetRectTransform());
    for (const auto& [width, height] : {std::pair{720, 1280}, {600, 1300}, {960, 1280}, {1280, 720}}) {
        Screen::SetSize(width, height);
        Click(Page()->GetTransform()->Find("Retry")->GetComponent<Button>());
        RunFrames(2);
        ASSERT_EQ(PageName(), "UIReady");
        const auto hint = Page()->GetTransform()->Find("Tip");
        int covered = 0;
        // Through a whole figure of eight, and once the view has settled.
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames(1, 0.05f);
            for (const auto& label : labels) {
                if (!label->GetSceneObject()->ActiveInHierarchy()) continue;
                const auto group = label->GetComponent<CanvasGroup>();
                if (group && group->Alpha() == 0) continue;
                // Nothing nearer than the camera's near plane is drawn, though it projects somewhere.
                if (camera->WorldToScreenPoint(label->Position()).Z < camera->NearClipPlane) continue;
                const Rect drawn = OnScreen(*label, camera.Get());
                for (const auto& graphic : hint->GetComponentsInChildren<Graphic>()) {
                    if (!graphic->IsActiveAndEnabled() || !drawn.Overlaps(OnScreen(*graphic->GetRectTransform())))
                        continue;
                    ++covered;
                    ADD_FAILURE() << width << "x" << height << ": " << label->HierarchyPath() << " under "
                                  << graphic->GetSceneObject()->Name();
                }
            }
            if (covered > 3) break;
        }
        Click(Screen::Size() / 2);
        RunFrames(2);
    }
}

/// The pads of the yard from west to east, where they stand.
std::vector<Vector3> Pads() {
    std::vector<Vector3> pads;
    for (const char* name : {"Trash", "Shop", "Storage", "Upgrade", "Order"})
        pads.push_back(EntityBase::CurrentLevel()->GetTransform()->Find(std::string("Map/") + name)->Position());
    return pads;
}

using Triangle = std::array<Vector3, 3>;

/// The triangles of a mesh where its object stands.
std::vector<Triangle> TrianglesOf(const Mesh& mesh, const Transform& where) {
    const Geometry& geometry = mesh.GetGeometry();
    std::vector<Triangle> triangles;
    for (std::size_t i = 0; i + 2 < geometry.Indices.size(); i += 3) {
        Triangle triangle;
        for (int corner = 0; corner < 3; ++corner)
            triangle[corner] = where.TransformPoint(geometry.Vertices[geometry.Indices[i + corner]].Position);
        triangles.push_back(triangle);
    }
    return triangles;
}

/// The train's body as the pads see it, a convex hull, where the train stands.
struct Hull {
    std::vector<Triangle> Faces;
    std::vector<Vector3> Corners;

    explicit Hull(const Transform& train) {
        const auto body = train.Find("Body")->GetComponent<MeshCollider>();
        Faces = TrianglesOf(*body->SharedMesh(), *body->GetTransform());
        for (const Triangle& face : Faces) Corners.insert(Corners.end(), face.begin(), face.end());
    }

    /// Whether it meets a box, by the separating axes of the two.
    bool Meets(const BoxCollider& box) const {
        std::array<Vector3, 8> corners;
        for (int i = 0; i < 8; ++i) {
            const Vector3 sign(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
            corners[i] = box.GetTransform()->TransformPoint(box.Center() + Vector3::Scale(box.Size() / 2, sign));
        }
        const std::array<Vector3, 3> edges{corners[1] - corners[0], corners[2] - corners[0], corners[4] - corners[0]};
        std::vector<Vector3> axes(edges.begin(), edges.end());
        for (const auto& [a, b, c] : Faces) {
            axes.push_back(Vector3::Cross(b - a, c - a));
            for (const Vector3& edge : edges)
                for (const Vector3& side : {b - a, c - b, a - c}) axes.push_back(Vector3::Cross(side, edge));
        }
        const auto span = [](const auto& points, const Vector3& axis) {
            std::pair<float, float> range{1e9f, -1e9f};
            for (const Vector3& point : points) {
                range.first = std::min(range.first, Vector3::Dot(point, axis));
                range.second = std::max(range.second, Vector3::Dot(point, axis));
            }
            return range;
        };
        for (Vector3 axis : axes) {
            if (axis.SqrMagnitude() < 1e-8f) continue;
            axis = axis.Normalized();
            const auto [low, high] = span(Corners, axis);
            const auto [boxLow, boxHigh] = span(corners, axis);
            if (high < boxLow || boxHigh < low) return false;
        }
        return true;
    }

    /// Whether the line from one point to another passes through it.
    bool Crosses(Vector3 from, Vector3 to) const {
        Vector3 middle;
        for (const Vector3& corner : Corners) middle += corner / static_cast<float>(Corners.size());
        float enter = 0;
        float leave = 1;
        for (const auto& [a, b, c] : Faces) {
            Vector3 outward = Vector3::Cross(b - a, c - a);
            if (outward.SqrMagnitude() < 1e-8f) continue;
            if (Vector3::Dot(outward, a - middle) < 0) outward = -outward;
            const float along = Vector3::Dot(outward, to - from);
            const float room = Vector3::Dot(outward, a - from);
            if (std::abs(along) < 1e-6f) {
                if (room < 0) return false;
            } else if (along < 0) {
                enter = std::max(enter, room / along);
            } else {
                leave = std::min(leave, room / along);
            }
        }
        return enter <= leave;
    }
};

/// Whether the line from one point to another passes through the drawn train: its engine and its wagon, wheels and
/// load.
bool HidesInThePicture(const Transform& train, Vector3 from, Vector3 to) {
    List<Ref<MeshFilter>> drawn = train.Find("Renderer/Engine")->GetComponentsInChildren<MeshFilter>();
    drawn.AddRange(train.Find("Renderer/Wagon")->GetComponentsInChildren<MeshFilter>());
    for (const auto& filter : drawn)
        for (const auto& [a, b, c] : TrianglesOf(*filter->SharedMesh(), *filter->GetTransform())) {
            const Vector3 way = to - from;
            const Vector3 ab = b - a;
            const Vector3 ac = c - a;
            const Vector3 p = Vector3::Cross(way, ac);
            const float det = Vector3::Dot(ab, p);
            if (std::abs(det) < 1e-9f) continue;
            const Vector3 s = from - a;
            const float u = Vector3::Dot(s, p) / det;
            const Vector3 q = Vector3::Cross(s, ab);
            const float v = Vector3::Dot(way, q) / det;
            const float t = Vector3::Dot(ac, q) / det;
            if (u >= 0 && v >= 0 && u + v <= 1 && t >= 0 && t <= 1) return true;
        }
    return false;
}

// Pads that stood closer than a train is long, with fences between them, took a U-turn from one to the next, and a
// turn near them swung the wagon over a neighbour, which opened its page. A train anywhere on a pad, turned any way,
// meets no other pad, and one driving along the road below them meets none. The road was a strip half as deep as the
// sand that showed between the fields and the pads, since a train met a pad as soon as it hid the pad's near rim: one
// that drives up to a pad meets it once its body hides the pad's middle in the view, and not before. A train standing
// sideways just below a pad, its cab over the pad's middle in the picture, was off it, since it was seen as a box as
// high as the boiler: one whose cab or wagon hides the middle is on the pad. And one that stopped with its nose over
// the near part of the drawn disc, the icon clear, was off it still: it is on once it hides the near half of the icon.
// One that came at a pad from a side or aslant and stopped with its body over the disc's side, well beyond the icon,
// was off it, since the pad was only as wide as the icon: it is on once it hides the disc's side. Once the pads waited
// for a train to stop, one that stood just south of a pad with its cab and roof over the near part of the disc, between
// the rim and the icon, was still off it: it is on once it hides the disc's white ring, and off while it hides nothing
// of the disc.
TEST_F(ShippedInterfaceTest,
       ATrainOnAPadTurnedAnyWayMeetsNoOtherOneOnTheRoadMeetsNoneAndOneDrivingUpMeetsItAsItHidesTheDisc) {
    const auto train = EntityBase::Player()->GetTransform();
    ASSERT_TRUE(train->Find("Body")->GetComponent<MeshCollider>());
    const LayerMask padLayer = LayerMask::Of(Layers::NameToLayer("Pad"));
    const auto control = EntityBase::Player()->Control.As<PlayerControlOmnidirectional>();
    const std::vector<Vector3> pads = Pads();
    const float rim = 1.75f;    // Model/Building/Pad
    const float ring = 1.575f;  // the inner edge of its white ring
    std::array<Ref<Collider>, 16> met;
    const auto padsMet = [&](Vector3 at, float heading) {
        train->SetPosition(at);
        train->SetRotation(Quaternion::Euler(0, heading, 0));
        const Hull hull(*train);
        // What stands near, then what the hull itself meets.
        Bounds near(hull.Corners.front(), Vector3::Zero());
        for (const Vector3& corner : hull.Corners) near.Encapsulate(corner);
        const int count = Physics::OverlapBox(near.Center, near.Extents, Quaternion::Identity(), met, padLayer);
        EXPECT_LT(count, static_cast<int>(met.size()));
        std::set<int> which;
        for (int i = 0; i < count; ++i) {
            const auto box = met[i].As<BoxCollider>();
            EXPECT_TRUE(box) << met[i]->HierarchyPath();
            if (!box || !hull.Meets(*box)) continue;
            const float x = met[i]->Bounds().Center.X;
            const auto nearest =
                std::ranges::min_element(pads, {}, [x](const Vector3& pad) { return std::abs(pad.X - x); });
            which.insert(static_cast<int>(nearest - pads.begin()));
        }
        return which;
    };

    for (int pad = 0; pad < static_cast<int>(pads.size()); ++pad) {
        EXPECT_EQ(padsMet(pads[pad], 0), std::set{pad}) << "a train on pad " << pad << " is on it";
        for (float dx = -rim; dx <= rim; dx += 0.25f)
            for (float dz = -rim; dz <= rim; dz += 0.25f) {
                const Vector3 at = pads[pad] + Vector3(dx, 0, dz);
                if (dx * dx + dz * dz > rim * rim || at.Z > control->ClampMaxPos.Z) continue;
                for (float heading = 0; heading < 360; heading += 10) {
                    const auto which = padsMet(at, heading);
                    EXPECT_TRUE(which.empty() || which == std::set{pad})
                        << "at " << at.X << ", " << at.Z << ", heading " << heading << " meets " << which.size();
                }
            }
    }

    // Across the row of pads, turned any way, as a train does that turns round between two of them: on two at most,
    // side by side, of which it acts at one (ATrainOnTwoPadsActsAtTheNearer).
    for (float x = control->ClampMinPos.X; x <= control->ClampMaxPos.X; x += 0.2f)
        for (float heading = 0; heading < 360; heading += 10) {
            const auto which = padsMet({x, 0, pads.front().Z}, heading);
            EXPECT_TRUE(which.size() <= 1 ||
                        (which.size() == 2 && std::abs(pads[*which.begin()].X - pads[*which.rbegin()].X) < 8.5f))
                << "at " << x << ", heading " << heading << " meets " << which.size();
        }

    // Along the road, from the fields' fence to its top, 5.7 below the pads' middles, wandering up to thirty degrees
    // off it; and straight along it up to 4.5 below them, where the top of the cab reaches the discs' near rims.
    for (const float z : {-6.0f, -3.5f, -2.2f, -1.0f})
        for (float x = control->ClampMinPos.X; x <= control->ClampMaxPos.X; x += 0.2f)
            for (const float heading : {60.0f, 75.0f, 90.0f, 105.0f, 120.0f, 240.0f, 255.0f, 270.0f, 285.0f, 300.0f}) {
                if (z > -2 && heading != 90 && heading != 270) continue;
                EXPECT_TRUE(padsMet({x, 0, z}, heading).empty()) << "at " << x << ", " << z << ", heading " << heading;
            }

    const auto camera = Camera::Main()->GetTransform();
    for (int pad = 0; pad < static_cast<int>(pads.size()); ++pad) {
        // The view as it follows a train about to drive up.
        padsMet(pads[pad] + Vector3(0, 0, -4), 0);
        RunFrames(30, 0.1f);
        UIController::Ins()->HideAllPage();
        UIController::Ins()->Show<UIGame>();
        // Driving up, it is on the pad by the time it hides the disc's white ring, and not while it hides nothing of
        // the disc.
        float met = 0;
        float ringHidden = 0;
        float rimHidden = 0;
        for (float dz = 0; dz >= -7; dz -= 0.05f) {
            if (!padsMet(pads[pad] + Vector3(0, 0, dz), 0).empty()) met = dz;
            const Hull hull(*train);
            if (hull.Crosses(camera->Position(), pads[pad] + Vector3(0, 0, -ring))) ringHidden = dz;
            if (hull.Crosses(camera->Position(), pads[pad] + Vector3(0, 0, -rim))) rimHidden = dz;
        }
        EXPECT_LE(met, ringHidden) << "pad " << pad << " met from " << met << " below, its ring hidden from "
                                   << ringHidden;
        EXPECT_GT(met, rimHidden) << "pad " << pad << " met from " << met << " below, its rim hidden from "
                                  << rimHidden;

        // Stood sideways, either way round, with its cab or its wagon over the middle: wherever the drawn train hides
        // the disc's white ring, it is on the pad.
        for (const float heading : {90.0f, 270.0f})
            for (const float over : {-0.85f, -2.4f}) {
                const float dx = heading == 90 ? -over : over;
                for (float dz = 0; dz >= -7; dz -= 0.05f) {
                    const auto which = padsMet(pads[pad] + Vector3(dx, 0, dz), heading);
                    if (!HidesInThePicture(*train, camera->Position(), pads[pad] + Vector3(0, 0, -ring))) continue;
                    EXPECT_EQ(which, std::set{pad}) << "pad " << pad << ", heading " << heading << ", "
                                                    << (over > -1 ? "cab" : "wagon") << " over it, " << dz << " below";
                }
            }

        // Come at from a side or aslant, and stopped with the nose, the cab or the wagon over the disc's side, between
        // the icon and the rim: wherever the drawn train hides that, it is on the pad.
        for (const float side : {-1.5f, 1.5f}) {
            const Vector3 point = pads[pad] + Vector3(side, 0.05f, 0);
            for (float heading = 0; heading < 360; heading += 15) {
                const Vector3 ahead = Quaternion::Euler(0, heading, 0) * Vector3::Forward();
                for (float along = -3; along <= 3; along += 0.25f)
                    for (const float aside : {-0.6f, 0.0f, 0.6f}) {
                        const Vector3 at = point - ahead * along + Vector3::Cross(Vector3::Up(), ahead) * aside;
                        if (at.Z > control->ClampMaxPos.Z || at.X < control->ClampMinPos.X ||
                            at.X > control->ClampMaxPos.X)
                            continue;
                        const auto which = padsMet({at.X, 0, at.Z}, heading);
                        if (!HidesInThePicture(*train, camera->Position(), point)) continue;
                        EXPECT_TRUE(which.contains(pad))
                            << "pad " << pad << ", its " << (side < 0 ? "west" : "east") << " side hidden from "
                            << at.X - pads[pad].X << ", " << at.Z - pads[pad].Z << ", heading " << heading;
                    }
            }
        }
    }
}

// A train standing across the gap between two pads met both, so the barn could sell while the orders page opened. It
// acts at one pad at a time, the nearer: held to the one that it came onto first, it stood with its engine over the
// next pad's icon and nothing opened, once the barn had sold all or the page it came from was closed.
TEST_F(ShippedInterfaceTest, ATrainOnTwoPadsActsAtTheNearer) {
    const auto player = EntityBase::Player();
    const auto train = player->GetTransform();
    std::vector<Ref<WorldMapBlock>> blocks;
    for (const char* name : {"Trash", "Shop", "Storage", "Upgrade", "Order"})
        blocks.push_back(EntityBase::CurrentLevel()
                             ->GetTransform()
                             ->Find(std::string("Map/") + name)
                             ->GetComponentInChildren<WorldMapBlock>(true));
    std::ranges::sort(blocks, {}, [](const Ref<WorldMapBlock>& block) { return block->Position().X; });
    const auto reachOf = [](const WorldMapBlock& block) {
        return block.Trans->Find("Reach")->GetComponent<BoxCollider>();
    };
    const auto actsAt = [&] {
        std::set<int> at;
        for (int i = 0; i < static_cast<int>(blocks.size()); ++i)
            if (player->Train()->BlockList.Contains(blocks[i])) at.insert(i);
        return at;
    };
    const auto standAt = [&](Vector3 at, float heading, float seconds) {
        train->SetPosition(at);
        train->SetRotation(Quaternion::Euler(0, heading, 0));
        RunFrames(std::max(1, static_cast<int>(std::lround(seconds / 0.05f))), 0.05f);
        UIController::Ins()->HideAllPage();
        UIController::Ins()->Show<UIGame>();
    };

    for (int first = 0; first < static_cast<int>(blocks.size()); ++first)
        for (const int way : {-1, 1}) {
            const int next = first + way;
            if (next < 0 || next >= static_cast<int>(blocks.size())) continue;
            SCOPED_TRACE(testing::Message() << "from pad " << first << " to pad " << next);
            const Vector3 start = blocks[first]->Position();
            const float heading = way > 0 ? 90.0f : 270.0f;
            standAt(start - Vector3(way * 8.0f, 0, 0), heading, 1);
            standAt(start, heading, 1);
            ASSERT_EQ(actsAt(), std::set{first});
            // Along the row, stopping for a while wherever it meets both.
            bool stoodOnBoth = false;
            float actedNext = 0;
            for (float dx = 0; dx <= 8; dx += 0.1f) {
                standAt(start + Vector3(way * dx, 0, 0), heading, 0.1f);
                const Hull hull(*train);
                const bool onFirst = hull.Meets(*reachOf(*blocks[first]));
                const bool onNext = hull.Meets(*reachOf(*blocks[next]));
                if (onFirst && onNext && !stoodOnBoth) {
                    stoodOnBoth = true;
                    standAt(train->Position(), heading, 2);
                }
                const auto at = actsAt();
                const float toFirst = std::abs(train->Position().X - blocks[first]->Position().X);
                const float toNext = std::abs(train->Position().X - blocks[next]->Position().X);
                const std::set<int> expected = onFirst && onNext ? std::set{toFirst <= toNext ? first : next}
                                               : onFirst         ? std::set{first}
                                               : onNext          ? std::set{next}
                                                                 : std::set<int>{};
                EXPECT_EQ(at, expected) << dx << " along";
                if (at.contains(next) && actedNext == 0) actedNext = dx;
            }
            EXPECT_TRUE(stoodOnBoth);
            // It acts at the next pad with its nose over that pad's disc, by the time the nose is over its middle.
            const float nose = actedNext + 2.85f;
            EXPECT_GT(nose, 8 - 1.75f);
            EXPECT_LT(nose, 8.25f);
        }
}

// A page closed on its pad opened again as the train edged about or turned round on the disc, out of the pad's reach
// and back. The page waits until the train has left the pad's sight, which holds the train wherever it is on the pad,
// and wherever the drawn train hides any of the disc in the view.
TEST_F(ShippedInterfaceTest, APadSeesTheTrainWhereverItIsOnThePadOrHidesAnyOfTheDisc) {
    const auto train = EntityBase::Player()->GetTransform();
    const auto camera = Camera::Main()->GetTransform();
    const float rim = 1.75f;  // Model/Building/Pad
    for (const char* name : {"Trash", "Shop", "Storage", "Upgrade", "Order"}) {
        const auto lot = EntityBase::CurrentLevel()->GetTransform()->Find(std::string("Map/") + name);
        Ref<BoxCollider> reach;
        Ref<BoxCollider> sight;
        for (const auto& box : lot->GetComponentsInChildren<BoxCollider>(true)) {
            if (box->GetSceneObject()->Name() == "Reach") reach = box;
            if (box->GetSceneObject()->Name() == "Sight") sight = box;
        }
        ASSERT_TRUE(reach && sight) << name;
        const Vector3 pad = lot->Position();
        train->SetPosition(pad + Vector3(0, 0, -4));
        train->SetRotation(Quaternion::Identity());
        RunFrames(30, 0.1f);
        const Vector3 eye = camera->Position();
        // The disc's middle and points round its rim.
        std::vector<Vector3> disc{pad};
        for (float angle = 0; angle < 360; angle += 22.5f)
            disc.push_back(pad + Quaternion::Euler(0, angle, 0) * Vector3(0, 0.05f, rim));
        for (float dx = -4; dx <= 4; dx += 0.5f)
            for (float dz = -7.5f; dz <= 1; dz += 0.5f)
                for (float heading = 0; heading < 360; heading += 30) {
                    train->SetPosition(pad + Vector3(dx, 0, dz));
                    train->SetRotation(Quaternion::Euler(0, heading, 0));
                    const Hull hull(*train);
                    if (hull.Meets(*sight)) continue;
                    EXPECT_FALSE(hull.Meets(*reach)) << name << ": on the pad at " << dx << ", " << dz << ", heading "
                                                     << heading << ", out of its sight";
                    for (const Vector3& point : disc)
                        EXPECT_FALSE(HidesInThePicture(*train, eye, point))
                            << name << ": hiding the disc at " << dx << ", " << dz << ", heading " << heading
                            << ", out of its sight";
                }
    }
}

// A name that lay just south of its pad, on the side the train comes from, was hidden by the train that stood there.
TEST_F(ShippedInterfaceTest, ATrainOnOrBesideAPadLeavesItsNameWholeAndInView) {
    const auto train = EntityBase::Player()->GetTransform();
    const auto camera = Camera::Main();
    const float top = EntityBase::Player()->Control.As<PlayerControlOmnidirectional>()->ClampMaxPos.Z;
    List<Ref<RectTransform>> names;
    for (const auto& canvas : EntityBase::CurrentLevel()->GetComponentsInChildren<Canvas>(true))
        if (canvas->GetTransform()->Parent()->Name() == "Caption") names.Add(canvas->GetRectTransform());
    ASSERT_EQ(names.Count(), 5);
    const auto isDrawn = [](const RectTransform& label) {
        const auto group = label.GetComponent<CanvasGroup>();
        return !group || group->Alpha() > 0;
    };

    struct Stand {
        float dx, dz, heading;
    };
    // On the pad, turned each way and nosed up to the top of the yard; from below, with its nose over the middle; and
    // beside it on either hand, along the road's way and up towards the buildings.
    const std::vector<Stand> stands{{0, 0, 0},     {0, 0, 90},         {0, 0, 180},        {0, 0, 270},   {0, 9, 0},
                                    {0, -3.9f, 0}, {-3.4f, -0.5f, 90}, {3.4f, -0.5f, 270}, {-2.6f, 9, 0}, {2.6f, 9, 0}};
    for (const auto& [width, height] : {std::pair{720, 1280}, {1280, 720}}) {
        Screen::SetSize(width, height);
        const Rect screen(0, 0, static_cast<float>(width), static_cast<float>(height));
        for (const Vector3& pad : Pads())
            for (const Stand& stand : stands) {
                const Vector3 at(pad.X + stand.dx, 0, std::min(pad.Z + stand.dz, top));
                SCOPED_TRACE(testing::Message() << width << "x" << height << ", train at " << at.X << ", " << at.Z
                                                << ", heading " << stand.heading);
                train->SetPosition(at);
                train->SetRotation(Quaternion::Euler(0, stand.heading, 0));
                RunFrames(12, 0.1f);
                Vector2 low(1e9f, 1e9f);
                Vector2 high(-1e9f, -1e9f);
                for (const Vector3& corner : Hull(*train).Corners) {
                    low = Vector2::Min(low, camera->WorldToScreenPoint(corner).XY());
                    high = Vector2::Max(high, camera->WorldToScreenPoint(corner).XY());
                }
                const Rect trainShown = Rect::MinMaxRect(low.X, low.Y, high.X, high.Y);
                for (const auto& name : names) {
                    const Rect drawn = OnScreen(*name, camera.Get());
                    if (std::abs(name->Position().X - pad.X) < 4) {
                        EXPECT_TRUE(isDrawn(*name)) << name->HierarchyPath() << " is hidden";
                    } else if (!isDrawn(*name) || !drawn.Overlaps(screen)) {
                        continue;
                    }
                    EXPECT_EQ(Rect::Intersection(drawn, screen), drawn) << name->HierarchyPath() << " is cut";
                    EXPECT_FALSE(drawn.Overlaps(trainShown)) << name->HierarchyPath() << " is under the train";
                }
                UIController::Ins()->HideAllPage();
                UIController::Ins()->Show<UIGame>();
            }
    }
}

TEST_F(ShippedInterfaceTest, EachSpawnedEffectPulsesOnceAndGoesBackToItsPool) {
    RunSeconds(1);  // Past the pulse of setting off.
    int pulses = 0;
    Haptics::Redirect([&pulses](HapticKind) { ++pulses; });
    for (const std::string name : {"CutGrass", "Plow", "Drill", "Plant", "Harvest", "NextPhase", "Unlock", "Upgrade"}) {
        const auto effect = EntityBase::Player()->SpawnFx(Resources::Load<SceneObject>("Effect/" + name));
        RunFrames(30, 0.1f);
        EXPECT_EQ(std::exchange(pulses, 0), 1) << name;
        EXPECT_FALSE(effect->GetSceneObject()->ActiveSelf()) << name;
    }
    Haptics::Redirect({});
}

}  // namespace
}  // namespace Tavo::Game
