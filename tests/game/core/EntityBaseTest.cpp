/*
 * Exercises what game entities share: fields filled by attribute, events, singletons, pooled
 * parts, logging, child transforms, animation and material blocks, and also an initialiser that
 * hands out values. Small entity types declared here describe their members for reflection, and
 * scenes written as text refer to them by name. Those types must be registered before the text is
 * built. The tests then act on an entity and read its fields, the captured log or the animator.
 */
#include "engine/animation/animator/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/physics/3d/ColliderShapes.h"
#include "engine/reflect/Registry.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "framework/runtime/pool/EntityPool.h"
#include "game/core/app/AppEvent.h"
#include "game/core/app/GameEvent.h"
#include "game/core/app/UIEvent.h"
#include "game/core/entity/ComponentBase.h"
#include "game/core/entity/EntityProperty.h"
#include "game/core/entity/EntityPropertyInitializer.h"
#include "tests/support/IsNear.h"
#include "tests/support/game/SmallSceneTest.h"

namespace Tavo::Game {
namespace {

using testing::ElementsAre;
using EntityTest = Testing::SmallSceneTest;

// Holds fields filled by lookup or by a random draw. Missing and Own are set up to fail, to show
// what a failed lookup leaves behind.
struct Wired : EntityBase {
    Ref<SceneObject> ByPath;
    Ref<Transform> Missing;
    Ref<Transform> Hidden;
    Ref<BoxCollider> Own;
    List<Ref<BoxCollider>> Below;
    List<Ref<BoxCollider>> BelowOrInactive;
    Ref<SphereCollider> Anywhere;
    Ref<EmptyEntity> Added;
    // A draw leaves out its upper end, so 4 to 5 can only give 4, and 7 to 8 below only 7.
    int Roll = 0;
    std::string Word = "kept";
    int OnEachEnabling = 0;

    static void Describe(TypeBuilder<Wired>& type) {
        type.Base<EntityBase>()
            .Field("ByPath", &Wired::ByPath, FindAttribute{"A/B"})
            .Field("Missing", &Wired::Missing, FindAttribute{"Nothing"})
            .Field("Hidden", &Wired::Hidden, FindInAllChildAttribute{"Off", true})
            .Field("Own", &Wired::Own, GetComponentAttribute{})
            .Field("Below", &Wired::Below, GetComponentInChildrenAttribute{})
            .Field("BelowOrInactive", &Wired::BelowOrInactive, GetComponentInChildrenAttribute{true})
            .Field("Anywhere", &Wired::Anywhere, GetComponentInAllAttribute{})
            .Field("Added", &Wired::Added, GetOrAddComponentAttribute{})
            .Field("Roll", &Wired::Roll, RandValueAttribute{4, 5})
            .Field("Word", &Wired::Word, RandValueAttribute{1, 5})
            .Field("OnEachEnabling", &Wired::OnEachEnabling,
                   WiredAt(EntityPropertyMode::Enable, RandValueAttribute{7, 8}));
    }
};

/// Hears the first value of each of the game's event enumerations, all of them numbered 0 or less.
struct Hearer : EntityBase {
    std::string Heard;

    void App() { Heard += "app "; }
    void Game() { Heard += "game "; }
    void Interface() { Heard += "ui "; }
    void EveryApp() { Heard += "every "; }

    static void Describe(TypeBuilder<Hearer>& type) {
        type.Base<EntityBase>()
            .Method("App", &Hearer::App, Events::ListenAttribute{AppEvent{}})
            .Method("Game", &Hearer::Game, Events::ListenAttribute{GameEvent::LoadData})
            .Method("Interface", &Hearer::Interface, Events::ListenAttribute{static_cast<UIEvent>(0)})
            .Method("EveryApp", &Hearer::EveryApp, Events::ListenTypeAttribute{TypeOf<AppEvent>()});
    }
};

TEST_F(EntityTest, AppEventsAreKnownAndGoToTheirOwnHandlers) {
    const Type* type = Registry::Find("AppEvent");
    ASSERT_TRUE(type);
    EXPECT_EQ(type->Kind(), TypeKind::Enum);
    EXPECT_TRUE(type->Enumerators().empty());

    const auto hearer = SceneObject::Create()->AddComponent<Hearer>();
    // AppEvent{} and the UI event share the number 0, so the type of an event must count as well
    // as its value when handlers are picked. EveryApp adds nothing to Heard here.
    EntityBase::Dispatch(AppEvent{});
    EntityBase::Dispatch(GameEvent::LoadData);
    EntityBase::Dispatch(static_cast<UIEvent>(0));
    EXPECT_EQ(hearer->Heard, "app game ui ");

    Events::EventManager::Init();
    // DispatchSafe holds the event back: Heard is unchanged right after the call and grows once a
    // frame has run.
    Events::Sirrel::DispatchSafe(AppEvent{});
    EXPECT_EQ(hearer->Heard, "app game ui ");
    RunFrames();
    EXPECT_EQ(hearer->Heard, "app game ui app ");

    // This handler throws, yet Dispatch returns normally, the hearer still gets the event and the
    // error is logged.
    Events::Sirrel::Listen(AppEvent{}, Action([] { throw FormatError("blight"); }));
    EntityBase::Dispatch(AppEvent{});
    EXPECT_EQ(hearer->Heard, "app game ui app app ");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("blight")));
}

