#include "game/progression/data.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/store/prefs.h"

namespace {

constexpr const char* kLevelKey = "GameLevel";
constexpr const char* kGuideKey = "GuideLevel";
constexpr const char* kMoneyKey = "Money";
constexpr const char* kUnlockKey = "UnlockCar";
constexpr int kLastLevel = 3;
// Far more than years of wins pay, and still a whole number of coins in a float.
constexpr float kMostMoney = 10000000.0f;

// An empty string gives one empty piece rather than no pieces, and "Car1,Car2" gives two.
std::vector<std::string> SplitAtCommas(const std::string& joined) {
  std::vector<std::string> pieces;
  std::string::size_type begin = 0;
  for (;;) {
    const std::string::size_type comma = joined.find(',', begin);
    if (comma == std::string::npos) break;
    pieces.push_back(joined.substr(begin, comma - begin));
    begin = comma + 1;
  }
  pieces.push_back(joined.substr(begin));
  return pieces;
}

// Reverses SplitAtCommas only while no piece contains a comma itself.
std::string JoinWithCommas(const std::vector<std::string>& pieces) {
  std::string joined;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) joined += ',';
    joined += pieces[i];
  }
  return joined;
}

// A uniform index into a list of `count` entries; the caller has checked it is not empty.
size_t RandomIndex(size_t count) { return static_cast<size_t>(engine::Random::Range(0, static_cast<int>(count))); }

// Takes a random entry out of `pool`; `empty` when there is none left.
template <class T>
T DrawWithoutRepeat(std::vector<T>& pool, T empty) {
  if (pool.empty()) return empty;
  T drawn = pool[RandomIndex(pool.size())];
  // Removes one equal entry, so a value listed twice in the pool can be drawn twice.
  pool.erase(std::find(pool.begin(), pool.end(), drawn));
  return drawn;
}

}  // namespace

void Data::Start() {
  headSpritesPools.clear();
  headNamePools.clear();
  if (!instancce) instancce = this;
  PlayerAccount::registered = instancce.get();
  LoadPlayerData();
  engine::DontDestroyOnLoad(gameObject());
}

void Data::LoadPlayerData() {
  unLockLevel = engine::Prefs::GetInt(kLevelKey, 1);
  isGuideLevel = engine::Prefs::GetInt(kGuideKey, 0) == 0;
  Money = engine::Prefs::GetFloat(kMoneyKey, 0.0f);
  unLockCar = SplitAtCommas(engine::Prefs::GetString(kUnlockKey, "Car1"));
  CorrectSavedValues();
}

// A saved level with no scene would stop every start in the garage, and money no player can
// have earned would buy every car: such values are read as the nearest the game allows and
// saved so.
void Data::CorrectSavedValues() {
  if (unLockLevel < 1 || unLockLevel > kLastLevel) {
    engine::Debug::LogWarning("progression: saved level " + std::to_string(unLockLevel) +
                              " does not exist; level 1 is played and saved");
    unLockLevel = 1;
    engine::Prefs::SetInt(kLevelKey, unLockLevel);
  }
  const float usable = std::clamp(Money, 0.0f, kMostMoney);
  if (usable != Money) {
    engine::Debug::LogWarning("progression: saved money " + std::to_string(Money) + " is out of reach; " +
                              std::to_string(usable) + " is saved instead");
    Money = usable;
    engine::Prefs::SetFloat(kMoneyKey, Money);
  }
}

void Data::AddMoney(float addNum) {
  // No lower limit applies here, so a spender asks EnoughMoney before ReduceMoney.
  Money += addNum;
  engine::Prefs::SetFloat(kMoneyKey, Money);
}

void Data::addUnLockCar(const std::string& name) {
  if (std::find(unLockCar.begin(), unLockCar.end(), name) != unLockCar.end()) return;
  unLockCar.push_back(name);
  engine::Prefs::SetString(kUnlockKey, JoinWithCommas(unLockCar));
}

// The player's car controller copies its body from the chosen car when a race is created.
void Data::SetPlayerCar(engine::GameObject* obj) { PlayerCar = obj; }

void Data::UpdateLevel() {
  // Winning the guide leaves unLockLevel as it is; only later wins step it.
  if (isGuideLevel) {
    isGuideLevel = false;
    engine::Prefs::SetInt(kGuideKey, 1);
    return;
  }
  unLockLevel = unLockLevel + 1 > kLastLevel ? 1 : unLockLevel + 1;
  engine::Prefs::SetInt(kLevelKey, unLockLevel);
}

float Data::LevelPassMoney(int num) {
  // Place 3 pays 160 - 30 = 130 and place 4 pays 120; the first two places replace the formula's
  // 150 and 140.
  int reward = 160 - 10 * num;
  if (num == 1) reward = 200;
  if (num == 2) reward = 180;
  AddMoney(static_cast<float>(reward));
  return static_cast<float>(reward);
}

void Data::ResetHeadPool() {
  headSpritesPools = headSprites;
  headNamePools = headName;
}

Data::Picture Data::GetHeadSprite() { return DrawWithoutRepeat(headSpritesPools, Picture{}); }

std::string Data::GetHeadName() { return DrawWithoutRepeat(headNamePools, std::string{}); }

engine::GameObject* Data::GetRandomCar() const {
  if (carList.empty()) return nullptr;
  return carList[RandomIndex(carList.size())].get();
}

void Data::SetRandomRoadTextrue() {
  if (roadTextureList.empty()) return;
  // One texture is drawn for the whole road set, so the pieces match.
  const Picture& texture = roadTextureList[RandomIndex(roadTextureList.size())];
  for (const auto& road : roadList)
    if (road) road->SetTexture("_MainTex", texture);
}

std::shared_ptr<engine::Material> Data::GetRandomSkyBox() const {
  if (skyBox.empty()) return nullptr;
  return skyBox[RandomIndex(skyBox.size())];
}
