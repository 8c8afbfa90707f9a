#include "framework/runtime/physics/PhysicsUtil.h"

#include "engine/physics/2d/ColliderShapes2D.h"
#include "engine/physics/3d/ColliderShapes.h"
#include "engine/scene/Script.h"
#include "framework/runtime/physics/Physics2DUtil.h"
#include "tests/support/EngineTest.h"
#include "tests/support/IsNear.h"

namespace Tavo::Physical {

namespace {

using testing::ElementsAre;
using testing::Optional;

struct Crate : Script {};

constexpr LayerMask All = LayerMask::Everything();

/// Unit boxes along x: a bare one at 2, and crates at 4, 6 and 8, which are made out of order.
class PhysicsQueries : public Testing::EngineTest {
protected:
    PhysicsQueries() { Spawn<BoxCollider>()->GetTransform()->SetPosition({2, 0, 0}); }

    static Ref<Crate> CrateAt(float x) {
        const auto crate = Spawn<Crate>();
        crate->GetTransform()->SetPosition({x, 0, 0});
        Spawn<BoxCollider>("Solid", crate->GetTransform());
        Spawn<BoxCollider2D>("Flat", crate->GetTransform());
        return crate;
    }

    Ref<Crate> Middle = CrateAt(6);
    Ref<Crate> Far = CrateAt(8);
    Ref<Crate> Near = CrateAt(4);
};

TEST_F(PhysicsQueries, RaysGiveTheNearestFirstAndPassWhatLacksTheComponent) {
    RaycastHit hit;
    EXPECT_TRUE(PhysicsUtil::Raycast({}, Vector3::Right(), hit, 20, All));
    EXPECT_THAT(hit.Point, IsNear(Vector3(1.5f, 0, 0)));
    EXPECT_FALSE(PhysicsUtil::Raycast({}, Vector3::Right(), hit, 1, All));
    EXPECT_FALSE(hit.Collider);

    const auto [crate, point] = PhysicsUtil::Raycast<Crate>({}, Vector3::Right(), 20, All);
    EXPECT_EQ(crate, Near);
    EXPECT_THAT(point, IsNear(Vector3(3.5f, 0, 0)));
    EXPECT_FALSE(PhysicsUtil::Raycast<Crate>({}, Vector3::Right(), 20, LayerMask::Of(9)).first);
    EXPECT_THAT(PhysicsUtil::RaycastAll<Crate>({10, 0, 0}, Vector3::Left(), 20, All),
                ElementsAre(testing::Key(Far), testing::Key(Middle), testing::Key(Near)));
}

TEST_F(PhysicsQueries, OverlapsAreOrderedFromTheirCentre) {
    EXPECT_THAT(PhysicsUtil::OverlapSphere<Crate>({}, 7, All), ElementsAre(Near, Middle));
    EXPECT_THAT(PhysicsUtil::OverlapBox<Crate>({9, 0, 0}, {9, 1, 1}, {}, All), ElementsAre(Far, Middle, Near));
    EXPECT_EQ(PhysicsUtil::OverlapCapsuleNearest<Crate>({}, {12, 0, 0}, 1, All), Middle);
    EXPECT_EQ(PhysicsUtil::OverlapBoxFarthest<Crate>({}, {9, 1, 1}, {}, All), Far);
    EXPECT_THAT(PhysicsUtil::OverlapSphereFarthest<Crate>({}, 9, All, 2), Optional(ElementsAre(Far, Middle)));
    EXPECT_THAT(PhysicsUtil::OverlapSphereNearest<Crate>({}, 7, All, 2), Optional(ElementsAre(Near, Middle)));
    EXPECT_THROW(PhysicsUtil::OverlapSphereNearest<Crate>({}, 7, All, 3), OutOfRangeError);
    EXPECT_THROW(PhysicsUtil::OverlapBoxFarthest<Crate>({}, {9, 1, 1}, {}, All, 4), OutOfRangeError);
    EXPECT_FALSE(PhysicsUtil::OverlapSphereNearest<Crate>({}, 3, All));
    EXPECT_FALSE(PhysicsUtil::OverlapSphereNearest<Crate>({}, 3, All, 2));

    PhysicsUtil::ColliderCacheSize = 2;
    EXPECT_THAT(PhysicsUtil::OverlapSphere<Crate>({}, 9, All), ElementsAre(Near));
}

TEST_F(PhysicsQueries, InThePlaneDepthCountsOnlyForTheCountedForms) {
    Near->GetTransform()->SetPosition({4, 0, 50});
    EXPECT_EQ(Physics2DUtil::OverlapCircleAllNearest<Crate>({}, 9, All), Near);
    EXPECT_EQ(Physics2DUtil::OverlapCircleAllFarthest<Crate>({}, 9, All), Far);
    EXPECT_THAT(Physics2DUtil::OverlapCircleAllNearest<Crate>({}, 9, All, 4), Optional(ElementsAre(Middle, Far, Near)));
    EXPECT_THAT(Physics2DUtil::OverlapCircleAllFarthest<Crate>({}, 9, All, 1), Optional(ElementsAre(Near)));
}

TEST_F(PhysicsQueries, APathBouncesUntilItsLengthIsUsedUp) {
    const auto at = [](float x) { return IsNear(Vector3(x, 7, 0), 1e-3f); };
    EXPECT_THAT(PhysicsUtil::GetReflectionPath({3, 0, 0}, Vector3::Right(), 2, All, {0, 7, 0}),
                ElementsAre(at(3), at(3.5f), at(2.5f), at(3)));
    EXPECT_THAT(PhysicsUtil::GetReflectionPath({}, Vector3::Left(), 5, All, {0, 7, 0}), ElementsAre(at(0), at(-5)));
}

}  // namespace

}  // namespace Tavo::Physical
