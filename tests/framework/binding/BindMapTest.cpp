/*
 * Binds whole objects by their described members and follows the values between them. A type's
 * description names its members, and attributes on them say which container and key to publish
 * under. Corvel, the TypeBinder component and BindableObject each turn such a description into
 * member binders, which sit in a DataContainer until they are unbound. Sources are polled as
 * frames run, whereas binding a target pulls its value at once.
 */
#include "engine/base/Error.h"
#include "engine/base/maths/Color.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/text/Text.h"
#include "framework/binding/Corvel.h"
#include "framework/binding/core/BindUpdater.h"
#include "framework/binding/members/BindableObject.h"
#include "framework/binding/members/TypeBinder.h"
#include "framework/binding/members/TypeCaches.h"
#include "tests/support/InterfaceTest.h"

namespace Tavo::DataBinding::Fixtures {

// Its members carry no binding attributes, so they are published only when a whole Hero is bound
// under a key, as in Hero.Gold.Main.
class Hero : public Object {
public:
    int Gold = 0;
    std::string Name;

    static void Describe(TypeBuilder<Hero>& type) { type.Field("Gold", &Hero::Gold).Field("Name", &Hero::Name); }
};

// Covers both kinds of marked member: Score publishes its own value, while Team publishes the
// members of the Hero it holds, with Home as the last part of their keys.
class Scoreboard : public Object {
public:
    Shared<Hero> Team;

    int Score() const { return _score; }
    void SetScore(int score) { _score = score; }

    static void Describe(TypeBuilder<Scoreboard>& type) {
        type.Property("Score", &Scoreboard::Score, &Scoreboard::SetScore, BindValueSourceAttribute{"Score"})
            .Field("Team", &Scoreboard::Team, BindTypeSourceAttribute{"Home"});
    }

private:
    int _score = 0;
};

// Its attribute names a container as well as a key, so Coins goes to Purse and not to Default. The
// description of the base class has to be included by hand.
class Wallet : public BindableObject {
public:
    int Coins = 3;

    static void Describe(TypeBuilder<Wallet>& type) {
        type.Base<BindableObject>().Field("Coins", &Wallet::Coins, BindValueSourceAttribute{"Purse", "Coins"});
    }
};

}  // namespace Tavo::DataBinding::Fixtures

