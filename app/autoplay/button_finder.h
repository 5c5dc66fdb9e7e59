// Which on-screen button the autoplay driver would press now, as a player would: the win or
// lose panel's continue or restart button while a panel shows, or its way to the garage once
// the money buys the next car; in the garage the one its shopping asks for
// (garage_driver.h), else the button that plays.
#pragma once

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/world.h"
#include "engine/ui/ui_tree.h"

namespace autoplay {

// How much a button's name says it moves the game on (continue, next, restart, play):
// lower is better, and names that leave (exit, home, unlock) do not count at all.
std::optional<int> NamePreference(std::string_view name);

class ButtonFinder {
 public:
  // The centre of the button to press, pixels from the bottom left; empty when none shows.
  std::optional<glm::vec2> ButtonToTap(engine::World& world);

 private:
  // On a result panel: the garage, when the money buys the car the driver saves up for.
  bool WantsToShop() const;

  engine::UiTree tree_;                // the interface as it is now, to see what lies on top
  std::optional<float> nextCarPrice_;  // of the first locked car, as last seen in the garage
};

}  // namespace autoplay
