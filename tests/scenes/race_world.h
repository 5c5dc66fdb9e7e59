// A whole game world for race tests: the standard systems, every scene of the catalog, a
// save store (memory, or SQLite in a folder), a seeded random generator and a 720 x 1280
// screen; frames of 1/60 s, fingers pushed as a player's, and the bus messages recorded
// with the frame they were sent in.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/platform/standard_systems.h"
#include "engine/store/desktop_store.h"
#include "engine/store/prefs.h"
#include "engine/store/store.h"
#include "engine/ui/ui_rect.h"
#include "game/framework/dispatcher.h"
#include "game/progression/data.h"
#include "game/race/path_follower.h"
#include "game/race/player_controller.h"
#include "game/timers/time_mgr.h"
#include "scenes/scene_catalog.h"
#include "tests/game/framework/bus_subscriptions.h"
#include "tests/support/frame.h"

namespace scenes::testing {

inline constexpr int kScreenWidth = 720;
inline constexpr int kScreenHeight = 1280;

class RaceWorld {
 public:
  struct Sent {
    int32_t type;  // a Korvane::MessageType
    long long frame;
  };

  // `saves`: the folder of prefs.db; none keeps the saves in memory.
  explicit RaceWorld(std::optional<std::filesystem::path> saves = std::nullopt, unsigned seed = 1) {
    if (saves) engine::Prefs::Install(std::make_unique<engine::Store>(engine::OpenDesktopStoreBackend(*saves)));
    engine::Random::InitState(seed);
    engine::InstallStandardSystems(world);
    input().SetScreenSize(kScreenWidth, kScreenHeight);
    RegisterAll(world);
    world.AddSceneLoadedListener([this](const engine::Scene& scene) {
      loadedScenes.push_back(scene.name());
      loadFrame = world.time().frameCount;
    });
    sent.reserve(64);  // recording must not allocate in a race frame
    using Korvane::MessageType;
    for (MessageType type : {MessageType::GameStart, MessageType::GameWin, MessageType::GameLose, MessageType::StartSlider})
      heard.Add(type, Korvane::EventListenerDelegate(this, &RaceWorld::Record));
  }
  RaceWorld(const RaceWorld&) = delete;
  RaceWorld& operator=(const RaceWorld&) = delete;

  engine::Input& input() { return world.GetSystem<engine::InputSystem>()->input; }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kFrame);
  }
  // Runs frames until `done` holds (true) or `limit` frames have run (false).
  bool FramesUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      world.Frame(kFrame);
    }
    return done();
  }
  // Opens a scene by name and runs the frame that builds it.
  void Open(const std::string& scene) {
    world.LoadScene(scene);
    Frames(1);
  }
  // Starts the game from the boot scene, as a player's run does, and once the garage is up
  // opens `scene` (the garage stays as it is when it is the one named).
  void OpenFromBoot(const std::string& scene) {
    Open("Boot");
    ASSERT_TRUE(FramesUntil([this] { return activeScene() == "Garage"; }, 3 * 60));
    if (scene != "Garage") Open(scene);
  }
  // Boots and runs the garage's first frame, in which its components start.
  void BootToGarage() {
    OpenFromBoot("Garage");
    Frames(1);
  }
  // Takes the coins, prop boxes, obstacles and dips off the road, for tests of the race
  // itself that must not depend on what a car runs into.
  void ClearTheRoad() {
    if (engine::GameObject* props = engine::GameObject::Find("RaceProps")) props->SetActive(false);
  }
  // Turns off the cars' contact boxes, so that no car bumps or shoves another.
  void TurnOffContact() {
    for (engine::BoxCollider* box : world.FindObjectsOfType<engine::BoxCollider>())
      if (box->gameObject()->layer() == engine::Layers::NameToLayer("Collision")) box->SetEnabled(false);
  }
  // Opens a race scene with nothing on its road and no contact between cars: the race alone.
  void OpenClearRace(const std::string& scene) {
    Open(scene);
    ClearTheRoad();
    TurnOffContact();
  }
  // Until the countdown has sent GameStart (about 6.1 s after the race scene opened).
  bool RunCountdown() {
    return FramesUntil([this] { return FirstFrameSinceLoad(Korvane::MessageType::GameStart).has_value(); }, 8 * 60);
  }

  // A tap of one finger at a point given as fractions of the screen from the top left.
  void Tap(float x, float y) {
    const glm::vec2 at{x * kScreenWidth, (1.0f - y) * kScreenHeight};
    input().PushTouchDown(0, at);
    Frames(1);
    input().PushTouchUp(0, at);
    Frames(1);
  }

  // Puts one finger down on the road and drags it sideways by `pixelsPerFrame` a frame for
  // `frames` frames; the finger stays down at the point returned.
  glm::vec2 Drag(float pixelsPerFrame, int frames) {
    glm::vec2 finger{0.5f * kScreenWidth, 0.3f * kScreenHeight};
    input().PushTouchDown(0, finger);
    Frames(1);
    for (int i = 0; i < frames; ++i) {
      finger.x += pixelsPerFrame;
      input().PushTouchMove(0, finger);
      Frames(1);
    }
    return finger;
  }

  // Presses and lifts the button at this name path ("Canvas/WinPanel/Continue") at its centre.
  void TapButton(const std::string& path) {
    engine::GameObject* button = engine::GameObject::Find(path);
    ASSERT_NE(button, nullptr) << path << " is not on screen";
    const glm::vec4 rect = button->GetComponent<engine::UiRect>()->GetWorldRect();
    Tap((rect.x + 0.5f * rect.z) / kScreenWidth, 1.0f - (rect.y + 0.5f * rect.w) / kScreenHeight);
  }

  // Sets the player's car going at `speed` from now on, past any rival pace control holds.
  void HurryPlayer(float speed) {
    PathFollower* follower = playerFollower();
    ASSERT_NE(follower, nullptr);
    follower->speed = speed;
    follower->initialSpeed = speed;
  }
  // From the opening of a race scene to its GameWin, with the player's car going fast.
  void WinRace(float speed = 70.0f) {
    const int wins = Count(Korvane::MessageType::GameWin);
    ASSERT_TRUE(RunCountdown());
    HurryPlayer(speed);
    ASSERT_TRUE(FramesUntil([&] { return Count(Korvane::MessageType::GameWin) > wins; }, 60 * 60));
  }

  int Count(Korvane::MessageType type) const {
    int count = 0;
    for (const Sent& message : sent) count += message.type == static_cast<int32_t>(type) ? 1 : 0;
    return count;
  }
  // The frame of the first message of this kind since the latest scene was built.
  std::optional<long long> FirstFrameSinceLoad(Korvane::MessageType type) const {
    for (const Sent& message : sent)
      if (message.type == static_cast<int32_t>(type) && message.frame >= loadFrame) return message.frame;
    return std::nullopt;
  }

  const std::string& activeScene() const { return world.activeScene().name(); }
  Korvane::PlayerController* player() const {
    engine::GameObject* car = engine::GameObject::FindWithTag("Player");
    return car ? car->GetComponent<Korvane::PlayerController>() : nullptr;
  }
  PathFollower* playerFollower() const {
    Korvane::PlayerController* controller = player();
    return controller ? controller->pathFollower.get() : nullptr;
  }

  engine::World world;
  std::vector<Sent> sent;
  std::vector<std::string> loadedScenes;
  long long loadFrame = 0;  // frame count when the latest scene was built
  BusSubscriptions heard;

 private:
  void Record(Korvane::Message& message) { sent.push_back({message.Type, world.time().frameCount}); }
};

}  // namespace scenes::testing
