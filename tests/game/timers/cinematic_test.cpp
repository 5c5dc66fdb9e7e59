/*
 * Checks the component that feeds frame time to the static TimeMgr and owns the pool object under
 * which effect copies can be placed. The first test covers time scale and the pool object, the
 * parameterised one covers where a copy goes and how large it is, and the last ones cover missing
 * objects, destruction and scene loads. Timers and PoolRoot are static while objects belong to a
 * world, so a Cinematic must exist before a test relies on frames to fire waits or on the pool as
 * a parent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"
#include "game/timers/cinematic.h"
#include "game/timers/time_mgr.h"
#include "tests/support/expect_near.h"

namespace {

struct CinematicTest : ::testing::Test {
  engine::World world;
};

TEST_F(CinematicTest, DrivesTimersWithGameTimeAndMakesItsPoolObject) {
  world.CreateGameObject("Timers")->AddComponent<Cinematic>();
  // No frame has run yet, so the pool object must be made as soon as the component is added.
  engine::GameObject* pool = world.Find("FxPool");
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(Cinematic::PoolRoot.get(), pool);

  int fired = 0;
  // At 1/60 s a frame, two frames give 0.033 s, short of 0.04, and the third gives 0.05 and fires
  // the wait. The ten paused frames must add nothing, or it would fire sooner.
  TimeMgr::Wait(0.04f, nullptr, [&fired] { ++fired; });
  world.time().timeScale = 0.0f;
  for (int frame = 0; frame < 10; ++frame) world.Frame(1.0f / 60);
  EXPECT_EQ(fired, 0) << "a paused game holds its waits";
  world.time().timeScale = 1.0f;
  world.Frame(1.0f / 60);
  world.Frame(1.0f / 60);
  EXPECT_EQ(fired, 0);
  world.Frame(1.0f / 60);
  EXPECT_EQ(fired, 1);

  world.CreateGameObject("Timers2")->AddComponent<Cinematic>();
  EXPECT_NE(Cinematic::PoolRoot.get(), pool) << "a later driver keeps its own pool object";
}

// One way to place a copy: where it hangs in the hierarchy, whether it takes the target's size,
// and the parent that must result.
struct Placement {
  HierarchyForCreate type;
  bool sameScale;
  const char* parent;  // expected parent's name, or "" for top level
};
// Failures name the case as its test name does, not as the bytes it is made of.
void PrintTo(const Placement& c, std::ostream* out) {
  *out << "parent \"" << c.parent << (c.sameScale ? "\", same scale" : "\", own scale");
}

struct CreateCopy : CinematicTest, ::testing::WithParamInterface<Placement> {};

// Position and scale are checked in world space. Road stands at x = 10 with scale 2, so Coin's
// local (1, 2, 3) lies at (10 + 2, 4, 6) = (12, 4, 6).
TEST_P(CreateCopy, IsAnInactiveUnrotatedCopyAtTheTarget) {
  const Placement placement = GetParam();
  world.CreateGameObject("Timers")->AddComponent<Cinematic>();
  engine::GameObject* road = world.CreateGameObject("Road");
  road->transform().SetLocalPosition({10, 0, 0});
  road->transform().SetLocalScale(glm::vec3(2.0f));
  engine::GameObject* target = world.CreateGameObject("Coin", &road->transform());
  target->transform().SetLocalPosition({1, 2, 3});
  target->transform().SetLocalScale(glm::vec3(1.5f));
  engine::GameObject* effect = world.CreateGameObject("Sparkle");
  // The template gets a position, a turn and a scale of its own, so anything wrongly carried over
  // to the copy shows in the checks below.
  effect->transform().SetLocalPositionAndRotation({0, 0, -5}, glm::angleAxis(1.0f, glm::vec3(0, 1, 0)));
  effect->transform().SetLocalScale(glm::vec3(0.5f));

  engine::GameObject* copy = Cinematic::Create(effect, target, placement.type, placement.sameScale);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, effect);
  EXPECT_FALSE(copy->activeSelf());
  engine::Transform* parent = copy->transform().parent();
  EXPECT_EQ(parent ? parent->gameObject()->name() : "", placement.parent);
  ExpectNear(copy->transform().position(), {12, 4, 6});
  // A quaternion and its negative are the same rotation, so no rotation means w is 1 or -1.
  EXPECT_NEAR(std::abs(copy->transform().rotation().w), 1.0f, 1e-4f);
  // The target's world scale is 2 * 1.5 = 3. Without sameScale the copy keeps the template's 0.5
  // in world terms, even as a child of the larger Coin.
  ExpectNear(copy->transform().lossyScale(), glm::vec3(placement.sameScale ? 3.0f : 0.5f));
  EXPECT_TRUE(effect->activeSelf()) << "the template is left as it was";
}

// BeChild hangs the copy under the target, InWorld under the pool object, and SameLevel under the
// target's own parent.
INSTANTIATE_TEST_SUITE_P(Placements, CreateCopy,
                         ::testing::Values(Placement{HierarchyForCreate::BeChild, false, "Coin"},
                                           Placement{HierarchyForCreate::BeChild, true, "Coin"},
                                           Placement{HierarchyForCreate::InWorld, false, "FxPool"},
                                           Placement{HierarchyForCreate::SameLevel, true, "Road"}));

TEST_F(CinematicTest, CreateWithAMissingObjectDoesNothingAndKillDestroys) {
  engine::GameObject* effect = world.CreateGameObject("Sparkle");
  EXPECT_EQ(Cinematic::Create(effect, nullptr, HierarchyForCreate::InWorld, false), nullptr);
  EXPECT_EQ(Cinematic::Create(nullptr, effect, HierarchyForCreate::InWorld, false), nullptr);
  // Only the template is in the world, so neither refused call left a half-made copy behind.
  EXPECT_EQ(world.objects().size(), 1u);

  // The handle turns false once its object is gone, so it can be tested after the destruction,
  // when the raw pointer can no longer be used.
  engine::Handle<engine::GameObject> killed = effect;
  Cinematic::Kill(effect);
  Cinematic::Kill(static_cast<engine::GameObject*>(nullptr));
  world.Frame(1.0f / 60);
  EXPECT_FALSE(killed);
}

// Sets up pending waits when its scene starts, as a race's countdown does.
struct Waiter : engine::Behaviour<Waiter> {
  // Static, so that it adds up over all the Waiters that the scene loads create. The test sets it
  // back to 0 before it starts.
  static inline int fired = 0;
  void Start() override {
    for (int i = 0; i < 3; ++i) TimeMgr::Wait(10.0f, this, [] { ++fired; });
  }
};

TEST_F(CinematicTest, SceneLoadsDropPendingTimersAndReuseTheirStorage) {
  auto race = [] {
    engine::GameObject::Create("Timers")->AddComponent<Cinematic>();
    engine::GameObject::Create("Countdown")->AddComponent<Waiter>();
  };
  world.AddScene(0, "Level1", race);
  world.AddScene(1, "Level2", race);
  Waiter::fired = 0;
  world.LoadScene(0);
  world.Frame(1.0f / 60);
  bool survivorFired = false;
  TimeMgr::Wait(10.0f, nullptr, [&survivorFired] { survivorFired = true; });
  // Measured with four waits pending, the scene's three and the one made outside it. The loads
  // below may not grow the pool beyond this.
  const std::size_t pool = TimeMgr::PoolSize();

  for (int load = 1; load <= 100; ++load) {
    world.LoadScene(load % 2);
    world.Frame(1.0f / 60);
    // Each load must drop the old scene's waits before the new Waiter adds its three. The first
    // pass also shows that the outside wait is gone, or the count would be 4.
    ASSERT_EQ(TimeMgr::Count(), 3u) << "after load " << load;
    ASSERT_EQ(TimeMgr::PoolSize(), pool) << "after load " << load;
    ASSERT_TRUE(Cinematic::PoolRoot) << "each scene has its pool object";
  }
  // Ten seconds bring the remaining waits to their end. The scenes were loaded 101 times in all,
  // so if no wait had been dropped, 303 would fire.
  for (int frame = 0; frame < 10; ++frame) world.Frame(1.0f);
  EXPECT_EQ(Waiter::fired, 3) << "only the last scene's waits ever fire";
  EXPECT_FALSE(survivorFired) << "a wait made outside the scene is dropped with it";
}

}  // namespace
