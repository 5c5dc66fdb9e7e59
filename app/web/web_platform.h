// The browser's side of the game's start-up: the page's address, the canvas with the interface
// font baked into the page's data, saves in the page's localStorage, `navigator.vibrate`, Web
// Audio (which waits for the first touch), and the browser's animation frames.
#pragma once

#include "app/startup/platform.h"

namespace racer_web {

class WebPlatform final : public startup::Platform {
 public:
  std::string Plan(const engine::World& world, startup::StartPlan& plan) override;
  std::string AttachScreen(engine::World& world) override;
  // The log already reaches the browser's console; the player sees the words on the page.
  bool SaveTroubleOnStandardError() const override { return false; }
  std::unique_ptr<engine::Store> OpenStore() override;
  std::unique_ptr<engine::Haptics> MakeHaptics() override;
  std::unique_ptr<engine::AudioOutput> MakeAudioOutput() override;
  void Run(engine::World& world, std::function<void()> drive) override;
};

}  // namespace racer_web
