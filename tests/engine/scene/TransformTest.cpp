#include "engine/scene/Transform.h"

#include "tests/support/EngineTest.h"

using namespace Tavo;

namespace {

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << arg.ToString();
    return Vector3::Distance(arg, Vector3(x, y, z)) < 1e-4f;
}

struct Watcher : Component {
    int Moves = 0;
    void OnEnabled() override { WatchTransform(true); }
    void OnTransformMoved() override { ++Moves; }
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
    EXPECT_THAT(Child->Position(), IsAt(16, 2, 0));
    EXPECT_THAT(Child->Forward(), IsAt(1, 0, 0));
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
    EXPECT_THAT(other->LocalEulerAngles(), IsAt(0, 270, 0));
    other->SetParent(nullptr, false);
    EXPECT_THAT(other->Position(), IsAt(0, 0, -5));
    EXPECT_THROW(Parent->SetParent(Child), InvalidOperationError);
}

TEST_F(Transforms, ChildrenAreFoundByPathAndKeepTheirOrder) {
    const auto leaf = Spawn<Transform>("Leaf", Spawn<Transform>("Child", Parent));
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
    Child->Position();
    Parent->Translate({1, 0, 0});
    EXPECT_EQ(watcher->Moves, 2);
}

TEST_F(Transforms, AnotherKindOfTransformTakesOverPlaceChildrenAndHandles) {
    Parent->GetSceneObject()->AddComponent<SpecialTransform>();
    RunFrames();
    EXPECT_TRUE(Parent.As<SpecialTransform>());
    EXPECT_EQ(Child->Parent(), Parent);
    EXPECT_THAT(Child->Position(), IsAt(10, 0, 0));
}
