#include "engine/platform/desktop_loop.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include <SDL2/SDL.h>

#include "engine/input/input_system.h"
#include "engine/platform/controller_haptics.h"
#include "engine/platform/sdl_events.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/services/services.h"

namespace engine {
namespace {

// A steady clock, so setting the system time cannot make a frame's measured time jump or run
// backwards.
double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Owns the game controller subsystem for the loop's life; the haptics it feeds belong to
// the services, which outlive the loop. Haptics are recorded from the start; the subsystem
// starts later (Start), and then reports the controllers already plugged in as added.
class ControllerSession {
 public:
  explicit ControllerSession(RecordingHaptics::Listener listener) {
    auto haptics = std::make_unique<ControllerHaptics>(std::move(listener));
    // Taken before the move below, which leaves the unique_ptr empty.
    haptics_ = haptics.get();
    Services::SetHaptics(std::move(haptics));
  }
  // When SDL fails to start the subsystem, the game carries on without rumble and the destructor
  // skips the matching quit.
  void Start() { started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }
  ~ControllerSession() {
    // Handles are closed first, while the subsystem that owns them is still running.
    haptics_->CloseAll();
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  ControllerSession(const ControllerSession&) = delete;
  ControllerSession& operator=(const ControllerSession&) = delete;

  void Handle(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) haptics_->OnDeviceAdded(event.cdevice.which);
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) haptics_->OnDeviceRemoved(event.cdevice.which);
  }

 private:
  bool started_ = false;
  ControllerHaptics* haptics_;
};

void ApplySize(glm::ivec2 size, Input& input) {
  input.SetScreenSize(size.x, size.y);
  Screen::SetSize(size);
}

}  // namespace

// At 60 frames per second, a frame begun at 10.000 and done at 10.005 leaves about 0.0117 s to
// wait; one done at 10.020 is late and leaves 0.
double SecondsToNextFrame(double frameStart, double now, int framesPerSecond) {
  const int rate = framesPerSecond > 0 ? framesPerSecond : kDefaultDesktopFrameRate;
  return std::max(0.0, frameStart + 1.0 / rate - now);
}

float ClampFrameSeconds(double measured) {
  return static_cast<float>(std::clamp(measured, 0.0, static_cast<double>(kMaxDesktopFrameSeconds)));
}

DesktopEnd RunDesktop(World& world, const DesktopRun& run) {
  RenderSystem* render = world.GetSystem<RenderSystem>();
  SDL_Window* window = render && render->context() ? render->context()->Window() : nullptr;
  if (window == nullptr) return DesktopEnd::WindowClosed;
  world.MakeCurrent();
  Input& input = CurrentInput();
  SdlInputTranslator translator(window);
  ControllerSession controllers(run.hapticListener);
  ApplySize(translator.drawableSize(), input);

  bool paused = false;
  bool pauseAfterFrame = false;
  bool onScreen = false;
  double lastStart = Now() - 1.0 / kDefaultDesktopFrameRate;
  for (int64_t frame = 0;;) {
    if (run.frameLimit && frame >= *run.frameLimit) return DesktopEnd::FrameLimit;
    if (world.quitRequested()) return DesktopEnd::GameQuit;
    SDL_Event event;
    // A paused game sleeps in the event queue instead of spinning.
    for (bool more = paused ? SDL_WaitEventTimeout(&event, 100) != 0 : SDL_PollEvent(&event) != 0; more;
         more = SDL_PollEvent(&event) != 0) {
      controllers.Handle(event);
      switch (translator.Translate(event, input)) {
        case WindowRequest::Quit: return DesktopEnd::WindowClosed;
        case WindowRequest::Pause: pauseAfterFrame = true; input.PushFocus(false); break;
        case WindowRequest::Resume: paused = pauseAfterFrame = false; input.PushFocus(true); break;
        case WindowRequest::Resize: ApplySize(translator.RefreshSize(), input); break;
        case WindowRequest::None: break;
      }
    }
    if (paused) {
      lastStart = Now();  // the time away is not game time
      continue;
    }
    if (run.script && run.script->Feed(input, static_cast<int>(frame))) return DesktopEnd::ScriptQuit;
    if (run.beforeFrame) run.beforeFrame(frame);
    const double start = Now();
    world.Frame(ClampFrameSeconds(start - lastStart));
    lastStart = start;
    ++frame;
    // The frame after focus went has drawn what the game shows then (its pause panel).
    paused = paused || pauseAfterFrame;
    pauseAfterFrame = false;
    if (!onScreen && (!run.onScreen || run.onScreen())) {
      onScreen = true;
      controllers.Start();
    }
    // The frames before the game is on screen (boot, the first scene built) follow each other
    // at once: nothing is shown to keep in step with, and the first picture comes sooner.
    if (!onScreen) continue;
    const double wait = SecondsToNextFrame(start, Now(), world.time().targetFrameRate);
    if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
  }
}

}  // namespace engine
