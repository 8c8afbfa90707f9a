/*
 * Writes YAML assets into a temporary folder and checks what `Resources` makes of them: data
 * assets, templates, scenes and the errors for faulty files. The small classes below exist to be
 * named in that YAML, and together they cover the kinds of field that the reader has to convert.
 * The fixture registers them and writes a book and a cart, which many of the tests build on. Tests
 * that expect a fault collect its message with `TakeErrors`.
 */
#include "engine/assets/Resources.h"

#include "engine/base/maths/Color.h"
#include "engine/base/maths/Color32.h"
#include "engine/base/maths/LayerMask.h"
#include "engine/base/numbers/Decimal.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Script.h"
#include "engine/scene/events/AuthoredEvent.h"
#include "engine/scene/frame/Tasks.h"
#include "tests/support/EngineTest.h"

using namespace Tavo;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// The values are single bits, so a list of names can be joined into one value: Summer and Autumn
// give 2 + 4 = 6.
enum class Season { Spring = 1, Summer = 2, Autumn = 4 };
TAVO_ENUM(Season, Spring, Summer, Autumn)

struct Rule : Object {};

struct PriceRule : Rule {
    Decimal Price;
    static void Describe(TypeBuilder<PriceRule>& type) { type.Base<Rule>().Field("Price", &PriceRule::Price); }
};

struct Almanac : DataAsset {
    Dictionary<Season, Color> Tints;
    List<Color32> Inks;
    List<Shared<Rule>> Rules;
    LayerMask Mask;
    Season Busy = Season::Spring;

    static void Describe(TypeBuilder<Almanac>& type) {
        type.Base<DataAsset>()
            .Field("Tints", &Almanac::Tints)
            .Field("Inks", &Almanac::Inks)
            .Field("Rules", &Almanac::Rules)
            .Field("Mask", &Almanac::Mask)
            .Field("Busy", &Almanac::Busy);
    }
};

// Has no fields; it serves as a second class beside `Almanac` in one file, to show that the type
// asked for picks the document.
struct Ledger : DataAsset {};

// Its references reach a child, another cart, a shared asset and a method to call.
// `LoadAtCreation` stays -1 until `OnCreated` runs, and then tells what could be read at that
// moment.
struct Cart : Script {
    int Load = 0;
    int LoadAtCreation = -1;
    Color32 Paint;
    Ref<Transform> Wheel;
    Ref<Cart> Other;
    Shared<Almanac> Book;
    AuthoredEvent<> OnFull;

    void OnCreated() override { LoadAtCreation = Other ? Other->Load : Load; }

    static void Describe(TypeBuilder<Cart>& type) {
        type.Base<Script>()
            .Field("Load", &Cart::Load)
            .Field("Paint", &Cart::Paint)
            .Field("Wheel", &Cart::Wheel)
            .Field("Other", &Cart::Other)
            .Field("Book", &Cart::Book)
            .Field("OnFull", &Cart::OnFull);
    }
};

struct Loading : Testing::EngineTest {
    Loading() {
        // YAML names classes by text, so they have to be registered before the first load.
        Registry::Register<PriceRule, Almanac, Ledger, Cart>();
        WriteAsset("Book.yaml", "Busy: [Summer, Autumn]");
        WriteAsset("Farm/Cart.template.yaml", R"(
Components:
  Cart:
    Load: 3
    Wheel: ./Axle/Wheel
    Book: Book
    OnFull: [{Target: ./Axle, Method: SetActive, Argument: false}]
Children:
  - Name: Axle
    Children: [{Name: Wheel, Position: [1, 0, 0]}]
)");
    }
};

}  // namespace

