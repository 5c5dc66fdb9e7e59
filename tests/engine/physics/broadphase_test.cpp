/*
 * Checks the tree that finds collision candidates, first by itself and then inside a PhysicsWorld
 * against an exhaustive search. The cross-check fixture changes the world and a plain list of the
 * same colliders in step, then asks both the same questions and requires the same answers in the
 * same order. Both sides place their shapes with the same pose, so a difference points to
 * candidates lost, kept too long or filtered wrongly. Trigger events are checked likewise: the
 * pairs they add and remove are carried from step to step and compared with a fresh search of
 * every pair.
 */
#include "engine/physics/aabb_tree.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/ray_tests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace engine {
namespace {

TEST(AabbTree, StaysShallowWhenBoxesArriveInTrackOrder) {
  AabbTree tree;
  for (int i = 0; i < 1024; ++i) {
    const glm::vec3 position(static_cast<float>(i) * 3.0f, 0.0f, 0.0f);
    tree.CreateProxy(Aabb{position, position + glm::vec3(1.0f)}, static_cast<std::uint32_t>(i));
  }
  EXPECT_EQ(tree.ProxyCount(), 1024);
  // A perfectly balanced tree of 1024 leaves is 10 high, while plain insertion in sorted order can
  // degenerate into a chain of hundreds; 20 leaves room for an imperfect balance.
  EXPECT_LE(tree.Height(), 20);
}

// The bounds are read as proxy 0, so the test relies on the first proxy created getting that
// number.
TEST(AabbTree, ScenerySeenThroughManyRebuildsStillHoldsItsWholeBox) {
  AabbTree tree;
  const Aabb road{glm::vec3(0.0f), glm::vec3(10.0f, 0.2f, 100.0f)};
  tree.CreateProxy(road, 0);
  for (int rebuild = 0; rebuild < 4; ++rebuild) {
    tree.Rebuild();
    EXPECT_TRUE(tree.FatBounds(0).Contains(road)) << "after rebuild " << rebuild + 1;
  }
}

// A box moving steadily reaches some moves ahead; one that jumped (a car put back on the
// road) must not reach along the whole jump, or it stays a candidate of everything there.
TEST(AabbTree, AMoveStretchesTheBoxAheadButAJumpDoesNot) {
  struct Case {
    float move;
    float lowestReach;
    float highestReach;  // how far the fat box's front lies beyond the moved box
  };
  // The first row must reach ahead by at least the predicted part of its 0.5 move. The second
  // allows nothing beyond the margins, so a prediction made from the 50 unit move would fail it.
  const Case cases[] = {{0.5f, 0.5f * AabbTree::kPrediction, 0.5f * AabbTree::kPrediction + 2.0f * AabbTree::kMargin},
                        {50.0f, 0.0f, 2.0f * AabbTree::kMargin}};
  for (const Case& c : cases) {
    AabbTree tree;
    const int proxy = tree.CreateProxy(Aabb{glm::vec3(0.0f), glm::vec3(1.0f)}, 0);
    const Aabb moved{glm::vec3(c.move, 0.0f, 0.0f), glm::vec3(c.move + 1.0f, 1.0f, 1.0f)};
    EXPECT_TRUE(tree.MoveProxy(proxy, moved, {c.move, 0.0f, 0.0f}));
    const float reach = tree.FatBounds(proxy).max.x - moved.max.x;
    EXPECT_GE(reach, c.lowestReach) << "move " << c.move;
    EXPECT_LE(reach, c.highestReach) << "move " << c.move;
  }
}

// Keeps its own copy of every live collider and answers queries by testing them all.
struct BruteForce {
  // The shape is already placed in the world, so it must be replaced whenever the collider's pose
  // changes.
  struct Entry {
    ColliderId id;
    WorldShape shape;
    bool isTrigger;
    int layer;
  };
  std::vector<Entry> entries;