TEST_F(EntityTest, WiresItsMembersFromItsOwnHierarchy) {
    Registry::Register<Wired>();
    const auto wired = Build<Wired>(R"(
Components: { SphereCollider: {} }
Children:
  - Components: { Wired: { Missing: ./A, Own: ./A } }
    Children:
      - { Name: A, Components: &box { BoxCollider: {} }, Children: [{ Name: B, Components: *box }] }
      - { Name: Off, Active: false, Components: *box }
      - { Name: BodyRenderer, Components: *box }
)");
    const auto names = [](const auto& components) {
        std::string joined;
        for (const auto& component : components) joined += component->Name() + " ";
        return joined;
    };
    EXPECT_EQ(wired->ByPath->Name(), "B");
    EXPECT_EQ(wired->Missing->Name(), "A") << "a name that is not found leaves the authored value";
    EXPECT_FALSE(wired->Own) << "a component that is not found clears it";
    EXPECT_EQ(wired->Hidden->Name(), "Off");
    // Both lists follow the hierarchy, parents before their children; passing true adds the
    // inactive Off.
    EXPECT_EQ(names(wired->Below), "A B BodyRenderer ");
    EXPECT_EQ(names(wired->BelowOrInactive), "A B Off BodyRenderer ");
    EXPECT_EQ(wired->Anywhere->GetTransform(), wired->Parent());
    EXPECT_EQ(wired->Added->Trans, wired->Trans);
    EXPECT_EQ(wired->RendererTrans->Name(), "BodyRenderer");
    EXPECT_EQ(wired->Word, "kept");
    EXPECT_EQ(wired->Roll, 4);

    // Zeroing both shows which is drawn again: enabling refills OnEachEnabling but leaves Roll,
    // which was filled once.
    wired->Roll = wired->OnEachEnabling = 0;
    wired->SetEnabled(false);
    EXPECT_EQ(wired->OnEachEnabling, 0);
    wired->SetEnabled(true);
    EXPECT_EQ(wired->OnEachEnabling, 7);
    EXPECT_EQ(wired->Roll, 0);
}

struct Manager : EntityBaseOf<Manager> {};

TEST_F(EntityTest, SingletonIsMadeOnceReplacedByALaterOneAndNotMadeWhileQuitting) {
    const Ref<Manager> made = Manager::Ins();
    EXPECT_EQ(made->Name(), "Manager");
    EXPECT_EQ(Manager::Ins(), made);

    // A second instance takes over as the singleton. Once it is destroyed the first one, which
    // still exists, answers again.
    const auto later = Spawn<Manager>();
    EXPECT_EQ(Manager::Ins(), later);
    DestroyImmediate(later);
    EXPECT_EQ(Manager::Ins(), made);

    // After Quit, Ins returns null, so callers that run during shutdown must check its result.
    Application::Quit();
    EXPECT_FALSE(Manager::Ins());
}

struct Wheel;
struct Horn;

struct CartPart : ComponentBase<CartPart> {
    // Shared by all CartParts and not cleared between tests, so another test that initialises
    // parts would find these names in it.
    static inline List<std::string> Initialised;

    Ref<CartPart> Any;
    // The Game:: prefix is needed because the member has the same name as its type and hides it
    // inside the class.
    Ref<Game::Wheel> Wheel;
    Ref<Game::Horn> Horn;
    Ref<SceneObject> Load;

    void InitComponent() override { Initialised.Add(GetType().Name()); }
    static void Describe(TypeBuilder<CartPart>& type);
};
struct Wheel : CartPart {};
struct Horn : CartPart {};