TEST_F(Loading, DataAssetsAreReadByPathAndType) {
    WriteAsset("Setting/Both.yaml", R"(
Class: Ledger
---
Class: Almanac
Tints: {Spring: "#ff000000", Autumn: [0, 1, 0]}
Inks: ["#ff8001", [0, 0.2, 1], [1, 0, 0, 0.4], {G: 1}]
Rules: [{Class: PriceRule, Price: 0.10}, PriceRule, ~]
Mask: [Default, UI]
)");
    const auto almanac = Resources::Load<Almanac>("Setting/Both");
    EXPECT_EQ(almanac->Name(), "Both");
    // The last pair of hex digits is the alpha, here 0. A list of three numbers gets an alpha of
    // 1.
    EXPECT_THAT(almanac->Tints.Values(), ElementsAre(Color(1, 0, 0, 0), Color(0, 1, 0, 1)));
    // Lists count from 0 to 1, so 0.2 becomes 51 and 0.4 becomes 102. A map leaves what it does
    // not name at 0, and that includes the alpha of `{G: 1}`.
    EXPECT_THAT(almanac->Inks,
                ElementsAre(Color32(255, 128, 1), Color32(0, 51, 255), Color32(255, 0, 0, 102), Color32(0, 255, 0, 0)));
    // The zero at the end survives, which a detour through a binary float would lose.
    EXPECT_EQ(almanac->Rules[0].As<PriceRule>()->Price.ToString(), "0.10");
    // A bare class name makes an object with its default values, and `~` makes an empty reference.
    EXPECT_TRUE(almanac->Rules[1] && !almanac->Rules[2]);
    // Default is bit 0 and UI is bit 5: 1 + 32 = 33.
    EXPECT_EQ(almanac->Mask, 33);
    EXPECT_TRUE(Resources::Load<Ledger>("Setting/Both"));
    // A second load returns the same object, while a copy gets rules of its own.
    EXPECT_TRUE(Resources::Load<Almanac>("Setting/Both") == almanac);
    EXPECT_TRUE(Instantiate(almanac)->Rules[0] != almanac->Rules[0]);
    EXPECT_FALSE(Resources::Load<Almanac>("Missing") || Resources::Load<Cart>("Setting/Both"));
}

TEST_F(Loading, InstancesOfATemplateReferToTheirOwnChildrenAndShareAssets) {
    const auto original = Resources::Load<Cart>("Farm/Cart");
    // With the files gone, the copy can only come from the template in memory.
    std::filesystem::remove_all(DataFolder.Path() / "assets");
    const auto cart = Instantiate(original, {0, 0, 5}, {});
    // A template is never created itself; only its instance runs `OnCreated`.
    EXPECT_EQ(original->LoadAtCreation, -1);
    EXPECT_EQ(cart->LoadAtCreation, 3);
    EXPECT_EQ(cart->Wheel->Position(), Vector3(1, 0, 5));
    EXPECT_TRUE(cart->Book == original->Book);
    EXPECT_EQ(cart->Book->Busy, Season(6));
    // Switches off the axle, the wheel's parent. The copied wheel goes inactive only if the event
    // was pointed at the copy's own axle.
    cart->OnFull.Invoke();
    EXPECT_FALSE(cart->Wheel->GetSceneObject()->ActiveInHierarchy());
}

TEST_F(Loading, NestedTemplatesTakeOverridesAndFillGrids) {
    WriteAsset("Yard.template.yaml", R"(
Children:
  - Template: Farm/Cart
    Position: [10, 0, 0]
    Grid: {Count: [3, 1, 2], Step: 2}
    Components: {Cart: {Load: 7}, Cart#2: }
    Overrides: {Axle/Wheel: {Scale: 2}}
)");
    const auto yard = Resources::Load<Transform>("Yard");
    // The grid makes 3 * 1 * 2 = 6 carts in place of one.
    ASSERT_EQ(yard->ChildCount(), 6);
    const auto last = yard->GetChild(5)->GetComponent<Cart>();
    EXPECT_EQ(last->Name(), "Cart");
    EXPECT_EQ(last->Load, 7);
    // `Cart#2` adds a second component of the same class.
    EXPECT_EQ(last->GetComponents<Cart>().Count(), 2);
    // The grid is centred on its position: with a step of 2, x runs over 8, 10 and 12, and z over
    // -1 and 1. The last cart stands at (12, 0, 1), and its wheel 1 further along x.
    EXPECT_EQ(last->Wheel->Position(), Vector3(13, 0, 1));
    EXPECT_EQ(last->Wheel->LocalScale().Y, 2);
}

TEST_F(Loading, TemplatesMayReferToEachOther) {
    WriteAsset("A.template.yaml", "{Components: {Cart: {Other: B}}, Children: [{Template: B}]}");
    WriteAsset("B.template.yaml", "Components: {Cart: {Other: A}}");
    const auto a = Resources::Load<Cart>("A");
    // Each template has to be known before its references are followed, or the two would load each
    // other without end.
    EXPECT_EQ(a->Other->Other, a);
}

TEST_F(Loading, AScenesRootsAreWholeBeforeAnyIsCreated) {
    WriteAsset("Main.scene.yaml", R"(
Children:
  - {Name: First, Components: {Cart: {Other: /Second}}}
  - {Name: Second, Template: Farm/Cart}
)");
    Resources::LoadScene("Main");
    EXPECT_EQ(Scene::Roots().Count(), 2);
    // First refers to Second, which comes after it. Reading 3 and not 0 proves that Second had its
    // fields before First was created.
    EXPECT_EQ(Scene::Find("First")->GetComponent<Cart>()->LoadAtCreation, 3);
    EXPECT_THROW(Resources::LoadScene("Missing"), IOError);
}

TEST_F(Loading, FaultsNameTheFileAndLineAndAreLoggedOnce) {
    const std::pair<const char*, const char*> cases[] = {
        {"Components: {Wagon: }", "no class named \"Wagon\""},
        {"Components: {Almanac: }", "not a Component"},
        {"Components: {Cart: {Lod: 1}}", "no field \"Lod\""},
        {"Components: {Cart: {Load: many}}", "cannot be read as Int32"},
        {"Components: {Cart: {Load: [1]}}", "single value"},
        {"Components: {Cart: {Paint: [255, 128, 0]}}", "from 0 to 1"},
        {"Components: {Cart: {Wheel: ./Nothing}}", "no object at"},
        {"Components: {Cart: {Book: Nothing}}", "no Almanac at"},
        {"Position: [1, 2, 3, 4]", "not a Vector3"},
        {"Layer: Sky", "no layer named"},
        {"Children: [{Template: Self}]", "contains itself"},
        {"Children: &loop [*loop]", "without end"},
        {"Name: Again", "given twice"},
        {"Tag: a: b", "illegal map value"},
    };
    // Every fault stands on the second line, below a valid name, which is also what makes `Name:
    // Again` a duplicate. Unloading lets the next case read the same path afresh. The second load
    // in a row must add no message.
    for (const auto& [line, message] : cases) {
        Resources::UnloadAll();
        WriteAsset("Self.template.yaml", std::string("Name: X\n") + line);
        Resources::Load<SceneObject>("Self");
        Resources::Load<SceneObject>("Self");
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("Self.template.yaml:2: "), HasSubstr(message)))) << line;
    }
}

