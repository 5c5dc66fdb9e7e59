#include "app/racer/presentation.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/audio_system.h"
#include "engine/render/gl_context.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "scenes/scene_catalog.h"

namespace racer {
namespace {

bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// Without a display server SDL would try every video driver it has, and some of them print
// their own complaints first; a player is better told plainly.
bool NoDisplay() { return !Set("SDL_VIDEODRIVER") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY"); }

// Sound libraries print their own complaints on standard error when a machine has no sound
// card; the game already says it runs silent, once, in its log. Kept quiet for the opening only.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(dup(STDERR_FILENO)) {
    std::fflush(stderr);
    const int sink = open("/dev/null", O_WRONLY);
    if (sink >= 0) {
      dup2(sink, STDERR_FILENO);
      close(sink);
    }
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

engine::GlContextResult OpenContext(const Options& options) {
  if (options.headless) return engine::GlContext::CreateOffscreen(options.width, options.height);
  const glm::ivec2 size = options.sizeGiven ? glm::ivec2(options.width, options.height) : kDefaultWindowSize;
  return engine::GlContext::CreateWindow("Racer", size.x, size.y, true);
}

}  // namespace

std::string AttachScreen(engine::World& world, const Options& options) {
  auto* render = world.GetSystem<engine::RenderSystem>();
  if (options.headless && !options.screenshotPath) {
    engine::Screen::SetSize({options.width, options.height});
    render->SetDrawsNothing(true);
    return {};
  }
  if (!options.headless && NoDisplay())
    return "racer: no display to open the game window on (DISPLAY and WAYLAND_DISPLAY are not set); "
           "run it with --headless to play without a window";
  engine::GlContextResult opened = OpenContext(options);
  if (!opened.context) return "racer: " + opened.error;
  if (std::string error = render->AttachContext(std::move(opened.context)); !error.empty())
    return "racer: cannot draw: " + error;
  // Offscreen only the last frame is wanted, so the frames before it are not drawn.
  render->SetDrawEachFrame(!options.headless);
  return {};
}

glm::ivec2 ScreenSize(const engine::World& world, const Options& options) {
  const auto* render = world.GetSystem<engine::RenderSystem>();
  if (render && render->context()) return render->context()->Size();
  return {options.width, options.height};
}

void MuteIfAsked(engine::World& world, const Options& options) {
  world.GetSystem<engine::AudioSystem>()->SetMuted(options.mute);
}

void StartSound(engine::World& world, const Options& options) {
  if (options.headless || options.mute) return;
  QuietStandardError quiet;
  world.GetSystem<engine::AudioSystem>()->OpenDevice();
}

bool ScreenWatch::GameShown() {
  const engine::Scene& active = world_.activeScene();
  const engine::Scene* seen = active.buildIndex() == scenes::kBootScene ? nullptr : &active;
  const bool shown = seen && seen == lastSeen_;
  lastSeen_ = seen;
  return shown;
}

bool WriteScreenshot(engine::World& world, const std::string& path) {
  const engine::Image image = world.GetSystem<engine::RenderSystem>()->Capture();
  if (image.rgba.empty()) {
    std::fprintf(stderr, "racer: --screenshot '%s': nothing was drawn\n", path.c_str());
    return false;
  }
  if (const std::string problem = engine::SavePng(path, image.width, image.height, image.rgba); !problem.empty()) {
    std::fprintf(stderr, "racer: --screenshot '%s': %s\n", path.c_str(), problem.c_str());
    return false;
  }
  return true;
}

}  // namespace racer