  // The mask applies to solids and triggers alike; QueryTriggers::Ignore then drops the triggers
  // as well.
  bool Selects(const Entry& e, LayerMask mask, QueryTriggers triggers) const {
    return mask.Contains(e.layer) && !(e.isTrigger && triggers == QueryTriggers::Ignore);
  }
  std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
                                     QueryTriggers triggers) const {
    std::vector<RaycastHit> hits;
    // Normalised the way the world does it, so both test the very same ray.
    direction /= glm::length(direction);
    for (const Entry& e : entries) {
      RayShapeHit hit;
      if (Selects(e, mask, triggers) && RaycastShape(e.shape, ShapeRay{origin, direction}, maxDistance, hit)) {
        RaycastHit found;
        found.collider = e.id;
        found.distance = hit.distance;
        hits.push_back(found);
      }
    }
    // Ties in distance are settled by id, which gives one definite order to compare with the
    // world's.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) {
      return x.distance != y.distance ? x.distance < y.distance : x.collider < y.collider;
    });
    return hits;
  }
  std::vector<ColliderId> Overlap(const WorldShape& query, LayerMask mask, QueryTriggers triggers) const {
    std::vector<ColliderId> found;
    for (const Entry& e : entries) {
      ShapeContact contact;
      if (Selects(e, mask, triggers) && ContactShapes(query, e.shape, contact)) found.push_back(e.id);
    }
    // Callers compare whole vectors, so the world's overlap queries have to return ids in
    // ascending order too.
    std::sort(found.begin(), found.end());
    return found;
  }
};

class BroadPhaseCrossCheck : public ::testing::Test {
 protected:
  glm::vec3 RandomPosition() {
    std::uniform_real_distribution<float> across(-150.0f, 150.0f);
    std::uniform_real_distribution<float> height(-5.0f, 5.0f);
    return {across(random), height(random), across(random)};
  }
  // Four normal draws, normalised, give rotations spread evenly over all directions.
  glm::quat RandomRotation() {
    std::normal_distribution<float> normal;
    return glm::normalize(glm::quat(normal(random), normal(random), normal(random), normal(random)));
  }
  ColliderShape RandomShape() {
    std::uniform_real_distribution<float> size(0.5f, 8.0f);
    switch (random() % 3) {
      case 0:
        return ColliderShape::Box(glm::vec3(0), {size(random), size(random), size(random)});
      case 1:
        return ColliderShape::Sphere(glm::vec3(0), size(random) * 0.5f);
      default:
        // Radius and height are drawn separately, so a capsule can be shorter than its own caps,
        // such as radius 2.4 with height 0.5.
        return ColliderShape::Capsule(glm::vec3(0), size(random) * 0.3f, size(random), random() % 3);
    }
  }
  // Moves a collider in the world and in the brute-force list together. The shape must be the one
  // the collider was added with, or the two sides stop describing the same scene.
  void Place(std::size_t entry, const Pose& pose, const ColliderShape& shape) {
    ASSERT_TRUE(world.SetColliderPose(brute.entries[entry].id, pose.position, pose.rotation, pose.scale));
    brute.entries[entry].shape = PlaceShape(shape, pose);
  }

  // The fixed seed repeats the same draws on each run, so a failing query number can be found
  // again.
  std::mt19937 random{2024};
  PhysicsWorld world;
  BruteForce brute;
  // Unplaced shapes, matched to brute.entries by index. The match ends once entries are erased, so
  // Place cannot be used with these indices after that.
  std::vector<ColliderShape> shapes;
};

