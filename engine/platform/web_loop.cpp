#include "engine/platform/web_loop.h"

#include <algorithm>
#include <memory>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/input/input_system.h"
#include "engine/platform/web_canvas.h"
#include "engine/platform/web_input.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

class WebLoop {
 public:
  WebLoop(World& world, WebRun run)
      : world_(world), run_(std::move(run)), input_(run_.canvas, CurrentInputOf(world)) {
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnResize);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);
    // A page that is shown but has lost focus (a system dialog over it) keeps drawing, so
    // the game can show that it paused.
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnFocus);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnFocus);
    EmscriptenVisibilityChangeEvent status;
    if (emscripten_get_visibility_status(&status) == EMSCRIPTEN_RESULT_SUCCESS) hidden_ = status.hidden;
    Refit();
  }

  void Tick() {
    if (hidden_) return;
    const double now = Now();
    // Frame 0 runs without asking the schedule, which starts at the following callback.
    if (frame_ > 0 && !schedule_.Due(now, world_.time().targetFrameRate)) return;
    // Resizing clears the canvas, so it waits until a frame is about to redraw it; several resize
    // events then cost one refit.
    if (resized_) Refit();
    world_.MakeCurrent();
    if (run_.beforeFrame) run_.beforeFrame();
    // Time is measured between frames that ran, not between callbacks, so skipped callbacks lose
    // none. A 0.5 s gap is cut to 0.1 s.
    const double elapsed = frame_ == 0 ? 1.0 / kDefaultWebFrameRate : now - lastStart_;
    world_.Frame(static_cast<float>(std::clamp(elapsed, 0.0, static_cast<double>(kMaxWebFrameSeconds))));
    lastStart_ = now;
    if (run_.afterFrame) run_.afterFrame(frame_);
    ++frame_;
  }

 private:
  static double Now() { return emscripten_get_now() / 1000.0; }

  static Input& CurrentInputOf(World& world) {
    world.MakeCurrent();
    return CurrentInput();
  }

  static EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* self) {
    static_cast<WebLoop*>(self)->resized_ = true;
    return EM_FALSE;
  }

  static EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void* self) {
    CurrentInputOf(static_cast<WebLoop*>(self)->world_).PushFocus(type == EMSCRIPTEN_EVENT_FOCUS);
    return EM_FALSE;
  }

  static EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    static_cast<WebLoop*>(self)->SetHidden(event->hidden);
    return EM_FALSE;
  }

  void SetHidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    // Fingers down when the page went away never come up; the time away is not game time.
    CurrentInputOf(world_).PushFocus(!hidden);
    // Set one default frame back, so the first frame after the return measures about 1/60 s rather
    // than the whole absence.
    lastStart_ = Now() - 1.0 / kDefaultWebFrameRate;
    schedule_ = FrameSchedule{};
  }

  // Touch conversion, the engine's input and Screen must agree on the size, so all are updated
  // together from one measurement.
  void Refit() {
    resized_ = false;
    const CanvasSize size = FitCanvas(run_.canvas);
    input_.SetCanvasSize(size);
    CurrentInputOf(world_).SetScreenSize(size.pixels.x, size.pixels.y);
    Screen::SetSize(size.pixels);
  }

  World& world_;
  WebRun run_;
  // Must stay declared after run_, because its constructor argument reads run_.canvas.
  WebInput input_;
  FrameSchedule schedule_;
  bool hidden_ = false;
  bool resized_ = false;
  double lastStart_ = 0.0;
  int64_t frame_ = 0;
};

void TickLoop(void* loop) { static_cast<WebLoop*>(loop)->Tick(); }

}  // namespace

// At 60 frames per second on a 90 Hz screen, callbacks come at 0, 11.1, 22.2 and 33.3 ms: the
// second is too early for 16.7 ms even with the slack, the others run, and so two of every three
// do.
bool FrameSchedule::Due(double now, int framesPerSecond) {
  const double period = 1.0 / (framesPerSecond > 0 ? framesPerSecond : kDefaultWebFrameRate);
  // After a stall the schedule starts again from now instead of running frames to catch up.
  if (next_ < 0.0 || now - next_ > period) next_ = now;
  if (now < next_ - kSlackSeconds) return false;
  // Advancing from the due time rather than from `now` keeps early and late callbacks from
  // shifting the average rate.
  next_ += period;
  return true;
}

void RunWeb(World& world, WebRun run) {
  // The loop lives as long as the page: the browser keeps calling it after main returns.
  static std::unique_ptr<WebLoop> loop;
  loop = std::make_unique<WebLoop>(world, std::move(run));
  // A rate of 0 selects the browser's animation frames, and EM_FALSE lets this call return.
  emscripten_set_main_loop_arg(TickLoop, loop.get(), 0, EM_FALSE);
}

}  // namespace engine
