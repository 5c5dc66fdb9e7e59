// What a running race must not do from frame to frame: allocate. The steady race may not, and
// neither may the race's contacts once every pool has grown: bumps and shoves, coins, prop
// boxes, rockets launched and homing. The only exception is the rigid body a knocked-over
// rival is given and loses again, which the car's design adds and destroys.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/services/services.h"
#include "game/progression/game_play_part.h"
#include "game/race/ai_car.h"
#include "tests/scenes/race_world.h"
#include "tests/support/counting_new.h"

namespace scenes::testing {
namespace {

TEST(RunningRace, FramesAllocateNothingOnceTheCarsAreMoving) {
  RaceWorld race;
  race.OpenClearRace("Level1");
  ASSERT_TRUE(race.RunCountdown());
  // Every car up to speed, lanes switched, pace control acting, the pack spread out and the
  // physics lists grown to the size a race needs.
  race.Frames(600);
  const std::size_t before = AllocationCount();
  race.Frames(600);
  EXPECT_EQ(AllocationCount() - before, 0u);
}

// From the start on, with the road full and the rivals' firsts all in it: the race's first
// sparks, obstacles, coins and lane holds find what they need made while the race was built.
// Seed 2: the player's car, left to itself, is still racing after the half minute.
TEST(RunningRace, TheFirstHalfMinuteAfterTheStartAllocatesNothing) {
  RaceWorld race(std::nullopt, 2);
  race.Open("Level1");
  ASSERT_TRUE(race.RunCountdown());
  // A player who has raced before has money saved: a first coin in a player's life writes
  // the save's first key, which is growth once, not per race.
  Data::instancce->AddMoney(0.0f);
  race.Frames(60);
  const std::size_t before = AllocationCount();
  race.Frames(30 * 60);
  EXPECT_EQ(AllocationCount() - before, 0u);
  EXPECT_EQ(race.FirstFrameSinceLoad(Korvane::MessageType::GameLose), std::nullopt);
}

// Counts what the player feels, without keeping a growing list of it.
struct FeltImpacts : engine::Haptics {
  int* soft;
  int* heavy;
  FeltImpacts(int* softCount, int* heavyCount) : soft(softCount), heavy(heavyCount) {}
  void Play(engine::HapticPattern pattern) override {
    if (pattern == engine::HapticPattern::SoftImpact) ++*soft;
    if (pattern == engine::HapticPattern::HeavyImpact) ++*heavy;
  }
  void StartContinuous(float, float, float) override {}
  void StopContinuous() override {}
};

struct PropMessages {
  int taken = 0;     // PropGet: the player took a prop box
  int launched = 0;  // PropUse: a rocket starts homing
  void Taken(Korvane::Message&) { ++taken; }
  void Launched(Korvane::Message&) { ++launched; }
};

// The player weaves between lanes among the rivals, hunting coins and boxes: a finger drags
// the car about 2.5 units either side of the centre line, two seconds each way, and is
// lifted and put down again in the middle before it would leave the screen.
class WeavingPlayer {
 public:
  explicit WeavingPlayer(RaceWorld& race) : race_(race), carrier_(race.player()->horizontalAni.get()) {
    race_.input().PushTouchDown(0, finger_);
  }
  void Frame() {
    ++frame_;
    const float lane = 2.5f * std::sin(6.2831853f * static_cast<float>(frame_) / 240.0f);
    // A quarter screen of drag asks for 16 units and the car covers half of it in a frame.
    constexpr float kUnitsPerPixel = 0.5f * 16.0f / (kScreenWidth / 4.0f);
    finger_.x += (lane - carrier_->localPosition().x) / kUnitsPerPixel;
    if (finger_.x < 0.1f * kScreenWidth || finger_.x > 0.9f * kScreenWidth) {
      race_.input().PushTouchUp(0, finger_);
      finger_ = kMiddle;
      race_.input().PushTouchDown(0, finger_);
    } else {
      race_.input().PushTouchMove(0, finger_);
    }
    race_.world.Frame(kFrame);
  }

