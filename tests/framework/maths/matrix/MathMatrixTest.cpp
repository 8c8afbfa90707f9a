/*
 * Checks rotation, scaling and translation matrices by applying them to simple vectors.
 */
#include "framework/maths/matrix/MathMatrix.h"

#include "tests/support/IsNear.h"

namespace Tavo::Maths {
namespace {

TEST(MathMatrix, RotatesAboutEachAxisFromItsOwnElements) {
    // Angles are in degrees, and a positive quarter turn takes X to Y, Y to Z and Z to X.
    EXPECT_THAT(MathMatrix::RotateZ(90) * Vector3(1, 0, 0), IsNear(Vector3(0, 1, 0), 1e-6f));
    EXPECT_THAT(MathMatrix::RotateX(90) * Vector3(0, 1, 0), IsNear(Vector3(0, 0, 1), 1e-6f));
    EXPECT_THAT(MathMatrix::RotateY(90) * Vector3(0, 0, 1), IsNear(Vector3(1, 0, 0), 1e-6f));
    EXPECT_EQ(MathMatrix::RotateY(1e-7f).Matrix, MathMatrix().Matrix);
}

TEST(MathMatrix, ProductAppliesTheRightFactorFirst) {
    // Scaling first gives 2 + 1, 2 + 2 and 2 + 3. With the factors swapped, the shift is doubled
    // too: (1 + 1) * 2 = 4.
    EXPECT_EQ((MathMatrix::Translate(1, 2, 3) * MathMatrix::Scale(2)) * Vector3(1, 1, 1), Vector3(3, 4, 5));
    EXPECT_EQ((MathMatrix::Scale(2) * MathMatrix::Translate(1, 2, 3)) * Vector3(1, 1, 1), Vector3(4, 6, 8));
    EXPECT_EQ(MathMatrix::Scale3D(1, 2, 3) * Vector3(1, 1, 1), Vector3(1, 2, 3));
    MathMatrix moved = MathMatrix::Translate(5, 0, 0);
    // Resets the matrix in place, so the earlier shift must be gone.
    moved.LoadIdentity();
    EXPECT_EQ(moved * Vector3(1, 1, 1), Vector3(1, 1, 1));
}

}  // namespace
}  // namespace Tavo::Maths
