/*
 * Checks which contact events PhysicsWorld reports as colliders meet, stay together and part, and
 * in what order. Most tests move colliders by hand and call UpdateOverlaps, which finds pairs
 * without advancing any body; Step is used where bodies have to move or a full step is wanted.
 * Events holds the result of the latest update only, so it has to be read before the next one.
 * Pairs are remembered between updates, which is why changes of layer, trigger flag or enabled
 * state are expected to end or start a pair even when nothing moved.
 */
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using Kind = ContactEventKind;

// A trigger gate at the origin and a ball the test moves by hand.
class TriggerEventsTest : public ::testing::Test {
 protected:
  // The gate is added first and so has the lower id, which makes it side a of each event. The
  // closing update starts every test from a world where the two are apart.
  void SetUp() override {
    ColliderDesc gate;
    gate.shape = ColliderShape::Box(glm::vec3(0), glm::vec3(2));
    gate.isTrigger = true;
    gate.userData = 100;
    gateId = world.AddCollider(gate);
    ColliderDesc ball;
    ball.shape = ColliderShape::Sphere(glm::vec3(0), 0.5f);
    ball.pose.position = kFar;
    ball.userData = 200;
    ballId = world.AddCollider(ball);
    world.UpdateOverlaps();
  }

  // Runs exactly one update and returns only its kinds, so calling it merely to let the pair begin
  // also uses up that update's events.
  std::vector<Kind> KindsAfterUpdate() {
    world.UpdateOverlaps();
    std::vector<Kind> kinds;
    for (const ContactEvent& event : world.Events()) kinds.push_back(event.kind);
    return kinds;
  }

  void MoveBall(glm::vec3 position) { ASSERT_TRUE(world.SetColliderPose(ballId, position, glm::quat(1, 0, 0, 0))); }

  static constexpr glm::vec3 kFar{10, 0, 0};
  static constexpr glm::vec3 kInside{0.5f, 0, 0};
  PhysicsWorld world;
  ColliderId gateId;
  ColliderId ballId;
};

TEST_F(TriggerEventsTest, EnterStayExitFollowTheBallThroughTheGate) {
  // The gate reaches to x = 1 and the ball has a radius of 0.5, so they touch up to x = 1.5. At
  // 1.45 they still overlap by 0.05 and the pair must stay. Repeating 0.2 shows that a ball at
  // rest keeps reporting stay.
  const struct {
    glm::vec3 position;
    std::vector<Kind> expected;
  } steps[] = {
      {kFar, {}},
      {kInside, {Kind::TriggerEnter}},
      {{0.2f, 0, 0}, {Kind::TriggerStay}},
      {{0.2f, 0, 0}, {Kind::TriggerStay}},
      {{1.45f, 0, 0}, {Kind::TriggerStay}},
      {kFar, {Kind::TriggerExit}},
      {kFar, {}},
      {kInside, {Kind::TriggerEnter}},
  };
  int step = 0;
  for (const auto& s : steps) {
    MoveBall(s.position);
    EXPECT_EQ(KindsAfterUpdate(), s.expected) << "step " << step++;
  }
  // Looks at the event left by the last step, the second enter.
  ASSERT_EQ(world.Events().size(), 1u);
  const ContactEvent& event = world.Events()[0];
  EXPECT_EQ(event.a, gateId);
  EXPECT_EQ(event.b, ballId);
  EXPECT_EQ(event.userDataA, 100u);
  EXPECT_EQ(event.userDataB, 200u);
}

TEST_F(TriggerEventsTest, RemovingMidOverlapReportsExitWithTheOldId) {
  MoveBall(kInside);
  ASSERT_EQ(KindsAfterUpdate(), std::vector<Kind>{Kind::TriggerEnter});
  // The exit isn't reported here but by the next update. By then the collider is gone, so its id
  // and user data must have been kept with the pair.
  ASSERT_TRUE(world.RemoveCollider(ballId));
  // The freed slot is reused at once; the new collider must not inherit the pair.
  ColliderDesc replacement;
  replacement.shape = ColliderShape::Sphere(glm::vec3(0), 0.5f);
  replacement.pose.position = kFar;
  const ColliderId reused = world.AddCollider(replacement);
  EXPECT_EQ(reused.index, ballId.index);
  EXPECT_NE(reused, ballId);
  ASSERT_EQ(KindsAfterUpdate(), std::vector<Kind>{Kind::TriggerExit});
  // The event carries the old id and user data 200, not those of the replacement that now sits in
  // the same slot.
  EXPECT_EQ(world.Events()[0].b, ballId);
  EXPECT_EQ(world.Events()[0].userDataB, 200u);
  EXPECT_EQ(KindsAfterUpdate(), std::vector<Kind>{});
}

