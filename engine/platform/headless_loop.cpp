/*
 * Advances a world by a fixed step per frame, checking the frame limit and the quit request before
 * any input is fed, so a limit of 0 runs no frame.
 */
#include "engine/platform/headless_loop.h"

#include "engine/input/input_system.h"

namespace engine {

HeadlessEnd RunHeadless(World& world, const HeadlessRun& run) {
  for (int64_t frame = 0;; ++frame) {
    if (run.frameLimit && frame >= *run.frameLimit) return HeadlessEnd::FrameLimit;
    if (world.quitRequested()) return HeadlessEnd::GameQuit;
    world.MakeCurrent();
    Input& input = CurrentInput();
    if (run.script && run.script->Feed(input, static_cast<int>(frame))) return HeadlessEnd::ScriptQuit;
    if (run.beforeFrame) run.beforeFrame(frame);
    world.Frame(kHeadlessFrameSeconds);
    if (run.afterFrame) run.afterFrame();
  }
}

}  // namespace engine
