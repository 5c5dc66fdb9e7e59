// Running tweens must not touch the heap: this binary counts every global allocation.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/counting_new.h"
#include "tests/engine/tween/tween_world.h"

namespace engine {
namespace {

// Measures the heap use of running tweens by reading AllocationCount before and after a stretch of
// updates and expecting no difference. The fixture starts 1000 endless tweens, five for each of
// 200 cars. One test steps them through whole world frames; the other kills them and runs short
// tweens in the room they leave. Both warm up first, so setup allocations fall before the first
// reading.
struct Lamp : Behaviour<Lamp> {
  float brightness = 0.0f;
};

class AllocationTest : public TweenWorld {
 protected:
  // A thousand tweens of every kind, looping without end so that they keep running.
  void StartThousandTweens() {
    const std::vector<glm::vec3> waypoints = {{0, 0, 5}, {5, 2, 5}, {5, 0, 0}};
    for (int i = 0; i < 200; ++i) {
      GameObject* car = world.CreateGameObject("Car");
      Lamp* lamp = car->AddComponent<Lamp>();
      Transform* body = &car->transform();
      // Adding 0 gives the tween a callback to run without disturbing the brightness that the To
      // tween below drives.
      tweens->LocalMoveY(body, 2.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnUpdate([lamp] { lamp->brightness += 0; });
      tweens->LocalRotate(body, {0, 90, 0}, 0.7f).SetLoops(-1, LoopType::Incremental);
      tweens->Scale(body, glm::vec3(0.8f), 0.5f).SetLoops(-1, LoopType::Yoyo);
      tweens->To([lamp] { return lamp->brightness; }, [lamp](float v) { lamp->brightness = v; }, 1.0f, 0.3f, lamp)
          .SetLoops(-1, LoopType::Restart);
      tweens->LocalPath(&world.CreateGameObject("Walker")->transform(), waypoints, 1.1f, PathType::Linear,
                        PathMode::Full3D, 0.05f)
          .SetLoops(-1, LoopType::Yoyo);
    }
  }
};

TEST_F(AllocationTest, AThousandRunningTweensAllocateNothingPerFrame) {
  StartThousandTweens();
  RunFrames(2, 1.0f / 60);
  ASSERT_EQ(tweens->TotalPlaying(), 1000u);
  const size_t before = AllocationCount();
  for (int i = 0; i < 120; ++i) world.Frame(1.0f / 60);
  EXPECT_EQ(AllocationCount() - before, 0u);
}

TEST_F(AllocationTest, EndingAndRestartingTweensReusesThePool) {
  StartThousandTweens();
  RunFrames(2, 1.0f / 60);
  const size_t capacity = tweens->capacity();
  Transform* mover = NewTransform();
  const std::vector<glm::vec3> waypoints = {{1, 0, 0}, {1, 0, 1}};
  tweens->LocalPath(mover, waypoints, 0.1f);
  tweens->KillAll();
  // This update runs before the first reading, so work left over from KillAll is not counted.
  tweens->Update(1.0f / 60, 1.0f / 60);
  const size_t before = AllocationCount();
  for (int frame = 0; frame < 10; ++frame) {
    for (int i = 0; i < 100; ++i) {
      tweens->LocalMoveX(mover, 1.0f, 0.05f).OnComplete([mover] { mover->SetLocalScale(glm::vec3(1)); });
      tweens->LocalPath(mover, waypoints, 0.05f);
    }
    // A step of 0.1 s outlasts the 0.05 s tweens, so the 200 started in this round end here and
    // leave their slots to the next round.
    tweens->Update(0.1f, 0.1f);
  }
  EXPECT_EQ(AllocationCount() - before, 0u);
  EXPECT_EQ(tweens->capacity(), capacity);
}

}  // namespace
}  // namespace engine
