// The autoplay driver's shopping in the garage: which button it presses for each state of
// the cards and the money.
#include <gtest/gtest.h>

#include <string>

#include "app/autoplay/garage_driver.h"

namespace autoplay {
namespace {

// Six cards priced as the garage prices them; the first `owned` are owned.
GarageView Garage(int owned, int shown, float money) {
  const float prices[] = {0, 300, 500, 800, 1200, 1600};
  GarageView view;
  for (int i = 0; i < 6; ++i) view.cards.push_back({prices[i], i < owned});
  view.shown = shown;
  view.money = money;
  return view;
}

TEST(GarageShopping, SavesUpBuysTheNextCarAndRacesTheBestItOwns) {
  const struct {
    const char* what;
    GarageView view;
    std::string button;
  } cases[] = {
      {"a new player with no money races the car it has", Garage(1, 0, 0), "PlayButton"},
      {"too little for the next car: race", Garage(1, 0, 299), "PlayButton"},
      {"enough for the next car: step forwards to it", Garage(1, 0, 300), "RightButton"},
      {"on the affordable card: buy it", Garage(1, 1, 300), "BuyButton"},
      {"bought: race it", Garage(2, 1, 0), "PlayButton"},
      {"on the first card, too poor to buy: step forwards to the best car owned", Garage(3, 0, 100), "RightButton"},
      {"the best car owned is nearer backwards: step back", Garage(2, 3, 0), "LeftButton"},
      {"the next locked car is out of reach: race", Garage(2, 1, 450), "PlayButton"},
      {"every car owned: race the dearest", Garage(6, 5, 5000), "PlayButton"},
      {"a locked car that costs nothing is taken", Garage(0, 0, 0), "BuyButton"},
  };
  for (const auto& c : cases) EXPECT_EQ(GarageButton(c.view), c.button) << c.what;
}

TEST(GarageShopping, WithoutCardsItRaces) {
  EXPECT_EQ(GarageButton(GarageView{}), "PlayButton");
}

}  // namespace
}  // namespace autoplay
