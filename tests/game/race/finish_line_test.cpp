/*
 * Moves cars by hand in and out of a finish trigger and checks what the line does with them. Pass
 * puts a car on the line and back behind it, and SentDuring returns the messages recorded
 * meanwhile. The tests follow a two-lap race through lap counts, finishing places and the event
 * log, for the player, for rivals and for a car on a layer that the line ignores.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/event_log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/platform/standard_systems.h"
#include "game/framework/dispatcher.h"
#include "game/race/ai_car.h"
#include "game/race/destination_info.h"
#include "game/race/path_follower.h"
#include "game/race/player_controller.h"
#include "tests/game/framework/bus_subscriptions.h"
#include "tests/game/race/race_stand_ins.h"
#include "tests/support/frame.h"

namespace {

constexpr int kCheckLayer = 20;
// The trigger reaches from z = -0.5 to 0.5, so a car put back at z = -10 has left it and its next
// move onto the line counts as a new entry.
const glm::vec3 kBeforeLine{0, 0, -10};
const glm::vec3 kOnLine{0, 0, 0};

// A finish trigger across the road at the origin and cars that drive through it.
struct FinishLineTest : ::testing::Test {
  void SetUp() override {
    // Layer names are shared by the whole process, so they are reset before and after each test.
    engine::Layers::ResetNames();
    engine::Layers::SetName(kCheckLayer, "DestinationCheck");
    engine::InstallStandardSystems(world);
    // Two laps take three passes, because the first one only crosses the start.
    world.CreateGameObject("Level")->AddComponent<race_stand_ins::Level>()->laps = 2;
    engine::GameObject* line = world.CreateGameObject("Destination");
    auto* trigger = line->AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = {20, 4, 1};
    line->AddComponent<DestinationInfo>();
    // Only these two kinds are recorded. An empty list therefore means neither was sent, not that
    // the bus was silent.
    for (auto kind : {Korvane::MessageType::StartSlider, Korvane::MessageType::GameWin})
      heard.Add(kind, Korvane::EventListenerDelegate(this, &FinishLineTest::Record));
  }
  void TearDown() override {
    engine::Layers::ResetNames();
  }

  void Record(Korvane::Message& message) { sent.push_back(Korvane::MessageTypeName(message.Type)); }

  engine::GameObject* MakeCar(const char* name, bool isAi, int layer = kCheckLayer) {
    engine::GameObject* car = world.CreateGameObject(name);
    car->SetLayer(layer);
    car->transform().SetPosition(kBeforeLine);
    car->AddComponent<engine::BoxCollider>();
    car->AddComponent<PathFollower>();
    if (isAi) {
      car->AddComponent<AICar>();
    } else {
      car->SetTag("Player");
      // Tests read the player's place through this pointer, which stays null until a car is made
      // with isAi false.
      player = car->AddComponent<Korvane::PlayerController>();
    }
    Frames(2);
    return car;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kFrame);
  }
  // One pass through the line: in, then back behind it for the next lap.
  void Pass(engine::GameObject* car) {
    car->transform().SetPosition(kOnLine);
    // Contacts are found by the physics step, which need not run in every frame, so the car waits
    // a few frames on the line and again behind it.
    Frames(3);
    car->transform().SetPosition(kBeforeLine);
    Frames(3);
  }
  // Messages sent during one pass.
  std::vector<std::string> SentDuring(engine::GameObject* car) {
    // Dropping earlier messages lets a test compare one pass at a time.
    sent.clear();
    Pass(car);
    return sent;
  }

  engine::World world;
  Korvane::PlayerController* player = nullptr;
  std::vector<std::string> sent;
  BusSubscriptions heard;  // the test's own listeners
};

using Messages = std::vector<std::string>;

// Pass 1 starts the bar, pass 2 ends lap 1 silently and pass 3 ends lap 2 and wins. The place
// stays 0 until then because nobody else has finished.
TEST_F(FinishLineTest, PlayerStartsTheBarThenFinishesOnTheLastLap) {
  engine::GameObject* car = MakeCar("Player", false);
  auto* follower = car->GetComponent<PathFollower>();
  EXPECT_EQ(SentDuring(car), Messages{"StartSlider"});
  EXPECT_EQ(SentDuring(car), Messages{});
  EXPECT_FALSE(follower->isEnd);
  EXPECT_EQ(player->rankingNum, 0);
  EXPECT_EQ(SentDuring(car), Messages{"GameWin"});
  EXPECT_EQ(follower->passTimes, 3);
  EXPECT_TRUE(follower->isEnd) << "the finished car runs down to a stop";
  EXPECT_EQ(player->rankingNum, 1);
}

// The place goes up by one for each car that finishes: two rivals make it 2, and the player's own
// finish makes it 3.
TEST_F(FinishLineTest, RivalsFinishingFirstPushThePlayersPlaceDown) {
  engine::GameObject* car = MakeCar("Player", false);
  engine::GameObject* rivals[] = {MakeCar("Rival1", true), MakeCar("Rival2", true)};
  for (engine::GameObject* rival : rivals) {
    for (int pass = 1; pass <= 3; ++pass) EXPECT_EQ(SentDuring(rival), Messages{}) << "rivals send nothing";
    EXPECT_TRUE(rival->GetComponent<PathFollower>()->isEnd);
  }
  EXPECT_EQ(player->rankingNum, 2);
  Pass(car);
  Pass(car);
  EXPECT_EQ(SentDuring(car), Messages{"GameWin"});
  EXPECT_EQ(player->rankingNum, 3);
}

// This car has everything the player's car needs except the layer, so the layer alone keeps
// passTimes at 0.
TEST_F(FinishLineTest, CarsOnOtherLayersAreNotCounted) {
  engine::GameObject* car = MakeCar("Player", false, 0);
  for (int pass = 1; pass <= 3; ++pass) EXPECT_EQ(SentDuring(car), Messages{});
  EXPECT_EQ(car->GetComponent<PathFollower>()->passTimes, 0);
  EXPECT_EQ(player->rankingNum, 0);
}

TEST_F(FinishLineTest, EachCompletedLapIsOneLineOfTheEventLog) {
  std::vector<std::string> lines;
  // The quotes are part of the search text, so only lines holding "lap" as a whole quoted word are
  // kept.
  engine::EventLog::SetSink([&lines](const std::string& line) {
    if (line.find("\"lap\"") != std::string::npos) lines.push_back(line);
  });
  engine::GameObject* car = MakeCar("Player", false);
  for (int pass = 1; pass <= 3; ++pass) Pass(car);
  // The sink refers to the local list, so it is removed before the list goes away, and before an
  // ASSERT that could return early.
  engine::EventLog::ClearSink();
  ASSERT_EQ(lines.size(), 2u) << "the first pass only crosses the start";
  EXPECT_NE(lines[0].find("\"car\":\"Player\",\"player\":true,\"lap\":1"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("\"lap\":2"), std::string::npos) << lines[1];
}

}  // namespace
