#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/services/publisher_sdk.h"
#include "game/framework/sdk_init.h"

namespace Korvane {
namespace {

// The frame loop ticks the SDK at the start of each frame, as the program does.
struct SdkTicker : engine::WorldSystem {
  void BeginFrame(float) override { engine::PublisherSdk::Api().Tick(); }
};

struct BootTest : ::testing::Test {
  // Runs frames until the garage is loaded; returns the frame count it took, or -1.
  int FramesUntilGarage(int limit, engine::ReadyBehaviour sdk = engine::ReadyBehaviour::NextFrame) {
    engine::World world;
    engine::PublisherSdk::Of(world).SetReadyBehaviour(sdk);
    world.AddSystem(std::make_unique<SdkTicker>());
    int garageLoads = 0;
    world.AddScene(0, "Boot", [] { engine::GameObject::Create("SDK")->AddComponent<SDKInit>(); });
    world.AddScene(1, "Garage", [&] { ++garageLoads; });
    world.LoadScene(0);
    int openedAt = -1;
    for (int frame = 1; frame <= limit; ++frame) {
      world.Frame(1.0f / 60);
      if (garageLoads == 1 && openedAt < 0) openedAt = frame;
    }
    EXPECT_LE(garageLoads, 1) << "the garage is opened once";
    return openedAt;
  }
};

TEST_F(BootTest, GarageOpensOnTheFrameAfterTheSdkReportsReady) {
  EXPECT_EQ(FramesUntilGarage(600), 2);
}

TEST_F(BootTest, WithoutTheSdkTheGarageOpensAfterTwoSecondsOfFrames) {
  // 2 s is 120 frames of 1/60 s; the frame after the wait has run out loads the garage.
  const int frame = FramesUntilGarage(600, engine::ReadyBehaviour::Never);
  EXPECT_GE(frame, 121);
  EXPECT_LE(frame, 123);
}

}  // namespace
}  // namespace Korvane