TEST_F(TriggerEventsTest, DisablingMidOverlapReportsExitAndEnablingEntersAgain) {
  MoveBall(kInside);
  KindsAfterUpdate();
  // Here the gate is switched off, not the ball that moved, and neither moves afterwards. The exit
  // must come once, and enabling must find the ball again without a new move.
  ASSERT_TRUE(world.SetColliderEnabled(gateId, false));
  EXPECT_EQ(KindsAfterUpdate(), std::vector<Kind>{Kind::TriggerExit});
  EXPECT_EQ(KindsAfterUpdate(), std::vector<Kind>{});
  ASSERT_TRUE(world.SetColliderEnabled(gateId, true));
  EXPECT_EQ(KindsAfterUpdate(), std::vector<Kind>{Kind::TriggerEnter});
}

TEST_F(TriggerEventsTest, IgnoredLayersNeverMeetUntilTheMatrixAllowsThemAgain) {
  ASSERT_TRUE(world.SetColliderLayer(ballId, 8));
  // The gate stays on the default layer 0 and the ball is on 8. The last call names the layers the
  // other way round and must have the same effect.
  world.IgnoreLayerCollision(0, 8);
  MoveBall(kInside);
  EXPECT_EQ(KindsAfterUpdate(), std::vector<Kind>{});
  // The ball hasn't moved since the last update, so the changed rule alone must make the world
  // look at this pair again.
  world.IgnoreLayerCollision(0, 8, false);
  EXPECT_EQ(KindsAfterUpdate(), std::vector<Kind>{Kind::TriggerEnter});
  world.IgnoreLayerCollision(8, 0);
  EXPECT_EQ(KindsAfterUpdate(), std::vector<Kind>{Kind::TriggerExit});
}

TEST_F(TriggerEventsTest, TurningTheGateSolidEndsTheTriggerPair) {
  MoveBall(kInside);
  KindsAfterUpdate();
  // The pair ends with the kind it began with, a trigger exit, although both colliders are solid
  // by now. No collision enter replaces it, since neither has a body.
  ASSERT_TRUE(world.SetColliderTrigger(gateId, false));
  EXPECT_EQ(KindsAfterUpdate(), std::vector<Kind>{Kind::TriggerExit}) << "two static solids report nothing";
}

// A trigger gate and a ball nudged a centimetre every update, as a car drifting through
// would be: the pair is re-tested every time, but nothing leaves its fattened box.
struct DriftingBall {
  // x already holds 0.5 here, because default member initialisers run before the constructor body.
  // The ball therefore starts inside the gate, and the first Step reports the enter.
  DriftingBall() {
    ColliderDesc desc;
    desc.shape = ColliderShape::Box(glm::vec3(0), glm::vec3(2));
    desc.isTrigger = true;
    gate = world.AddCollider(desc);
    desc.shape = ColliderShape::Sphere(glm::vec3(0), 0.5f);
    desc.isTrigger = false;
    desc.pose.position = {x, 0, 0};
    ball = world.AddCollider(desc);
  }
  std::vector<Kind> Step() {
    // The test takes four steps, so x ends at 0.54, far from the 1.5 where the ball would leave
    // the gate. An exit can only come from the changed rule.
    x += 0.01f;
    world.SetColliderPose(ball, {x, 0, 0}, glm::quat(1, 0, 0, 0));
    world.UpdateOverlaps();
    std::vector<Kind> kinds;
    for (const ContactEvent& event : world.Events()) kinds.push_back(event.kind);
    return kinds;
  }
  PhysicsWorld world;
  ColliderId gate;
  ColliderId ball;
  float x = 0.5f;
};

