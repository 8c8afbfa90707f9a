/*
 * Checks the maths types against results worked out by hand and against identities such as a
 * matrix times its inverse. Angles are in degrees, and the expected turns follow a left-handed
 * system with Y up and Z forward. Exact comparison is used where the result must be exact, and
 * IsNear or a tolerance where rounding may creep in.
 */
#include <cstring>

#include <gmock/gmock.h>

#include "engine/base/maths/AnimationCurve.h"
#include "engine/base/maths/Bounds.h"
#include "engine/base/maths/Color32.h"
#include "engine/base/maths/Gradient.h"
#include "engine/base/maths/Matrix4x4.h"
#include "engine/base/maths/Plane.h"
#include "tests/support/IsNear.h"

namespace Tavo {
namespace {

TEST(Mathf, WrapsValuesAndAngles) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    // A half turn could be 180 or -180; the positive one is expected.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180);
    // The short way from 10 to 350 is -20, and a quarter of that leads to 5.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 0.25f), 5);
}

TEST(Mathf, SmoothDampArrivesWithoutOvershooting) {
    for (const float target : {10.0f, -10.0f}) {
        // Starts with a speed of 200 towards the target, enough to carry it past within a few
        // steps if nothing held it back.
        float value = 0, velocity = target * 20;
        for (int step = 0; step < 200; ++step) {
            value = Mathf::SmoothDamp(value, target, velocity, 0.3f, Mathf::Infinity, 0.02f);
            // Checked at each of the 200 steps, as an overshoot would have settled again by the
            // end.
            ASSERT_LE(std::abs(value), 10);
        }
        EXPECT_NEAR(value, target, 1e-3);
    }
}

TEST(Vector3, HandlesDegenerateInput) {
    // A vector this short counts as having no direction and gives zero rather than a unit vector.
    EXPECT_EQ(Vector3(1e-5f, 0, 0).Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector3::Angle({}, Vector3::Up()), 0);
    EXPECT_EQ(Vector3::Project(Vector3::One(), {}), Vector3::Zero());
    EXPECT_THROW(Vector3()[3], OutOfRangeError);
}

TEST(Quaternion, TurnsLeftHandedAboutZThenXThenY) {
    EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), IsNear(Vector3::Right()));
    EXPECT_THAT(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), IsNear(Vector3::Down()));
    // Right goes to up, up to forward, and forward back to right.
    EXPECT_THAT(Quaternion::Euler(90, 90, 90) * Vector3::Right(), IsNear(Vector3::Right()));
    // Up goes to left, stays there in the turn about X, and ends at forward.
    EXPECT_THAT(Quaternion::Euler(90, 90, 90) * Vector3::Up(), IsNear(Vector3::Forward()));
}

TEST(Quaternion, EulerIsItsThreeTurnsToTheLastBit) {
    for (const Vector3 angles : {Vector3(0, 0, 0), Vector3(-0.0f, 0, 0), Vector3(30, -45, 200), Vector3(-90, 0, 12.5f),
                                 Vector3(0, 360, -0.001f), Vector3(1e-30f, -1e30f, 720)}) {
        // The rightmost factor turns first, so this product is Z, then X, then Y.
        const Quaternion turns = Quaternion::AngleAxis(angles.Y, Vector3::Up()) *
                                 Quaternion::AngleAxis(angles.X, Vector3::Right()) *
                                 Quaternion::AngleAxis(angles.Z, Vector3::Forward());
        const Quaternion euler = Quaternion::Euler(angles);
        // Compares bytes because == could not tell -0 from 0, and the angles include a negative
        // zero as well as very small and very large values.
        EXPECT_EQ(std::memcmp(&euler, &turns, sizeof euler), 0) << angles.ToString();
    }
}

