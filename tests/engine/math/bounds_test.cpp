/*
 * Checks an axis-aligned box: growing it, testing points and other boxes against it, and finding
 * where a ray enters it. Faces belong to the box, so touching counts as inside throughout. The ray
 * test walks a table of rays against one box two units wide.
 */
#include "engine/math/bounds.h"

#include <gtest/gtest.h>

#include "tests/engine/math/near.h"

namespace engine {
namespace {

using testing::VectorNear;

TEST(BoundsTest, EncapsulateGrowsJustEnough) {
  // The arguments are centre and size, so this box runs from -1 to 1 on each axis.
  BoundingBox box({0, 0, 0}, {2, 2, 2});
  box.Encapsulate(Vector3(3, 0, 0));
  EXPECT_TRUE(VectorNear(box.min(), {-1, -1, -1}, 1e-6f));
  EXPECT_TRUE(VectorNear(box.max(), {3, 1, 1}, 1e-6f));
  box.Encapsulate(BoundingBox::FromMinMax({-4, 0, 0}, {-3, 5, 0}));
  EXPECT_TRUE(VectorNear(box.min(), {-4, -1, -1}, 1e-6f));
  EXPECT_TRUE(VectorNear(box.max(), {3, 5, 1}, 1e-6f));
  box.Encapsulate(Vector3(0, 0, 0));
  // The origin is already inside, so nothing grows: 3 - (-4) = 7, 5 - (-1) = 6 and 1 - (-1) = 2.
  EXPECT_TRUE(VectorNear(box.size(), {7, 6, 2}, 1e-6f));
  // Expand adds to the whole size, so each side moves out by 1.
  box.Expand(2.0f);
  EXPECT_TRUE(VectorNear(box.size(), {9, 8, 4}, 1e-6f));
}

TEST(BoundsTest, ContainsAndIntersectsCountTouchingAsInside) {
  const BoundingBox box = BoundingBox::FromMinMax({0, 0, 0}, {1, 1, 1});
  EXPECT_TRUE(box.Contains({1, 1, 1}));
  EXPECT_TRUE(box.Contains({0.5f, 0, 0.5f}));
  EXPECT_FALSE(box.Contains({1.01f, 0.5f, 0.5f}));
  EXPECT_TRUE(box.Intersects(BoundingBox::FromMinMax({1, 0, 0}, {2, 1, 1})));
  EXPECT_TRUE(box.Intersects(BoundingBox::FromMinMax({0.2f, 0.2f, 0.2f}, {0.3f, 0.3f, 0.3f})));
  EXPECT_FALSE(box.Intersects(BoundingBox::FromMinMax({1.1f, 0, 0}, {2, 1, 1})));
  EXPECT_FALSE(box.Intersects(BoundingBox::FromMinMax({0, 2, 0}, {1, 3, 1})));
  // The point is 2 beyond the box in x, level in y and 1 below in z: 4 + 0 + 1 = 5.
  EXPECT_FLOAT_EQ(box.SquaredDistance({3, 0.5f, -1}), 5.0f);
  EXPECT_TRUE(VectorNear(box.ClosestPoint({3, 0.5f, -1}), {1, 0.5f, 0}, 0.0f));
}

struct RayCase {
  Vector3 origin;
  Vector3 direction;
  bool hits;
  // Length along the ray, not a multiple of direction: the diagonal ray goes from (-3, -3, 0) to
  // (-1, -1, 0), which is 2 * sqrt(2). Not compared for a miss.
  float distance;
};

TEST(BoundsTest, RayIntersectionDistance) {
  const BoundingBox box = BoundingBox::FromMinMax({-1, -1, -1}, {1, 1, 1});
  const RayCase cases[] = {
      {{0, 0, -5}, {0, 0, 1}, true, 4.0f},                     // straight in
      {{0, 0, -5}, {0, 0, -1}, false, 0.0f},                   // box behind
      {{0, 0, 0}, {1, 0, 0}, true, 0.0f},                      // starts inside
      {{-5, 1, 0}, {1, 0, 0}, true, 4.0f},                     // slides along a face
      {{-5, 1.01f, 0}, {1, 0, 0}, false, 0.0f},                // just above it
      {{-3, -3, 0}, {1, 1, 0}, true, 2.0f * std::sqrt(2.0f)},  // through an edge
      {{-5, 0, 0}, {1, 2, 0}, false, 0.0f},                    // passes above
      {{0, 0, -5}, {0, 0, 0}, false, 0.0f},                    // no direction
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.origin.x << " " << c.origin.y << " " << c.origin.z);
    const std::optional<float> hit = box.IntersectRay(Ray(c.origin, c.direction));
    // Must stop here on a mismatch, because the next check reads the optional.
    ASSERT_EQ(hit.has_value(), c.hits);
    if (c.hits) {
      EXPECT_NEAR(*hit, c.distance, 1e-5f);
    }
  }
}

}  // namespace
}  // namespace engine
