// The joystick walker: its speed from the stick's deflection, its two console lines per
// walking frame, what stops it, and the "gold" pieces it picks up.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/capture/player_ctrl.h"
#include "tests/game/capture/capture_world.h"

namespace {

using capture_testing::CaptureWorld;

class WalkerTest : public CaptureWorld {
 protected:
  WalkerTest() {
    engine::GameObject* floor = world.CreateGameObject("Floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->size = {60, 1, 60};
    engine::GameObject* figure = world.CreateGameObject("Walker");
    figure->transform().SetPosition({0, 1, 0});
    walker = figure->AddComponent<PlayerCtrl>();
    walker->controller = figure->AddComponent<engine::CharacterController>();
    Frames(2);  // settled on the floor
  }
  engine::GameObject* Piece(const char* tag, engine::Vector3 at) {
    engine::GameObject* piece = world.CreateGameObject("Piece");
    piece->SetTag(tag);
    piece->transform().SetPosition(at);
    auto* box = piece->AddComponent<engine::BoxCollider>();
    box->size = {0.6f, 0.6f, 0.6f};
    box->isTrigger = true;
    return piece;
  }
  // Holds the stick at (x, y) for a second, sending every frame as the joystick does, or
  // only once when `everyFrame` is false; returns how far the walker went.
  float Walk(float x, float y, bool everyFrame = true) {
    const engine::Vector3 start = walker->transform().position();
    for (int i = 0; i < 60; ++i) {
      if (everyFrame || i == 0) walker->MoveInRightJoyStick(x, y);
      Frames(1);
    }
    const engine::Vector3 moved = walker->transform().position() - start;
    return glm::length(engine::Vector2(moved.x, moved.z));
  }
  PlayerCtrl* walker;
};

TEST_F(WalkerTest, SpeedGrowsWithTheDeflectionFromOneToMovespeed) {
  const struct {
    float x, y;
    bool everyFrame;
    float speed;
  } cases[] = {
      {0, 1, true, 2.0f},      // full deflection: movespeed
      {0, 3, true, 2.0f},      // past full counts as full
      {0, 0.5f, true, 1.5f},
      {0, 1, false, 1.0f},     // one event, then the stick reads (x, 0) = no deflection: still speed 1
      {0.6f, 0.8f, true, 2.0f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Walk(c.x, c.y, c.everyFrame), c.speed, 0.05f) << c.x << ", " << c.y;
    walker->Stand();
    Frames(1);
  }
}

TEST_F(WalkerTest, WritesItsForwardAndSpeedEveryWalkingFrame) {
  engine::LogCapture log;
  walker->MoveInRightJoyStick(0, 1);
  Frames(1);
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].text, "transform.forward:(0.00, 0.00, 1.00)");
  EXPECT_EQ(log.lines()[1].text, "Sp:2");
  Frames(2);
  EXPECT_EQ(log.lines().size(), 6u) << "it walks on, two lines a frame, until told to stand";
}

TEST_F(WalkerTest, OnlyStandStopsIt) {
  walker->MoveInRightJoyStick(1, 0);
  Frames(1);
  walker->MoveInRightJoyStick(0, 0);
  EXPECT_TRUE(walker->moving()) << "a centred stick event is no stop";
  EXPECT_GT(Walk(0, 0), 0.5f);
  walker->Stand();
  EXPECT_FALSE(walker->moving());
  engine::LogCapture log;
  EXPECT_NEAR(Walk(0, 0), 0.0f, 1e-4f);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(WalkerTest, TurnsAQuarterOfTheWayTowardsTheStickEachFrame) {
  walker->MoveInRightJoyStick(1, 0);
  Frames(1);
  const engine::Vector3 forward = walker->transform().forward();
  // From (0, 0, 1) a quarter towards (1, 0, 0): (0.25, 0, 0.75), as a direction.
  EXPECT_NEAR(forward.x / forward.z, 0.25f / 0.75f, 1e-3f);
  Frames(30);
  EXPECT_GT(walker->transform().forward().x, 0.99f) << "it has swung round to the stick's side";
}

TEST_F(WalkerTest, GoldPiecesItWalksIntoVanishAndOthersStay) {
  engine::GameObject* gold = Piece("gold", {0, 0.5f, 1.0f});
  engine::GameObject* stone = Piece("Untagged", {0.3f, 0.5f, 1.5f});
  engine::GameObject* farGold = Piece("gold", {5, 0.5f, 5});
  Walk(0, 1);
  EXPECT_FALSE(gold->activeSelf());
  EXPECT_TRUE(stone->activeSelf());
  EXPECT_TRUE(farGold->activeSelf());
}

}  // namespace
