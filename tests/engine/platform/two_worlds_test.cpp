// Two worlds in one process, each run frame by frame in turn: neither sees the other's
// scene look, screen, random draws, services, saves, systems or enabled components, and
// each replays as it would alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/event_log.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/platform/standard_systems.h"
#include "engine/render/camera_component.h"
#include "engine/render/light_component.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen.h"
#include "engine/services/publisher_sdk.h"
#include "engine/services/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font_atlas.h"
#include "engine/store/prefs.h"
#include "engine/store/save_trouble.h"

namespace engine {
namespace {

// Draws one number a frame, from the generator of the world it runs in.
struct Dice : Behaviour<Dice> {
  std::vector<uint32_t> draws;
  void Update() override { draws.push_back(Random::NextUint()); }
};

// A world whose one scene seeds the generator, sets its own look and screen, and rolls
// under its own camera, sun, canvas and a renderer.
struct Game {
  // The scene's lambda keeps the this pointer and fills dice, camera and sun when the scene is
  // built, so a Game must stay at one address. The tests hold it as a local or behind a unique_ptr
  // and never move it.
  explicit Game(uint64_t seed, float ambient, glm::ivec2 screen) {
    InstallStandardSystems(world);
    world.AddScene(0, "Only", [=, this] {
      Random::InitState(seed);
      RenderSettings::Current().light.ambient = glm::vec3(ambient);
      // Ties fog to the ambient value, so the two games of the test differ here too: 0.2 leaves it
      // off and 0.9 turns it on.
      RenderSettings::Current().light.fog = ambient > 0.5f;
      Screen::SetSize(screen);
      GameObject* table = GameObject::Create("Table");
      dice = table->AddComponent<Dice>();
      camera = table->AddComponent<Camera>();
      sun = table->AddComponent<Light>();
      table->AddComponent<MeshRenderer>();
      table->AddComponent<Canvas>();
    });
    world.LoadScene(0);
  }
  // Static calls such as Random, Screen and RenderSettings act on the current world, so each game
  // makes its own world current before it steps.
  void Frame() {
    world.MakeCurrent();
    world.Frame(1.0f / 60);
  }
  World world;
  Dice* dice = nullptr;
  Camera* camera = nullptr;
  Light* sun = nullptr;
};

// The enabled components of one kind that `world` lists.
template <class List>
size_t Listed(World& world) {
  // Works for EnabledList of a component and for MovingRenderers alike, as both offer Of(world)
  // and items().
  return List::Of(world).items().size();
}

// Gives the draws to expect from a seed when no other game runs beside it. Ambient and screen size
// are fixed here and differ from those of the paired games, since only the seed should shape the
// draws.
std::vector<uint32_t> LoneDraws(uint64_t seed, int frames) {
  Game alone(seed, 0.2f, {720, 1280});
  for (int frame = 0; frame < frames; ++frame) alone.Frame();
  return alone.dice->draws;
}

TEST(TwoWorlds, EachKeepsItsOwnLookScreenDrawsAndInputWhileBothRun) {
  const std::vector<uint32_t> aloneA = LoneDraws(1, 10);
  const std::vector<uint32_t> aloneB = LoneDraws(2, 10);

  auto a = std::make_unique<Game>(1, 0.2f, glm::ivec2(300, 600));
  auto b = std::make_unique<Game>(2, 0.9f, glm::ivec2(800, 400));
  // The frames alternate on purpose: with one shared generator the two dice would split a single
  // stream between them, and neither list would match its lone run.
  for (int frame = 0; frame < 10; ++frame) {
    a->Frame();
    b->Frame();
  }
  EXPECT_EQ(a->dice->draws, aloneA);
  EXPECT_EQ(b->dice->draws, aloneB);

  a->world.MakeCurrent();
  EXPECT_EQ(Screen::size(), glm::ivec2(300, 600));
  EXPECT_FLOAT_EQ(RenderSettings::Current().light.ambient.x, 0.2f);
  EXPECT_FALSE(RenderSettings::Current().light.fog);
  // The touch goes to the first world's input, because that world is current here, and it stays
  // pending while the other world runs a frame.
  CurrentInput().PushTouchDown(0, {10, 10});
  b->world.MakeCurrent();
  EXPECT_EQ(Screen::size(), glm::ivec2(800, 400));
  EXPECT_FLOAT_EQ(RenderSettings::Current().light.ambient.x, 0.9f);
  EXPECT_TRUE(RenderSettings::Current().light.fog);
  b->Frame();
  EXPECT_EQ(CurrentInput().touchCount(), 0) << "a finger on one world's screen is not on the other's";

  // Only the first world's SDK is initialized, yet both worlds run a frame before the check, so
  // the second had the same chance to become ready.
  PublisherSdk::Of(a->world).Initialize();
  a->Frame();
  b->Frame();
  EXPECT_TRUE(PublisherSdk::Of(a->world).ready());
  EXPECT_FALSE(PublisherSdk::Of(b->world).ready());
  // Taken while the second world is current, then compared by address once the first one is.
  Haptics& hapticsOfB = Services::haptics();
  a->world.MakeCurrent();
  EXPECT_NE(&Services::haptics(), &hapticsOfB);
  EXPECT_EQ(Camera::main(), a->camera);
  EXPECT_EQ(Light::main(), a->sun);
  // Each game made one component of each kind, so a count of 2 would mean that a list is shared
  // between the worlds.
  for (World* world : {&a->world, &b->world}) {
    EXPECT_EQ(Listed<EnabledList<Camera>>(*world), 1u);
    EXPECT_EQ(Listed<EnabledList<Light>>(*world), 1u);
    EXPECT_EQ(Listed<MovingRenderers>(*world), 1u);
    EXPECT_EQ(Listed<EnabledList<Canvas>>(*world), 1u);
  }

  int troubleHeardByA = 0;
  // The listener belongs to the world that is current now, the first one. The report further down
  // is made while the second is current and must not reach this counter.
  SaveTrouble::SetListener([&](LogLevel, std::string_view, std::string_view) { ++troubleHeardByA; });
  Prefs::SetFloat("Money", 120.0f);
  b->world.MakeCurrent();
  EXPECT_FALSE(Prefs::HasKey("Money")) << "one world's saves are not the other's";
  {
    LogCapture quiet;
    SaveTrouble::Report(LogLevel::Error, "store: the disk is full", kCannotSaveWords);
  }
  EXPECT_EQ(troubleHeardByA, 0) << "nor is its trouble";
  a->world.MakeCurrent();
  EXPECT_EQ(Prefs::GetFloat("Money"), 120.0f);

  // Gone, a world leaves nothing: a new one starts on the defaults.
  b.reset();
  // This world is the current one as it ends, so the checks below also cover losing the current
  // world.
  a.reset();
  World fresh;
  EXPECT_EQ(Screen::size(), glm::ivec2(720, 1280));
  EXPECT_EQ(RenderSettings::Current().skybox, nullptr);
  EXPECT_EQ(RenderSettings::Current().light.ambient, LightData{}.ambient);
  EXPECT_EQ(fresh.GetSystem<InputSystem>(), nullptr);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Listed<EnabledList<Canvas>>(fresh), 0u);
  EXPECT_FALSE(PublisherSdk::Api().initialized());
  EXPECT_FALSE(Prefs::HasKey("Money"));
  EXPECT_FALSE(SaveTrouble::Current());
}

TEST(TwoWorlds, EachHearsOnlyItsOwnConsoleAndEventLogAndTheirSinksGoWithIt) {
  std::vector<std::string> events;
  auto a = std::make_unique<World>();
  // The sink and the capture that follows attach to the first world, the only one so far. Both the
  // events list and the capture outlive that world.
  EventLog::SetSink([&events](const std::string& line) { events.push_back(line); });
  LogCapture linesOfA;
  // A new world becomes the current one, so the next log line and event belong to it without a
  // call to MakeCurrent.
  auto b = std::make_unique<World>();
  Debug::Log("from b");
  EventLog::Emit("fromB");
  EXPECT_FALSE(EventLog::enabled()) << "the sink set in the other world";
  a->MakeCurrent();
  Debug::Log("from a");
  EventLog::Emit("fromA");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NE(events[0].find("fromA"), std::string::npos);
  EXPECT_TRUE(linesOfA.Contains("from a"));
  EXPECT_FALSE(linesOfA.Contains("from b"));

  // The first ends first, while the second is current.
  b->MakeCurrent();
  a.reset();
  // This world was created while the other was current. Ending it must leave no current world at
  // all, since the one before it has already been destroyed.
  b.reset();
  EXPECT_EQ(World::Current(), nullptr) << "not the world that ended first";
  World fresh;
  EXPECT_FALSE(EventLog::enabled());
  Debug::Log("after both");
  EXPECT_FALSE(linesOfA.Contains("after both"));
}

TEST(TwoWorlds, EachDrawsItsTextsFromItsOwnFontAtlas) {
  if (!std::filesystem::exists(kDefaultFontPath)) GTEST_SKIP() << "the interface font is not installed";
  World a;
  World b;
  // Checked first because the comparison below would also hold if just one of the two atlases were
  // missing.
  ASSERT_NE(FontAtlas::Default(a), nullptr);
  EXPECT_NE(FontAtlas::Default(a), FontAtlas::Default(b)) << "the glyphs' texture belongs to one world's drawing";
  // A second request gives the same atlas, so it is kept for the world and not built again on each
  // call.
  EXPECT_EQ(FontAtlas::Default(a), FontAtlas::Default(a));
}

}  // namespace
}  // namespace engine
