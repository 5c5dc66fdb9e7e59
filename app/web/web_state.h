// A small window on the running game for the browser test and for players' bug reports:
// the page's window.racerState reads it through the functions this exports.
#pragma once

#include <functional>

#include "engine/core/world.h"

namespace racer_web {

// The world the exported functions read, and what runs before each of its frames (the
// autoplay driver), also when the test runs frames itself; both must outlive the page.
void ExposeState(engine::World& world, std::function<void()> beforeFrame);

}  // namespace racer_web
