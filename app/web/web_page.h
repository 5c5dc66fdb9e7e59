// What the game tells the page it runs in (web/page.js): that the first frame is up, which
// scene is open, and why it cannot run; and the console the engine's log lines go to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/world.h"

namespace racer_web {

// Log lines to the browser's console: info, warnings and errors each at their own level.
void SendLogToConsole();

// After each frame: tells the page when the first frame is up and when a scene newly opened
// has drawn its first frame.
void TellFrameShown(const engine::World& world);
// What the page's address asks of the game, as racer's options do: ?seed=N seeds the shared
// random generator (a bug report's link replays the same rivals), ?autoplay lets the built-in
// driver play, ?scene=NAME (a name or build index, as --scene takes) starts there instead of
// the boot scene.
std::optional<uint64_t> SeedFromPage();
bool AutoplayFromPage();
// The start scene the address names, or empty.
std::string SceneFromPage();

// The data the page downloaded beside the game (racer.data: the baked interface font, as
// engine::FontAtlas::Bake writes it), handed over once; empty when the page has none.
std::string DataFromPage();

// Replaces the loading screen with a message for the player.
void TellFailure(const std::string& message);

}  // namespace racer_web
