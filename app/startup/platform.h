// What a platform hands the game's start-up: the parts that differ between the desktop
// program and the browser's. The start-up asks for each part when it needs it, in its order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/services/haptics.h"
#include "engine/store/store.h"
#include "scenes/scene_catalog.h"

namespace startup {

// Whether the built-in driver plays, and how much of the game it plays.
enum class Driving {
  None,
  Autoplay,   // the whole game: garage, races and their panels
  Autosteer,  // races only; the rest is pressed by someone else
};

// How a run starts, as its platform reads it from what the run was started with.
struct StartPlan {
  std::optional<uint64_t> seed;    // of the shared random generator; unset: from the clock
  int scene = scenes::kBootScene;  // the first scene opened
  Driving driving = Driving::None;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Reads what the run was started with (options, a page address) into `plan`; the world
  // already knows its scenes. Empty, or the message to stop with before anything is opened.
  virtual std::string Plan(const engine::World& world, StartPlan& plan) = 0;
  // Gives the world's render system what the game is drawn on (a window, an offscreen
  // picture, a canvas, or nothing at all). Empty, or the message to stop with.
  virtual std::string AttachScreen(engine::World& world) = 0;
  // Whether save trouble is also said on standard error: false where the log already
  // reaches a console of its own.
  virtual bool SaveTroubleOnStandardError() const = 0;
  // The store the saves live in: a file on the desktop, the browser's storage.
  virtual std::unique_ptr<engine::Store> OpenStore() = 0;
  virtual std::unique_ptr<engine::Haptics> MakeHaptics() = 0;
  // The platform's own sound output; none where the mixer's device is opened later.
  virtual std::unique_ptr<engine::AudioOutput> MakeAudioOutput() = 0;
  // Runs the frames, with `drive` (empty when nobody drives) before each. Returns when the
  // run ends, or at once where the platform calls the frames back itself.
  virtual void Run(engine::World& world, std::function<void()> drive) = 0;
};

}  // namespace startup
