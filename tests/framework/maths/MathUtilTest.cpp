/*
 * Checks the maths helpers against values worked out by hand, from clamping and easing to
 * geometry, curves and whole-number functions. Scalar results go through one table helper with a
 * shared tolerance, and vectors use IsNear where rounding is expected and plain equality where the
 * result is exact. Many rows probe the edges: reversed bounds, parallel or zero-length lines, NaN,
 * infinity and the largest results that fit. Expected signs rely on the engine's left-handed axes
 * with Y up.
 */
#include "framework/maths/MathUtil.h"

#include <numbers>

#include <gmock/gmock.h>

#include "engine/base/random/Random.h"
#include "framework/maths/AspectRatio.h"
#include "tests/support/IsNear.h"

namespace Tavo::Maths {
namespace {

using testing::ElementsAre;
using V2 = Vector2;
using V3 = Vector3;

// Takes every pair as doubles, so integer, float and double helpers can share one table.
void ExpectEachNear(std::initializer_list<std::pair<double, double>> rows) {
    int row = 0;
    for (auto [actual, expected] : rows) EXPECT_NEAR(actual, expected, 1e-4) << "row " << row++;
}

TEST(MathUtil, ClampsMapsAndWraps) {
    // With reversed bounds Clamp returns the stated maximum, while SafeClamp sorts them first.
    // MapRepeat keeps the sign of the remainder: 15 wraps to 5 and maps to 3, but -5 stays -5 and
    // maps to 2 - 1 = 1. Wrap returns the bound when the range is empty.
    ExpectEachNear({{Clamp(9, 5, 1), 1},
                    {SafeClamp(3, 5, 1), 3},
                    {SafeClamp(9, 5, 1), 5},
                    {ClampMin0(NAN), 0},
                    {ClampMax0(4), 0},
                    {Linear(15, 0, 10, 2, 4), 5},
                    {LinearClamped(15, 0, 10, 2, 4), 4},
                    {MapClamped(-5, 0, 10, 2, 4), 2},
                    {MapSafeClamped(5, 0, 10, 4, 2), 3},
                    {MapRepeat(15, 0, 10, 2, 4), 3},
                    {MapRepeat(-5, 0, 10, 2, 4), 1},
                    {MapToInt(5, 0, 10, 0, 5), 2},
                    {Wrap(370, 0, 360), 10},
                    {Wrap(-1, 2, 5), 2},
                    {Wrap(7.0f, 3.0f, 3.0f), 3},
                    {Shear(-2.25f), -0.25}});
    EXPECT_EQ(Clamp(V2(5, -5), V2(0, 0), V2(1, 1)), V3(1, 0, 0));
    // Bounds may come in either order. Only the inclusive form accepts a value lying on one of
    // them.
    EXPECT_TRUE(InRange(1, 5, 1) && !InRangeExclusive(1, 5, 1) && InRangeExclusive(2, 5, 1));
    // The last argument picks the strict form, which needs a lead of more than the tolerance. The
    // loose form forgives a shortfall within it.
    EXPECT_TRUE(FuzzyGreaterThan(1, 1.05f, 0.1f, false) && !FuzzyGreaterThan(1.05f, 1, 0.1f, true));
}

TEST(MathUtil, EasesAndRounds) {
    // At 0.25 the Hermite weight is 0.0625 * 2.5 = 0.15625. At -1 the polynomial gives 5, and the
    // result of 10 matches a weight held to 1. Berp overshoots its end on the way. Clerp crosses
    // the wrap without reducing the result, hence 360 and not 0. The tie in 1250 goes to the even
    // digit.
    ExpectEachNear({{Hermite(0, 10, 0.25f), 1.5625},
                    {Hermite(0, 10, -1), 10},
                    {Sinerp(0, 1, 1 / 3.0f), 0.5},
                    {Coserp(0, 1, 2 / 3.0f), 0.5},
                    {Berp(0, 1, 0.5f), 1.05102},
                    {Berp(0, 1, 7), 1},
                    {Clerp(350, 10, 0.5f), 360},
                    {Clerp(10, 350, 0.25f), 5},
                    {SmoothStep(3, 2, 6), 0.15625},
                    {Bounce(0.5f), 0.49999},
                    {RoundToSignificantDigits(1250, 2), 1200},
                    {RoundToSignificantDigits(-0.012345, 2), -0.012},
                    {SigmoidDerivative(0), 0.25},
                    {ReLU(-2), 0},
                    {Exp2(3), 8},
                    {LogBaseOf(81, 3), 4}});
    EXPECT_THAT(Hermite(V2(0, 10), V2(10, 0), 0.25f), IsNear(V2(1.5625f, 8.4375f)));
    EXPECT_THROW(RoundToSignificantDigits(1, 17), OutOfRangeError);
    // NaN passes through here, unlike in ClampMin0, which turns it into 0.
    EXPECT_TRUE(std::isnan(ReLU(NAN)));
}

TEST(MathUtil, AnglesTakeTheShortWayRound) {
    // ShortenAngleToAnother restates 350 as -10, the equivalent nearest to 10. Whole turns end at
    // 360 from above and at 0 from below. At 2 to the 40th, neighbouring floats lie 131072 apart,
    // so subtracting 360 repeatedly would never change the value. The vector overload gives 90 for
    // (1, 0) where the two-number one gives 0, so they are not interchangeable.
    ExpectEachNear({{NormalizeAngle(190), -170},
                    {NearestAngleBetween(350, 10), 20},
                    {NearestAngleBetween(10, 350), -20},
                    {ShortenAngleToAnother(350, 10), -10},
                    {NormalizeAngleToAnother(5, 10), 365},
                    {ClampAngle360(720), 360},
                    {ClampAngle360(-360), 0},
                    {ClampAngle360(-10), 350},
                    {ClampAngle360(0x1p40f), 16},
                    {Angle(V2(1, 0)), 90},
                    {Angle(1, 0), 0},
                    {Angle(V3(1, 0, 0), V3(1, 1, 0)), 45},
                    {Angle(V3(), V3::Up()), 0},
                    {AngleOff({0, -2}, {3, 0}), -90},
                    {AngleSigned(V3::Right(), V3::Forward(), V3::Up()), -90}});
    // Infinity comes back unchanged, whereas a plain remainder would make it NaN.
    EXPECT_EQ(ClampAngle360(INFINITY), INFINITY);
    EXPECT_TRUE(std::isnan(Angle(V2(), V2::Up())));
    // Each component moves by itself: 350 climbs towards 380, and 0 stops at its target 2 instead
    // of overshooting to 5.
    EXPECT_THAT(MoveTowardsAngle(V2(350, 0), V2(20, 2), 5), IsNear(V2(355, 2)));
}

TEST(MathUtil, Rotates) {
    // Positive angles turn clockwise in the plane: the arm (1, 0) from the pivot becomes (0, -1).
    EXPECT_THAT(Rotate(V2(2, 1), V2(1, 1), 90), IsNear(V2(1, 0)));
    EXPECT_THAT(Rotate(V2(-1, 3), V2(1, 1), -135), IsNear(V2(1, 1 - std::sqrt(8.0f))));
    // An arm off the x axis by less than the precision is read as lying on it.
    EXPECT_EQ(Rotate(V2(3, 1 + 5e-7f), V2(1, 1), 0), V2(3, 1));
    EXPECT_THAT(Rotate(V3(2, 0, 0), V3::Right(), V3::Up(), 90), IsNear(V3(1, 0, -1)));
    // The plain form turns the full 90 degrees, past a target only 45 away. The clamped form below
    // stops at the target's direction, and both keep the length of 2.
    EXPECT_THAT(RotateToward({2, 0}, {1, -1}, 90), IsNear(V2(0, -2)));
    EXPECT_THAT(RotateTowardClamped({2, 0}, {0, 5}, 170), IsNear(V2(0, 2)));
    // Opposite vectors leave the side of the turn open, and it goes through positive Y. The length
    // is blended separately, halfway from 1 to 3.
    EXPECT_THAT(SLerp(V2(1, 0), V2(-3, 0), 0.5f), IsNear(V2(0, 2)));

    // Covers an ordinary turn, the exact opposite, where the cross product gives no axis, and a
    // parallel vector of another length.
    for (const V3 to : {V3(0, 3, 4), V3(-2, 0, 0), V3(7, 0, 0)})
        EXPECT_THAT(FromToRotation(V3::Right(), to) * V3::Right(), IsNear(to.Normalized()));
    EXPECT_THAT(AltForwardLookRotation(V3::Back(), V3::Right(), V3::Up()) * V3::Right(), IsNear(V3::Back()));

    V3 axis;
    float angle = 0;
    // The third argument stands for the whole turn, so half of 80 gives 40 degrees, 30 away from
    // the first rotation.
    GetShortestAngleAxisBetween(Quaternion::Euler(0, 10, 0), SLerp(Quaternion(), Quaternion::Euler(0, 90, 0), 80, 0.5f),
                                axis, angle);
    EXPECT_THAT(axis, IsNear(V3::Up()));
    EXPECT_NEAR(angle, 30, 1e-2);
}

TEST(MathUtil, ProjectsOntoLinesAndSegments) {
    const V3 start(1, 0, 0), end(3, 0, 0), beyond(5, 2, 0);
    // The factor is 4 / 2 = 2, so the line form runs past the end while the segment forms stop
    // there.
    EXPECT_EQ(ClosestPointOnLine(start, end, beyond), V3(5, 0, 0));
    // A line of no length has no direction to project on and yields its start.
    EXPECT_EQ(ClosestPointOnLine(start, start, beyond), start);
    EXPECT_EQ(ClosestPointOnSegment(start, end, beyond), end);
    // The XZ form ignores height when projecting and keeps the point's own Y.
    EXPECT_EQ(ClosestPointOnSegmentXZ(start, end, beyond), V3(3, 2, 0));
    EXPECT_EQ(ProjectPointOnLineSegment(start, end, -beyond), start);
    // The 3D distance is to the endless line, hence 2. The 2D overload measures to the segment:
    // from (6, 4) to its end (3, 0) is 5.
    ExpectEachNear({{ClosestPointOnLineFactor(start, end, beyond), 2},
                    {DistancePointToLine(beyond, start, end), 2},
                    {DistancePointToLine(V2(6, 4), V2(1, 0), V2(3, 0)), 5},
                    {DistancePointToLine(V2(2, 4), V2(1, 0), V2(3, 0)), 4}});

    const V3 line(1.1f, 2.3f, 3.7f);
    for (int i = 1; i < 100; ++i) {
        // The points lie on the line up to rounding. A NaN distance would fail as well, since it
        // compares false.
        EXPECT_LT(DistancePointToLine(line * (i / 100.0f), V3(), line), 0.01f);
        EXPECT_LT(DistancePointToLine(line.XY() * (i / 100.0f), V2(), line.XY()), 0.01f);
    }
}

TEST(MathUtil, IntersectsWhateverTheLengthOfTheVectors) {
    V3 point, other;
    ASSERT_TRUE(LineIntersection({}, {1, 0, 0}, {3, -2, 0}, {1, 1, 0}, point));
    EXPECT_EQ(point, V3(5, 0, 0));
    // In turn an opposite, a parallel and a skew direction, and one of zero length: none gives a
    // meeting point.
    for (const V3 v2 : {V3(-1, 0, 0), V3(5, 0, 0), V3(0, 0, 1), V3()})
        EXPECT_FALSE(LineIntersection({}, {1, 0, 0}, {0, 1, 0}, v2, point));

    // Unit directions count as one where their dot product is within the precision of 1: up to about 1.4e-3 radians.
    for (auto [radians, meets] :
         {std::pair{1e-5f, false}, {1e-4f, false}, {1e-3f, false}, {1.3e-3f, false}, {2e-3f, true}, {1e-2f, true}}) {
        const V3 v2(std::cos(radians), std::sin(radians), 0);
        // The cosine falls short of 1 by about half the angle squared: 8.5e-7 at 1.3e-3 radians,
        // but 2e-6 at 2e-3.
        EXPECT_EQ(LineIntersection({}, {1, 0, 0}, {-1, 0, 0}, v2, point), meets) << radians;
        // The reversed direction must be judged alike, so the sign of the dot product may not
        // matter.
        EXPECT_EQ(LineIntersection({}, {1, 0, 0}, {-1, 0, 0}, -v2, point), meets) << radians;
        if (meets) {
            EXPECT_NEAR(point.X, -1, 1e-4f) << radians;
        }
    }

    ASSERT_TRUE(ClosestPointsOnLines({}, {2, 0, 0}, {3, 1, 5}, {0, 0, 1}, point, other));
    EXPECT_THAT((std::array{point, other}), ElementsAre(V3(3, 0, 0), V3(3, 1, 0)));
    ASSERT_TRUE(LinePlaneIntersection({}, {2, 4, 0}, {0, 2, 0}, V3::Up(), point));
    EXPECT_EQ(point, V3(1, 2, 0));
    // The line's direction is the cross product of the normals in the order given, up by right, so
    // swapping the planes would reverse it.
    ASSERT_TRUE(PlaneIntersection({0, 2, 0}, V3::Up(), {3, 0, 0}, V3::Right(), point, other));
    EXPECT_THAT((std::array{point, other}), ElementsAre(V3(3, 2, 0), V3::Back()));

    V2 crossing;
    // The lines cross at (1, 0), but this segment starts above it at y = 1.
    EXPECT_FALSE(LineSegmentIntersection({0, 0}, {4, 0}, {1, 1}, {1, 3}, crossing));
    ASSERT_TRUE(LineSegmentIntersection({0, 0}, {4, 0}, {1, -1}, {1, 3}, crossing));
    EXPECT_EQ(crossing, V2(1, 0));
}

TEST(MathUtil, TellsInsideFromOutside) {
    const List<V2> notched{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
    EXPECT_TRUE(IsPointInPolygon({0.5f, 2}, notched, false));
    // This point sits in the notch above (2, 1), so it is outside the polygon although inside its
    // bounding box.
    EXPECT_FALSE(IsPointInPolygon({2, 2}, notched, true));
    for (bool containEdge : {false, true}) EXPECT_EQ(IsPointInPolygon({0, 2}, notched, containEdge), containEdge);
    // The point lies on the slanted edge, where x + y = 4, and counts as inside.
    EXPECT_TRUE(IsPointInTriangle({2, 2}, {0, 0}, {4, 0}, {0, 4}));
    EXPECT_FALSE(IsPointInTriangle({2, 2.1f}, {0, 0}, {4, 0}, {0, 4}));
    // Heights are ignored: the area is that of the XZ outline, 3 * 4 / 2.
    EXPECT_EQ(PolygonArea({{0, 9, 0}, {0, 0, 4}, {3, 0, 0}}), 6);

    Random::InitState(5);
    const float alongEdge = Random::Value(), toApex = Random::Value();
    // Seeding again makes the helper draw the same two numbers in the same order as the lines
    // above.
    Random::InitState(5);
    EXPECT_THAT(GetRandPosInTriangle({}, V3::Right(), V3::Up()), IsNear(V3(alongEdge * (1 - toApex), toApex, 0)));
}

TEST(MathUtil, LaysOutPoints) {
    EXPECT_THAT(GetEllipsePoints(V3::Up(), 1, 2, 4),
                ElementsAre(IsNear(V3(1, 1, 0)), IsNear(V3(0, 1, 2)), IsNear(V3(-1, 1, 0)), IsNear(V3(0, 1, -2))));
    // A circle's points lie whole degrees apart: seven of them 51 degrees apart, leaving a gap of 54.
    const auto seven = GetCirclePoints(V3::Up(), 2, 7);
    ASSERT_EQ(seven.Count(), 7);
    for (int i = 0; i < 7; ++i) {
        const double radians = 51 * i * std::numbers::pi / 180;
        EXPECT_THAT(seven[i], IsNear(V3(2 * std::cos(radians), 1, 2 * std::sin(radians)))) << i;
    }
    EXPECT_EQ(GetEllipsePoints({}, 1, 1, 7).Count(), 7);
    // A single point lands on the rim, turned by the golden angle of about 137.5 degrees.
    EXPECT_THAT(GetPointsInCircle({}, 2, 1), ElementsAre(IsNear(V3(-1.47474f, 0, 1.35098f))));
    const auto disc = GetPointsInCircle({}, 1, 16);
    // Inner points lie at the root of (index + 0.5) / 11.5, which spreads them evenly by area.
    // Index 8 is already on the rim, where that rule would give about 0.86.
    ExpectEachNear({{disc[0].Magnitude(), std::sqrt(0.5 / 11.5)},
                    {disc[7].Magnitude(), std::sqrt(7.5 / 11.5)},
                    {disc[8].Magnitude(), 1}});

    const auto fan = GetSectorPoints({}, {2, 0, 0}, 90);
    EXPECT_EQ(fan.Count(), 32);
    EXPECT_THAT(fan.Back(), IsNear(V3(0, 0, 2)));
    EXPECT_THAT(GetSphereVertices({}, 2, 90)[1 + 89 * 360], IsNear(V3(2, 0, 0)));
    // Four points cut the height from -2 to 2 into slices of 1, and the first sits in the middle
    // of its slice.
    EXPECT_NEAR(GetSphericalDistributionPoints(2, 4)[0].Z, -1.5f, 1e-4);
}

TEST(MathUtil, CurvesPassThroughTheirEnds) {
    // Two steps give three points, both ends included.
    EXPECT_THAT(GetBezierPoints({{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}, 2), ElementsAre(V3(), V3(1, 1, 0), V3(2, 0, 0)));
    EXPECT_EQ(GetBezierPoint({0, 0, 0}, {0, 4, 0}, {2, 4, 0}, {2, 0, 0}, 0.5f), V3(1, 3, 0));
    EXPECT_EQ(CatmullRom({0, 0, 0}, {1, 16, 0}, {2, 16, 0}, {3, 0, 0}, 0.5f), V3(1.5f, 18, 0));
    // The starting point is left out of the path.
    EXPECT_THAT(GetCurvePathPoints({{0, 0, 0}, {8, 0, 0}}), ElementsAre(V3(4, 0, 0), V3(8, 0, 0)));
    // A path that ends where it began borrows its outer control points from the other end, so the
    // curve runs smoothly through the join.
    const auto loop = GetPathControlPointGenerator({V3(), V3::Right(), V3::Up(), V3()});
    EXPECT_THAT((std::array{loop.Front(), loop.Back()}), ElementsAre(V3::Up(), V3::Right()));
}

TEST(MathUtil, WholeNumbersDoNotOverflowOnTheWay) {
    // The product 60000 * 90000 does not fit in 32 bits, though the result does. Choosing 25 of 30
    // equals choosing 5, and the rising form of (n, k) equals the plain one of (n + k - 1, k). An
    // empty product is 1.
    ExpectEachNear({{Lcm(60000, 90000), 180000},
                    {Lcm(0, 0), 0},
                    {Gcd(-12, 18), 6},
                    {Fibonacci(0), 0},
                    {Fibonacci(10), 55},
                    {BinomialCoefficient(21, 2), 210},
                    {RisingBinomialCoefficient(30, 2), 465},
                    {BinomialCoefficient(30, 25), 142506},
                    {RisingBinomialCoefficient(6, 25), 142506},
                    {BinomialCoefficient(3, 4), 0},
                    {FallingFactorial(5, 0), 1}});
    // 20 is the last factorial that fits in 64 bits.
    EXPECT_EQ(Factorial(20), 2432902008176640000u);
    // This result fits in 64 bits, but multiplying fully before each division would overflow on
    // the way. The next central coefficient no longer fits and must throw.
    EXPECT_EQ(BinomialCoefficient(67, 33), 14226520737620288370u);
    EXPECT_THROW(BinomialCoefficient(68, 34), OverflowError);
    // The sign is dropped, the list ascends, and the root 6 appears once.
    EXPECT_THAT(DividersOf(-36), ElementsAre(1, 2, 3, 4, 6, 9, 12, 18, 36));
    EXPECT_THAT(CommonDividersOf(6, 9), ElementsAre(1, 3));
    EXPECT_THAT(CommonDividersOf(6, 0), ElementsAre());
    for (int n = -1; n < 11; ++n) EXPECT_EQ(IsPrime(n), n == 2 || n == 3 || n == 5 || n == 7) << n;
    EXPECT_EQ(GetAspectRatio(1920, 1080), V2(16, 9));
    EXPECT_THROW(GetAspectRatio(1, 0), ArgumentError);
}

}  // namespace
}  // namespace Tavo::Maths
