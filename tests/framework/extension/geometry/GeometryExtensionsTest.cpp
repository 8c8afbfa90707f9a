/*
 * Checks the geometry helpers with small shapes whose results can be worked out by hand. Functions
 * that return a value are compared directly, while SetCenter changes the rectangle it is given, so
 * the order of steps matters in that test. The last test covers replacing named parts of a value
 * and taking a value apart into variables.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "framework/extension/geometry/QuaternionExtension.h"
#include "framework/extension/geometry/RectExtension.h"
#include "framework/extension/geometry/Vector2Extension.h"
#include "framework/extension/geometry/Vector3Extension.h"
#include "framework/extension/geometry/Vector4IntExtension.h"
#include "tests/support/IsNear.h"

namespace Tavo::Extension {
namespace {

TEST(VectorExtensions, OneDistanceIsToTheLineAndTheOtherToTheSegment) {
    EXPECT_FLOAT_EQ(Vector2Extension::Distance2Line({10, 5}, {-1, 0}, {1, 0}), 5);
    // The nearest point of the segment is its end (1, 0), so the distance is the root of 9 * 9 + 5
    // * 5, not the height of 5 above the line.
    EXPECT_FLOAT_EQ(Vector3Extension::Distance2Line({10, 5}, {-1, 0}, {1, 0}), std::sqrt(106.0f));
    EXPECT_THAT(RotateAroundPivot({2, 0, 0}, {1, 0, 0}, Vector3(0, 90, 0)), IsNear(Vector3(1, 0, -1)));
    EXPECT_EQ(Clamp01(Vector3(-1, 0.5f, 2)), Vector3(0, 0.5f, 1));
    EXPECT_TRUE(IsNaN(Vector2(1, NAN)) && !IsNaN(Vector4(1, INFINITY, -INFINITY, 0)));
}

TEST(QuaternionExtension, PowersScaleTheTurn) {
    const auto turn = [](float degrees) { return Quaternion::AngleAxis(degrees, Vector3::Up()); };
    EXPECT_THAT(Pow(turn(40), 1.5f), IsNear(turn(60)));
    // The length is raised to the power as well: an identity scaled to W = 3 becomes W = 9.
    EXPECT_THAT(Pow(ScalarMultiply(turn(0), 3), 2), IsNear(Quaternion(0, 0, 0, 9)));
    EXPECT_THAT(WithAngleAxis(turn(40), 10), IsNear(turn(10)));
    EXPECT_THAT(WithEuler(Quaternion::Euler(10, 20, 30), {.Y = 50}), IsNear(Quaternion::Euler(10, 50, 30)));
}

TEST(RectExtension, GrowsMovesAndSplits) {
    Rect rect(0, 0, 10, 10);
    EXPECT_EQ(Expand(rect, 1), Rect(-1, -1, 12, 12));
    // The first two numbers move the corner and the last two come off the size: 10 - 3 and 10 - 4.
    EXPECT_EQ(Reduce(rect, {1, 2, 3, 4}), Rect(1, 2, 7, 6));
    SetCenter(rect, 0, 1);
    EXPECT_EQ(rect, Rect(-5, -4, 10, 10));
    EXPECT_EQ(SplitHorizontal({0, 0, 90, 10}, 2, 3), Rect(60, 0, 30, 10));
    // Two cells of 10 fit into a width of 25, so index 5 is row 2, column 1. In the next line none
    // fits, yet one column is still used, which puts index 5 in row 5.
    EXPECT_EQ(SplitGrid({0, 0, 25, 100}, 10, 10, 5), Rect(10, 20, 10, 10));
    EXPECT_EQ(SplitGrid({0, 0, 5, 100}, 10, 10, 5), Rect(0, 50, 10, 10));
    EXPECT_EQ(SplitTableGrid({0, 0, 90, 100}, 3, 20, 4), Rect(30, 20, 30, 20));
    EXPECT_THROW(SplitTableGrid(rect, 0, 1, 0), ArgumentError);
}

TEST(ValueParts, OnlyTheNamedPartsChange) {
    EXPECT_EQ(With(Vector3(1, 2, 3), {.Y = 5}), Vector3(1, 5, 3));
    EXPECT_EQ(With(Color32(1, 2, 3, 4), {.A = 9}), Color32(1, 2, 3, 9));
    EXPECT_EQ(With(Rect(1, 2, 3, 4), {.X = 0, .Size = Vector2(7, 8)}), Rect(0, 2, 7, 8));
    EXPECT_EQ(With(Ray(), {.Direction = Vector3(0, 0, 5)}).Direction, Vector3::Forward());
    EXPECT_EQ(With(Ray2D(), {.Direction = Vector3(0, 2, 5)}).Direction, Vector2::Up());
    // The single element is applied after the column, so M23 = 3 replaces the 0 that Column3 put
    // there.
    EXPECT_EQ(With(Matrix4x4::Identity(), {.Column3 = Vector4(1, 2, 0, 1), .M23 = 3}), Matrix4x4::Translate({1, 2, 3}));

    float m[16];
    Deconstruct(Matrix4x4::Translate({1, 2, 3}), m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9], m[10],
                m[11], m[12], m[13], m[14], m[15]);
    // The elements come out row by row, which puts the translation at positions 3, 7 and 11.
    EXPECT_THAT(m, testing::ElementsAre(1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1));
    Vector3 center, size, min, max;
    Deconstruct(Bounds({}, {2, 4, 6}), center, size, min, max);
    EXPECT_EQ(min, Vector3(-1, -2, -3));
}

}  // namespace
}  // namespace Tavo::Extension
