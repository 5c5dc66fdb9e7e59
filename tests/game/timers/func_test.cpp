/*
 * Checks the delayed commands that game code gives through Func: hide, move, turn, follow, scale,
 * copy, animate, stop particles and destroy. Most tests give a command a delay of one second, tick
 * in half seconds and look at the object on both sides of the delay. A delay is over only on the
 * first tick past it, so two half-second ticks still change nothing and the third one acts. World
 * frames of zero length are added where a requested destruction has to take place.
 */
#include "game/timers/func.h"

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "tests/game/timers/scene_timer_fixture.h"

namespace {

using engine::GameObject;
using glm::vec3;

// The flag stands 10 units along +x from the car, so a finished move reads x = 10 and a finished
// turn has its forward along +x.
struct FuncTest : SceneTimerTest {
  GameObject* car = Make("Car", {0, 0, 0});
  GameObject* flag = Make("Flag", {10, 0, 0});
};

// Each command, given a one-second delay: what it must have done once the delay is over,
// and the proof that it did nothing before.
struct Command {
  const char* name;
  std::function<void(GameObject* car, GameObject* flag)> give;
  // Must be false for a new object at the origin, or the check made before the delay would fail.
  std::function<bool(GameObject* car)> done;
};

// The moves and the turn have no duration, so they finish on the tick that ends their delay. The
// scale change has no second phase and therefore stays at 3.
const auto kCommands = [] {
  return std::vector<Command>{
      {"hide", [](GameObject* c, GameObject*) { Func::DelayedSetable(1, c, false); },
       [](GameObject* c) { return !c->activeSelf(); }},
      {"linear move", [](GameObject* c, GameObject* f) { Func::LinearMove(1, c, f, vec3(0.0f), 0, 1, false, false); },
       [](GameObject* c) { return c->transform().position().x == 10; }},
      {"hermite move", [](GameObject* c, GameObject* f) { Func::HermiteMove(1, c, f, vec3(0.0f), 0, 1, 1, 1, 1); },
       [](GameObject* c) { return c->transform().position().x == 10; }},
      {"point at", [](GameObject* c, GameObject* f) { Func::PointAt(1, c, f, vec3(0.0f), 0, false, false, false); },
       [](GameObject* c) { return c->transform().forward().x > 0.999f; }},
      {"follow", [](GameObject* c, GameObject* f) { Func::Follow(1, c, f, 5); },
       [](GameObject* c) { return c->transform().position().x == 10; }},
      {"scale change", [](GameObject* c, GameObject* f) { Func::ScaleChange(1, c, f, vec3(3.0f), 0.1f, 0, 1); },
       [](GameObject* c) { return c->transform().localScale().x == 3; }},
  };
};

TEST_F(FuncTest, CommandsActOnlyOnceTheirDelayIsOver) {
  for (const Command& command : kCommands()) {
    // Follow is still running when its case ends, so the timers are cleared before the next
    // command is given.
    TimeMgr::RemoveAll();
    GameObject* moved = Make("Moved");
    command.give(moved, flag);
    Tick(0.5f, 2);
    EXPECT_FALSE(command.done(moved)) << command.name << " acted before its delay";
    Tick(0.5f);
    EXPECT_TRUE(command.done(moved)) << command.name;
  }
}

TEST_F(FuncTest, AnObjectDestroyedBeforeTheDelayEndsIsLeftAlone) {
  for (const Command& command : kCommands()) {
    TimeMgr::RemoveAll();
    GameObject* moved = Make("Moved");
    GameObject* target = Make("Target", {10, 0, 0});
    command.give(moved, target);
    Tick(0.5f);
    // Half of the delay has passed, so the command is still waiting when its object goes. The four
    // ticks after it run well past the moment it was due, and no timer may be left.
    world.DestroyImmediate(moved);
    Tick(0.5f, 4);
    EXPECT_EQ(TimeMgr::Count(), 0u) << command.name;
  }

  // A move whose target is destroyed starts nowhere: it would have no end.
  Func::HermiteMove(1, car, flag, vec3(0.0f), 0.5f, 1, 1, 1, 1);
  // The flag goes at the first tick, before the move is due at 1 s. The car must then stay at the
  // origin.
  Func::Destroy(0.25f, flag);
  Tick(0.5f);
  world.Frame(0.0f);
  Tick(0.5f, 4);
  EXPECT_EQ(car->transform().position(), vec3(0.0f));
}

TEST_F(FuncTest, MovesStartFromWhereTheObjectIsWhenTheDelayEnds) {
  Func::LinearMove(1, car, flag, vec3(0.0f), 1, 1, false, false);
  Tick(0.5f);
  // The car is moved during the delay. The third tick ends the delay and already covers half of
  // the one-second move, so a start read at the end of the delay gives 20 - 10 / 2 = 15, and one
  // read at the call would give 5.
  car->transform().SetPosition({20, 0, 0});
  Tick(0.5f, 2);
  EXPECT_FLOAT_EQ(car->transform().position().x, 15.0f) << "half way from 20 to 10, not from 0";
}

TEST_F(FuncTest, CreateObjReturnsAnInactiveCopyAtOnceAndShowsItLater) {
  // Creates the pool object that the InWorld copy is placed under.
  world.CreateGameObject("Timers")->AddComponent<Cinematic>();
  GameObject* copy = Func::CreateObj(1, car, flag, HierarchyForCreate::InWorld, false);
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->activeSelf());
  ExpectNear(copy->transform().position(), {10, 0, 0});
  GameObject* destroyed = Func::CreateObj(1, car, flag, HierarchyForCreate::BeChild, false);
  engine::Handle<GameObject> destroyedHandle = destroyed;
  // This copy is destroyed at 0.5 s, before the 1 s at which it would be shown, so the pending
  // step must cope with an object that is gone. The ticks stand at 0.75 s and then 1.25 s.
  Func::Destroy(0.5f, destroyed);
  Tick(0.75f);
  world.Frame(0.0f);
  EXPECT_FALSE(destroyedHandle);
  Tick(0.5f);
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_TRUE(car->activeSelf()) << "the template stays as it was";
}

