// How the autoplay driver shops in the garage, as a player saving up for cars: when the money
// buys the next locked car it steps to that card, buys it and races it; otherwise it races
// the best car it owns.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/world.h"

namespace autoplay {

struct GarageCard {
  float price = 0.0f;
  bool owned = false;  // unlocked: bought or given
};

// The garage as the driver reads it off the screen.
struct GarageView {
  std::vector<GarageCard> cards;  // in browsing order
  int shown = 0;                  // the card on show
  float money = 0.0f;
};

// The garage as it is now; empty when the garage is not open.
std::optional<GarageView> SeeGarage(engine::World& world);

// The price of the first locked card, which the driver saves up for; empty when it owns them all.
std::optional<float> NextCarPrice(const GarageView& view);

// The name of the button to press next: "RightButton" (the next card) or "LeftButton" (the
// previous one) on the way to the card wanted, then "BuyButton", "PlayButton".
std::string_view GarageButton(const GarageView& view);

}  // namespace autoplay
