// The autoplay driver's shopping in the garage: which button it presses for each state of
// the cards and the money.
#include <gtest/gtest.h>

#include <string>

#include "app/autoplay/garage_driver.h"

namespace autoplay {
namespace {

// Six cards priced as the garage prices them; the first `owned` are owned, card `chosen` is
// the one chosen (-1: none yet).
GarageView Garage(int owned, int shown, float money, int chosen = -1) {
  const float prices[] = {0, 300, 500, 800, 1200, 1600};
  GarageView view;
  for (int i = 0; i < 6; ++i) view.cards.push_back({prices[i], i < owned, i == chosen});
  view.shown = shown;
  view.money = money;
  return view;
}

TEST(GarageShopping, SavesUpBuysTheNextCarChoosesItAndRacesTheBestItOwns) {
  const struct {
    const char* what;
    GarageView view;
    std::string button;
  } cases[] = {
      {"a new player with no money chooses the car it has", Garage(1, 0, 0), "ChooseButton"},
      {"and races it once chosen", Garage(1, 0, 0, 0), "PlayButton"},
      {"too little for the next car: race", Garage(1, 0, 299, 0), "PlayButton"},
      {"enough for the next car: step to it", Garage(1, 0, 300, 0), "LeftButton"},
      {"on the affordable card: buy it", Garage(1, 1, 300, 0), "BuyButton"},
      {"bought: choose it", Garage(2, 1, 0, 0), "ChooseButton"},
      {"chosen: race it", Garage(2, 1, 0, 1), "PlayButton"},
      {"back in the garage, on the first card, too poor to buy: step to the best car owned",
       Garage(3, 0, 100, 2), "LeftButton"},
      {"the best car owned is nearer backwards: step back", Garage(2, 3, 0, 1), "RightButton"},
      {"after a restart nothing is chosen: choose the best car owned", Garage(2, 1, 0), "ChooseButton"},
      {"the next locked car is out of reach: race", Garage(2, 1, 450, 1), "PlayButton"},
      {"every car owned: race the dearest", Garage(6, 5, 5000, 5), "PlayButton"},
      {"a locked car that costs nothing is taken", Garage(0, 0, 0), "BuyButton"},
  };
  for (const auto& c : cases) EXPECT_EQ(GarageButton(c.view), c.button) << c.what;
}

TEST(GarageShopping, WithoutCardsItRaces) {
  EXPECT_EQ(GarageButton(GarageView{}), "PlayButton");
}

}  // namespace
}  // namespace autoplay
