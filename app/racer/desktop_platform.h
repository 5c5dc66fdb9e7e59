// The desktop program's side of the game's start-up: the command line's checks, a window (an
// offscreen picture, or nothing, when headless) and the event log, saves in prefs.db, haptics
// recorded into the log, the sound device opened once the game is on screen, and the desktop
// or headless loop.
#pragma once

#include <optional>
#include <string>

#include "app/racer/event_output.h"
#include "app/racer/options.h"
#include "app/racer/start_checks.h"
#include "app/startup/platform.h"
#include "engine/input/scripted_input_source.h"

namespace racer {

class DesktopPlatform final : public startup::Platform {
 public:
  explicit DesktopPlatform(const Options& options) : options_(options) {}

  std::string Plan(const engine::World& world, startup::StartPlan& plan) override;
  std::string AttachScreen(engine::World& world) override;
  bool SaveTroubleOnStandardError() const override { return true; }
  std::unique_ptr<engine::Store> OpenStore() override;
  std::unique_ptr<engine::Haptics> MakeHaptics() override;
  std::unique_ptr<engine::AudioOutput> MakeAudioOutput() override { return nullptr; }
  void Run(engine::World& world, std::function<void()> drive) override;

  // After the run: writes the screenshot asked for, closes the saves and then the event log.
  // Returns the process's exit status.
  int Finish(engine::World& world);

 private:
  void PrepareRun(engine::World& world);

  const Options& options_;
  CheckedStart checked_;
  EventOutput events_;
  std::optional<engine::ScriptedInputSource> script_;
};

}  // namespace racer
