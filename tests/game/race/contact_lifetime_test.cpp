/*
 * Starts a contact or pick-up by calling the handler directly, then removes one of the objects it
 * involves while tweens and delayed calls are still pending. The parameterized tests run the table
 * of starters twice, once destroying the car and once reloading its scene. The pick-up tests
 * destroy a coin or the collecting car instead. Time then runs on past the pending steps, and the
 * tests check that no loss, payment, armed rocket, timer or tween is left over.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "game/race/prop_collision.h"
#include "game/race/weapon.h"
#include "tests/game/race/contact_fixture.h"

namespace contact {
namespace {

// Each contact starts tweens and delayed calls on its car; none may reach the car, or send
// anything, once the car is gone.
struct Starter {
  const char* label;
  bool player;
  std::function<void(ContactTest&, const Car&)> start;
};
// Failures name the case as its test name does, not as the bytes it is made of.
void PrintTo(const Starter& c, std::ostream* out) { *out << c.label; }

const Starter kStarters[] = {
    {"obstacle", false, [](ContactTest& t, const Car& car) { car.collision->OnTriggerEnter(t.Thing("Cone", "Obstacle")); }},
    {"shove", false,
     [](ContactTest&, const Car& car) {
       car.collision->state = kHeadingLeft;
       car.collision->RightCrash();
     }},
    {"rocket", false,
     [](ContactTest& t, const Car& car) {
       // The rocket stands at z = -40, far behind the car at z = 0, so the direct call makes this
       // contact and the physics step does not.
       engine::Collider* rocket = t.Thing("Rocket", nullptr, "Rocket");
       rocket->gameObject()->AddComponent<Weapon>();
       car.collision->OnTriggerEnter(rocket);
     }},
    {"AI fall", false,
     [](ContactTest&, const Car& car) {
       // The road ends at x = 5 and the side probes reach 0.65 either way, so at x = 20 they cover
       // 19.35 to 20.65 and find no road.
       car.carrier->SetLocalPosition({20, 0, 0});
       car.collision->OutLoadAction();
     }},
    {"player fall", true,
     [](ContactTest&, const Car& car) {
       car.carrier->SetLocalPosition({20, 0, 0});
       car.collision->OnUpdate();
     }},
    {"dip", true, [](ContactTest& t, const Car& car) { car.collision->OnTriggerEnter(t.Thing("Dip", nullptr, "FallGround")); }},
};

struct ContactLifetimeTest : ContactTest, ::testing::WithParamInterface<Starter> {
  Car Make() { return GetParam().player ? MakePlayer(0, 0) : MakeRival(0, 0); }
};

TEST_P(ContactLifetimeTest, ACarDestroyedMidwayIsNeverCalledBack) {
  const Car car = Make();
  GetParam().start(*this, car);
  // Three frames start the steps but end long before the slowest known one, the player's GameLose
  // 1.5 s after a fall. The five seconds below run well past it.
  Frames(3);
  engine::Destroy(car.root);
  Seconds(5);
  EXPECT_EQ(losses, 0);
  EXPECT_EQ(TimeMgr::Count(), 0u);
}

TEST_P(ContactLifetimeTest, AReloadedSceneDropsEveryPendingStep) {
  // A load drops the road and Cinematic that SetUp made, so the scene builds its own. Feedback and
  // account are kept across loads.
  world.AddScene(7, "Race", [this] {
    world.CreateGameObject("Cinematic")->AddComponent<Cinematic>();
    Road({0, -0.5f, 0}, {10, 1, 100});
  });
  // The first load makes the car part of scene 7, so that the second one unloads it.
  world.LoadScene(7);
  Frames(1);
  const Car car = Make();
  GetParam().start(*this, car);
  Frames(3);
  world.LoadScene(7);
  Seconds(5);
  EXPECT_EQ(losses, 0);
  EXPECT_EQ(engine::Tweens::TotalPlaying(), 0u);
}

// Test names may hold only letters, digits and underscores, so "AI fall" becomes "AI_fall".
INSTANTIATE_TEST_SUITE_P(Contacts, ContactLifetimeTest, ::testing::ValuesIn(kStarters), [](const auto& info) {
  std::string name = info.param.label;
  for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
});

using PickUpLifetimeTest = ContactTest;

TEST_F(PickUpLifetimeTest, ACoinDestroyedWhileAwayPaysNothing) {
  engine::GameObject* car = world.CreateGameObject("PlayerProps");
  auto* handler = car->AddComponent<PropCollision>();
  handler->isAiCar = false;
  engine::GameObject* coin = world.CreateGameObject("Coin");
  coin->SetLayer(engine::Layers::NameToLayer("Coin"));
  handler->OnTriggerEnter(AddBox(coin, {1, 1, 1}, true));
  // The coin goes in the same frame it was collected, before its delayed return.
  engine::Destroy(coin);
  Seconds(1);
  EXPECT_EQ(account->paid, 0);
}

TEST_F(PickUpLifetimeTest, ARollerWhoseCarIsGoneArmsNothing) {
  engine::GameObject* car = world.CreateGameObject("PlayerProps");
  auto* handler = car->AddComponent<PropCollision>();
  handler->isAiCar = false;
  // Rocket and box are not children of the car, so they outlive it and can still be checked.
  engine::GameObject* rocket = world.CreateGameObject("Rocket");
  rocket->SetActive(false);
  handler->rocket.emplace_back(rocket);
  engine::GameObject* box = world.CreateGameObject("Box");
  box->SetLayer(engine::Layers::NameToLayer("Cube"));
  handler->OnTriggerEnter(AddBox(box, {1, 1, 1}, true));
  Frames(2);
  engine::Destroy(car);
  Seconds(3);
  EXPECT_FALSE(rocket->activeSelf());
  EXPECT_TRUE(box->activeSelf()) << "the box still comes back for the next car";
}

}  // namespace
}  // namespace contact
