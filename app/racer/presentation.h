// How a run is shown and heard: a window on the desktop, an offscreen picture when a
// headless run wants its last frame, or nothing at all (a plain headless run draws nothing,
// so its frames stay cheap); sound through the audio device unless muted.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "app/racer/options.h"
#include "engine/core/world.h"

namespace racer {

// A window opens at this size unless --size says otherwise: a portrait phone screen that
// fits a laptop's display. The interface is laid out for 720 x 1280 and scaled to it.
inline constexpr glm::ivec2 kDefaultWindowSize{540, 960};

// Gives the world's render system what this run draws into. Empty on success, otherwise
// the message the program stops with (status 2), before anything is written.
std::string AttachScreen(engine::World& world, const Options& options);

// The screen size in pixels the run shows the game at: the window's drawable, the offscreen
// target, or --size for a headless run that draws nothing.
glm::ivec2 ScreenSize(const engine::World& world, const Options& options);

// Silences the mixer for --mute, before anything can play.
void MuteIfAsked(engine::World& world, const Options& options);
// Opens the audio device for a windowed run unless --mute; a machine without one runs silent.
// Until then sounds play in silence, in step with the game.
void StartSound(engine::World& world, const Options& options);

// Tells when the game is on screen: a scene after boot has been the active one at the end of
// two frames in a row, so one of them has drawn it. Asked after each frame.
class ScreenWatch {
 public:
  explicit ScreenWatch(const engine::World& world) : world_(world) {}
  bool GameShown();

 private:
  const engine::World& world_;
  const engine::Scene* lastSeen_ = nullptr;  // the active scene after the last frame, boot aside; only compared
};

// Draws the world as it is now and writes it as a PNG; false (with the reason on standard
// error) when there is nothing to draw with or the file cannot be written.
bool WriteScreenshot(engine::World& world, const std::string& path);

}  // namespace racer