TEST_F(BroadPhaseCrossCheck, RandomSceneAnswersMatchTestingEveryCollider) {
  for (int i = 0; i < 600; ++i) {
    ColliderDesc desc;
    desc.shape = RandomShape();
    desc.pose = Pose{RandomPosition(), RandomRotation(), glm::vec3(1.0f)};
    desc.isTrigger = i % 5 == 0;
    desc.layer = i % 4;
    const ColliderId id = world.AddCollider(desc);
    brute.entries.push_back({id, PlaceShape(desc.shape, desc.pose), desc.isTrigger, desc.layer});
    shapes.push_back(desc.shape);
  }
  world.UpdateOverlaps();  // sorts the freshly loaded tree, so what follows runs on a rebuilt one
  // Small nudges stay inside the fattened boxes; steady drives leave them now and then and
  // mostly stay where they are in the tree, under an ancestor whose box still holds them;
  // big jumps re-insert; removals free nodes.
  const float moves[] = {30.0f, 0.05f, 1.0f};
  for (int round = 0; round < 6; ++round) {
    for (std::size_t i = 0; i < brute.entries.size(); i += 2) {
      // i is even, so entries 0, 2, 4, 6 get 30, 1, 0.05, 30, and an entry keeps its kind of move
      // through all six rounds.
      const float jump = moves[i % 3];
      Pose pose{glm::vec3(0), RandomRotation(), glm::vec3(1.0f)};
      // The shapes are built round the local origin, so the placed centre is also the collider's
      // current position.
      pose.position = glm::vec3(brute.entries[i].shape.center) + jump * glm::normalize(RandomPosition());
      Place(i, pose, shapes[i]);
    }
  }
  // Going backwards means an erase shifts only entries already visited. Indices 0, 7 up to 595 go,
  // 86 in all, leaving 514. No update follows, so the queries meet the tree just as the moves and
  // removals left it.
  for (std::size_t i = brute.entries.size(); i-- > 0;) {
    if (i % 7 != 0) continue;
    ASSERT_TRUE(world.RemoveCollider(brute.entries[i].id));
    brute.entries.erase(brute.entries.begin() + static_cast<std::ptrdiff_t>(i));
  }

  // The second mask selects layers 0 and 2 of the four in use.
  const LayerMask masks[] = {LayerMask::Everything(), LayerMask{0b0101u}};
  std::vector<RaycastHit> hits;
  std::vector<ColliderId> found;
  int firstHits = 0;
  for (int query = 0; query < 300; ++query) {
    const glm::vec3 origin = RandomPosition();
    // Every fifth ray is a car's short look straight down at the road.
    const bool probe = query % 5 == 4;
    const glm::vec3 direction = probe ? glm::vec3(0.0f, -1.0f, 0.0f) : glm::normalize(RandomPosition() - origin);
    const LayerMask mask = masks[query % 2];
    const QueryTriggers triggers = query % 3 == 0 ? QueryTriggers::Ignore : QueryTriggers::Collide;
    // The probe is tested first: query 24 is also a multiple of 4 but still gets 3, not 60.
    const float maxDistance = probe ? 3.0f : query % 4 == 0 ? 60.0f : std::numeric_limits<float>::infinity();
    const std::vector<RaycastHit> expected = brute.RaycastAll(origin, direction, maxDistance, mask, triggers);

    world.RaycastAll(origin, direction, maxDistance, mask, triggers, hits);
    // Stops here on a mismatch, because the loop below indexes both vectors by the same i.
    ASSERT_EQ(hits.size(), expected.size()) << "query " << query;
    for (std::size_t i = 0; i < hits.size(); ++i) {
      EXPECT_EQ(hits[i].collider, expected[i].collider) << "query " << query;
      EXPECT_FLOAT_EQ(hits[i].distance, expected[i].distance);
    }
    RaycastHit first;
    ASSERT_EQ(world.Raycast(origin, direction, first, maxDistance, mask, triggers), !expected.empty());
    EXPECT_EQ(world.RaycastAny(origin, direction, maxDistance, mask, triggers), !expected.empty()) << "query " << query;
    if (!expected.empty()) {
      EXPECT_FLOAT_EQ(first.distance, expected[0].distance) << "query " << query;
      EXPECT_EQ(first.collider.index, expected[0].collider.index) << "query " << query;
      ++firstHits;
    }

    const float radius = 2.0f + static_cast<float>(query % 10);
    // found still holds the previous answer, so each query has to replace the contents rather than
    // append.
    world.OverlapSphere(origin, radius, mask, triggers, found);
    EXPECT_EQ(found, brute.Overlap(WorldShape::Sphere(origin, radius), mask, triggers)) << "query " << query;
    const glm::vec3 half(radius, 1.0f, 0.5f * radius);
    const glm::quat rotation = RandomRotation();
    world.OverlapBox(origin, half, rotation, mask, triggers, found);
    EXPECT_EQ(found, brute.Overlap(WorldShape::Box(origin, rotation, half), mask, triggers)) << "query " << query;
  }
  // Guards against passing emptily: if nearly all rays missed, both sides would agree on nothing.
  EXPECT_GT(firstHits, 50) << "the scene should be dense enough for rays to hit";
}

