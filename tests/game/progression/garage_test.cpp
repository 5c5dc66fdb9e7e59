/*
 * Drives the garage through its button handlers: stepping between car cards, buying a car and
 * starting a race with the one on show. Build makes the data store, the button panel and three
 * cards, then runs a frame so that they start, which is why tests save money, cars and levels
 * before calling it. The store and the saved values outlast a build, so a test that builds again
 * resets the store and clears cards, to which Build only appends. Separate checks cover the
 * purchase hint, the commits a purchase makes and the screen measures.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/store/memory_store_backend.h"
#include "engine/store/prefs.h"
#include "engine/store/store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/progression/car_info.h"
#include "game/progression/content.h"
#include "game/progression/data.h"
#include "game/progression/money_text.h"
#include "game/progression/purchase_hint.h"
#include "game/progression/ui_event.h"
#include "tests/support/frame.h"

namespace {

// A garage of three cards, Car1 (free), Car2 (100) and Car3 (200), over a player data store
// started on what is saved when the test builds it.
struct GarageTest : ::testing::Test {
  void SetUp() override {
    // Indices count up from 1 in list order. The builders are empty because tests look only at the
    // name of the scene that was loaded.
    for (const char* scene : {"Garage", "GuideLevel", "Level1", "Level2", "Level3", "LuPing"})
      world.AddScene(static_cast<int>(world.scenes().size()) + 1, scene, [] {});
  }

  // `raced`: the card whose car the player raced last in this run (-1: none yet).
  void Build(int raced = -1) {
    // The store comes first, since the garage reads the money, the unlocked cars and the last
    // raced car from it.
    Data* data = world.CreateGameObject("Data")->AddComponent<Data>();
    garage = world.CreateGameObject("Garage")->AddComponent<UIEvent>();
    engine::GameObject* panel = world.CreateGameObject("ButtonPanel");
    // Shown looks the buttons up by these names under the panel, so the names must match exactly.
    for (const char* button : {"UnLock", "Play", "Play_UnLock"})
      buttons.push_back(world.CreateGameObject(button, &panel->transform()));
    garage->buttonPanel = &panel->transform();
    garage->num = world.CreateGameObject("Num")->AddComponent<engine::UiText>();
    garage->Money = world.CreateGameObject("Money")->AddComponent<engine::UiText>();
    const float prices[] = {0, 100, 200};
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* card = world.CreateGameObject("Car" + std::to_string(i + 1));
      CarInfo* info = card->AddComponent<CarInfo>();
      info->costValue = prices[i];
      // Each card has its own template object. PlayGame hands it to the store as the player's car,
      // and it is also what tells the garage which card was raced last.
      info->carTemplate = world.CreateGameObject("Template" + std::to_string(i + 1));
      cards.push_back(info);
      world.CreateGameObject("Cost", &card->transform());
      // Only the first card starts visible, matching a shown index of 0.
      card->SetActive(i == 0);
      garage->carCard.push_back(&card->transform());
    }
    // Set before the frame below, because the garage picks its opening card when it starts.
    if (raced >= 0) data->SetPlayerCar(cards[static_cast<size_t>(raced)]->carTemplate.get());
    world.Frame(kFrame);
  }

  bool Shown(const char* button) const { return garage->buttonPanel->Find(button)->gameObject()->activeSelf(); }
  bool CostShown(int card) const { return cards[card]->transform().Find("Cost")->gameObject()->activeSelf(); }
  std::string LoadedScene() {
    // PlayGame only asks for the scene; the load takes effect in the next frame.
    world.Frame(kFrame);
    return world.activeScene().name();
  }

  engine::World world;
  UIEvent* garage = nullptr;
  std::vector<CarInfo*> cards;
  std::vector<engine::GameObject*> buttons;
};

TEST_F(GarageTest, StartShowsTheSavedMoneyAndMarksTheUnlockedCards) {
  engine::Prefs::SetFloat("Money", 12.5f);
  // Car9 has no card here, so a saved name without a match must do no harm.
  engine::Prefs::SetString("UnlockCar", "Car1,Car3,Car9");
  Build();
  EXPECT_EQ(garage->Money->text, "12.5");
  EXPECT_TRUE(cards[0]->UnLock);
  EXPECT_FALSE(cards[1]->UnLock);
  EXPECT_TRUE(cards[2]->UnLock);
  EXPECT_EQ(garage->num->text, "") << "the counter keeps the scene's text until the first step";
}

TEST_F(GarageTest, SteppingWrapsBothWaysAndCountsInFullWidthBrackets) {
  Build();
  // LeftSwitch moves forward through the cards, 0 to 1 to 2 and round to 0, and RightSwitch goes
  // back. The counter is the index plus one, so index 1 of three cards reads 2 / 3.
  const struct {
    bool left;
    int shown;
    const char* counter;
  } steps[] = {{true, 1, "（2 / 3）"}, {true, 2, "（3 / 3）"}, {true, 0, "（1 / 3）"},
               {false, 2, "（3 / 3）"}, {false, 1, "（2 / 3）"}, {false, 0, "（1 / 3）"}};
  for (const auto& step : steps) {
    step.left ? garage->LeftSwitch() : garage->RightSwitch();
    SCOPED_TRACE(step.counter);
    EXPECT_EQ(garage->shownIndex(), step.shown);
    EXPECT_EQ(garage->num->text, step.counter);
    // Checking all the cards makes sure the one left behind was hidden as well as the new one
    // shown.
    for (int card = 0; card < 3; ++card) EXPECT_EQ(cards[card]->gameObject()->activeSelf(), card == step.shown);
  }
}

TEST_F(GarageTest, SteppingShowsPlayForUnlockedCardsAndTheBuyButtonsForLockedOnes) {
  Build();
  // The first step lands on Car2, which is locked because a save without a car list owns only
  // Car1.
  garage->LeftSwitch();
  EXPECT_TRUE(Shown("UnLock"));
  EXPECT_TRUE(Shown("Play_UnLock"));
  EXPECT_FALSE(Shown("Play"));
  EXPECT_TRUE(CostShown(1));
  garage->RightSwitch();
  EXPECT_FALSE(Shown("UnLock"));
  EXPECT_FALSE(Shown("Play_UnLock"));
  EXPECT_TRUE(Shown("Play"));
  EXPECT_FALSE(CostShown(0)) << "an unlocked card's price is hidden";
}

TEST_F(GarageTest, BuyingTakesThePriceOnlyWhenTheMoneySuffices) {
  // Car2 costs 100, so 150 leaves 50 and 100 leaves exactly 0, while 99.5 is refused. In the last
  // case the money would suffice, and the refusal comes from already owning the car.
  const struct {
    const char* what;
    float money;
    const char* unlocked;
    bool bought;
    float moneyAfter;
    const char* savedAfter;
  } cases[] = {
      {"affords it", 150, "Car1", true, 50, "Car1,Car2"},
      {"exactly enough", 100, "Car1", true, 0, "Car1,Car2"},
      {"too little", 99.5f, "Car1", false, 99.5f, "Car1"},
      {"already unlocked is not sold again", 100, "Car1,Car2", false, 100, "Car1,Car2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Prefs::DeleteAll();
    Data::instancce.reset();
    // Build appends to cards, so without this cards[1] would still be a card of the first garage.
    cards.clear();
    engine::Prefs::SetFloat("Money", c.money);
    engine::Prefs::SetString("UnlockCar", c.unlocked);
    Build();
    garage->LeftSwitch();
    garage->UnLock();
    // The card ends up unlocked either by this purchase or because the save already listed it.
    const bool owned = c.bought || std::string(c.unlocked) == "Car1,Car2";
    EXPECT_EQ(cards[1]->UnLock, owned);
    // The saved amount, the live store and the text on screen are checked one by one, as each
    // could fall behind the others.
    EXPECT_EQ(engine::Prefs::GetFloat("Money", -1), c.moneyAfter);
    EXPECT_EQ(Data::instancce->Money, c.moneyAfter);
    EXPECT_EQ(garage->Money->text, MoneyText(c.moneyAfter));
    EXPECT_EQ(engine::Prefs::GetString("UnlockCar"), c.savedAfter);
    EXPECT_EQ(Shown("Play"), owned);
    EXPECT_EQ(CostShown(1), !owned);
  }
}

// The buy button and its hint follow the card on show and the money: greyed out with the
// coins still missing while the money falls short, and the price named on the button.
TEST_F(GarageTest, TheBuyButtonNamesThePriceAndIsGreyedOutWithTheShortfallUntilTheMoneySuffices) {
  engine::Prefs::SetFloat("Money", 150);
  Build();
  auto* hint = world.CreateGameObject("Hint")->AddComponent<PurchaseHint>();
  hint->garage = garage;
  hint->buyButton = world.CreateGameObject("Buy")->AddComponent<engine::UiButton>();
  hint->buyCaption = world.CreateGameObject("Caption")->AddComponent<engine::UiText>();
  hint->hint = world.CreateGameObject("Shortfall")->AddComponent<engine::UiText>();
  // Each step goes on from the last. With 150 coins, Car2 at 100 can be bought and Car3 at 200 is
  // 50 short; going back to buy Car2 leaves 50, so Car3 is then 150 short. The last step also
  // shows that the hint notices a change of money, not only of card.
  const struct {
    const char* what;
    void (*step)(UIEvent&);
    bool canBuy;
    const char* caption;
    const char* text;
  } steps[] = {
      {"affordable", [](UIEvent& g) { g.LeftSwitch(); }, true, "Buy for 100", "Buy it to keep it, or race it once to try it"},
      {"too dear", [](UIEvent& g) { g.LeftSwitch(); }, false, "Buy for 200", "Win 50 more coins to buy it"},
      {"back to the one bought", [](UIEvent& g) { g.RightSwitch(), g.UnLock(), g.LeftSwitch(); }, false, "Buy for 200",
       "Win 150 more coins to buy it"},
  };
  for (const auto& step : steps) {
    step.step(*garage);
    // The hint catches up during a frame, not inside the garage's button handlers.
    world.Frame(kFrame);
    EXPECT_EQ(hint->buyButton->interactable, step.canBuy) << step.what;
    EXPECT_EQ(hint->buyCaption->text, step.caption) << step.what;
    EXPECT_EQ(hint->hint->text, step.text) << step.what;
  }
}

// Saves what it is given in memory and keeps every commit asked of it.
class CommitLog final : public engine::StoreBackend {
 public:
  explicit CommitLog(std::vector<engine::StoreChanges>& commits) : commits_(commits) {}
  engine::StoreEntries LoadAll() override { return kept_.LoadAll(); }
  std::optional<std::string> Commit(const engine::StoreChanges& changes) override {
    // Noted before it is passed on, so a commit is counted whatever the inner backend answers.
    commits_.push_back(changes);
    return kept_.Commit(changes);
  }

 private:
  // Held by reference because the Store takes ownership of this backend, while the test still has
  // to read the list.
  std::vector<engine::StoreChanges>& commits_;
  engine::MemoryStoreBackend kept_;
};

TEST_F(GarageTest, ThePriceAndTheCarBoughtAreOneSave) {
  std::vector<engine::StoreChanges> commits;
  // Installed before the money is saved, so that the garage starts on this store.
  engine::Prefs::Install(std::make_unique<engine::Store>(std::make_unique<CommitLog>(commits)));
  engine::Prefs::SetFloat("Money", 150);
  Build();
  garage->LeftSwitch();
  // Drops the commits made by saving the money and by starting up, leaving only those of the
  // purchase.
  commits.clear();
  garage->UnLock();
  ASSERT_EQ(commits.size(), 1u) << "a crash between two saves would spend the money and lose the car";
  std::vector<std::string> keys;
  for (const engine::StoreChange& change : commits[0].keys) keys.push_back(change.key);
  // Both keys have to be in the one commit, and the comparison also fixes their order.
  EXPECT_EQ(keys, (std::vector<std::string>{"Money", "UnlockCar"}));
}

TEST_F(GarageTest, ABoughtCarStaysUnlockedWhenTheGarageIsBuiltAgain) {
  engine::Prefs::SetFloat("Money", 300);
  Build();
  garage->LeftSwitch();
  garage->UnLock();
  // Only the live store is dropped. The saved values stay, so the second garage has to learn of
  // the purchase from them.
  Data::instancce.reset();
  cards.clear();
  Build();
  EXPECT_TRUE(cards[1]->UnLock);
  garage->LeftSwitch();
  EXPECT_TRUE(Shown("Play"));
  // The price was taken once, 300 to 200, and building again charges nothing.
  EXPECT_EQ(garage->Money->text, "200");
}

TEST_F(GarageTest, PlayRacesTheCarOnShowInTheGuideUntilItIsWonThenTheStoredLevel) {
  // An unfinished guide comes before the stored level, and recording comes before both: guide 0
  // with level 2 would otherwise open GuideLevel, but opens LuPing.
  const struct {
    const char* what;
    int guideDone;
    int level;
    bool recording;
    const char* scene;
  } cases[] = {
      {"fresh player", 0, 1, false, "GuideLevel"},
      {"guide won", 1, 1, false, "Level1"},
      {"second level", 1, 2, false, "Level2"},
      {"third level", 1, 3, false, "Level3"},
      {"recording", 0, 2, true, "LuPing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Prefs::DeleteAll();
    Data::instancce.reset();
    cards.clear();
    engine::Prefs::SetInt("GuideLevel", c.guideDone);
    engine::Prefs::SetInt("GameLevel", c.level);
    Build();
    garage->isLuPing = c.recording;
    garage->LeftSwitch();
    garage->PlayGame();
    EXPECT_EQ(Data::instancce->GetPlayerCar(), cards[1]->carTemplate.get()) << "a locked card races all the same";
    EXPECT_EQ(LoadedScene(), c.scene);
  }
}

TEST_F(GarageTest, OpensOnTheCarRacedLastWithThatCardsButtons) {
  const struct {
    const char* what;
    int raced;
    int shown;
    bool locked;
    const char* counter;
  } cases[] = {
      {"nothing raced yet: the first card, as the scene left it", -1, 0, false, ""},
      {"an owned car", 2, 2, false, "（3 / 3）"},
      {"a locked car tried in a race", 1, 1, true, "（2 / 3）"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Prefs::DeleteAll();
    Data::instancce.reset();
    cards.clear();
    // Car2 is left out, so racing card 1 gives the case of a car that was tried but not bought.
    engine::Prefs::SetString("UnlockCar", "Car1,Car3");
    Build(c.raced);
    EXPECT_EQ(garage->shownIndex(), c.shown);
    for (int card = 0; card < 3; ++card) EXPECT_EQ(cards[card]->gameObject()->activeSelf(), card == c.shown);
    EXPECT_EQ(garage->num->text, c.counter);
    // With nothing raced the garage leaves the buttons as the scene set them, so there is no state
    // to check.
    if (c.raced < 0) continue;
    EXPECT_EQ(Shown("UnLock"), c.locked);
    EXPECT_EQ(Shown("Play"), !c.locked);
    EXPECT_EQ(CostShown(c.shown), c.locked);
  }
}

TEST_F(GarageTest, AGarageWithoutCardsIgnoresItsButtons) {
  Build();
  // Emptied after the garage has started, so that the handlers themselves meet a list without
  // cards.
  garage->carCard.clear();
  garage->LeftSwitch();
  garage->RightSwitch();
  garage->UnLock();
  EXPECT_EQ(garage->shownIndex(), 0);
  // The default comes back only if the key was never written, which shows that nothing was sold.
  EXPECT_EQ(engine::Prefs::GetString("UnlockCar", "none"), "none");
}

TEST(ContentTest, ScreenRatiosAreOneAndNeverDivideByZero) {
  // Halves are cut to whole pixels: 721 by 1281 gives 360 and 640. A zero width or height gives a
  // half of 0 and still a ratio of 1.
  const struct {
    glm::ivec2 screen;
    float halfWidth, halfHeight;
  } cases[] = {{{1080, 1920}, 540, 960}, {{721, 1281}, 360, 640}, {{0, 0}, 0, 0}, {{0, 800}, 0, 400}};
  for (const auto& c : cases) {
    const Content content = Content::Measure(c.screen);
    EXPECT_EQ(content.screen_width_half, c.halfWidth);
    EXPECT_EQ(content.screen_height_half, c.halfHeight);
    EXPECT_EQ(content.screen_width_ratio, 1.0f) << c.screen.x;
    EXPECT_EQ(content.screen_height_ratio, 1.0f) << c.screen.y;
  }
}

}  // namespace
