// The game's one start-up, the same on the desktop and in the browser: a world with the
// standard systems and every scene, then the platform's plan, its screen, the save store,
// haptics and sound output, the seed, the built-in driver and the first scene, and the
// platform's loop. The game lives as long as this object.
#pragma once

#include <optional>
#include <string>

#include "app/autoplay/driver.h"
#include "app/startup/platform.h"
#include "engine/core/world.h"

namespace startup {

class Game {
 public:
  Game();

  // Starts the game on `platform` and runs its loop. Empty, or the message the platform
  // stopped the start with; nothing after the refusing step has then been opened.
  std::string Start(Platform& platform);

  engine::World& world() { return world_; }

 private:
  std::function<void()> Drive(Driving driving);

  engine::World world_;
  std::optional<autoplay::Driver> driver_;  // made once the seed is known
};

}  // namespace startup
