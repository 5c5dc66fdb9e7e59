// The start-up the desktop and browser programs share, on a platform made for the test: the
// game plays on the parts the platform hands in, from the scene and seed it plans, and a step
// that refuses stops the start before the steps after it open anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/startup/game.h"
#include "engine/core/random.h"
#include "engine/render/render_system.h"
#include "engine/services/recording_haptics.h"
#include "engine/services/services.h"
#include "engine/store/memory_store_backend.h"
#include "engine/store/prefs.h"

namespace startup {
namespace {

class CountingOutput final : public engine::AudioOutput {
 public:
  explicit CountingOutput(int& pumps) : pumps_(pumps) {}
  bool Pump(engine::Mixer&, double) override { return ++pumps_ > 0; }

 private:
  int& pumps_;
};

class TestPlatform final : public Platform {
 public:
  StartPlan planned;
  std::string refusingStep;  // the step that says no, or empty
  int frames = 0;            // run by the loop

  std::vector<std::string> steps;  // in the order the start-up asked for them
  engine::Haptics* haptics = nullptr;
  int pumps = 0;
  uint32_t firstDraw = 0;  // the shared generator's first number in the loop
  std::string sceneShown;

  std::string Plan(const engine::World&, StartPlan& plan) override {
    plan = planned;
    return Step("plan");
  }
  std::string AttachScreen(engine::World& world) override {
    world.GetSystem<engine::RenderSystem>()->SetDrawsNothing(true);
    return Step("screen");
  }
  bool SaveTroubleOnStandardError() const override { return false; }
  std::unique_ptr<engine::Store> OpenStore() override {
    Step("store");
    return std::make_unique<engine::Store>(
        std::make_unique<engine::MemoryStoreBackend>(engine::StoreEntries{{"Money", 450.0f}}));
  }
  std::unique_ptr<engine::Haptics> MakeHaptics() override {
    Step("haptics");
    auto made = std::make_unique<engine::RecordingHaptics>();
    haptics = made.get();
    return made;
  }
  std::unique_ptr<engine::AudioOutput> MakeAudioOutput() override {
    Step("sound");
    return std::make_unique<CountingOutput>(pumps);
  }
  void Run(engine::World& world, std::function<void()>) override {
    Step("run");
    firstDraw = engine::Random::NextUint();
    for (int frame = 0; frame < frames; ++frame) world.Frame(1.0f / 60.0f);
    sceneShown = world.activeScene().name();
  }

 private:
  std::string Step(std::string name) {
    steps.push_back(name);
    return name == refusingStep ? "no " + name : "";
  }
};

TEST(GameStart, PlaysOnThePlatformsPartsFromThePlannedScene) {
  TestPlatform platform;
  platform.planned.scene = scenes::kGarageScene;
  platform.frames = 2;
  Game game;
  ASSERT_EQ(game.Start(platform), "");

  EXPECT_EQ(platform.steps, (std::vector<std::string>{"plan", "screen", "store", "haptics", "sound", "run"}));
  EXPECT_EQ(platform.sceneShown, "Garage");
  EXPECT_EQ(engine::Prefs::GetFloat("Money"), 450.0f) << "the saves are the platform's store";
  EXPECT_EQ(&engine::Services::haptics(), platform.haptics);
  EXPECT_EQ(platform.pumps, 2) << "each frame's sound goes to the platform's output";
}

TEST(GameStart, ARefusingStepStopsTheStartBeforeTheNext) {
  const struct {
    const char* refusing;
    std::vector<std::string> asked;
  } cases[] = {
      {"plan", {"plan"}},                // a bad command line opens no window
      {"screen", {"plan", "screen"}},    // no screen: no saves opened, no frame run
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusing);
    TestPlatform platform;
    platform.refusingStep = c.refusing;
    Game game;
    EXPECT_EQ(game.Start(platform), std::string("no ") + c.refusing);
    EXPECT_EQ(platform.steps, c.asked);
  }
}

TEST(GameStart, APlannedSeedReplaysAndTheClockSeedsTheRest) {
  const auto firstDraw = [](std::optional<uint64_t> seed) {
    TestPlatform platform;
    platform.planned.seed = seed;
    Game game;
    game.Start(platform);
    return platform.firstDraw;
  };
  EXPECT_EQ(firstDraw(42), firstDraw(42));
  EXPECT_NE(firstDraw(42), firstDraw(43));
  EXPECT_NE(firstDraw(std::nullopt), firstDraw(std::nullopt));
}

}  // namespace
}  // namespace startup
