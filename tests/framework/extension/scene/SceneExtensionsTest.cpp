/*
 * Checks searches through a hierarchy, transform setters for single axes, visibility to a camera
 * and the reuse of child objects. The tests that need a ready hierarchy share a chain of four
 * objects, built anew for each test. Positions and scales are chosen so that mixing up local and
 * world space gives a different number.
 */
#include <gmock/gmock.h>

#include "engine/render/camera/Camera.h"
#include "engine/scene/Script.h"
#include "framework/extension/scene/ComponentExtension.h"
#include "framework/extension/scene/TransformExtension.h"
#include "tests/support/EngineTest.h"
#include "tests/support/IsNear.h"

namespace Tavo::Extension {
namespace {

using testing::ElementsAre;

class Lamp : public Script {};

// Has one field of an exact script type and one of the general component type, to show which of
// them gets filled in automatically.
class Cab : public Script {
public:
    Ref<Lamp> Light;
    Ref<Component> Anything;

    static void Describe(TypeBuilder<Cab>& type) {
        type.Base<Script>().Field("Light", &Cab::Light).Field("Anything", &Cab::Anything);
    }
};

class SceneExtensions : public Testing::EngineTest {
protected:
    // Members are initialised in the order of their declaration, and each of these uses the one
    // before it, so the order must stay. The empty part between the two slashes becomes a nameless
    // object of its own, which makes Leaf the third in the chain.
    Ref<SceneObject> Top = SceneObject::Create("Top");
    List<Ref<SceneObject>> Chain = CreateChild(Top, "Mid//Leaf");
    Ref<Transform> Leaf = Chain.Back()->GetTransform();
};

TEST_F(SceneExtensions, SearchesSeeInactiveObjectsOnlyWhereTheySaySo) {
    EXPECT_EQ(SceneObjectExtension::Path(Leaf), "/Top/Mid//Leaf");
    EXPECT_EQ(Depth(Leaf), 3);
    const auto lamp = GetOrAddComponent<Lamp>(Leaf);
    const auto cab = GetOrAddComponent<Cab>(Top);
    EXPECT_EQ(GetOrAddComponent<Lamp>(Leaf), lamp);
    // Switching off Mid makes everything below it inactive, Leaf included, while Top stays active.
    Chain[0]->SetActive(false);

    Ref<Lamp> found;
    EXPECT_FALSE(TryGetComponentInChildren(Top, found) || FindInAllChild(Top->GetTransform(), "Leaf"));
    EXPECT_EQ(FindInAllChildFuzzy(Top->GetTransform(), "ea", true), Leaf);
    EXPECT_EQ(SearchComponent<Lamp>(Top, "Leaf"), lamp);
    EXPECT_EQ(FindComponentInParents<Cab>(Leaf), cab);
    CacheAllComponents(cab);
    // Light is filled although the lamp is inactive; a field of the general type stays empty,
    // since any component would fit it.
    EXPECT_TRUE(cab->Light == lamp && !cab->Anything);
    EXPECT_TRUE(DestroyComponent<Lamp>(Leaf) && !lamp);

    SetLayerRecursion(Top, 31);
    // Layer 31 is the sign bit: -1 has it and INT_MAX has the other 31 bits but not this one.
    EXPECT_TRUE(ContainLayers(Chain[2], {-1, LayerMask::Of(31)}) && !ContainOneOfLayers(Chain[2], {INT_MAX}));
}

TEST_F(SceneExtensions, AxisSettersKeepTheOtherComponents) {
    SetLocalScaleXZ(SetPositionY(Top->GetTransform(), 5), 2, 4);
    SetLocalPositionYZ(SetPositionX(Leaf, 6), 1, 1);
    // Top stands at height 5 with scale (2, 1, 4), so local (3, 1, 1) becomes 3 * 2, 5 + 1 and 1 *
    // 4.
    EXPECT_EQ(Leaf->Position(), Vector3(6, 6, 4));
    EXPECT_EQ(GetLocalPositionXZ(Leaf), Vector2(3, 1));
    EXPECT_EQ(CounteractLocalScale(Leaf), Vector3(0.5f, 1, 0.25f));
    EXPECT_NEAR(GetEulerAnglesY(SetLocalEulerAnglesX(SetLocalEulerAnglesY(Leaf, 30), 10)), 30, 1e-3);

    const auto copy = SceneObject::Create()->GetTransform();
    EXPECT_THAT(CopyTrans(copy, Leaf, true)->Position(), IsNear(Vector3(6, 6, 4)));
    // Resetting the local values puts Leaf on its parent, at height 5; the full reset puts it at
    // the world's origin.
    EXPECT_THAT(ResetLocal(Leaf)->Position(), IsNear(Vector3(0, 5, 0)));
    EXPECT_THAT(TransformExtension::Reset(Leaf)->Position(), IsNear(Vector3()));
}

TEST_F(SceneExtensions, OnlyWhatLiesAheadAndWithinThePictureIsInView) {
    const auto camera = Spawn<Camera>();
    // ScreenPosRatio below is given no camera, so it needs one that can be found by this tag.
    camera->GetSceneObject()->SetTag("MainCamera");
    camera->FieldOfView = 90;
    // The first point would project onto the middle of the picture, so being behind the camera has
    // to be tested separately. At distance 4 the picture ends at height 4, which leaves out 5;
    // height 2 lies at 0.5 + 2 / 8 = 0.75.
    for (auto [position, isInView] : {std::pair{Vector3(0, 0, -4), false}, {{0, 5, 4}, false}, {{0, 2, 4}, true}}) {
        Leaf->SetPosition(position);
        EXPECT_EQ(IsInView(Leaf, camera), isInView) << position.ToString();
    }
    EXPECT_THAT(ScreenPosRatio(Leaf), IsNear(Vector2(0.5f, 0.75f)));
}

TEST_F(SceneExtensions, ChildrenAreReusedAndOnlyDeactivated) {
    const auto list = Top->GetTransform();
    // Mid is already there and becomes child 0, so two more are made. Asking for one child later
    // switches the others off without destroying them.
    UpdateChild(list, 3,
                [](int index, Ref<Transform> child) { child->GetSceneObject()->SetName(std::to_string(index)); });
    UpdateChild(list, 1, [](int, Ref<Transform>) {});
    List<std::string> children;
    // The walk goes from the last child to the first, so the callback may detach the child it is
    // given without making the walk skip another.
    ForeachChild(list, [&](Ref<Transform> child) {
        children.Add(child->Name() + (child->GetSceneObject()->ActiveSelf() ? "+" : "-"));
        child->SetParent(nullptr);
    });
    EXPECT_THAT(children, ElementsAre("2-", "1-", "0+"));
}

}  // namespace
}  // namespace Tavo::Extension