// Defined down here so that Wheel and Horn are complete types. Both inherit this description.
void CartPart::Describe(TypeBuilder<CartPart>& type) {
    type.Base<EntityBase>()
        .Field("Any", &CartPart::Any, GetComponentAttribute{})
        .Field("Wheel", &CartPart::Wheel, GetComponentAttribute{})
        .Field("Horn", &CartPart::Horn, GetComponentAttribute{})
        .Field("Load", &CartPart::Load, SubPoolInstanceAttribute{});
}

TEST_F(EntityTest, CompositeInitialisesItsPartsInMemberOrderAndGivesPooledInstancesBack) {
    Registry::Register<Wheel, Horn>();
    const auto horn = Build<Horn>("Components: { Horn: {}, Wheel: {} }");
    horn->InitAllComponent();
    // The object lists Horn before Wheel, but the order follows the fields in Describe. Any can
    // hold a part too, yet it adds no second entry, and Get by the base type finds nothing.
    EXPECT_THAT(CartPart::Initialised, ElementsAre("Wheel", "Horn"));
    EXPECT_EQ(horn->Get<Wheel>(), horn->Wheel);
    EXPECT_FALSE(horn->Get<CartPart>());

    // The local crate is a reference of its own, since disabling the horn clears Load and the
    // pooled object could not be examined through it.
    const auto crate = horn->Load = EntityBase::GamePool()->Spawn(Define("Crate", "Name: Crate"));
    horn->SetEnabled(false);
    EXPECT_FALSE(horn->Load);
    EXPECT_FALSE(crate->ActiveSelf());
}

TEST_F(EntityTest, LogsAfterItsNameAndSwallowsWhatTryCatchCatches) {
    const auto entity = Spawn<EmptyEntity>("Train");
    entity->Log({"a", nullptr, 3});
    EXPECT_EQ(LogLines.back(),
              "<color=#ffffffff>[Train]\t</color><color=#ff3f3fff>a</color> <color=#ff994cff>NULL</color> "
              "<color=#ffe54cff>3</color>");
    entity->Warning("low");
    entity->Warning(false, "unsaid");
    EXPECT_EQ(LogLines.back(), "<color=#ffeb04ff>[Train]\t</color>low");

    entity->TryCatch([] { throw FormatError("bad"); }, "Oops");
    EXPECT_THAT(TakeErrors(), ElementsAre("<color=#ff0000ff>[Train]\t</color>Oops\nFormatError: bad"));
}

TEST_F(EntityTest, MakesAMissingChildOnceAndKeepsItsParentWhileInactive) {
    const auto entity = Spawn<EmptyEntity>();
    entity->SetPosition({1, 2, 5});
    entity->SetPositionY(3);
    EXPECT_EQ(entity->Position(), Vector3(1, 3, 5));
    const auto child = entity->GetChildTrans("Product");
    // The new child sits at the world origin, not at its parent's (1, 3, 5).
    EXPECT_EQ(child->Position(), Vector3());
    EXPECT_EQ(entity->GetChildTrans("Product"), child);

    entity->GetSceneObject()->SetActive(false);
    // SetParent has no effect on an inactive entity, so there is still no parent.
    entity->SetParent(SceneObject::Create()->GetTransform());
    EXPECT_FALSE(entity->Parent());
}