TEST_F(Loading, AStrayCommaAfterADocumentIsAnErrorAndNoEndlessLoop) {
    WriteAsset("Stray.template.yaml", "\n{Name: X},\n");
    EXPECT_FALSE(Resources::Load<SceneObject>("Stray"));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Stray.template.yaml:2: ")));
}

TEST_F(Loading, APathCannotLeaveTheAssetsFolder) {
    // The file does exist, beside the assets folder, and its extension is dropped as in other
    // asset paths. The three paths climb out directly, climb out through a subfolder, and start
    // from the root.
    const auto secret = DataFolder.Write("secret.txt", "x").replace_extension();
    for (const std::string& path : {std::string("../secret"), std::string("Farm/../../secret"), secret.string()}) {
        EXPECT_FALSE(Resources::Load<TextAsset>(path));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("leaves the assets folder")));
    }
}

TEST_F(Loading, ABackgroundLoadEndsInALaterFrame) {
    const auto request = Resources::LoadAsync("Farm/Cart", TypeOf<Cart>());
    // The background work is over here, yet the request stays open: only a frame completes it.
    Tasks::WaitForAll();
    EXPECT_FALSE(request->IsDone);
    RunFrames();
    EXPECT_TRUE(request->IsDone);
    EXPECT_EQ(request->Asset.As<Ref<Cart>>()->Load, 3);
}

TEST_F(Loading, OnlyAssetsThatNothingHoldsAreUnloadedAndGoneTemplatesForgotten) {
    WriteAsset("Setting/Kept.yaml", "Class: Ledger\n");
    WriteAsset("Setting/Dropped.yaml", "Class: Ledger\n");
    const auto kept = Resources::Load<Ledger>("Setting/Kept");
    // A weak pointer watches the asset without holding it, so only the cache keeps it until the
    // unloading.
    std::weak_ptr<Object> dropped = Resources::Load<Ledger>("Setting/Dropped").Pointer();
    const auto root = SceneObject::CreateOutsideScene("Template");
    Resources::Add("Farm/Gone", Value(root));
    // The root still lives, so there is nothing to forget. Once it is destroyed, its entry goes
    // and the path finds nothing.
    EXPECT_EQ(Resources::ForgetDestroyed(), 0);
    EXPECT_GE(Resources::UnloadUnused(), 1);  // Start-up may have left others.
    EXPECT_TRUE(dropped.expired());
    EXPECT_TRUE(Resources::Load<Ledger>("Setting/Kept") == kept);
    EXPECT_EQ(Resources::Load<SceneObject>("Farm/Gone"), root);

    DestroyImmediate(root);
    EXPECT_EQ(Resources::ForgetDestroyed(), 1);
    EXPECT_FALSE(Resources::Load<SceneObject>("Farm/Gone"));
}
