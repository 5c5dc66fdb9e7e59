/*
 * Checks the pairwise shape tests and the world's overlap queries against answers found another
 * way: tables worked by hand, a corner-and-edge test for boxes, and dense sampling along segments.
 * Small builders make placed WorldShapes, which go to ContactShapes or to the more special
 * functions for boxes and capsules, and the yes or no, the normal and the depth are then compared.
 * The random tests draw from fixed seeds, and several count their outcomes to prove that the
 * sample was a useful one. The last test goes through PhysicsWorld instead, where layer masks and
 * trigger choice also decide the result.
 */
#include "engine/physics/contacts.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/ray_tests.h"
#include "engine/physics/segment.h"
#include "tests/engine/physics/unturned.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace engine {
namespace {

// The axis may have any length but zero, as it is normalised here; the angle is in degrees.
glm::quat About(glm::vec3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

// half is half the edge, so the default cube spans -1 to 1 about its centre. ColliderShape::Box in
// the last test takes full edges instead.
WorldShape Cube(glm::vec3 center, float half = 1.0f, glm::quat rotation = kIdentity) {
  return WorldShape::Box(center, rotation, glm::vec3(half));
}
WorldShape Ball(glm::vec3 center, float radius) { return WorldShape::Sphere(center, radius); }
// start and end bound the core segment and the rounded ends reach a radius further: from y -1 to 1
// with radius 0.5 the pill spans -1.5 to 1.5.
WorldShape Pill(glm::vec3 start, glm::vec3 end, float radius) { return WorldShape::Capsule(start, end, radius); }

struct OverlapCase {
  const char* name;
  WorldShape first;
  WorldShape second;
  bool overlaps;
};

TEST(ShapeOverlap, TableOfPairsAgreesInBothOrders) {
  // Touching counts as overlapping. The short and reaching rows sit close on either side of a
  // known gap. From (1.5, 1.5) to the cube's edge at (1, 1) it is 0.707, so radius 0.6 misses and
  // 0.75 reaches. The capsule across the edge runs along x + y = 2.2, which passes 0.2 / 1.414 =
  // 0.141 from that edge. A cube turned by 45 degrees reaches 1.414 along x, so from 2.3 it comes
  // to 0.886, inside the other cube, and from 2.5 only to 1.086.
  const OverlapCase cases[] = {
      {"spheres apart", Ball({0, 0, 0}, 1), Ball({2.1f, 0, 0}, 1), false},
      {"spheres touching", Ball({0, 0, 0}, 1), Ball({2, 0, 0}, 1), true},
      {"spheres overlapping", Ball({0, 0, 0}, 1), Ball({1.5f, 0.2f, 0}, 1), true},
      {"sphere by capsule side", Ball({0.9f, 0.5f, 0}, 0.5f), Pill({0, -1, 0}, {0, 1, 0}, 0.5f), true},
      {"sphere past capsule end", Ball({0, 2.1f, 0}, 0.5f), Pill({0, -1, 0}, {0, 1, 0}, 0.5f), false},
      {"capsules crossing", Pill({-2, 0, 0}, {2, 0, 0}, 0.5f), Pill({0, -2, 0.9f}, {0, 2, 0.9f}, 0.5f), true},
      {"capsules crossing apart", Pill({-2, 0, 0}, {2, 0, 0}, 0.5f), Pill({0, -2, 1.1f}, {0, 2, 1.1f}, 0.5f), false},
      {"capsules side by side", Pill({0, -1, 0}, {0, 1, 0}, 0.5f), Pill({0.9f, -3, 0}, {0.9f, -0.5f, 0}, 0.5f), true},
      {"capsules end to end", Pill({0, 0, 0}, {0, 1, 0}, 0.5f), Pill({0, 2.01f, 0}, {0, 3, 0}, 0.5f), false},
      {"sphere inside box", Ball({0.2f, 0.1f, 0}, 0.1f), Cube({0, 0, 0}), true},
      {"sphere near box edge, short", Ball({1.5f, 1.5f, 0}, 0.6f), Cube({0, 0, 0}), false},
      {"sphere near box edge, reaching", Ball({1.5f, 1.5f, 0}, 0.75f), Cube({0, 0, 0}), true},
      {"sphere by rotated box", Ball({2.0f, 0, 0}, 0.6f), Cube({0, 0, 0}, 1, About({0, 1, 0}, 45)), true},
      {"capsule through box, ends outside", Pill({-3, 0.2f, 0}, {3, 0.2f, 0}, 0.1f), Cube({0, 0, 0}), true},
      {"capsule above face, short", Pill({-3, 1.6f, 0}, {3, 1.6f, 0}, 0.5f), Cube({0, 0, 0}), false},
      {"capsule above face, reaching", Pill({-3, 1.6f, 0}, {3, 1.6f, 0}, 0.7f), Cube({0, 0, 0}), true},
      // The nearest point is mid-segment, by the box's edge, far from both ends.
      {"capsule across edge, short", Pill({2.2f, 0, 0}, {0, 2.2f, 0}, 0.1f), Cube({0, 0, 0}), false},
      {"capsule across edge, reaching", Pill({2.2f, 0, 0}, {0, 2.2f, 0}, 0.2f), Cube({0, 0, 0}), true},
      {"boxes overlapping", Cube({0, 0, 0}), Cube({1.5f, 1.5f, 1.5f}), true},
      {"boxes apart on x", Cube({0, 0, 0}), Cube({2.1f, 0, 0}), false},
      {"rotated box corner reaching", Cube({0, 0, 0}), Cube({2.3f, 0, 0}, 1, About({0, 1, 0}, 45)), true},
      {"rotated box corner short", Cube({0, 0, 0}), Cube({2.5f, 0, 0}, 1, About({0, 1, 0}, 45)), false},
      {"thin plank over box", WorldShape::Box({0, 1.05f, 0}, kIdentity, {5, 0.1f, 0.1f}), Cube({0, 0, 0}), true},
  };
  for (const OverlapCase& c : cases) {
    ShapeContact forward;
    ShapeContact backward;
    EXPECT_EQ(ContactShapes(c.first, c.second, forward), c.overlaps) << c.name;
    EXPECT_EQ(ContactShapes(c.second, c.first, backward), c.overlaps) << c.name << " (swapped)";
    // Normal and depth are checked just for pairs that overlap.
    if (!c.overlaps) continue;
    EXPECT_NEAR(glm::length(forward.normal), 1.0f, 1e-4f) << c.name;
    // The normal points from the second shape towards the first, so swapping the arguments has to
    // turn it round.
    EXPECT_NEAR(glm::dot(forward.normal, backward.normal), -1.0f, 1e-3f) << c.name;
    // For a pair that just touches the depth is zero, and rounding may take it slightly below.
    EXPECT_GE(forward.depth, -1e-5f) << c.name;
  }
}

// Moving the first shape out along the contact normal by the depth leaves the pair just touching.
TEST(ShapeOverlap, NormalAndDepthSeparateThePair) {
  // The ground's top is at y 0. The small cube at height 0.3 with half edge 0.5 is therefore 0.2
  // deep. The upright capsule reaches down to -0.5 - 0.25 = -0.75, so its core lies partly inside
  // the ground and it must be lifted by 0.75.
  const OverlapCase cases[] = {
      {"box sinking into ground", Cube({0.3f, 0.3f, 0.2f}, 0.5f), WorldShape::Box({0, -0.5f, 0}, kIdentity, {50, 0.5f, 50}), true},
      {"ball sinking into ground", Ball({0, 0.3f, 0}, 0.5f), WorldShape::Box({0, -0.5f, 0}, kIdentity, {50, 0.5f, 50}), true},
      {"capsule lying in ground", Pill({-1, 0.2f, 0}, {1, 0.2f, 0}, 0.5f), WorldShape::Box({0, -0.5f, 0}, kIdentity, {50, 0.5f, 50}), true},
      {"capsule upright, deep", Pill({0, -0.5f, 0}, {0, 0.5f, 0}, 0.25f), WorldShape::Box({0, -0.5f, 0}, kIdentity, {50, 0.5f, 50}), true},
      {"ball into wall side", Ball({-0.2f, 0, 0}, 0.5f), Cube({1, 0, 0}, 1), true},
      {"tilted box into box", Cube({0, 1.6f, 0}, 0.5f, About({1, 0, 1}, 30)), Cube({0, 0, 0}), true},
  };
  for (const OverlapCase& c : cases) {
    ShapeContact contact;
    ASSERT_TRUE(ContactShapes(c.first, c.second, contact)) << c.name;
    WorldShape moved = c.first;
    // The extra millimetre is needed because shapes that exactly touch still count as overlapping.
    moved.Translate(contact.normal * (contact.depth + 1e-3f));
    ShapeContact after;
    EXPECT_FALSE(ContactShapes(moved, c.second, after)) << c.name;
    // Translate adds to where the shape is, so the second push has to start again from the
    // original.
    moved = c.first;
    // Stopping a centimetre short must leave the pair overlapping, which catches a depth that is
    // too large.
    moved.Translate(contact.normal * (contact.depth - 1e-2f));
    EXPECT_TRUE(ContactShapes(moved, c.second, after)) << c.name << ": pushed further than needed";
  }
}

bool PointInBox(glm::vec3 point, const WorldShape& box) {
  // The axes form a rotation, so the transpose undoes it and gives the point in the box's own
  // frame. A point on a face counts as inside.
  const glm::vec3 local = glm::transpose(box.axes) * (point - box.center);
  return glm::all(glm::lessThanEqual(glm::abs(local), box.halfExtents));
}

// Two convex solids meet exactly when a corner of one is inside the other or an edge
// of one crosses the other: an independent way to judge the separating-axis test.
bool BoxesMeetByCornersAndEdges(const WorldShape& first, const WorldShape& second) {
  // Both directions are needed: when one box lies wholly inside the other, no corner of the outer
  // box is inside the inner one.
  for (int pass = 0; pass < 2; ++pass) {
    const WorldShape& a = pass == 0 ? first : second;
    const WorldShape& b = pass == 0 ? second : first;
    glm::vec3 corners[8];
    for (int i = 0; i < 8; ++i) {
      // The three bits of i choose the signs of x, y and z: i = 5 is +x, -y, +z.
      const glm::vec3 sign((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f);
      corners[i] = a.center + a.axes * (sign * a.halfExtents);
      if (PointInBox(corners[i], b)) return true;
    }
    for (int i = 0; i < 8; ++i) {
      for (int bit = 1; bit < 8; bit <<= 1) {
        // Corners that differ in one bit share an edge. Starting just from the corner where the
        // bit is clear visits each of the 12 edges once, not twice.
        if (i & bit) continue;
        const glm::vec3 edge = corners[i | bit] - corners[i];
        RayShapeHit hit;
        // The ray is cut off at the edge's length; otherwise a box beyond the far corner would
        // count as crossed.
        if (RaycastBox(b, ShapeRay{corners[i], glm::normalize(edge)}, glm::length(edge), hit)) return true;
      }
    }
  }
  return false;
}

// Measures from the capsule's core segment, not its surface, so the caller compares the result
// with the radius.
float SampledSegmentToBoxDistance(const WorldShape& capsule, const WorldShape& box) {
  float best = 1e30f;
  for (int i = 0; i <= 1000; ++i) {
    const glm::vec3 point = glm::mix(capsule.segmentStart, capsule.segmentEnd, i / 1000.0f);
    const glm::vec3 local = glm::transpose(box.axes) * (point - box.center);
    // Clamping at zero drops the axes on which the point is within the box, so a point inside has
    // distance 0.
    const glm::vec3 outside = glm::max(glm::abs(local) - box.halfExtents, glm::vec3(0));
    best = std::min(best, glm::length(outside));
  }
  return best;
}

glm::vec3 RandomPoint(std::mt19937& random, float spread) {
  std::uniform_real_distribution<float> coordinate(-spread, spread);
  // Values in braces are evaluated from left to right, so x, y and z are drawn in that order.
  return {coordinate(random), coordinate(random), coordinate(random)};
}

glm::quat RandomRotation(std::mt19937& random) {
  std::normal_distribution<float> normal;
  // Four normally distributed numbers, scaled to length one, spread the rotations evenly over all
  // directions.
  return glm::normalize(glm::quat(normal(random), normal(random), normal(random), normal(random)));
}

TEST(ShapeOverlap, RandomBoxPairsMatchCornerAndEdgeTest) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> size(0.2f, 1.5f);
  int overlapping = 0;
  for (int i = 0; i < 3000; ++i) {
    const WorldShape a = WorldShape::Box(RandomPoint(random, 1.5f), RandomRotation(random),
                                         {size(random), size(random), size(random)});
    const WorldShape b = WorldShape::Box(RandomPoint(random, 1.5f), RandomRotation(random),
                                         {size(random), size(random), size(random)});
    ShapeContact contact;
    const bool expected = BoxesMeetByCornersAndEdges(a, b);
    // The function that also gives a contact and the one that gives a plain yes or no are both
    // held to the independent answer.
    ASSERT_EQ(ContactBoxBox(a, b, contact), expected) << "pair " << i;
    ASSERT_EQ(BoxesOverlap(a, b), expected) << "pair " << i;
    overlapping += expected;
  }
  // Between 10 and 90 percent must overlap, so a test that always gave one answer could not pass
  // unnoticed.
  EXPECT_GT(overlapping, 300);
  EXPECT_LT(overlapping, 2700);
}

TEST(ShapeOverlap, UprightBoxesAreRecognised) {
  EXPECT_TRUE(IsUpright(Cube({1, 2, 3})));
  EXPECT_TRUE(IsUpright(Cube({1, 2, 3}, 1, About({0, 1, 0}, 73))));
  // An axis pointing straight down is still the vertical, so this box is upright too.
  EXPECT_TRUE(IsUpright(Cube({1, 2, 3}, 1, About({0, -1, 0}, 200))));
  EXPECT_FALSE(IsUpright(Cube({1, 2, 3}, 1, About({1, 0, 1}, 30))));
  // Even this slight lean of the axis must be refused, or a tilted box would be given to the short
  // form, which is meant for turns about the vertical.
  EXPECT_FALSE(IsUpright(Cube({1, 2, 3}, 1, About({0, 1, 0.001f}, 90))));
}

// Boxes turned about the vertical only take a short form of the test; it must give the
// general test's answer bit for bit, also for boxes that exactly touch, which a grid of
// quarter metres and right-angle turns makes common.
TEST(ShapeOverlap, UprightBoxPairsGiveTheGeneralAnswer) {
  std::mt19937 random(17);
  std::uniform_int_distribution<int> quarter(0, 15);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  int overlapping = 0;
  for (int i = 0; i < 40000; ++i) {
    // Even pairs lie on the grid and odd ones anywhere; the lambda reads this flag, so both boxes
    // of a pair are of the same kind.
    const bool onGrid = i % 2 == 0;
    auto box = [&] {
      // quarter(random) / 2 is an integer division, so heights run from 0 to 1.75 while x and z
      // run to 3.75. Flatter stacking makes more pairs overlap.
      const glm::vec3 center = onGrid ? 0.25f * glm::vec3(quarter(random), quarter(random) / 2, quarter(random))
                                      : glm::vec3(4.0f * unit(random), 2.0f * unit(random), 4.0f * unit(random));
      const glm::vec3 half = onGrid ? 0.25f * glm::vec3(1 + quarter(random) % 4, 1 + quarter(random) % 4, 1 + quarter(random) % 4)
                                    : glm::vec3(0.1f + 2.0f * unit(random), 0.1f + unit(random), 0.1f + 2.0f * unit(random));
      const float degrees = onGrid ? 90.0f * static_cast<float>(quarter(random) % 4) : 360.0f * unit(random);
      return WorldShape::Box(center, About({0, 1, 0}, degrees), half);
    };
    const WorldShape a = box();
    const WorldShape b = box();
    ASSERT_TRUE(IsUpright(a) && IsUpright(b));
    ShapeContact contact;
    // The general separating-axis test gives the reference answer; the short form and BoxesOverlap
    // must both agree with it.
    const bool general = SeparateBoxes(a, b, contact);
    ASSERT_EQ(UprightBoxesOverlap(a, b), general) << "pair " << i;
    ASSERT_EQ(BoxesOverlap(a, b), general) << "pair " << i;
    // Grid pairs often touch exactly, where the corner-and-edge test may round the other way, so
    // it judges just the free pairs.
    if (!onGrid) {
      ASSERT_EQ(BoxesMeetByCornersAndEdges(a, b), general) << "pair " << i;
    }
    overlapping += general;
  }
  EXPECT_GT(overlapping, 4000);
  EXPECT_LT(overlapping, 36000);
}

TEST(ShapeOverlap, RandomCapsuleBoxPairsMatchSampledDistance) {
  std::mt19937 random(5);
  std::uniform_real_distribution<float> size(0.2f, 1.5f);
  std::uniform_real_distribution<float> radius(0.05f, 0.8f);
  int checked = 0;
  for (int i = 0; i < 1000; ++i) {
    const WorldShape box = WorldShape::Box(glm::vec3(0), RandomRotation(random), {size(random), size(random), size(random)});
    const WorldShape capsule = Pill(RandomPoint(random, 3.0f), RandomPoint(random, 3.0f), radius(random));
    const float distance = SampledSegmentToBoxDistance(capsule, box);
    // Sampling finds a distance slightly too large, so pairs within 2 mm of touching are left out.
    // Points are at most about a centimetre apart, as the longest segment is 6 * sqrt(3) = 10.4 in
    // 1000 steps.
    if (std::abs(distance - capsule.radius) < 2e-3f) continue;
    ShapeContact contact;
    ASSERT_EQ(ContactCapsuleBox(capsule, box, contact), distance <= capsule.radius) << "pair " << i;
    ++checked;
  }
  // At most 69 of the 1000 pairs may be skipped as too close to call.
  EXPECT_GT(checked, 930);
}

TEST(ShapeOverlap, ClosestPointsBetweenSegmentsMatchSampling) {
  std::mt19937 random(3);
  for (int i = 0; i < 300; ++i) {
    const glm::vec3 a0 = RandomPoint(random, 2), a1 = RandomPoint(random, 2);
    // In every tenth pair the second segment has no length, a case where dividing by its squared
    // length would fail.
    const glm::vec3 b0 = RandomPoint(random, 2), b1 = i % 10 == 0 ? b0 : RandomPoint(random, 2);
    const SegmentPair closest = ClosestPointsBetweenSegments(a0, a1, b0, b1);
    float sampled = 1e30f;
    for (int s = 0; s <= 200; ++s) {
      const glm::vec3 onA = glm::mix(a0, a1, s / 200.0f);
      // Samples are taken along the first segment alone; for each one the nearest point on the
      // second is computed directly.
      sampled = std::min(sampled, glm::length(onA - ClosestPointOnSegment(onA, b0, b1)));
    }
    const float found = glm::length(closest.onFirst - closest.onSecond);
    // A sample can never be nearer than the true closest points, so the found distance may not
    // exceed the sampled one.
    ASSERT_LE(found, sampled + 1e-4f) << "pair " << i;
    // The first segment is at most 4 * sqrt(3) = 6.93 long, so in 200 steps some sample lies
    // within 0.018 of the true point, and the sampled distance is too large by no more than that.
    ASSERT_GE(found, sampled - 0.03f) << "pair " << i;
  }
}

// Queries through the world: shape, mask and trigger choice decide what is reported.
TEST(OverlapQueries, SphereAndBoxFindTouchingCollidersSortedById) {
  PhysicsWorld world;
  auto add = [&](ColliderShape shape, glm::vec3 position, int layer, bool trigger) {
    ColliderDesc desc;
    desc.shape = shape;
    desc.pose.position = position;
    desc.layer = layer;
    desc.isTrigger = trigger;
    return world.AddCollider(desc);
  };
  // The three colliders each begin 1.5 from the origin: the box's face at x 2.5 - 1, the ball's
  // underside at y 2.5 - 1, and the capsule's tip at z -3.5 + 2. A query of radius 1.6 reaches
  // them all and one of 1.4 none.
  const ColliderId near = add(ColliderShape::Box(glm::vec3(0), glm::vec3(2)), {2.5f, 0, 0}, 0, false);
  const ColliderId trigger = add(ColliderShape::Sphere(glm::vec3(0), 1), {0, 2.5f, 0}, 4, true);
  const ColliderId capsule = add(ColliderShape::Capsule(glm::vec3(0), 0.5f, 4, 2), {0, 0, -3.5f}, 0, false);
  add(ColliderShape::Box(glm::vec3(0), glm::vec3(2)), {0, 0, 20}, 0, false);

  std::vector<ColliderId> found;
  EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 1.6f, LayerMask::Everything(), QueryTriggers::Collide, found), 3);
  EXPECT_EQ(found, (std::vector<ColliderId>{near, trigger, capsule}));
  // The same vector is passed to each query, and the checks hold just because a query replaces
  // what the one before it left there.
  EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 1.6f, LayerMask::Everything(), QueryTriggers::Ignore, found), 2);
  EXPECT_EQ(found, (std::vector<ColliderId>{near, capsule}));
  // Water is layer 4, where the trigger was put, so the mask alone singles it out.
  EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 1.6f, LayerMask::GetMask({"Water"}), QueryTriggers::Collide, found), 1);
  EXPECT_EQ(found, (std::vector<ColliderId>{trigger}));
  EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 1.4f, LayerMask::Everything(), QueryTriggers::Collide, found), 0);

  // A long thin box along x reaches the box but not the others; turned to z it reaches the capsule.
  EXPECT_EQ(world.OverlapBox({0, 0, 0}, {1.6f, 0.1f, 0.1f}, kIdentity, LayerMask::Everything(),
                             QueryTriggers::Collide, found), 1);
  EXPECT_EQ(found, (std::vector<ColliderId>{near}));
  // The quarter turn lays the long half extent of 1.6 along z, past the capsule's tip at -1.5, and
  // leaves 0.1 along x.
  EXPECT_EQ(world.OverlapBox({0, 0, 0}, {1.6f, 0.1f, 0.1f}, About({0, 1, 0}, 90), LayerMask::Everything(),
                             QueryTriggers::Collide, found), 1);
  EXPECT_EQ(found, (std::vector<ColliderId>{capsule}));
}

}  // namespace
}  // namespace engine
