/*
 * Checks the transform tween factories by running them against real transforms and comparing the
 * resulting pose with numbers worked out by hand. A large table samples simple factories halfway,
 * and the later tests cover what such a table cannot show: overshoot, pooled shakes, cached and
 * speed-based paths, and moving ends. Most tests create a tween, let RunQuarters advance time by
 * quarters of a second, then read the transform back. A few sample the tween or its path function
 * directly, where an exact factor matters.
 */
#include "framework/tween/catalogue/transform/TransformTweeners.h"

#include "engine/physics/PhysicsSettings.h"
#include "engine/render/DebugDraw.h"
#include "framework/tween/catalogue/paths/TweenParabola.h"
#include "framework/tween/catalogue/physics/TweenGravity.h"
#include "framework/tween/catalogue/transform/TweenShake.h"
#include "tests/framework/tween/TweenTest.h"

namespace Tavo::Testing {
namespace {

namespace Shortcut = Velora::TransformExtension;
using Velora::SpaceMode;
using TransformTweenersTest = TweenTest;

// Every row runs for half a second. Most last one second and so stand at factor 0.5, but the
// speed-based row takes its 4 as units per second: from z 3 to 19 is 16 units, and half a second
// covers 2 of them, giving 5.
TEST_F(TransformTweenersTest, EachFactoryTakesItsQuantityHalfway) {
    using T = Ref<Transform>;
    const auto parent = NewTransform();
    parent->SetPosition({10, 0, 0});
    // Static so that the lambdas can use it without a capture; a capturing lambda would not
    // convert to the plain function pointers held in the table.
    static const T other = NewTransform(parent);
    other->SetLocalPosition({3, 4, 5});
    other->SetLocalEulerAngles({0, 50, 0});
    other->SetLocalScale({3, 3, 3});

    constexpr auto position = &Transform::LocalPosition;
    constexpr auto angles = &Transform::LocalEulerAngles;
    constexpr auto scale = &Transform::LocalScale;
    const Vector3 diagonal = Vector3(1, 1, 0).Normalized();
    // Each starts at (1, 2, 3) in its parent, turned by 10 degrees about y.
    const std::tuple<void (*)(T), Vector3 (Transform::*)() const, Vector3> cases[] = {
        {[](T t) {
             // World ends are read back as local values: the target starts at world x 11, halfway
             // to 13 is 12, and less the parent's 10 that is 2.
             Velora::Position(t, {13, 2, 3}, 1);
         },
         position,
         {2, 2, 3}},
        {[](T t) { Velora::Position(t, other, 1); }, position, {2, 3, 4}},
        {[](T t) { Velora::Position(t, other, t, 1, SpaceMode::Local); }, position, {2, 3, 4}},
        {[](T t) {
             Shortcut::TweenLocalPosition(t, {0, 0, 0}, {2, 2, 2}, 1);
         },
         position,
         {1, 1, 1}},
        {[](T t) { Velora::PositionX(t, 15, 1); }, position, {3, 2, 3}},
        {[](T t) { Velora::LocalPositionX(t, 15, 1); }, position, {8, 2, 3}},
        {[](T t) { Velora::PositionY(t, 0, 8, 1); }, position, {1, 4, 3}},
        {[](T t) { SetSpeedBased(Velora::LocalPositionZ(t, 19, 4), true); }, position, {1, 2, 5}},
        {[](T t) { Velora::LocalRotation(t, Quaternion::Euler(0, 90, 0), 1); }, angles, {0, 50, 0}},
        {[](T t) {
             // The point lies straight along +x from the target's world position (11, 2, 3), a yaw
             // of 90 degrees, so halfway from 10 is 50.
             Shortcut::TweenLookAt(t, {20, 2, 3}, 1);
         },
         angles,
         {0, 50, 0}},
        {[](T t) {
             // By default an angle goes the short way round: 390 is the same heading as 30, and
             // halfway from 10 is 20.
             Velora::EulerAngles(t, {0, 390, 0}, 1);
         },
         angles,
         {0, 20, 0}},
        {[](T t) {
             // Beyond360 keeps the full turn, so the blend runs from 10 to 390 and passes 200.
             Velora::LocalEulerAngles(t, {0, 390, 0}, 1, Velora::AngleMode::Beyond360);
         },
         angles,
         {0, 200, 0}},
        {[](T t) { Velora::LocalEulerAngles(t, other, 1); }, angles, {0, 30, 0}},
        {[](T t) { Velora::EulerAnglesX(t, 0, 40, 1); }, angles, {20, 10, 0}},
        {[](T t) { Velora::EulerAnglesY(t, 330, 1); }, angles, {0, 350, 0}},
        {[](T t) { Velora::LocalEulerAnglesZ(t, 0, 300, 1, false); }, angles, {0, 10, 150}},
        {[](T t) { Velora::Scale(t, 0, 1); }, scale, {0.5f, 0.5f, 0.5f}},
        {[](T t) { Velora::Scale(t, other, 1); }, scale, {2, 2, 2}},
        {[](T t) { Velora::ScaleX(t, 3, 1); }, scale, {2, 1, 1}},
        {[](T t) { Velora::ScaleY(t, 3, 1); }, scale, {1, 2, 1}},
        {[](T t) { Velora::ScaleZ(t, 3, 1); }, scale, {1, 1, 2}},
        {[](T t) {
             Velora::Forward(t, {1, 0, 0}, {0, 1, 0}, 1);
         },
         &Transform::Forward, diagonal},
        {[](T t) {
             Velora::Backward(t, {1, 0, 0}, {0, 1, 0}, 1);
         },
         &Transform::Forward, -diagonal},
        {[](T t) {
             // With one direction given, the blend starts from the current up axis, which the turn
             // about y has left at (0, 1, 0).
             Velora::Up(t, {1, 0, 0}, 1);
         },
         &Transform::Up, diagonal},
        {[](T t) {
             Velora::Down(t, {-1, 0, 0}, 1);
         },
         &Transform::Up, diagonal},
        {[](T t) {
             Velora::Right(t, {1, 0, 0}, {0, 1, 0}, 1);
         },
         &Transform::Right, diagonal},
        {[](T t) {
             Velora::Left(t, {1, 0, 0}, {0, 1, 0}, 1);
         },
         &Transform::Right, -diagonal},
        {[](T t) { Velora::Transform(t, t->Parent(), other, 1); }, position, {1.5f, 2, 2.5f}},
        {[](T t) { Velora::Transform(t, t->Parent(), other, 1)->SetAxisY(false); }, angles, {0, 10, 0}},
        {[](T t) { Velora::Parabola(t, t->Parent(), other, 2, 1); }, position, {1.5f, 4, 2.5f}},
        // Half a second into two is the first crest of one cycle, damped to three quarters.
        {[](T t) { Velora::ShakePosition(t, 4, 1, 2); }, position, {4, 5, 6}},
        {[](T t) {
             Shortcut::ShakeRotation(t, {0, 40, 0}, 1, 2);
         },
         angles,
         {0, 40, 0}},
        {[](T t) { Velora::Shake(t, 0, 0, 4, 1, 2); }, scale, {4, 4, 4}},
    };
    for (int row = 0; const auto& [play, read, expected] : cases) {
        // A fresh target per row, so no row starts from the pose that another one left.
        const auto target = NewTransform(parent);
        target->SetLocalPosition({1, 2, 3});
        target->SetLocalEulerAngles({0, 10, 0});
        play(target);
        RunQuarters(2);
        EXPECT_THAT((*target.*read)(), IsNear(expected, 1e-3f)) << "row " << row++;
        // Ends the row's tween, which would otherwise keep running during the following rows.
        Velora::StopAll();
    }
}

// Factor 1.2 carries a world-space pose past its end, to 12 on a way of 10, while in local space
// the same factor stops at 10.
TEST_F(TransformTweenersTest, APoseBetweenTwoTransformsOvershootsOnlyInTheWorld) {
    const auto from = NewTransform();
    const auto to = NewTransform();
    to->SetPosition({10, 0, 0});
    for (const auto& [space, reached] : {std::pair{SpaceMode::World, 12.0f}, {SpaceMode::Local, 10.0f}}) {
        const auto target = NewTransform();
        const auto pose = Velora::Transform(target, from, to, 1);
        pose->Space = space;
        // The space is chosen after creation, so the ends are prepared by hand before sampling.
        pose->PrepareSample();
        pose->Sample(1.2f);
        EXPECT_THAT(target->Position(), IsNear(Vector3(reached, 0, 0)));
        Stop(pose);
    }
}

// Stopped tweens go back to a pool, so a shake must not carry its old start pose or its borrowed
// data object into its next use.
TEST_F(TransformTweenersTest, AShakeRestoresOnlyItsOwnPoseAndLeavesSharedDataAlone) {
    const auto data = MakeShared<Velora::TweenShakeData>();
    data->Reset();
    data->Count = 1;
    const auto first = NewTransform();
    const auto shake = Velora::Shake(first, data, 1);
    RunQuarters();
    // A quarter of a one-second, one-cycle shake is its first crest, and the damping has by then
    // taken a quarter off: 1 * 0.75 on each axis.
    EXPECT_EQ(first->Position(), Vector3::One() * 0.75f);
    Stop(shake);
    RunQuarters();
    EXPECT_EQ(first->Position(), Vector3::Zero());

    const auto second = NewTransform();
    second->SetPosition({7, 0, 0});
    // Getting the same object back proves the reuse that this test depends on. The new shake has a
    // count of 9 and is stopped before time moves on.
    ASSERT_EQ(Stop(Velora::ShakePosition(second, 1, 9, 1)), shake);
    RunQuarters();
    EXPECT_EQ(second->Position(), Vector3(7, 0, 0));
    // The count of 9 went into the shake's own data and not into the object the first caller had
    // passed in.
    EXPECT_EQ(data->Count, 1);
}

// The height added is 4 * height * f * (1 - f): at 0.25 that is 8 * 0.1875 = 1.5, and at 1.5 it is
// 8 * 1.5 * -0.5 = -6.
TEST_F(TransformTweenersTest, AnArcRisesBetweenItsEndsAndFallsBelowThemBeyond) {
    const auto at = [](float factor) {
        return Velora::TweenParabola::GetPositionByFactor({0, 0, 0}, {10, 0, 0}, 2, factor);
    };
    EXPECT_EQ(at(0), Vector3::Zero());
    EXPECT_EQ(at(0.25f), Vector3(2.5f, 1.5f, 0));
    EXPECT_EQ(at(0.5f), Vector3(5, 2, 0));
    EXPECT_EQ(at(1).Y, 0);
    EXPECT_EQ(at(1.5f), Vector3(15, -6, 0));
    // This overload takes the direction of the rise, so equal ends still give an arc, here along
    // x.
    EXPECT_EQ(Velora::TweenParabola::GetPositionByFactor({0, 0, 0}, {0, 0, 0}, {1, 0, 0}, 2, 0.5f), Vector3(2, 0, 0));
}

TEST_F(TransformTweenersTest, ACachedPathArrivesFacingAlongItself) {
    // Precision is the factor step between cached points: 0.01 makes 100 steps and so 101 points.
    // A step longer than the whole path still leaves the two ends.
    for (auto [precision, points] : {std::pair{0.01f, 101}, {0.1f, 11}, {5.0f, 2}}) {
        const auto target = NewTransform();
        const auto arc =
            SetPrecision(SetKeepForward(Velora::Parabola(target, {0, 0, 0}, {10, 0, 0}, 0, 1), true), precision);
        RunQuarters();
        EXPECT_EQ(arc->CachePointCount(), points);
        EXPECT_THAT(target->Position(), IsNear(Vector3(2.5f, 0, 0)));
        RunQuarters(3);
        EXPECT_THAT(target->Position(), IsNear(Vector3(10, 0, 0)));
        EXPECT_THAT(target->Forward(), IsNear(Vector3::Right()));
    }
}

TEST_F(TransformTweenersTest, ACachedPathSharesItsFactorOutPointByPoint) {
    const auto arc = SetKeepForward(Velora::Parabola(NewTransform(), {0, 0, 0}, {10, 0, 0}, 0, 1), true);
    Vector3 position;
    Vector3 angles;
    // A hundred steps of 0.01 come to just under 1, and what lies beyond them is the last point.
    arc->SampleByFactor(0.9999997f, position, angles);
    EXPECT_EQ(position, arc->CachePointList.Back().Position);
    // Halfway between the points at 0.01 and 0.02, so the position is blended between 0.1 and 0.2.
    arc->SampleByFactor(0.015f, position, angles);
    EXPECT_THAT(position, IsNear(Vector3(0.15f, 0, 0)));

    const auto drawn = Velora::Create<Velora::TweenParabola>();
    drawn->End.SetPosition({10, 0, 0});
    // The line list may already hold entries, so the difference is counted: 101 points are joined
    // by 100 lines.
    const std::size_t before = DebugDraw::Lines().size();
    drawn->DrawGizmos();
    EXPECT_EQ(DebugDraw::Lines().size() - before, 100u) << "a path without a target is drawn too";
}

TEST_F(TransformTweenersTest, ASpeedBasedPathCoversEqualDistances) {
    const auto thrown = NewTransform();
    const auto still = NewTransform();
    // Up 4 and down again is 8 units, which takes 2 seconds at speed 4. Each quarter must then
    // cover 1 unit; an even factor would already reach 1.75 after the first.
    SetSpeedBased(Velora::Parabola(thrown, {0, 0, 0}, {0, 0, 0}, 4, 4), true);
    // A path of no length has no duration to derive from its speed, and must leave the target
    // where it is.
    SetSpeedBased(Velora::Parabola(still, {1, 0, 0}, {1, 0, 0}, 0, 4), true);
    for (const float height : {1, 2, 3, 4, 3}) {
        RunQuarters();
        EXPECT_NEAR(thrown->Position().Y, height, 1e-3f);
    }
    EXPECT_EQ(still->Position(), Vector3(1, 0, 0));
}

TEST_F(TransformTweenersTest, AnArcFollowsAnEndThatIsATransformWhileThatLasts) {
    const auto thrown = NewTransform();
    const auto goal = NewTransform();
    // The goal is attached first and moved afterwards, so the arc has to read its position while
    // running.
    Velora::Parabola(thrown, {4, 0, 0}, {0, 0, 0}, 0, 1)->End.SetTarget(goal);
    goal->SetPosition({4, 0, 8});
    RunQuarters();
    EXPECT_EQ(thrown->Position(), Vector3(4, 0, 2));
    // With the goal gone, the end falls back to the stored (0, 0, 0): three quarters of the way
    // from x 4 is 1.
    Destroy(goal->GetSceneObject());
    RunQuarters(2);
    EXPECT_EQ(thrown->Position(), Vector3(1, 0, 0));
}

TEST_F(TransformTweenersTest, GravityRunsFromWhatItIs) {
    PhysicsSettings::Current().Gravity = {0, -10, 0};
    // Just the end is given; the start is the -10 set above, and a quarter of the way to -20 is
    // -12.5.
    Velora::Gravity({0, -20, 0}, 1);
    RunQuarters();
    EXPECT_EQ(PhysicsSettings::Current().Gravity, Vector3(0, -12.5f, 0));
}

}  // namespace
}  // namespace Tavo::Testing