namespace Tavo::DataBinding {
namespace {

using namespace Fixtures;

class BindMapTest : public Testing::InterfaceTest {
protected:
    static int SourceCount(const std::string& container, const std::string& key) {
        return DataContainer::GetContainer(container).GetSources(key).Count();
    }
};

TEST_F(BindMapTest, ATypeBinderComponentShowsADataMemberThatATypeBinderPublishes) {
    const auto hero = MakeShared<Hero>();
    hero->Gold = 120;
    const auto label = SpawnAt<Text>(SpawnCanvas(), Rect(0, 0, 300, 60), "Gold");

    const auto host = SceneObject::Create("Binder");
    // Enabling is what binds, so the object stays inactive until type, key and map are filled in.
    host->SetActive(false);
    const auto binder = host->AddComponent<TypeBinder>();
    binder->Assembly = "Tavo";
    binder->Type = TypeOf<Hero>().FullName();
    binder->Key = "Main";
    binder->Map.Add({"Gold", label, "Content"});
    binder->Map.Add({"Gold", nullptr, "Content"});  // Not set in the scene: left out.
    host->SetActive(true);

    const auto source = Corvel::BindSource("Main", hero);
    EXPECT_EQ(SourceCount("Default", "Hero.Gold.Main"), 1);
    EXPECT_EQ(SourceCount("Default", "Hero.Name.Main"), 1);
    // Two entries were added, but the one without a target gets no binder.
    EXPECT_EQ(binder->BinderCaches().Count(), 1);

    RunFrames(1);
    EXPECT_EQ(label->Content(), "120");
    hero->Gold = 75;
    RunFrames(1);
    EXPECT_EQ(label->Content(), "75");

    host->SetActive(false);
    hero->Gold = 5;
    RunFrames(1);
    // Disabling unbinds: the label keeps its last text and the later change to 5 does not reach
    // it.
    EXPECT_EQ(label->Content(), "75");
}

TEST_F(BindMapTest, ATypeBinderThatCannotFindItsDataTypeBindsNothing) {
    const auto host = SceneObject::Create("Binder");
    host->SetActive(false);
    const auto binder = host->AddComponent<TypeBinder>();
    binder->Assembly = "Tavo";
    binder->Type = "Tavo.Nowhere";
    binder->Map.Add({"Gold", host, "Name"});
    host->SetActive(true);
    // An unknown type name leaves the component empty and raises no error when it is enabled.
    EXPECT_TRUE(binder->BinderCaches().IsEmpty());
}

TEST_F(BindMapTest, RegisteringBindsMarkedMembersAndReleasingUnbindsThem) {
    const auto board = MakeShared<Scoreboard>();
    board->Team = MakeShared<Hero>();
    board->SetScore(4);
    List<int> scores;
    // The target is bound before any source has the key, and receives its first value when a frame
    // polls the source.
    Corvel::BindTarget<int>("Score", [&scores](int score) { scores.Add(score); });

    Corvel::RegisterMap(*board);
    const auto& sources = DataContainer::GetContainer("Default").GetSources("Score");
    ASSERT_EQ(sources.Count(), 1);
    // Held as a separate handle because releasing the map empties the list. The binder must still
    // exist when the updater's list is searched for it.
    const Shared<DataBinder> score = sources[0];
    EXPECT_TRUE(score->NeedUpdate());
    EXPECT_EQ(score->Direction, DataDirection::Source);
    EXPECT_EQ(SourceCount("Default", "Hero.Gold.Home"), 1);

    RunFrames(1);
    EXPECT_EQ(scores, (List<int>{4}));

    Corvel::DeRegisterMap(*board);
    board->SetScore(9);
    RunFrames(1);
    // Score is 9 by now, but the released source is not polled, so the list still ends at 4.
    EXPECT_EQ(scores, (List<int>{4}));
    EXPECT_FALSE(BindUpdater::Ins()->UpdateSourceList.Contains(score));
    EXPECT_EQ(SourceCount("Default", "Score"), 0);
    EXPECT_EQ(SourceCount("Default", "Hero.Gold.Home"), 0);
}

TEST_F(BindMapTest, ABindableObjectIsBoundFromItsFactoryUntilItIsDestroyed) {
    auto wallet = BindableObject::Create<Wallet>();
    EXPECT_EQ(SourceCount("Purse", "Coins"), 1);
    // The map belongs to the type, so the object returns the very same one as a lookup by type.
    EXPECT_EQ(&wallet->BindMap(), &BindMap::GetBindMap(TypeOf<Wallet>()));
    // This drops the last handle, and destroying the object takes its source out of the container.
    wallet = nullptr;
    EXPECT_EQ(SourceCount("Purse", "Coins"), 0);
}

TEST_F(BindMapTest, ATypeBinderBoundAgainReusesItsMemberBindersAndPullsAgain) {
    const auto hero = MakeShared<Hero>();
    int gold = 10;
    Corvel::BindSource<int>("Hero.Gold.Twice", [&gold] { return gold; });

    const auto binder = Corvel::BindTarget("Twice", hero);
    // No frame has run, so the 10 was pulled during BindTarget itself.
    EXPECT_EQ(hero->Gold, 10);
    const List<Shared<RuntimePropertyBinder>> first = binder->BinderCaches();
    binder->UnBind();
    gold = 20;
    binder->Bind();
    EXPECT_EQ(hero->Gold, 20);
    // Binding again pulls the 20 through the same member binders and does not build new ones.
    EXPECT_EQ(binder->BinderCaches(), first);
}

TEST_F(BindMapTest, AMemberTakesTextThatParsesAndRaisesForTextThatDoesNot) {
    const auto hero = MakeShared<Hero>();
    const auto gold = Corvel::BindTarget("Gold", hero, "Gold");
    gold->SetDataInternal(std::string("12"));
    EXPECT_EQ(hero->Gold, 12);
    EXPECT_THROW(gold->SetDataInternal(std::string("abc")), FormatError);
    // Parsing fails before anything is written, so the earlier 12 stands.
    EXPECT_EQ(hero->Gold, 12);

    // Text takes any value's text form, even one that the conversion table has no row for.
    const auto name = Corvel::BindTarget("Name", hero, "Name");
    name->SetDataInternal(2.5f);
    EXPECT_EQ(hero->Name, "2.5");
    name->SetDataInternal(Color(1, 0, 0, 1));
    EXPECT_EQ(hero->Name, Color(1, 0, 0, 1).ToString());
}

TEST_F(BindMapTest, WithoutATargetNothingIsBoundAndNothingIsWritten) {
    const auto board = MakeShared<Scoreboard>();
    Corvel::RegisterMap(*board);
    EXPECT_EQ(SourceCount("Default", "Score"), 1);
    // Score is published all the same: an empty object member is skipped and does not stop the
    // rest of the map.
    EXPECT_EQ(SourceCount("Default", "Hero.Gold.Home"), 0) << "the team member holds no object";

    const auto untargeted = Corvel::BindSource("Away", Ref<Object>());
    EXPECT_TRUE(untargeted->BinderCaches().IsEmpty());

    auto hero = MakeShared<Hero>();
    const auto gold = Corvel::BindTarget("Gold", hero, "Gold");
    // The binder does not keep its object alive. Once the hero is gone, a write is ignored and a
    // read gives null.
    hero = nullptr;
    gold->SetDataInternal(7);
    EXPECT_TRUE(gold->Value().IsNull());
}

TEST_F(BindMapTest, EachControlsDefaultMemberIsOneThatBindingCanFind) {
    for (const auto& [type, member] : TypeCaches::AutoBindComponentTypeDic())
        EXPECT_TRUE(TypeCaches::CheckTypeHasPropertyOrFieldByName(*type, member)) << type->Name() << "." << member;
    // A lookup that said yes to any name would pass the loop above but fail here.
    EXPECT_FALSE(TypeCaches::CheckTypeHasPropertyOrFieldByName(TypeOf<Text>(), "text"));
}

TEST_F(BindMapTest, AMemberThatTheTypeLacksReadsAsNone) {
    const auto hero = MakeShared<Hero>();
    const auto binder = Corvel::BindSource("Nothing", hero, "Missing");
    EXPECT_TRUE(binder->Value().IsNull());
    // Writing to a member that does not exist is ignored, and the other members stay as they are.
    binder->SetValue(5);
    EXPECT_EQ(hero->Gold, 0);
}

}  // namespace
}  // namespace Tavo::DataBinding
