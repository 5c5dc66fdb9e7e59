// The built-in driver living the game's economy from boot, on saves in a folder, as
// `racer --headless --autoplay` plays it: wins pay their place rewards and coins pay on the
// way, the money buys the next car in the garage, the next race is built with that car, and
// a restart on the same saves keeps the car and the money. Read from the event log.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/autoplay/driver.h"
#include "engine/core/event_log.h"
#include "engine/store/prefs.h"
#include "tests/engine/store/temp_folder.h"
#include "tests/scenes/race_world.h"

namespace scenes::testing {
namespace {

constexpr float kSecondCarPrice = 300.0f;

// Every save written goes into the event log, as the racer program logs it.
void LogWrite(std::string_view key, const engine::StoreValue* value) {
  if (const auto* number = value ? std::get_if<float>(value) : nullptr)
    return engine::EventLog::Emit("store", {{"key", key}, {"value", static_cast<double>(*number)}});
  if (const auto* text = value ? std::get_if<std::string>(value) : nullptr)
    engine::EventLog::Emit("store", {{"key", key}, {"value", std::string_view(*text)}});
}

// The game in this process with the driver's touches before each frame, the event log kept.
class AutoplayGame {
 public:
  AutoplayGame(const std::filesystem::path& saves, unsigned seed) : game_(saves, seed) {
    engine::EventLog::SetSink([this](const std::string& line) { events.push_back(nlohmann::json::parse(line)); });
    engine::Prefs::Current().SetWriteListener(LogWrite);
    game_.Open("Boot");
  }
  AutoplayGame(const AutoplayGame&) = delete;
  AutoplayGame& operator=(const AutoplayGame&) = delete;

  // Plays until `done` holds (true) or `limit` frames have run (false).
  bool PlayUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) {
      driver_.BeforeFrame(game_.world, game_.input());
      game_.world.Frame(kFrame);
    }
    return done();
  }
  // A race is open and the player's car in it is built.
  bool Racing() const {
    const std::string& scene = game_.activeScene();
    const Korvane::PlayerController* player = game_.player();
    return (scene.rfind("Level", 0) == 0 || scene == "GuideLevel") && player && player->arms;
  }
  // The body of the player's car is a copy of `car`.
  bool BuiltWith(const std::string& car) const {
    const Korvane::PlayerController* player = game_.player();
    return player && player->arms && player->arms->gameObject()->name().rfind(car, 0) == 0;
  }
  std::vector<nlohmann::json> Of(const std::string& type) const {
    std::vector<nlohmann::json> found;
    for (const auto& event : events)
      if (event["type"] == type) found.push_back(event);
    return found;
  }
  bool Heard(const std::string& clip) const {
    for (const auto& event : Of("sound"))
      if (event["clip"] == clip) return true;
    return false;
  }

  std::vector<nlohmann::json> events;  // outlives the game's world, and with it the sink

 private:
  RaceWorld game_;
  autoplay::Driver driver_;
};

bool IsPlaceReward(double paid) {
  if (paid == 200.0 || paid == 180.0) return true;
  for (int place = 3; place <= 16; ++place)
    if (paid == 160.0 - 10.0 * place) return true;
  return false;
}

TEST(AutoplayEconomy, WinsAndCoinsBuyTheNextCarTheNextRaceIsBuiltWithAndARestartKeepsIt) {
  const engine::testing::TempFolder saves;
  double left = 0.0;
  {
    AutoplayGame game(saves.path(), 1);
    const auto bought = [] { return engine::Prefs::GetString("UnlockCar") == "Car1,Car2"; };
    ASSERT_TRUE(game.PlayUntil([&] { return bought() && game.Racing(); }, 12000)) << "no second car raced";
    EXPECT_TRUE(game.BuiltWith("Car2")) << "the race after the purchase is built with the car bought";

    std::set<long long> wins, purchases;
    for (const auto& event : game.Of("message"))
      if (event["name"] == "GameWin") wins.insert(event["frame"].get<long long>());
    for (const auto& event : game.Of("store"))
      if (event["key"] == "UnlockCar") purchases.insert(event["frame"].get<long long>());
    // Winning itself is the racing's to show (racer_autoplay_test.cpp); here it pays.
    EXPECT_GE(wins.size(), 1u);
    EXPECT_EQ(purchases.size(), 1u);
    // Every change of the money is a place reward with a win, a coin's 10 on the way, or the
    // price of the car bought.
    int rewards = 0, coins = 0, spent = 0;
    double money = 0.0;
    for (const auto& event : game.Of("store")) {
      if (event["key"] != "Money") continue;
      const long long frame = event["frame"];
      const double change = event["value"].get<double>() - money;
      money = event["value"].get<double>();
      if (wins.count(frame)) {
        EXPECT_TRUE(IsPlaceReward(change)) << "paid " << change << " for a win at frame " << frame;
        ++rewards;
      } else if (purchases.count(frame)) {
        EXPECT_EQ(change, -kSecondCarPrice);
        ++spent;
      } else {
        EXPECT_EQ(change, 10.0) << "at frame " << frame;
        ++coins;
      }
    }
    EXPECT_EQ(rewards, static_cast<int>(wins.size()));
    EXPECT_GT(coins, 0);
    EXPECT_EQ(spent, 1);
    left = money;
    for (const char* clip : {"coin", "bump", "box", "rocket_launch", "rocket_blast", "push"})
      EXPECT_TRUE(game.Heard(clip)) << clip << " is heard in the races";
  }

  AutoplayGame again(saves.path(), 2);
  ASSERT_TRUE(again.PlayUntil([&] { return again.Racing(); }, 1200));
  EXPECT_EQ(engine::Prefs::GetString("UnlockCar"), "Car1,Car2");
  EXPECT_EQ(engine::Prefs::GetFloat("Money"), static_cast<float>(left));
  EXPECT_TRUE(again.Of("store").empty()) << "nothing is bought or paid on the way to the race";
  EXPECT_TRUE(again.BuiltWith("Car2")) << "the car bought before the restart is raced";
}

}  // namespace
}  // namespace scenes::testing