// Trigger pairs as the events tell them (enter adds, exit removes) must equal, after every
// update, the pairs found by testing every pair of colliders.
TEST_F(BroadPhaseCrossCheck, TriggerEventsTrackEveryTouchingPair) {
  // The test's own record of a collider, changed together with the world and used to work out the
  // expected pairs.
  struct Live {
    ColliderId id;
    ColliderShape shape;
    Pose pose;
    bool isTrigger;
    bool enabled;
  };
  std::vector<Live> live;
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  for (int i = 0; i < 200; ++i) {
    ColliderDesc desc;
    desc.shape = RandomShape();
    // Scaled to within 30 units across and 1 in height, so that many shapes overlap from the
    // start.
    desc.pose = Pose{RandomPosition() * 0.2f, RandomRotation(), glm::vec3(1.0f)};
    desc.isTrigger = i % 3 == 0;
    live.push_back({world.AddCollider(desc), desc.shape, desc.pose, desc.isTrigger, true});
  }
  using Pair = std::pair<ColliderId, ColliderId>;
  // Kept across steps and never rebuilt, so one missed or doubled event shows up as a wrong pair.
  std::vector<Pair> reported;
  std::vector<Pair> expected;
  for (int step = 0; step < 40; ++step) {
    for (Live& collider : live) {
      // One roll decides: below 0.1 a jump of 20, up to 0.5 a move of 0.3, up to 0.52 a switch on
      // or off, otherwise nothing. With 200 colliders, about 4 are switched in a step.
      const float roll = unit(random);
      if (roll < 0.5f) {
        const float reach = roll < 0.1f ? 20.0f : 0.3f;  // mostly small moves, now and then a jump
        collider.pose.position += reach * glm::normalize(RandomPosition());
        // Keeps the jumps from scattering the crowd, which would leave few pairs to check.
        collider.pose.position = glm::clamp(collider.pose.position, glm::vec3(-30.0f), glm::vec3(30.0f));
        collider.pose.rotation = RandomRotation();
        world.SetColliderPose(collider.id, collider.pose.position, collider.pose.rotation);
      } else if (roll < 0.52f) {
        collider.enabled = !collider.enabled;
        world.SetColliderEnabled(collider.id, collider.enabled);
      }
    }
    // The removed collider is gone from the expected pairs at once, so the next update must report
    // an exit, under its old id, for each pair it was in.
    if (step == 20) {
      ASSERT_TRUE(world.RemoveCollider(live.back().id));
      live.pop_back();
    }
    world.UpdateOverlaps();
    for (const ContactEvent& event : world.Events()) {
      const Pair pair{event.a, event.b};
      if (event.kind == ContactEventKind::TriggerEnter) reported.push_back(pair);
      if (event.kind == ContactEventKind::TriggerExit) {
        reported.erase(std::remove(reported.begin(), reported.end(), pair), reported.end());
      }
    }
    expected.clear();
    for (std::size_t i = 0; i < live.size(); ++i) {
      for (std::size_t j = i + 1; j < live.size(); ++j) {
        const Live& a = live[i];
        const Live& b = live[j];
        ShapeContact contact;
        if (a.enabled && b.enabled && (a.isTrigger || b.isTrigger) &&
            ContactShapes(PlaceShape(a.shape, a.pose), PlaceShape(b.shape, b.pose), contact)) {
          // The lower id comes first, so events must name their colliders in that order to match.
          expected.push_back(a.id < b.id ? Pair{a.id, b.id} : Pair{b.id, a.id});
        }
      }
    }
    std::sort(reported.begin(), reported.end());
    std::sort(expected.begin(), expected.end());
    // Ends at the first wrong step, since an error in reported would carry over into the following
    // ones.
    ASSERT_EQ(reported, expected) << "step " << step;
  }
  EXPECT_GT(expected.size(), 20u) << "the scene should be crowded enough to have many pairs";
}

}  // namespace
}  // namespace engine
