/*
 * Exercises the player's data store: what it loads from Prefs, what wins, rewards, spending and
 * purchases write back, and the random draws of pictures, names and road textures. Where saved
 * values matter, a test writes them first, and MakeData then adds a Data component and runs a
 * frame so that it has loaded them. The first store made stays in Data::instancce, so cases that
 * check for a fresh one reset it before building again in the same world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/store/memory_store_backend.h"
#include "engine/store/prefs.h"
#include "game/progression/data.h"
#include "game/race/player_account.h"
#include "tests/support/frame.h"

namespace {

// One pixel of four bytes. Each call makes a new object, so tests can tell pictures apart by
// address although their contents are equal.
Data::Picture MakePicture() { return std::make_shared<const engine::Texture>(1, 1, std::vector<std::uint8_t>(4, 255)); }

struct DataTest : ::testing::Test {
  // A fixed seed makes the random draws the same in every run.
  void SetUp() override { engine::Random::InitState(7); }

  // A store started the way the boot scene starts it, over what is saved now.
  Data* MakeData() {
    Data* data = world.CreateGameObject("Data")->AddComponent<Data>();
    world.Frame(kFrame);
    return data;
  }
  // Counts writes to the save store from now on.
  int* CountWrites() {
    // Writes made while a store loads are left out when this is called after MakeData. The
    // returned pointer reads the same counter the listener raises, so it stays up to date.
    engine::Prefs::Current().SetWriteListener([this](std::string_view, const engine::StoreValue*) { ++writes; });
    return &writes;
  }

  engine::World world;
  int writes = 0;
};

TEST_F(DataTest, LoadsTheSavedStateWithDefaultsForMissingOrMismatchedKeys) {
  enum class Kind { Int, Float, String };
  // Values are held as text and converted by kind when saved, so one table serves all three:
  // "12.5" as Float goes through std::stof and is stored as 12.5f.
  struct Saved {
    const char* key;
    Kind kind;
    const char* value;
  };
  struct Case {
    const char* what;
    std::vector<Saved> saved;
    int level;
    bool guide;
    float money;
    std::vector<std::string> cars;
  };
  // The car list is split at each comma and keeps empty pieces, so ",Car2," gives three names with
  // the first and last empty. A key saved as another kind counts as missing: Money saved as the
  // integer 50 loads as 0.
  const Case cases[] = {
      {"fresh install", {}, 1, true, 0.0f, {"Car1"}},
      {"saved progress",
       {{"GameLevel", Kind::Int, "3"}, {"GuideLevel", Kind::Int, "1"}, {"Money", Kind::Float, "12.5"},
        {"UnlockCar", Kind::String, "Car1,Car3"}},
       3, false, 12.5f, {"Car1", "Car3"}},
      {"empty pieces are kept", {{"UnlockCar", Kind::String, ",Car2,"}}, 1, true, 0.0f, {"", "Car2", ""}},
      {"an empty list is one empty name", {{"UnlockCar", Kind::String, ""}}, 1, true, 0.0f, {""}},
      {"any guide value but 0 means done", {{"GuideLevel", Kind::Int, "-4"}}, 1, false, 0.0f, {"Car1"}},
      {"keys saved with another kind read as defaults",
       {{"GameLevel", Kind::String, "2"}, {"GuideLevel", Kind::Float, "1"}, {"Money", Kind::Int, "50"},
        {"UnlockCar", Kind::Int, "2"}},
       1, true, 0.0f, {"Car1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Prefs::DeleteAll();
    // The first store stays registered, so without this reset the check of instancce below would
    // fail from the second case on.
    Data::instancce.reset();
    for (const Saved& s : c.saved) {
      if (s.kind == Kind::Int) engine::Prefs::SetInt(s.key, std::stoi(s.value));
      if (s.kind == Kind::Float) engine::Prefs::SetFloat(s.key, std::stof(s.value));
      if (s.kind == Kind::String) engine::Prefs::SetString(s.key, s.value);
    }
    Data* data = MakeData();
    EXPECT_EQ(Data::instancce.get(), data);
    EXPECT_EQ(data->unLockLevel, c.level);
    EXPECT_EQ(data->isGuideLevel, c.guide);
    // Exact comparison works here because 0 and 12.5 have exact float values.
    EXPECT_EQ(data->GetMoney(), c.money);
    EXPECT_EQ(data->unLockCar, c.cars);
  }
}

TEST_F(DataTest, TheFirstStoreStaysRegisteredAndIsKeptAcrossLoads) {
  world.AddScene(0, "Boot", [] {});
  world.AddScene(1, "Garage", [] {});
  Data* first = MakeData();
  // Saved after the first store has loaded, so a store that reports 30 must have read the save
  // itself.
  engine::Prefs::SetFloat("Money", 30.0f);
  Data* second = MakeData();
  EXPECT_EQ(Data::instancce.get(), first);
  EXPECT_EQ(second->GetMoney(), 30.0f) << "a later store still loads the saved values";
  world.LoadScene(1);
  world.Frame(kFrame);
  world.Frame(kFrame);
  EXPECT_EQ(Data::instancce.get(), first);
}

TEST_F(DataTest, WinsStepThroughGuideThenLevelsOneTwoThreeAndRound) {
  Data* data = MakeData();
  data->UpdateLevel();
  EXPECT_FALSE(data->isGuideLevel);
  EXPECT_EQ(engine::Prefs::GetInt("GuideLevel", 0), 1);
  EXPECT_FALSE(engine::Prefs::HasKey("GameLevel")) << "winning the guide leaves the level number";
  // The guide is already won at this point, so each win moves the level and saves it at once: 1 to
  // 2, 2 to 3, 3 back to 1, then 2 again.
  for (int expected : {2, 3, 1, 2}) {
    data->UpdateLevel();
    EXPECT_EQ(data->unLockLevel, expected);
    EXPECT_EQ(engine::Prefs::GetInt("GameLevel", -1), expected);
  }
}

TEST_F(DataTest, LevelNumbersOutsideTheLoopStepOrWrap) {
  // With the guide still open, the first win would only close it and write no level.
  engine::Prefs::SetInt("GuideLevel", 1);
  // One is added, and a result above 3 becomes 1: 7 gives 8 and so 1, where 7 % 3 + 1 would give
  // 2. Below the range it simply steps, so -3 gives -2.
  const struct {
    int level, written;
  } cases[] = {{0, 1}, {7, 1}, {-3, -2}, {3, 1}};
  for (const auto& c : cases) {
    Data* data = MakeData();
    // Set on the live store because loading would already have turned 0, 7 and -3 into 1.
    data->unLockLevel = c.level;
    data->UpdateLevel();
    EXPECT_EQ(engine::Prefs::GetInt("GameLevel", 99), c.written) << "from " << c.level;
  }
}

// Values no game could have saved (a hand-edited or damaged save) would lock the garage on a
// level with no scene, or buy every car.
TEST_F(DataTest, SavedValuesTheGameCannotUseAreReadAsTheNearestItAllowsAndSavedSo) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // A level outside 1 to 3 loads as 1. Negative money loads as 0 and 3.4e38 is held to 1e7, but
  // infinity of either sign loads as 0 and not as the upper limit.
  const struct {
    int savedLevel;
    float savedMoney;
    int level;
    float money;
  } cases[] = {
      {0, 10.0f, 1, 10.0f},
      {4, -1e6f, 1, 0.0f},
      {-1, 3.4e38f, 1, 1e7f},
      {2147483647, kInfinity, 1, 0.0f},
      {2, -kInfinity, 2, 0.0f},
      {3, 9999.5f, 3, 9999.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.savedLevel) + ", money " + std::to_string(c.savedMoney));
    Data::instancce.reset();
    engine::StoreEntries saved{{"GameLevel", c.savedLevel}, {"GuideLevel", 1}, {"Money", c.savedMoney}};
    // The values are put straight into the backend, so the store meets them as an existing save
    // and not through the Set calls.
    engine::Prefs::Install(
        std::make_unique<engine::Store>(std::make_unique<engine::MemoryStoreBackend>(std::move(saved))));
    Data* data = MakeData();
    EXPECT_EQ(data->unLockLevel, c.level);
    EXPECT_EQ(data->GetMoney(), c.money);
    // No win or purchase has happened since loading, so the corrected values must have been
    // written back by the load itself.
    EXPECT_EQ(engine::Prefs::GetInt("GameLevel"), c.level);
    EXPECT_EQ(engine::Prefs::GetFloat("Money"), c.money);
  }
}

TEST_F(DataTest, RewardsByPlaceAreAddedToTheSavedMoney) {
  Data* data = MakeData();
  const struct {
    int place;
    float reward;
  } cases[] = {{1, 200}, {2, 180}, {3, 130}, {4, 120}, {5, 110}, {6, 100}};
  // LevelPassMoney both returns the reward and banks it, so the save reads 200 after the first
  // call, 380 after the second and 840 after all six. Calling it twice for one race would pay
  // twice.
  float total = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(data->LevelPassMoney(c.place), c.reward) << "place " << c.place;
    total += c.reward;
    EXPECT_EQ(engine::Prefs::GetFloat("Money", -1), total);
  }
}

TEST_F(DataTest, MoneyChecksAllowEqualAmountsAndSpendingMayGoBelowZero) {
  Data* data = MakeData();
  data->AddMoney(100);
  EXPECT_TRUE(data->EnoughMoney(100));
  EXPECT_FALSE(data->EnoughMoney(100.5f));
  // The balance goes 100, 99.5, 200, then -50. ReduceMoney does not check the balance, so callers
  // have to ask EnoughMoney first.
  data->ReduceMoney(0.5f);
  EXPECT_FALSE(data->EnoughMoney(100));
  data->AddMoney(100.5f);
  data->ReduceMoney(250);
  EXPECT_EQ(data->GetMoney(), -50.0f);
  EXPECT_EQ(engine::Prefs::GetFloat("Money", 0), -50.0f);
}

TEST_F(DataTest, UnlockingACarAgainWritesNothing) {
  Data* data = MakeData();
  const int* writes = CountWrites();
  data->addUnLockCar("Car2");
  EXPECT_EQ(engine::Prefs::GetString("UnlockCar"), "Car1,Car2");
  EXPECT_EQ(*writes, 1);
  data->addUnLockCar("Car2");
  // Car1 is owned from the start, as the default for a save without a car list.
  data->addUnLockCar("Car1");
  EXPECT_EQ(*writes, 1);
  data->addUnLockCar("car2");
  EXPECT_EQ(engine::Prefs::GetString("UnlockCar"), "Car1,Car2,car2") << "names compare case by case";
  EXPECT_EQ(data->unLockCar.size(), 3u);
}

TEST_F(DataTest, PoolsDrawWithoutRepeatUntilEmptyAndRefill) {
  Data* data = MakeData();
  for (int i = 0; i < 5; ++i) data->headSprites.push_back(MakePicture());
  data->headName = {"A", "B", "C", "D", "E"};
  EXPECT_EQ(data->GetHeadSprite(), nullptr) << "nothing drawn before the pools are filled";
  EXPECT_EQ(data->GetHeadName(), "");
  // The second round shows that ResetHeadPool fills pools that have been drained, and does not
  // just add to what is left.
  for (int round = 0; round < 2; ++round) {
    data->ResetHeadPool();
    std::set<const engine::Texture*> pictures;
    std::set<std::string> names;
    // The sets drop repeats, so five entries after five draws mean that nothing came up twice.
    for (int i = 0; i < 5; ++i) {
      pictures.insert(data->GetHeadSprite().get());
      names.insert(data->GetHeadName());
    }
    EXPECT_EQ(pictures.size(), 5u);
    EXPECT_EQ(pictures.count(nullptr), 0u);
    EXPECT_EQ(names, (std::set<std::string>{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(data->GetHeadSprite(), nullptr) << "an empty pool gives nothing";
    EXPECT_EQ(data->GetHeadName(), "");
  }
}

TEST_F(DataTest, EmptyListsGiveNothingAndLeaveTheRoadsAlone) {
  Data* data = MakeData();
  auto road = std::make_shared<engine::Material>();
  data->roadList = {road};
  EXPECT_EQ(data->GetRandomCar(), nullptr);
  EXPECT_EQ(data->GetRandomSkyBox(), nullptr);
  data->SetRandomRoadTextrue();
  // The property must be absent altogether; setting a null texture would also count as touching
  // the road.
  EXPECT_FALSE(road->HasProperty("_MainTex"));
}

TEST_F(DataTest, EveryRoadGetsTheSameRandomTexture) {
  Data* data = MakeData();
  data->roadList = {std::make_shared<engine::Material>(), std::make_shared<engine::Material>()};
  data->roadTextureList = {MakePicture(), MakePicture(), MakePicture()};
  std::set<const engine::Texture*> chosen;
  // With even odds, 30 draws miss a given texture with a chance of (2/3)^30, about 5 in a million,
  // and the fixed seed keeps the outcome the same from run to run.
  for (int draw = 0; draw < 30; ++draw) {
    data->SetRandomRoadTextrue();
    const engine::Texture* first = data->roadList[0]->GetTexture("_MainTex");
    EXPECT_EQ(data->roadList[1]->GetTexture("_MainTex"), first);
    chosen.insert(first);
  }
  EXPECT_EQ(chosen.size(), 3u) << "every texture comes up";
}

TEST_F(DataTest, TheStoreIsTheAccountTheRaceTakesTheChosenCarFrom) {
  Data* data = MakeData();
  engine::GameObject* car = world.CreateGameObject("Car2");
  data->SetPlayerCar(car);
  EXPECT_EQ(data->GetPlayerCar(), car);
  // Starting the store also registers it as the PlayerAccount, so race code can fetch the chosen
  // car without knowing about Data.
  ASSERT_EQ(PlayerAccount::registered, data);
  EXPECT_EQ(PlayerAccount::registered->GetPlayerCar(), car);
}

}  // namespace