TEST_F(FuncTest, CallAnimEnablesTheAnimatorAndCrossFadesEveryLayer) {
  auto clip = std::make_shared<engine::AnimationClip>("Wave", 1.0f, engine::WrapMode::Loop);
  auto* animator = car->AddComponent<engine::Animator>();
  animator->AddState("Idle", clip);
  animator->AddState("Wave", clip);
  // The second layer has the same two states, so a cross-fade that reached only the first layer
  // would be caught.
  const int hand = animator->AddLayer("Hand");
  animator->AddState("Idle", clip, 1.0f, hand);
  animator->AddState("Wave", clip, 1.0f, hand);
  animator->SetEnabled(false);

  Func::CallAnim(1, car, "Wave", 0.25f);
  Tick(0.5f);
  EXPECT_FALSE(animator->enabled());
  Tick(0.75f);
  EXPECT_TRUE(animator->enabled());
  EXPECT_TRUE(animator->IsInState("Wave"));
  EXPECT_TRUE(animator->IsInState("Wave", hand));

  // Acts at once, without a delay or a tick, and a null object is accepted.
  Func::PlayAnim(car, "Idle", 0);
  EXPECT_TRUE(animator->IsInState("Idle", hand));
  Func::PlayAnim(nullptr, "Idle", 0);
}

TEST_F(FuncTest, HaltPsStopsEveryParticleSystemBelowTheObject) {
  GameObject* exhaust = world.CreateGameObject("Exhaust", &car->transform());
  // The child is inactive, which shows that the search for particle systems does not skip inactive
  // objects.
  exhaust->SetActive(false);
  std::vector<engine::ParticleSystem*> systems{car->AddComponent<engine::ParticleSystem>(),
                                               exhaust->AddComponent<engine::ParticleSystem>()};
  for (engine::ParticleSystem* system : systems) system->Play();
  Func::HaltPs(1, car);
  Tick(0.5f, 2);
  EXPECT_TRUE(systems[0]->isPlaying());
  Tick(0.5f);
  for (engine::ParticleSystem* system : systems) EXPECT_FALSE(system->isPlaying());
}

TEST_F(FuncTest, DelayDoAndDestroyOfAComponentWaitTheirTurn) {
  int calls = 0;
  Func::DelayDo(1, {nullptr, [&calls] { ++calls; }});
  auto* animator = car->AddComponent<engine::Animator>();
  engine::Handle<engine::Animator> handle = animator;
  Func::Destroy(1, animator);
  Tick(0.5f, 2);
  // Carries out any destruction already requested, so the live handle below shows that none was
  // asked for too early.
  world.Frame(0.0f);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(handle);
  Tick(0.5f);
  world.Frame(0.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(handle);
  // Destroying a component leaves the object that carried it in place.
  EXPECT_NE(car->transform().gameObject(), nullptr);
}

}  // namespace
