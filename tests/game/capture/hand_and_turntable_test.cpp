// The hand's gesture keys and the turntable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/math/rotation.h"
#include "game/capture/handanimations.h"
#include "game/capture/zi_xuan_zhuang.h"
#include "tests/game/capture/capture_world.h"

namespace {

using capture_testing::CaptureWorld;

class HandTest : public CaptureWorld {
 protected:
  HandTest() {
    engine::GameObject* hand = world.CreateGameObject("Hand");
    animator = hand->AddComponent<engine::Animator>();
    hand->AddComponent<handanimations>();
  }
  // Presses the keys together in one frame, lets them go, and says which triggers were set.
  std::vector<std::string> Press(const std::vector<std::string>& keys) {
    for (const HandGestureKey& entry : kHandGestureKeys) animator->ResetTrigger(entry.gesture);
    for (const std::string& key : keys) input().PushKey(key, true);
    Frames(1);
    for (const std::string& key : keys) input().PushKey(key, false);
    Frames(1);
    std::vector<std::string> set;
    for (const HandGestureKey& entry : kHandGestureKeys)
      if (animator->GetBool(entry.gesture)) set.push_back(entry.gesture);
    return set;
  }
  engine::Animator* animator;
};

TEST_F(HandTest, EachKeySetsItsGestureAndTheFirstKeyInOrderWins) {
  const struct {
    std::vector<std::string> keys;
    std::vector<std::string> set;
  } cases[] = {
      {{"Q"}, {"Idle"}},
      {{"W"}, {"Point"}},
      {{"Q", "W"}, {"Idle"}},             // both in one frame: only the first in key order
      {{"W", "Q"}, {"Idle"}},             // whichever went down first
      {{"Z", "L"}, {"Number3"}},
      {{"P"}, {"GunShoot"}},
      {{"A"}, {"PushButton"}},
      {{"M"}, {}},                        // not a gesture key
      {{}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Press(c.keys), c.set) << (c.keys.empty() ? "no key" : c.keys[0]);
}

TEST_F(HandTest, EveryGestureHasItsOwnKeyAndTrigger) {
  const std::string order = "QWERTYUIOPASDFGHJKLZ";
  handanimations hand;
  std::vector<int> seen;
  for (size_t i = 0; i < 20; ++i) {
    const HandGestureKey& entry = kHandGestureKeys[i];
    EXPECT_EQ(entry.key, std::string(1, order[i]));
    EXPECT_EQ(hand.*entry.trigger, engine::StringToHash(entry.gesture)) << entry.gesture;
    EXPECT_EQ(Press({entry.key}), std::vector<std::string>{entry.gesture});
    seen.push_back(hand.*entry.trigger);
  }
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end()) << "no two gestures share a trigger";
}

TEST_F(CaptureWorld, TheTurntableTurnsAboutItsOwnAxisAtItsSpeed) {
  const struct {
    engine::Vector3 axis;
    float speed;
    engine::Quaternion start;
    engine::Quaternion after;  // one second later
  } cases[] = {
      {{0, 1, 0}, 10, engine::kIdentityRotation, engine::AngleAxis(10, {0, 1, 0})},
      {{0, 4, 0}, 90, engine::kIdentityRotation, engine::AngleAxis(90, {0, 1, 0})},  // the axis's length does not matter
      {{0, 0, 0}, 10, engine::kIdentityRotation, engine::kIdentityRotation},         // no axis, no turn
      // Tipped on its side, it turns about its own up, which now points along the world's z.
      {{0, 1, 0}, 30, engine::AngleAxis(90, {1, 0, 0}), engine::AngleAxis(90, {1, 0, 0}) * engine::AngleAxis(30, {0, 1, 0})},
  };
  for (const auto& c : cases) {
    engine::GameObject* table = world.CreateGameObject("Turntable");
    table->transform().SetLocalRotation(c.start);
    auto* turn = table->AddComponent<ZiXuanZhuang>();
    turn->offect = c.axis;
    turn->speed = c.speed;
    Frames(60);
    const float match = std::abs(glm::dot(table->transform().localRotation(), c.after));
    EXPECT_NEAR(match, 1.0f, 1e-4f) << "speed " << c.speed;
    world.Destroy(table);
  }
}

}  // namespace