TEST_F(EntityTest, PlayReleasesTheLastSwitchAndFadesALayerInAndOut) {
    // Run and Jump are parameters; Idle, Sit and Wave are states, with Wave only on the second
    // layer. The clip holds still but lasts one second, so seconds and normalised time match.
    const auto entity = Build<EmptyEntity>(R"(
Components:
  EmptyEntity:
  Animator:
    Controller:
      Parameters: [[Run, Bool], [Jump, Trigger]]
      Layers:
        - States: [{ Name: Idle, Clip: &still { Tracks: [{ Property: LocalPosition.Y, Curve: [[0, 0], [1, 0]] }] } }, { Name: Sit, Clip: *still }]
        - { Name: Wave, States: [{ Name: Wave, Clip: *still }] }
)");
    const Ref<Animator> animator = entity->Animator;
    entity->Play("Run");
    EXPECT_TRUE(animator->GetBool("Run"));
    entity->Play("Jump");
    EXPECT_FALSE(animator->GetBool("Run"));
    EXPECT_TRUE(animator->GetBool("Jump"));
    // With true the name is taken as a state, not a parameter. Run is no state, so
    // CurrentAnimationClip stays Jump, but the last switch is still released.
    entity->Play("Run", true);
    EXPECT_FALSE(animator->GetBool("Run") || animator->GetBool("Jump"));
    EXPECT_EQ(entity->CurrentAnimationClip, "Jump");

    entity->Play("Sit");
    RunSeconds(0.5f);
    entity->Play("Sit");
    EXPECT_NEAR(entity->GetNormalizeTime(), 0.5f, 0.02f) << "a running state runs on";
    entity->Play("Sit", true);
    EXPECT_EQ(entity->GetNormalizeTime(), 0);

    entity->SetNormalizedTime(0.25f);
    EXPECT_EQ(entity->GetNormalizeTime(), 0.25f);
    for (const auto& [name, immediately] : {std::pair{"Run", false}, {"Wave", true}}) {
        entity->Play(name, immediately);
        entity->SetNormalizedTime(0.75f);
        EXPECT_EQ(entity->GetNormalizeTime(), 0.25f) << name << " is no state of the first layer";
    }

    // The weight starts at 0 so that the fade shows. After 0.5 seconds the fade of 0.2 is over;
    // after 1.5 the one-second clip has ended and the layer has faded out.
    animator->SetLayerWeight(1, 0);
    entity->PlayWithLayer("Wave", 0.2f);
    RunSeconds(0.5f);
    EXPECT_EQ(animator->GetLayerWeight(1), 1);
    RunSeconds(1);
    EXPECT_EQ(animator->GetLayerWeight(1), 0);
}

TEST_F(EntityTest, KeepsAPropertyBlockForEachMaterialIndex) {
    const auto renderer = Spawn<MeshRenderer>();
    renderer->SharedMaterials.Resize(2);
    MaterialPropertyBlock second;
    second.SetFloat("_Cut", 2);
    renderer->SetPropertyBlock(second, 1);

    EXPECT_TRUE(EntityBase::GetMaterialPropertyBlock(renderer, 0)->IsEmpty());
    EXPECT_EQ(*EntityBase::GetMaterialPropertyBlock(renderer, 1), second);
    // Both calls give the same block object, so changes made through one result show in the other.
    EXPECT_EQ(EntityBase::GetMaterialPropertyBlock(renderer, 1), EntityBase::GetMaterialPropertyBlock(renderer, 1));
}

struct Crate : EntityBase {
    int Size = -1;
    bool IsOpen = true;

    static void Describe(TypeBuilder<Crate>& type) {
        type.Base<EntityBase>().Field("Size", &Crate::Size).Field("IsOpen", &Crate::IsOpen);
    }
};

TEST_F(EntityTest, InitialiserHandsItsValuesToTheEntitiesThatPassItsFilter) {
    Registry::Register<Crate>();
    const auto initializer = Build<EntityPropertyInitializer>(R"(
Components:
  EntityPropertyInitializer:
    Property: Size
    FilterProperty: IsOpen
    PropertyList: [{ Class: EntityPropertyFloat, Value: 2 }, { Class: EntityPropertyIntRange, From: 5, To: 6 }]
Children:
  - Components: { Crate: {} }
  - Components: { Crate: { IsOpen: false } }
  - { Active: false, Components: { Crate: {} } }
  - Components: { Crate: {} }
)");
    initializer->Type = TypeOf<Crate>();
    initializer->Init();
    std::vector<int> sizes;
    for (const auto& crate : initializer->GetComponentsInChildren<Crate>(true)) sizes.push_back(crate->Size);
    // The first open crate takes 2. The closed one is skipped and uses up no value, so the
    // inactive third takes the drawn 5. The list is then at its end, and the fourth keeps -1.
    EXPECT_THAT(sizes, ElementsAre(2, -1, 5, -1));
    EXPECT_EQ(initializer->GetItemFilterProperties()[1], (DropdownItem{"Field / IsOpen", "IsOpen"}));

    // Size is an int and the filter needs a bool, so Init throws instead of converting it.
    initializer->FilterProperty = "Size";
    EXPECT_THROW(initializer->Init(), InvalidCastError);

    // Fixed and drawn values of one kind share a base, by which authors and tools can pick them.
    EXPECT_TRUE(TypeOf<EntityPropertyIntRange>().IsA(TypeOf<EntityPropertyOf<int>>()));
    EXPECT_TRUE(TypeOf<EntityPropertyInt>().IsA(TypeOf<EntityPropertyOf<int>>()));
}

}  // namespace
}  // namespace Tavo::Game