TEST(Quaternion, EulerAnglesAndLookRotationGiveTheRotationBack) {
    EXPECT_THAT(Quaternion::Euler(-30, -90, 10).EulerAngles(), IsNear(Vector3(330, 270, 10), 1e-3f));
    // At 90 and -90 the turns about Y and Z share an axis, so many triples of angles give one
    // rotation. That is why the loop compares rotations and not the angles themselves.
    for (const float x : {0.0f, 35.0f, 90.0f, 180.0f, -90.0f}) {
        for (const float y : {0.0f, 100.0f, 180.0f, 359.99f}) {
            for (const float z : {0.0f, 180.0f, -40.0f}) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                const Vector3 angles = q.EulerAngles();
                SCOPED_TRACE(Vector3(x, y, z).ToString());
                EXPECT_TRUE(Quaternion::Approximately(Quaternion::Euler(angles), q));
                // Angles are given from 0 up to but not including 360, so 360 itself must come
                // back as 0.
                EXPECT_TRUE(std::min({angles.X, angles.Y, angles.Z}) >= 0 &&
                            std::max({angles.X, angles.Y, angles.Z}) < 360);
                EXPECT_TRUE(
                    Quaternion::Approximately(Quaternion::LookRotation(q * Vector3::Forward(), q * Vector3::Up()), q));
            }
        }
    }
    EXPECT_THAT(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), IsNear(Vector3::Up()));
    // Opposite directions have a zero cross product, so the axis of the turn has to be chosen some
    // other way.
    EXPECT_THAT(Quaternion::FromToRotation(Vector3::Up(), Vector3::Down()) * Vector3::Up(), IsNear(Vector3::Down()));
}

TEST(Quaternion, BlendsTheShortWayRound) {
    // From 10 to 290 the short way is -80; a quarter of it leads to -10, which reads as 350.
    EXPECT_NEAR(Quaternion::Slerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 290, 0), 0.25f).EulerAngles().Y,
                350, 1e-3);
    EXPECT_NEAR(Quaternion::RotateTowards({}, Quaternion::Euler(0, 90, 0), 30).EulerAngles().Y, 30, 1e-3);
}

TEST(Matrix4x4, ComposesInvertsAndProjects) {
    const Matrix4x4 trs = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 3, 4});
    // Scaling gives (2, 3, 4), the turn about Y gives (4, 3, -2), and moving by (1, 2, 3) gives
    // (5, 5, 1).
    EXPECT_THAT(trs.MultiplyPoint({1, 1, 1}), IsNear(Vector3(5, 5, 1)));
    const Matrix4x4 projection = Matrix4x4::Perspective(90, 2, 1, 11);
    // With 90 degrees of view the half height equals the depth, 11, and the aspect of 2 makes the
    // half width 22. So this is the far top right corner, and depth runs from -1 at the near plane
    // to 1.
    EXPECT_THAT(projection.MultiplyPoint({22, 11, 11}), IsNear(Vector3::One()));
    EXPECT_THAT(projection.MultiplyPoint({0, -1, 1}), IsNear(Vector3(0, -1, -1)));
    const Matrix4x4 roundTrip = (projection * trs).Inverse() * (projection * trs);
    for (int column = 0; column < 4; ++column)
        EXPECT_THAT(roundTrip.GetColumn(column), IsNear(Matrix4x4::Identity().GetColumn(column))) << column;
    // A scale of zero on one axis cannot be undone; the result is the zero matrix, with no error.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
}

