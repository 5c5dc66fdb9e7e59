// What the autoplay driver sees of a race: a player's car on a road of box pieces with a
// break in it, and a rival ahead.
#include <algorithm>

#include <gtest/gtest.h>

#include "app/autoplay/race_view.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/platform/standard_systems.h"
#include "game/race/ai_car.h"
#include "game/race/player_controller.h"

namespace autoplay {
namespace {

constexpr int kGround = 10;
constexpr int kObstacle = 11;

// Builds the smallest race SeeRace can recognise: a player root under Game_Part, with its path
// follower and a child carrier that holds the sideways offset. The root itself stays at x 0, so a
// lateral read from the root instead of the carrier would show up as 0 rather than 0.5.
class RaceViewTest : public ::testing::Test {
 protected:
  RaceViewTest() {
    engine::Layers::SetName(kGround, "Ground");
    engine::Layers::SetName(kObstacle, "Obstacle");
    engine::InstallStandardSystems(world);
    engine::GameObject* part = world.CreateGameObject("Game_Part");
    engine::GameObject* root = world.CreateGameObject("Player", &part->transform());
    follower = root->AddComponent<PathFollower>();
    engine::GameObject* carrier = world.CreateGameObject("HorizontalAni", &root->transform());
    carrier->transform().SetLocalPosition({0.5f, 0.0f, 0.0f});
    player = root->AddComponent<Korvane::PlayerController>();
    player->horizontalAni = &carrier->transform();
    player->pathFollower = follower;
  }
  // Layer names are set through static calls and outlive the world, so they are put back here to
  // keep them from reaching other tests.
  ~RaceViewTest() override { engine::Layers::ResetNames(); }

  // A piece of road, its top at height 0, between two lateral offsets and two distances.
  void Road(float left, float right, float from, float to) {
    engine::GameObject* piece = world.CreateGameObject("Road");
    piece->SetLayer(kGround);
    // A box is placed by its centre. Half its 0.5 thickness below zero puts the top at 0, and the
    // midpoints place the rest: Road(-5, 1, 2, 2.7) is centred at x -2, z 2.35 and measures 6 by
    // 0.7.
    piece->transform().SetLocalPosition({0.5f * (left + right), -0.25f, 0.5f * (from + to)});
    piece->AddComponent<engine::BoxCollider>()->size = {right - left, 0.5f, to - from};
  }
  void Cone(float distance, float lateral) {
    engine::GameObject* cone = world.CreateGameObject("Cone");
    cone->SetLayer(kObstacle);
    cone->transform().SetLocalPosition({lateral, 0.5f, distance});
    auto* box = cone->AddComponent<engine::BoxCollider>();
    box->size = {0.8f, 1.0f, 0.8f};
    box->isTrigger = true;
  }
  void Rival(float distance, float lateral) {
    engine::GameObject* root = world.CreateGameObject("Car");
    auto* theirs = root->AddComponent<PathFollower>();
    // The distance goes both into the follower and into the carrier's z below, so the two sources
    // agree about where the rival is.
    theirs->distanceTravelled_clone = distance;
    engine::GameObject* carrier = world.CreateGameObject("CarHorizontal", &root->transform());
    carrier->transform().SetLocalPosition({lateral, 0.0f, distance});
    auto* driver = root->AddComponent<AICar>();
    driver->pathFollower = theirs;
    driver->carHorizontal = &carrier->transform();
  }

  engine::World world;
  Korvane::PlayerController* player = nullptr;
  PathFollower* follower = nullptr;
};

TEST_F(RaceViewTest, SeesTheRoadsEdgesABreakAheadAndTheRivals) {
  Road(-5.0f, 5.0f, -10.0f, 2.0f);
  Road(-5.0f, 1.0f, 2.0f, 2.7f);  // the right-hand part of this stretch is missing
  Road(-5.0f, 5.0f, 2.7f, 30.0f);
  Rival(6.0f, -2.0f);
  Cone(12.0f, 3.0f);
  player->is_GameStart = true;
  world.Frame(1.0f / 60.0f);

  const auto view = SeeRace(world);
  ASSERT_TRUE(view.has_value());
  EXPECT_TRUE(view->racing);
  EXPECT_FLOAT_EQ(view->lateral, 0.5f);
  // The true edges are at -5 and 5. The tolerance accepts an edge found up to about one unit
  // inside them, as a view that samples the road would report it.
  EXPECT_NEAR(view->roadLeft, -4.5f, 0.51f);
  EXPECT_NEAR(view->roadRight, 4.5f, 0.51f);
  ASSERT_FALSE(view->gaps.empty());
  for (const RoadGap& gap : view->gaps) {
    EXPECT_GT(gap.lateral, 1.0f) << "the left of the road goes on";
    // The accepted range, 1.99 to 3.01, covers the missing stretch from 2 to 2.7.
    EXPECT_NEAR(gap.distance, 2.5f, 0.51f);
  }
  ASSERT_EQ(view->cars.size(), 1u);
  EXPECT_FLOAT_EQ(view->cars[0].ahead, 6.0f);
  // Lateral is measured from the middle of the road, not from the player: relative to the player's
  // 0.5 it would be -2.5.
  EXPECT_FLOAT_EQ(view->cars[0].lateral, -2.0f);
  ASSERT_EQ(view->obstacles.size(), 1u);
  EXPECT_FLOAT_EQ(view->obstacles[0].ahead, 12.0f);
  EXPECT_FLOAT_EQ(view->obstacles[0].lateral, 3.0f);
  // Half of the 0.8-wide box.
  EXPECT_FLOAT_EQ(view->obstacles[0].halfWidth, 0.4f);
}

// Here is_GameStart is left untouched, so the view exists but reports no racing and no gaps.
TEST_F(RaceViewTest, NoRaceWithoutThePlayersCarAndNoSteeringBeforeTheStart) {
  Road(-5.0f, 5.0f, -10.0f, 30.0f);
  world.Frame(1.0f / 60.0f);
  const auto waiting = SeeRace(world);
  ASSERT_TRUE(waiting.has_value());
  EXPECT_FALSE(waiting->racing) << "the countdown is still on";
  EXPECT_TRUE(waiting->gaps.empty());

  // The fixture's player and follower pointers must not be used after this. A frame runs before
  // the view is read again, so the removal has taken effect by then.
  world.Destroy(world.Find("Game_Part/Player"));
  world.Frame(1.0f / 60.0f);
  EXPECT_FALSE(SeeRace(world).has_value());
}

}  // namespace
}  // namespace autoplay
