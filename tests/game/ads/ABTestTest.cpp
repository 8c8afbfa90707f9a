/*
 * Checks how an A/B test group settles on a variant and how values, references and scene objects
 * follow that choice. The fixture writes one group, Shop, with variants A, B and C, and a scripted
 * publisher names B as the remote choice. Tests then change the remote answer or the group's test
 * fields and read the result back.
 */
#include "game/ads/ab/ABTestObject.h"
#include "game/ads/ab/ABTestSetting.h"
#include "game/ads/ab/ABTestValueReference.h"
#include "tests/game/ads/AdsTest.h"

namespace Tavo::Game {

namespace {

class ABTests : public Testing::AdsTest {
protected:
    ABTests() {
        // C alone has a weight, so the weighted pick lands on it, and C alone has no value, which
        // serves the fallback cases.
        WriteAsset("Setting/ABTestSetting.yaml", R"(
GroupList:
  - Group: Shop
    SdkKey: shop
    ConfigList: [{ Key: A, Value: "False" }, { Key: B, Value: "True" }, { Key: C, Weight: 5 }]
)");
        Publisher.Remote.Add("shop", "B");
    }

    static ABTestGroup& Shop() { return *ABTestSetting::Ins()->GetGroup("Shop"); }

    // Initialized after the base class and before the constructor body, so the body can already
    // fill Remote.
    Testing::ScriptedPublisher& Publisher = UseScriptedPublisher();
};

TEST_F(ABTests, AKnownTestKeyBeatsTheRemoteValueWhichBeatsTheFirstVariant) {
    Shop().TestKey = "Unknown";
    EXPECT_EQ(Shop().CurrentKey(), "B");
    Shop().TestKey = "C";
    EXPECT_EQ(Shop().CurrentKey(), "C");

    // Without this the test key C would still win, and the failing remote lookup below would not
    // be reached.
    ABTestSetting::Ins()->ClearAllTest();
    Publisher.Remote.Clear();
    EXPECT_EQ(Shop().CurrentKey(), "A");
    EXPECT_THAT(LogLines, HasLine("ABTest</color>Get Shop Failed"));
}

TEST_F(ABTests, ValuesFallBackWhenTheGroupOrTheVariantIsMissing) {
    const auto tests = ABTestSetting::Ins();
    EXPECT_TRUE(tests->GetValue<bool>("Shop"));
    EXPECT_EQ(tests->GetValue("Shop", "A"), "False");
    EXPECT_EQ(tests->GetValue<int>("Missing", {}, 7), 7);

    Publisher.Remote["shop"] = "Z";
    // No variant is called Z, so the string lookup returns its fallback. The typed lookups differ:
    // the group gives 7, the setting gives 0.
    EXPECT_EQ(tests->GetValue("Shop", {}, "fallback"), "fallback");
    EXPECT_EQ(Shop().GetValue<int>({}, 7), 7);
    EXPECT_EQ(tests->GetValue<int>("Shop", {}, 7), 0);
    EXPECT_EQ(Shop().CurrentValue(), "False");

    Shop().TestValue = "12";
    // TestValue wins even over a variant asked for by name, whose own value is "False".
    EXPECT_EQ(tests->GetValue<int>("Shop", "A"), 12);
}

TEST_F(ABTests, TheWeightedPickIsKeptButChoosesNothing) {
    EXPECT_EQ(Shop().SaveKey.Value(), "C");
    EXPECT_EQ(Shop().CurrentKey(), "B");
    Shop().SaveKey.SetValue("A");
    // Load builds a fresh setting, so the A it reports was stored outside the first object.
    EXPECT_EQ(ABTestSetting::Load()->GetGroup("Shop")->SaveKey.Value(), "A");
}

TEST_F(ABTests, AReferenceTakesTheRowOfTheCurrentVariant) {
    ABTestValueReference<int> price{false, "Shop", 1, {{"A", 10, true}, {"B", 20}}};
    EXPECT_EQ(price.GetValue(), 1);
    price.EnableAbTest = true;
    EXPECT_EQ(price.GetValue(), 20);
    // Row A was built with the flag set; the lookup has moved it to B.
    EXPECT_TRUE(!price.List[0].IsCurrentConfig && price.List[1].IsCurrentConfig);
    Publisher.Remote["shop"] = "C";
    EXPECT_EQ(price.GetValue(), 1);
}

TEST_F(ABTests, AnObjectSwitchesItsTargetsByTheFlag) {
    const auto target = SceneObject::Create();
    for (auto [variant, isActive] : {std::pair{"A", false}, {"B", true}, {"C", false}}) {
        Publisher.Remote["shop"] = variant;
        // Key and targets are filled in after the spawn, so the object must read them in the
        // frames that follow. The null target has to be skipped, and C, lacking a value, counts as
        // false.
        const auto object = Spawn<ABTestObject>();
        object->Key = "Shop";
        object->TargetList = {nullptr, target};
        RunFrames();
        EXPECT_EQ(target->ActiveSelf(), isActive) << variant;
    }
}

}  // namespace

}  // namespace Tavo::Game
