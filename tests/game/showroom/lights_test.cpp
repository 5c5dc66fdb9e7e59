/*
 * Flies four lens flares in and out by raising the lights and explode events, and checks where
 * they are at chosen frame counts. The fixture places the flares at their lamps, registers them
 * with the LightFlare and runs one frame, after which they are hidden and parked away from the
 * lamps. Times are counted in frames from the event, so the waits within a test add up and
 * changing one shifts the checks after it.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/standard_systems.h"
#include "engine/render/lens_flare.h"
#include "game/showroom/event_center.h"
#include "game/showroom/global.h"
#include "game/showroom/light_flare.h"
#include "tests/support/frame.h"

namespace {

// Four flares at lamps on a root at the origin, the camera 10 units from its pivot.
struct LightsTest : ::testing::Test {
  engine::World world;
  LightFlare* lights = nullptr;
  std::vector<engine::Transform*> flares;
  const std::vector<glm::vec3> lamps = {{-0.7f, 0.6f, 2.1f}, {0.7f, 0.6f, 2.1f}, {-0.6f, 0.8f, -2.1f}, {0.6f, 0.8f, -2.1f}};

  LightsTest() {
    engine::InstallStandardSystems(world);
    engine::GameObject* pivot = world.CreateGameObject("Pivot");
    engine::GameObject* eye = world.CreateGameObject("Camera", &pivot->transform());
    eye->transform().SetLocalPosition({0, 0, -10});
    world.CreateGameObject("Global")->AddComponent<Global>()->mainCameraTranfom = &eye->transform();
    engine::GameObject* root = world.CreateGameObject("LightFlares");
    lights = root->AddComponent<LightFlare>();
    for (const glm::vec3& lamp : lamps) {
      engine::GameObject* glow = world.CreateGameObject("Flare", &root->transform());
      glow->transform().SetPosition(lamp);
      glow->AddComponent<engine::LensFlare>()->brightness = 0.0f;
      // Both lists are filled in the same order, so index i in the tests is also the flare's place
      // in the staggered departure.
      lights->children.emplace_back(&glow->transform());
      flares.push_back(&glow->transform());
    }
    world.Frame(kFrame);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kFrame);
  }
  // A parked flare stands at 2.5 times its lamp's position, straight out from the root at the
  // origin: a lamp at x 0.7 parks at x 1.75.
  bool Parked(size_t i) const { return glm::distance(flares[i]->position(), lamps[i] * 2.5f) < 1e-4f; }
  bool Home(size_t i) const { return glm::distance(flares[i]->position(), lamps[i]) < 1e-4f; }
  bool Shown() const { return lights->gameObject()->activeSelf(); }
  float Brightness(size_t i) const { return flares[i]->gameObject()->GetComponent<engine::LensFlare>()->brightness; }
};

TEST_F(LightsTest, StartsOffAndParkedThenFliesInOneAfterAnotherAndSettlesByTheCameraDistance) {
  EXPECT_FALSE(Shown());
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(Parked(i)) << i;
  EventCenter::UIEvent::RaiseLightFlare(true);
  EXPECT_TRUE(Shown());
  // Flare i leaves 0.05 s (3 frames) after the one before and lands 0.7 s after it left.
  for (const auto& [frames, moving] : std::vector<std::pair<int, size_t>>{{2, 1}, {3, 2}, {3, 3}, {3, 4}}) {
    // The counts add up to 2, 5, 8 and 11 frames, while the flares leave at 0, 3, 6 and 9. Each
    // check thus falls two frames after a departure and one before the next.
    Frames(frames);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Parked(i), i >= moving) << "flare " << i << ", " << moving << " moving";
  }
  Frames(41);  // 0.85 s after the press: the last one has landed
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(Home(i)) << i;
  // Brightness takes longer to settle than the flight, so it gets two more seconds before it is
  // compared.
  Frames(120);
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(Brightness(i), 2.0f, 1e-3f) << "20 over a distance of 10";
}

TEST_F(LightsTest, TurningOffFlashesFliesOutAndHidesAsTheLastFlareArrives) {
  EventCenter::UIEvent::RaiseLightFlare(true);
  Frames(120);
  EventCenter::UIEvent::RaiseLightFlare(false);
  // The way out starts with 0.2 s at the lamps. Flare 0 then arrives at 0.2 + 0.7 = 0.9 s and the
  // last, 0.15 s behind, at 1.05 s, so at 1 s the group must still be shown although flare 0 is
  // parked.
  Frames(3);
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(Home(i)) << "no flare leaves before 0.2 s";
  Frames(57);  // 1 s after the press
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(Parked(0));
  Frames(6);  // 1.1 s: the last flare's flight out ended at 1.05 s
  EXPECT_FALSE(Shown());
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(Parked(i)) << i;
  EXPECT_FALSE(lights->opened);
}

TEST_F(LightsTest, OpeningTheExplodedViewTurnsLightsThatAreOnOffAndLeavesOffLightsAlone) {
  // With the lights off, the event must not start the way out, whose opening flash would show the
  // group.
  EventCenter::UIEvent::RaiseExplode(true);
  Frames(90);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(lights->opened);

  EventCenter::UIEvent::RaiseLightFlare(true);
  Frames(60);
  EventCenter::UIEvent::RaiseExplode(true);
  // 70 frames are about 1.17 s, past the 1.05 s that the way out takes.
  Frames(70);
  EXPECT_FALSE(Shown());
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(Parked(i)) << i;
  EventCenter::UIEvent::RaiseExplode(false);
  Frames(60);
  EXPECT_FALSE(Shown()) << "closing the view does not turn the lights back on";
}

}  // namespace
