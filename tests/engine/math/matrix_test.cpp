/*
 * Checks that 4x4 transforms are built, applied and taken apart by the same left-handed rules.
 * Placement and view matrices are tested by round trips over one shared table, and projections by
 * sending points on the edges of the view to the edges of clip space. The look-at matrix is
 * compared with GLM's own version.
 */
#include "engine/math/matrix.h"

#include <gtest/gtest.h>

#include <glm/ext/matrix_transform.hpp>

#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "tests/engine/math/near.h"

namespace engine {
namespace {

using testing::SameRotation;
using testing::VectorNear;

struct PlacementCase {
  Vector3 position;
  Vector3 eulerDegrees;
  Vector3 scale;
};

// The rows go from the identity to uneven scales and angles beyond 180 degrees. Different Euler
// angles can describe one rotation, so the tests compare rotations and never angles. All scales
// are positive, since a mirrored one has a test of its own.
const PlacementCase kPlacements[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {2, 2, 2}},
    {{-5, 0.5f, 8}, {30, 45, 10}, {1, 3, 0.5f}},
    {{0, -1, 0}, {-80, 200, 170}, {0.25f, 1, 4}},
};

TEST(MatrixTest, TrsDecomposesIntoItsParts) {
  for (const PlacementCase& c : kPlacements) {
    const Quaternion rotation = Euler(c.eulerDegrees);
    const Matrix4 matrix = TRS(c.position, rotation, c.scale);
    EXPECT_TRUE(VectorNear(PositionOf(matrix), c.position, 1e-5f));
    EXPECT_TRUE(VectorNear(LossyScaleOf(matrix), c.scale, 1e-5f));
    EXPECT_TRUE(SameRotation(RotationOf(matrix), rotation, 1e-2f));
  }
}

TEST(MatrixTest, TrsScalesThenRotatesThenMoves) {
  // Following (0, 0, 1): scaling gives (0, 0, 2), the 90 degree turn about y takes it to (2, 0,
  // 0), and the move gives (12, 0, 0). Another order would end elsewhere. MultiplyVector leaves
  // out the move.
  const Matrix4 matrix = TRS({10, 0, 0}, Euler(0, 90, 0), {2, 2, 2});
  EXPECT_TRUE(VectorNear(MultiplyPoint3x4(matrix, {0, 0, 1}), {12, 0, 0}, 1e-5f));
  EXPECT_TRUE(VectorNear(MultiplyPoint(matrix, {0, 0, 1}), {12, 0, 0}, 1e-5f));
  EXPECT_TRUE(VectorNear(MultiplyVector(matrix, {0, 0, 1}), {2, 0, 0}, 1e-5f));
}

// A matrix shows that it mirrors but not which axis was negated, so the sign is put on x by
// convention. The rotation comes out unchanged only when the same choice is used for both.
TEST(MatrixTest, MirroredMatrixReportsNegativeXScale) {
  const Matrix4 matrix = TRS({0, 0, 0}, Euler(0, 30, 0), {-2, 1, 1});
  EXPECT_TRUE(VectorNear(LossyScaleOf(matrix), {-2, 1, 1}, 1e-5f));
  EXPECT_TRUE(SameRotation(RotationOf(matrix), Euler(0, 30, 0), 1e-2f));
}

TEST(MatrixTest, PerspectiveMapsNearAndFarToOpenGlDepth) {
  const Matrix4 projection = PerspectiveLH(60.0f, 2.0f, 0.5f, 100.0f);
  EXPECT_NEAR(MultiplyPoint(projection, {0, 0, 0.5f}).z, -1.0f, 1e-5f);
  EXPECT_NEAR(MultiplyPoint(projection, {0, 0, 100.0f}).z, 1.0f, 1e-4f);
  // The top edge of the view at distance d sits at d * tan(30 degrees).
  const float top = 10.0f * std::tan(30.0f * kDegreesToRadians);
  EXPECT_NEAR(MultiplyPoint(projection, {0, top, 10.0f}).y, 1.0f, 1e-5f);
  // The aspect of 2 makes the view twice as wide as it is high, so its right edge is at 2 * top,
  // about 11.55 at distance 10.
  EXPECT_NEAR(MultiplyPoint(projection, {2.0f * top, 0, 10.0f}).x, 1.0f, 1e-5f);
  EXPECT_GT(MultiplyPoint(projection, {1, 0, 10}).x, 0.0f) << "right of the camera is +x";
}

TEST(MatrixTest, OrthographicKeepsSizesWithDistance) {
  // Half the height is 5, and the aspect of 2 makes half the width 10. The same x and y limits
  // hold at the near plane 1 and the far plane 11.
  const Matrix4 projection = OrthographicLH(5.0f, 2.0f, 1.0f, 11.0f);
  EXPECT_TRUE(VectorNear(MultiplyPoint(projection, {10, 5, 1}), {1, 1, -1}, 1e-5f));
  EXPECT_TRUE(VectorNear(MultiplyPoint(projection, {-10, -5, 11}), {-1, -1, 1}, 1e-5f));
}

TEST(MatrixTest, ViewMatrixUndoesTheCameraPlacement) {
  for (const PlacementCase& c : kPlacements) {
    const Quaternion rotation = Euler(c.eulerDegrees);
    const Matrix4 view = ViewMatrix(c.position, rotation);
    // The scale is fixed at 1 and the table's own scale is ignored, because ViewMatrix takes only
    // a position and a rotation.
    const Matrix4 placement = TRS(c.position, rotation, Vector3(1.0f));
    const Vector3 local(0.3f, -2.0f, 7.0f);
    EXPECT_TRUE(
        VectorNear(MultiplyPoint3x4(view, MultiplyPoint3x4(placement, local)), local, 1e-4f));
  }
}

TEST(MatrixTest, LookAtMatchesTheLeftHandedCameraConvention) {
  const Vector3 eye(3, 4, -5);
  const Vector3 target(0, 1, 2);
  const Matrix4 view = LookAtLH(eye, target);
  const Matrix4 reference = glm::lookAtLH(eye, target, kWorldUp);
  for (int column = 0; column < 4; ++column) {
    // Taking Vector3 of a column drops its fourth element, so the comparison covers the upper
    // three rows.
    EXPECT_TRUE(VectorNear(Vector3(view[column]), Vector3(reference[column]), 1e-5f)) << column;
  }
  EXPECT_GT(MultiplyPoint3x4(view, target).z, 0.0f) << "the target is in front";
}

}  // namespace
}  // namespace engine
