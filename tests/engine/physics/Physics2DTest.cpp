/*
 * Drops, moves and queries 2D shapes against a cup-shaped polygon, whose hollow must count as
 * empty. A recorder on one of the touching objects turns its callbacks into words, so a test
 * compares the whole course of events as one string.
 */
#include "engine/physics/2d/Physics2D.h"

#include "engine/physics/2d/ColliderShapes2D.h"
#include "engine/physics/ContactHandler.h"
#include "engine/scene/frame/Time.h"
#include "tests/support/EngineTest.h"

using namespace Tavo;

namespace {

struct Recorder2D : Component, ContactHandler2D {
    std::string Heard;
    void OnOverlapEnter2D(Ref<Collider2D>) override { Heard += "enter "; }
    void OnOverlapExit2D(Ref<Collider2D>) override { Heard += "exit "; }
    void OnHitEnter2D(const Collision2D& collision) override { Heard += collision.Normal.Y > 0.9f ? "land " : "bump "; }
};

struct Flatland : Testing::EngineTest {
    /// A cup whose inside spans x from -1 to 1, with its floor at y = 0.
    Flatland() { Cup->Points = {{-2, -1}, {2, -1}, {2, 3}, {1, 3}, {1, 0}, {-1, 0}, {-1, 3}, {-2, 3}}; }
    void Step(int count = 1) { RunFrames(count, Time::FixedDeltaTime); }

    Ref<PolygonCollider2D> Cup = Spawn<PolygonCollider2D>();
};

}  // namespace

TEST_F(Flatland, ABallFallsIntoAConcavePolygon) {
    const auto ball = Spawn<CircleCollider2D>()->GetSceneObject();
    const auto body = ball->AddComponent<Rigidbody2D>();
    const auto recorder = ball->AddComponent<Recorder2D>();
    body->SetPosition({0, 5});
    Step(150);
    // The ball rests on the inner floor with its centre one radius up; a convex hull of the cup
    // would have held it at the rim, above y = 3.
    EXPECT_NEAR(body->Position().Y, 0.5f, 0.03f);
    EXPECT_EQ(recorder->Heard, "land ");
}

TEST_F(Flatland, AKinematicBodyFiresTriggers) {
    Cup->IsTrigger = true;
    const auto recorder = Cup->GetSceneObject()->AddComponent<Recorder2D>();
    const auto body = Spawn<BoxCollider2D>()->GetSceneObject()->AddComponent<Rigidbody2D>();
    body->IsKinematic = true;
    // The hollow, the right wall's inner edge, a place far outside, and one that is not a number,
    // which must add no event.
    for (const Vector2 place : {Vector2(0, 2), Vector2(1, 2), Vector2(9, 2), Vector2(NAN, 0)}) {
        body->MovePosition(place);
        Step();
    }
    EXPECT_EQ(recorder->Heard, "enter exit ");
}

TEST_F(Flatland, QueriesSeeTransformsAsTheyStand) {
    Spawn<BoxCollider2D>()->Size = {};
    Cup->GetTransform()->Translate({0, 1, 0});
    // The walls are 1 away from the centre on both sides, but belong to one collider, which is
    // counted once.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 3}, 0.9f).IsEmpty());
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 3}, 1.1f).Count(), 1);
}
