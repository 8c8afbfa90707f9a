/*
 * Checks how transforms combine with their ancestors, change parents, find children, tell watchers
 * of moves and hand over to another kind of transform. The fixture's turned and doubled Parent
 * makes mistakes in the order of scale, rotation and offset show up in the numbers. Watcher counts
 * the moves it hears of and can also write itself to a list shared with others, which reveals the
 * order of the calls.
 */
#include "engine/scene/Transform.h"

#include <vector>

#include "tests/support/EngineTest.h"

using namespace Tavo;

namespace {

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << arg.ToString();
    return Vector3::Distance(arg, Vector3(x, y, z)) < 1e-4f;
}

struct Watcher : Component {
    int Moves = 0;
    // Owned by the test and null until it sets one; without it a watcher just counts.
    std::vector<const Watcher*>* Heard = nullptr;
    void OnEnabled() override { WatchTransform(true); }
    void OnDisabled() override { WatchTransform(false); }
    void OnTransformMoved() override {
        ++Moves;
        if (Heard) Heard->push_back(this);
    }
};

struct SpecialTransform : Transform {};

struct Transforms : Testing::EngineTest {
    /// A parent at x = 10 that faces +x and doubles everything.
    Transforms() {
        Parent->SetPosition({10, 0, 0});
        Parent->SetEulerAngles({0, 90, 0});
        Parent->SetLocalScale(Vector3::One() * 2);
    }
    Ref<Transform> Parent = Spawn<Transform>("Parent");
    Ref<Transform> Child = Spawn<Transform>("Child", Parent);
};

}  // namespace

TEST_F(Transforms, WorldValuesFollowTheAncestors) {
    Child->SetLocalPosition({0, 1, 3});
    // (0, 1, 3) doubles to (0, 2, 6), the turn takes +z to +x, giving (6, 2, 0), and the parent's
    // x of 10 is added.
    EXPECT_THAT(Child->Position(), IsAt(16, 2, 0));
    EXPECT_THAT(Child->Forward(), IsAt(1, 0, 0));
    // Moves along the parent's own forward axis, which is +x, and its scale doesn't stretch the
    // step: 10 becomes 11.
    Parent->Translate({0, 0, 1});
    EXPECT_THAT(Child->Position(), IsAt(17, 2, 0));
    Child->SetPosition({11, 0, -4});
    EXPECT_THAT(Child->LocalPosition(), IsAt(2, 0, 0));
}

TEST_F(Transforms, ReparentingKeepsTheWorldPlaceOrTheLocalOne) {
    const auto other = Spawn<Transform>();
    other->SetParent(Parent);
    EXPECT_THAT(other->Position(), IsAt(0, 0, 0));
    EXPECT_THAT(other->LossyScale(), IsAt(1, 1, 1));
    // To keep facing +z under a parent turned by 90 degrees, the local turn must be -90, read back
    // as 270.
    EXPECT_THAT(other->LocalEulerAngles(), IsAt(0, 270, 0));
    other->SetParent(nullptr, false);
    // The local place was (0, 0, -5), 10 units behind the parent halved by its scale; without a
    // parent it becomes the world place.
    EXPECT_THAT(other->Position(), IsAt(0, 0, -5));
    EXPECT_THROW(Parent->SetParent(Child), InvalidOperationError);
}

TEST_F(Transforms, ChildrenAreFoundByPathAndKeepTheirOrder) {
    const auto leaf = Spawn<Transform>("Leaf", Spawn<Transform>("Child", Parent));
    // The fixture's own Child comes first and has no Leaf, so the search must go on to the second
    // of that name.
    EXPECT_EQ(Parent->Find("Child/Leaf"), leaf);
    EXPECT_FALSE(Parent->Find("Leaf"));
    Child->SetAsLastSibling();
    EXPECT_EQ(Parent->GetChild(1), Child);
    EXPECT_THROW(Parent->GetChild(2), OutOfRangeError);
}

TEST_F(Transforms, AWatcherHearsOfAnAncestorsMoveOnceUntilItLooks) {
    const auto watcher = Child->GetSceneObject()->AddComponent<Watcher>();
    Parent->Translate({1, 0, 0});
    Parent->Translate({1, 0, 0});
    EXPECT_EQ(watcher->Moves, 1);
    // Reading the world position arms the notice again; without it the third move would go unheard
    // like the second.
    Child->Position();
    Parent->Translate({1, 0, 0});
    EXPECT_EQ(watcher->Moves, 2);
}

TEST_F(Transforms, WatchersAreToldInTheObjectsOrderAndOnlyWhileTheyWatch) {
    const Ref<SceneObject> object = Child->GetSceneObject();
    std::vector<const Watcher*> heard;
    std::vector<Ref<Watcher>> watchers;
    for (int index = 0; index < 4; ++index) watchers.push_back(object->AddComponent<Watcher>());
    for (const auto& watcher : watchers) watcher->Heard = &heard;
    // The first comes back after the others, a third is destroyed and a new kind of transform takes over.
    watchers[0]->SetEnabled(false);
    // It starts watching again after the others, yet must be told first, as the object's component
    // order counts.
    watchers[0]->SetEnabled(true);
    watchers[1]->SetEnabled(false);
    DestroyImmediate(watchers[2]);
    object->AddComponent<SpecialTransform>();
    RunFrames();
    Child->Position();

    Parent->Translate({1, 0, 0});
    EXPECT_EQ(heard, (std::vector<const Watcher*>{watchers[0].Get(), watchers[3].Get()}));
}

TEST_F(Transforms, AnotherKindOfTransformTakesOverPlaceChildrenAndHandles) {
    Parent->GetSceneObject()->AddComponent<SpecialTransform>();
    RunFrames();
    EXPECT_TRUE(Parent.As<SpecialTransform>());
    EXPECT_EQ(Child->Parent(), Parent);
    EXPECT_THAT(Child->Position(), IsAt(10, 0, 0));
}