 private:
  static constexpr glm::vec2 kMiddle{0.5f * kScreenWidth, 0.5f * kScreenHeight};
  RaceWorld& race_;
  engine::Transform* carrier_;
  glm::vec2 finger_ = kMiddle;
  long long frame_ = 0;
};

// The physics keeps the longest list of hits one ray has needed. The race camera's ray for
// scenery in the way needs a longer one now and then; a ray through a row of boxes, far
// from the road, grows the list once, as a long race would.
void GrowTheRayHitList(engine::World& world) {
  engine::GameObject* row = world.CreateGameObject("HitRow");
  for (int i = 0; i < 32; ++i) {
    engine::GameObject* box = world.CreateGameObject("Box");
    box->transform().SetParent(&row->transform(), false);
    box->transform().SetLocalPosition({1000.0f + 2.0f * static_cast<float>(i), 1000.0f, 1000.0f});
    box->AddComponent<engine::BoxCollider>();
  }
  std::vector<engine::RaycastInfo> hits;
  engine::Physics::RaycastAll({990.0f, 1000.0f, 1000.0f}, {1.0f, 0.0f, 0.0f}, hits, 100.0f);
  EXPECT_EQ(hits.size(), 32u);
  world.Destroy(row);
}

TEST(RunningRace, ContactsAllocateNothingOnceThePoolsHaveGrown) {
  int soft = 0, heavy = 0;
  PropMessages props;
  RaceWorld race;
  engine::Services::SetHaptics(std::make_unique<FeltImpacts>(&soft, &heavy));
  BusSubscriptions listening;
  listening.Add(Korvane::MessageType::PropGet, Korvane::EventListenerDelegate(&props, &PropMessages::Taken));
  listening.Add(Korvane::MessageType::PropUse, Korvane::EventListenerDelegate(&props, &PropMessages::Launched));
  race.Open("Level1");
  ASSERT_TRUE(race.RunCountdown());
  // Laps enough that the race is still on when the counting ends: the finish is not a contact.
  GamePlayPart::instance->targetRing = 99;
  race.Frames(60);
  WeavingPlayer player(race);
  // Twenty seconds of weaving, and on until every kind of contact has happened at least once
  // (the first coin is also the first money saved).
  const float startMoney = Data::instancce->GetMoney();
  for (int i = 0; i < 20 * 60; ++i) player.Frame();
  for (int i = 0; i < 40 * 60 && !(soft > 0 && heavy > 0 && props.launched > 0 && Data::instancce->GetMoney() > startMoney); ++i)
    player.Frame();

  GrowTheRayHitList(race.world);
  player.Frame();
  std::vector<engine::Transform*> rivals;
  for (AICar* rival : race.world.FindObjectsOfType<AICar>()) rivals.push_back(rival->carHorizontal.get());
  const auto knockedOver = [&rivals] {
    int count = 0;
    for (const engine::Transform* carrier : rivals)
      count += carrier && carrier->gameObject()->GetComponent<engine::Rigidbody>() ? 1 : 0;
    return count;
  };
  const int softBefore = soft, heavyBefore = heavy, takenBefore = props.taken, launchedBefore = props.launched;
  const float moneyBefore = Data::instancce->GetMoney();
  int knockOverFrames = 0;
  std::size_t allocations = 0;
  for (int i = 0; i < 30 * 60; ++i) {
    const int down = knockedOver();
    const std::size_t before = AllocationCount();
    player.Frame();
    const std::size_t made = AllocationCount() - before;
    if (knockedOver() != down) {
      ++knockOverFrames;
    } else {
      allocations += made;
    }
  }
  EXPECT_EQ(allocations, 0u);
  EXPECT_GT(soft, softBefore) << "the player's car bumped or shoved a rival";
  EXPECT_GT(Data::instancce->GetMoney(), moneyBefore) << "coins were taken";
  EXPECT_GT(props.taken, takenBefore) << "a prop box was taken";
  EXPECT_GT(props.launched, launchedBefore) << "a rocket homed";
  EXPECT_GT(heavy, heavyBefore) << "a rocket knocked a rival over";
  EXPECT_GT(knockOverFrames, 0);
  EXPECT_EQ(race.FirstFrameSinceLoad(Korvane::MessageType::GameLose), std::nullopt) << "the player stayed on the road";
}

}  // namespace
}  // namespace scenes::testing