// A pair whose members only moved keeps the kind it had; a change of the pairing rules made
// while the ball keeps drifting must still end it at the next update.
TEST(ContactEvents, RulesChangedWhileTheBallDriftsEndThePair) {
  const struct {
    const char* name;
    // The lambdas capture nothing, so they convert to plain function pointers and the table needs
    // no std::function.
    void (*change)(DriftingBall& scene);
  } cases[] = {
      {"ball moved to an ignored layer",
       [](DriftingBall& scene) {
         // Ignoring 0 and 8 does nothing to a ball still on layer 0; the pair is forbidden only
         // once the next line moves it to 8.
         scene.world.IgnoreLayerCollision(0, 8);
         scene.world.SetColliderLayer(scene.ball, 8);
       }},
      {"the two layers told to ignore each other", [](DriftingBall& scene) { scene.world.IgnoreLayerCollision(0, 0); }},
      {"gate turned solid", [](DriftingBall& scene) { scene.world.SetColliderTrigger(scene.gate, false); }},
      {"ball disabled", [](DriftingBall& scene) { scene.world.SetColliderEnabled(scene.ball, false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a scene of its own, because its change of the rules stays in the world.
    DriftingBall scene;
    ASSERT_EQ(scene.Step(), std::vector<Kind>{Kind::TriggerEnter});
    ASSERT_EQ(scene.Step(), std::vector<Kind>{Kind::TriggerStay});
    c.change(scene);
    EXPECT_EQ(scene.Step(), std::vector<Kind>{Kind::TriggerExit});
    // The ball is still drifting inside the gate, so this also checks that the ended pair doesn't
    // come back.
    EXPECT_EQ(scene.Step(), std::vector<Kind>{});
  }
}

TEST(ContactEvents, ManyPairsComeOutSortedByIds) {
  PhysicsWorld world;
  std::vector<ColliderId> ids;
  // Added far apart, then stacked in reverse order, so discovery order differs from id order.
  for (int i = 0; i < 6; ++i) {
    ColliderDesc desc;
    desc.shape = ColliderShape::Sphere(glm::vec3(0), 1.0f);
    desc.pose.position = {100.0f * i, 0, 0};
    // Colliders 0, 2 and 4 are triggers. Six colliders make 15 pairs, and the 3 pairs among the
    // solids 1, 3 and 5 are not reported, which leaves 12.
    desc.isTrigger = i % 2 == 0;
    ids.push_back(world.AddCollider(desc));
  }
  world.UpdateOverlaps();
  // The spheres have radius 1 and end at most 0.5 apart, so each one touches all the others.
  for (int i = 5; i >= 0; --i) world.SetColliderPose(ids[i], {0.1f * i, 0, 0}, glm::quat(1, 0, 0, 0));
  world.UpdateOverlaps();
  const auto& events = world.Events();
  ASSERT_EQ(events.size(), 12u) << "pairs with a trigger among 6 overlapping colliders, 3 of them triggers";
  for (std::size_t i = 1; i < events.size(); ++i) {
    // The order is by a, then by b, and it is strict, so a pair reported twice would fail as well.
    const bool ordered = events[i - 1].a < events[i].a || (events[i - 1].a == events[i].a && events[i - 1].b < events[i].b);
    EXPECT_TRUE(ordered) << "event " << i;
  }
}

TEST(ContactEvents, FallingBallEntersCollisionWithTheGroundOnce) {
  PhysicsWorld world;
  ColliderDesc ground;
  ground.shape = ColliderShape::Box(glm::vec3(0), {40, 1, 40});
  ground.pose.position = {0, -0.5f, 0};
  const ColliderId groundId = world.AddCollider(ground);
  BodyDesc bodyDesc;
  bodyDesc.position = {0, 2, 0};
  const BodyId body = world.AddBody(bodyDesc);
  ColliderDesc ball;
  ball.shape = ColliderShape::Sphere(glm::vec3(0), 0.5f);
  ball.pose.position = {0, 2, 0};
  ball.body = body;
  const ColliderId ballId = world.AddCollider(ball);

  int enters = 0;
  for (int step = 0; step < 200; ++step) {
    world.Step(0.02f);
    for (const ContactEvent& event : world.Events()) {
      // Any other kind stops the test, so this also demands that solids resting on each other
      // report neither stay nor exit. 200 steps are 4 s, while the fall of 1.5 takes about 0.55 s.
      ASSERT_EQ(event.kind, Kind::CollisionEnter);
      EXPECT_EQ(event.a, groundId);
      EXPECT_EQ(event.b, ballId);
      EXPECT_NEAR(event.normal.y, -1.0f, 1e-4f) << "moves the ground (a) away from the ball (b)";
      EXPECT_NEAR(event.point.x, 0.0f, 1e-4f);
      EXPECT_NEAR(event.point.y, 0.0f, 0.05f);
      ++enters;
    }
  }
  EXPECT_EQ(enters, 1);
}

TEST(ContactEvents, StaticAndKinematicSolidsDoNotReportEachOther) {
  PhysicsWorld world;
  BodyDesc kinematic;
  kinematic.isKinematic = true;
  const BodyId body = world.AddBody(kinematic);
  ColliderDesc desc;
  desc.shape = ColliderShape::Box(glm::vec3(0), glm::vec3(2));
  world.AddCollider(desc);
  // Both boxes use the same description and default pose, so they overlap completely and only the
  // rule for kinematic bodies keeps them silent.
  desc.body = body;
  const ColliderId carried = world.AddCollider(desc);
  world.Step(0.02f);
  EXPECT_TRUE(world.Events().empty());
  // Nothing moves between the two checks. Making the body dynamic must by itself turn the existing
  // overlap into a reported collision.
  ASSERT_TRUE(world.SetBodyKinematic(body, false));
  ASSERT_TRUE(world.SetBodyUseGravity(body, false));
  world.UpdateOverlaps();
  ASSERT_EQ(world.Events().size(), 1u);
  EXPECT_EQ(world.Events()[0].kind, Kind::CollisionEnter);
  EXPECT_EQ(world.Events()[0].b, carried);
}

}  // namespace
}  // namespace engine
