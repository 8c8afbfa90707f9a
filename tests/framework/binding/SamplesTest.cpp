/*
 * Runs the binding samples as live scene objects and checks the values at their far ends: the keys
 * published for a player, a label fed by property binders, and a script that binds its own
 * members. Values move while frames run, so each test runs some between a change and its check.
 */
#include "engine/ui/text/Text.h"
#include "framework/binding/BindingTypes.h"
#include "framework/binding/Corvel.h"
#include "framework/binding/components/PropertyBinder.h"
#include "framework/binding/samples/BindableScriptTest.h"
#include "framework/binding/samples/CorvelSampleGameManager.h"
#include "framework/binding/samples/PropertyBinderTestData.h"
#include "tests/support/InterfaceTest.h"

namespace Tavo::Sample {
namespace {

using DataBinding::Corvel::BindSource;
using DataBinding::Corvel::BindTarget;

class SamplesTest : public Testing::InterfaceTest {
protected:
    SamplesTest() { DataBinding::RegisterBindingTypes(); }
};

TEST_F(SamplesTest, TheGameManagerPublishesEachMemberOfItsPlayer) {
    std::optional<std::string> name;
    // Starts at -1 so that a published 0 can be told from no delivery at all.
    int exp = -1;
    BindTarget<std::optional<std::string>>("CorvelSamplePlayerData.Name.PlayerData",
                                           [&name](std::optional<std::string> value) { name = value; });
    BindTarget<int>("CorvelSamplePlayerData.Exp.PlayerData", [&exp](int value) { exp = value; });
    const auto manager = Spawn<CorvelSampleGameManager>("Game");
    RunFrames(1);
    EXPECT_EQ(name, "Player");
    EXPECT_EQ(exp, 0);

    manager->StartRoutine("UpdatePlayTime");
    RunSeconds(5.5f);
    EXPECT_NEAR(manager->Player->PlayTime, 5.5f, 0.05f);
    // Stat is the fractional part of PlayTime, about 0.5 after 5.5 seconds. It is compared with
    // the actual PlayTime, so the tolerance allowed above does not matter here.
    EXPECT_NEAR(manager->Player->Stat, std::fmod(manager->Player->PlayTime, 1.0f), 1e-5f);
    EXPECT_EQ(exp, 1);
}

TEST_F(SamplesTest, PropertyBindersFillTheTestDataThatItsLabelShows) {
    const auto canvas = SpawnCanvas();
    const auto data = SpawnAt<PropertyBinderTestData>(canvas, Rect(0, 0, 600, 100), "Data");
    const auto label = SpawnAt<Text>(data->GetTransform(), Rect(0, 0, 600, 100), "Label");
    data->OnCreated();  // The label came after the data's creation step.
    for (const auto& [member, key] : {std::pair{"StrValue", "Str"}, {"IntValue", "Int"}, {"FloatValue", "Float"}}) {
        const auto binder = data->GetSceneObject()->AddComponent<DataBinding::PropertyBinder>();
        // The scene object is already active, so the binder is switched off while its fields are
        // filled and binds with all of them once enabled.
        binder->SetEnabled(false);
        binder->Target = data;
        binder->Property = member;
        binder->Key = key;
        binder->SetEnabled(true);
    }
    // These sources come after their destinations, which must pick them up later.
    BindSource<std::optional<std::string>>("Str", [] { return std::string("corn"); });
    BindSource<int>("Int", [] { return 7; });
    BindSource<float>("Float", [] { return 2.5f; });
    // Each value has two steps to make: from its key into the member, then from the member into
    // the label's text.
    RunFrames(2);
    EXPECT_EQ(label->Content(), "corn\t7\t2.5");
}

TEST_F(SamplesTest, TheBindableScriptCarriesItsSourceToBothDestinationsWhileEnabled) {
    const auto script = Spawn<BindableScriptTest>("Bindable");
    script->AutoSrc = "hay";
    RunFrames(2);
    EXPECT_EQ(script->AutoDst, "hay");
    EXPECT_EQ(script->ManualDst, "hay");

    // Disabling must stop both destinations: "straw" is held back for these frames and arrives
    // only after the script is enabled again.
    script->SetEnabled(false);
    script->AutoSrc = "straw";
    RunFrames(2);
    EXPECT_EQ(script->AutoDst, "hay");
    EXPECT_EQ(script->ManualDst, "hay");

    script->SetEnabled(true);
    RunFrames(2);
    EXPECT_EQ(script->AutoDst, "straw");
    EXPECT_EQ(script->ManualDst, "straw");
}

}  // namespace
}  // namespace Tavo::Sample
