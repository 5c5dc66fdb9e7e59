/*
 * Checks how a car's PropCollision handler takes coins and boxes, by calling its trigger method
 * directly and then letting time pass. A pick-up hides at once and returns after half a second; a
 * coin pays the player into Data on its return, while a box starts a roll that ends by activating
 * the rockets. PropGet messages are counted in gets, and tests send PropUse to fire the rocket and
 * free the handler for the next box.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/store/prefs.h"
#include "engine/ui/ui_rect.h"
#include "game/progression/data.h"
#include "game/race/prop_collision.h"
#include "game/race/weapon.h"
#include "tests/game/race/contact_fixture.h"

namespace contact {
namespace {

using Korvane::Dispatcher;
using Korvane::EventListenerDelegate;
using Korvane::MessageType;

// A car's pick-up handler with its roller above it, coins and boxes on the road, and the
// player data store that coins pay into.
struct PickUpTest : ContactTest {
  void SetUp() override {
    ContactTest::SetUp();
    world.CreateGameObject("Data")->AddComponent<Data>();
    // Counts PropGet messages from the bus, so a test can tell a box that was taken from one that
    // was left on the road.
    heard.Add(MessageType::PropGet, EventListenerDelegate(this, &PickUpTest::CountGet));
    Frames(1);
  }
  void TearDown() override {
    ContactTest::TearDown();
  }
  void CountGet(Korvane::Message&) { ++gets; }

  // Builds the car inactive so that isAiCar, the roller strip and the rocket list are in place
  // before the handler wakes.
  PropCollision* MakeHandler(bool player, int rocketCount = 1) {
    engine::GameObject* car = world.CreateGameObject(player ? "PlayerProps" : "RivalProps");
    car->SetActive(false);
    auto* handler = car->AddComponent<PropCollision>();
    handler->isAiCar = !player;
    AddBox(car, {1, 1, 2}, true);
    AddBox(car, {0.5f, 0.5f, 0.5f}, true);  // a second collider of the same car
    Child(car, "RollCube")->SetActive(false);
    auto* strip = Child(car, "Strip")->AddComponent<engine::UiRect>();
    // The picture sits at y 300 in the strip, so the strip has to end at -300 to bring it to the
    // middle.
    Child(strip->gameObject(), "PropImg")->AddComponent<engine::UiRect>()->anchoredPosition = {0, 300};
    handler->rollTr = strip;
    for (int i = 0; i < rocketCount; ++i) {
      engine::GameObject* rocket = Child(car, "Rocket");
      // A hidden rocket counts as not armed; the tests read activeSelf to see whether a roll has
      // armed it.
      rocket->SetActive(false);
      handler->rocket.emplace_back(rocket);
    }
    car->SetActive(true);
    Frames(1);
    return handler;
  }

  // The layer name decides how the handler treats the object: Coin pays money and Cube is a box.
  // Nothing here drives the car to it; DriveThrough reports the contact.
  engine::GameObject* PickUp(const char* layer) {
    engine::GameObject* thing = world.CreateGameObject(layer);
    thing->SetLayer(engine::Layers::NameToLayer(layer));
    thing->transform().SetPosition({0, 0, -45});
    AddBox(thing, {1, 1, 1}, true);
    return thing;
  }
  // Both of the car's colliders meet the pick-up in the same physics step.
  static void DriveThrough(PropCollision* handler, engine::GameObject* thing) {
    std::vector<engine::Collider*> colliders;
    handler->gameObject()->GetComponents(colliders);
    engine::Collider* touched = thing->GetComponent<engine::Collider>();
    // One call for each collider of the car, two in this fixture, all naming the same pick-up.
    // Expecting a single payment or a single PropGet therefore proves that repeats are ignored.
    for (size_t i = 0; i < colliders.size(); ++i) handler->OnTriggerEnter(touched);
  }
  static engine::GameObject* Rocket(PropCollision* handler, size_t i = 0) { return handler->rocket[i].get(); }
  static bool RollerShown(PropCollision* handler) {
    return handler->transform().Find("RollCube")->gameObject()->activeSelf();
  }

  int gets = 0;
};

struct CoinCase {
  const char* label;
  bool player;
  float paid;
};
// Failures name the case as its test name does, not as the bytes it is made of.
void PrintTo(const CoinCase& c, std::ostream* out) { *out << c.label; }

const CoinCase kCoins[] = {{"the player is paid once", true, 10}, {"an AI car earns nothing", false, 0}};

struct CoinTest : PickUpTest, ::testing::WithParamInterface<CoinCase> {};

// The waits add up to 0.45 and then 0.55 seconds, either side of the half second. Money is still 0
// at the first check, so the payment belongs to the return and not to the touch.
TEST_P(CoinTest, ACoinDisappearsForHalfASecondAndPaysWhenItComesBack) {
  const CoinCase& c = GetParam();
  PropCollision* handler = MakeHandler(c.player);
  engine::GameObject* coin = PickUp("Coin");
  DriveThrough(handler, coin);
  EXPECT_FALSE(coin->activeSelf());
  Seconds(0.45f);
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_FLOAT_EQ(Data::instancce->GetMoney(), 0);
  Seconds(0.1f);
  EXPECT_TRUE(coin->activeSelf());
  EXPECT_FLOAT_EQ(Data::instancce->GetMoney(), c.paid);
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Money", 0), c.paid) << "written to the store at once";
}

INSTANTIATE_TEST_SUITE_P(Coins, CoinTest, ::testing::ValuesIn(kCoins), [](const auto& info) {
  std::string name = info.param.label;
  // GoogleTest allows just letters, digits and underscores in parameter names, so the spaces in
  // the labels are replaced. The cast matters because isalnum is undefined for negative char
  // values.
  for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
});

using BoxTest = PickUpTest;

// The checks fall at 0, 0.55, 2.05 and 2.55 seconds: box hidden, box back, strip stopped but
// rocket still hidden, rocket armed. At the end the strip is rewound to 0, ready for another roll.
TEST_F(BoxTest, ABoxRollsForTwoAndAHalfSecondsThenArmsTheRockets) {
  PropCollision* handler = MakeHandler(true);
  engine::GameObject* box = PickUp("Cube");
  DriveThrough(handler, box);
  EXPECT_EQ(gets, 1);
  EXPECT_FALSE(box->activeSelf());
  EXPECT_TRUE(RollerShown(handler));
  Seconds(0.55f);
  EXPECT_TRUE(box->activeSelf()) << "boxes come back for the next car";
  Seconds(1.5f);
  EXPECT_NEAR(handler->rollTr->anchoredPosition.y, -300, 1) << "the strip stops at its picture";
  EXPECT_FALSE(Rocket(handler)->activeSelf());
  Seconds(0.5f);
  EXPECT_TRUE(Rocket(handler)->activeSelf());
  EXPECT_FALSE(RollerShown(handler));
  EXPECT_EQ(handler->rollTr->anchoredPosition, engine::Vector2(0, 0));
  EXPECT_FALSE(handler->isAction);
}

TEST_F(BoxTest, TheHeldPropLeavesLaterBoxesOnTheRoadUntilTheRocketFlies) {
  PropCollision* handler = MakeHandler(true);
  engine::GameObject* box = PickUp("Cube");
  DriveThrough(handler, box);
  Seconds(1);
  DriveThrough(handler, box);  // while rolling
  // Three seconds have now passed since the box was taken, so the 2.5 second roll is over and the
  // rocket is waiting.
  Seconds(2);
  DriveThrough(handler, box);  // while armed
  // A box that had been taken would be hidden at this point, since no time has passed since the
  // last contact.
  EXPECT_TRUE(box->activeSelf());
  EXPECT_EQ(gets, 1);
  Dispatcher::Instance().SendMessage(MessageType::PropUse);
  DriveThrough(handler, box);
  EXPECT_EQ(gets, 2);
}

TEST_F(BoxTest, ABoxTakenWhileTheRocketFliesArmsItWhenItComesBack) {
  PropCollision* handler = MakeHandler(true);
  engine::GameObject* box = PickUp("Cube");
  DriveThrough(handler, box);
  Seconds(2.6f);
  ASSERT_TRUE(Rocket(handler)->activeSelf());
  Dispatcher::Instance().SendMessage(MessageType::PropUse);  // the rocket starts homing
  Seconds(0.6f);
  DriveThrough(handler, box);
  // The second roll ends while the one rocket is still active, so arming it has to wait until the
  // rocket is hidden.
  Seconds(2.6f);
  EXPECT_TRUE(Rocket(handler)->activeSelf()) << "still flying";
  Rocket(handler)->SetActive(false);  // the rocket hits and hides
  Frames(1);
  EXPECT_TRUE(Rocket(handler)->activeSelf()) << "the second box's rocket";
  Dispatcher::Instance().SendMessage(MessageType::PropUse);
  Seconds(0.6f);
  DriveThrough(handler, box);
  EXPECT_EQ(gets, 3) << "boxes keep being taken";
}

// For an AI car the box still disappears, but no roller shows, no PropGet is sent and the rocket
// stays hidden. Three seconds outlast a player's roll, so the refusal of the second box is not
// just a roll in progress.
TEST_F(BoxTest, AnAiCarTakesOneBoxAndDrivesThroughTheRest) {
  PropCollision* handler = MakeHandler(false);
  engine::GameObject* first = PickUp("Cube");
  engine::GameObject* second = PickUp("Cube");
  DriveThrough(handler, first);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(RollerShown(handler));
  Seconds(3);
  DriveThrough(handler, second);
  EXPECT_TRUE(second->activeSelf());
  EXPECT_EQ(gets, 0);
  EXPECT_FALSE(Rocket(handler)->activeSelf());
}

TEST_F(BoxTest, RocketsAlreadyArmedAreLeftAsTheyAre) {
  PropCollision* handler = MakeHandler(true, 2);
  Rocket(handler, 0)->SetActive(true);
  DriveThrough(handler, PickUp("Cube"));
  Seconds(2.6f);
  EXPECT_TRUE(Rocket(handler, 0)->activeSelf());
  // One active rocket does not hold up the other: rocket 1 is armed although rocket 0 was active
  // for the whole roll.
  EXPECT_TRUE(Rocket(handler, 1)->activeSelf());
}

}  // namespace
}  // namespace contact