TEST(Color, ConvertsToAndFromHtmlHsvAndBytes) {
    // A short form doubles its digits, so f80 reads as ff8800, and alpha is full when left out.
    EXPECT_EQ(Color32(*Color::ParseHtml("#f80")), Color32(0xFF, 0x88, 0x00, 0xFF));
    EXPECT_EQ(Color32(*Color::ParseHtml("#12345678")), Color32(0x12, 0x34, 0x56, 0x78));
    EXPECT_EQ(Color32(*Color::ParseHtml("Orange")), Color32(0xFF, 0xA5, 0x00, 0xFF));
    for (const char* bad : {"", "#", "#12345", "#ggg", "#-1-1-1", "ff0000"}) EXPECT_FALSE(Color::ParseHtml(bad)) << bad;

    float hue = 0, saturation = 0, value = 0;
    Color::RGBToHSV({0.8f, 0.4f, 0.6f}, hue, saturation, value);
    // Red is largest at 0.8 and the spread is 0.4, so the saturation is 0.5. Hue is 60 * (0.4 -
    // 0.6) / 0.4 = -30 degrees, which wraps to 330.
    EXPECT_THAT(Vector3(hue, saturation, value), IsNear(Vector3(330.0f / 360, 0.5f, 0.8f)));
    EXPECT_THAT(Color::HSVToRGB(hue, saturation, value), IsNear(Color(0.8f, 0.4f, 0.6f)));
    // Channels are clamped to 0 and 1 before scaling, and NaN becomes 0.
    EXPECT_EQ(Color32(Color(0.5f, -1, 2, std::nanf(""))), Color32(128, 0, 255, 0));
}

TEST(Ray, MeetsBoxesAndPlanesOnlyAhead) {
    // The second argument is the full size: the box spans 4 to 6 in Z and -1 to 1 in X, so the ray
    // at X = 2 misses.
    const Bounds box({0, 0, 5}, {2, 2, 2});
    EXPECT_EQ(box.IntersectRay({{}, Vector3::Forward()}), 4);
    EXPECT_FALSE(box.IntersectRay({{}, Vector3::Back()}));
    EXPECT_FALSE(box.IntersectRay({{2, 0, 0}, Vector3::Forward()}));
    // The plane goes through the given point, so it lies at height 1 and the ray from height 4
    // meets it after 3.
    const Plane floor(Vector3::Up(), Vector3(7, 1, 7));
    EXPECT_EQ(floor.Raycast({{0, 4, 0}, Vector3::Down()}), 3);
    EXPECT_FALSE(floor.Raycast({{0, 4, 0}, Vector3::Up()}));
}

TEST(AnimationCurve, FollowsTangentsAndWrapModes) {
    // The ease covers 3 * 0.25² - 2 * 0.25³ = 0.15625 of the way from 1 down to 0.
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 1, 1, 0).Evaluate(0.25f), 0.84375f);
    // An infinite tangent holds the key's value until the next key.
    EXPECT_EQ((AnimationCurve{{0, 3, 0, Mathf::Infinity}, {1, 9}}).Evaluate(0.99f), 3);
    AnimationCurve line = AnimationCurve::Linear(1, 0, 3, 8);
    for (const auto& [mode, beyond] :
         {std::pair{WrapMode::ClampForever, 8.0f}, {WrapMode::Loop, 2}, {WrapMode::PingPong, 6}}) {
        line.PostWrapMode = mode;
        // The line rises by 4 per unit and 3.5 is half a unit past its end. Looping reads it at
        // 1.5, giving 2, and turning back reads it at 2.5, giving 6.
        EXPECT_FLOAT_EQ(line.Evaluate(3.5f), beyond);
    }
    // A key already stands at time 3, so none is added and -1 comes back.
    EXPECT_EQ(line.AddKey({3, 5}), -1);
}

TEST(Gradient, BlendsColourAndAlphaOnTheirOwnKeys) {
    Gradient gradient;
    gradient.ColorKeys = {{Color::Red(), 0.5f}, {Color::Blue(), 1}};
    gradient.AlphaKeys = {{0, 0}, {1, 1}};
    // Before the first colour key its colour holds, while alpha is already blending.
    EXPECT_THAT(gradient.Evaluate(0.25f), IsNear(Color(1, 0, 0, 0.25f)));
    EXPECT_THAT(gradient.Evaluate(0.75f), IsNear(Color(0.5f, 0, 0.5f, 0.75f)));
    gradient.Mode = GradientMode::Fixed;
    // In fixed mode a time between two keys takes the later key, for alpha too.
    EXPECT_EQ(gradient.Evaluate(0.75f), Color::Blue());
}

}  // namespace
}  // namespace Tavo
