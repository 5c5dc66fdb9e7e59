// A running race must not allocate each frame: input, fed every frame, is checked here by
// counting every operator new of this test program while frames run.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "tests/support/counting_new.h"

namespace engine {
namespace {

void PlayOneFrame(Input& input, int frame) {
  const float x = static_cast<float>(frame % 100);
  switch (frame % 4) {
    case 0: input.PushTouchDown(1, {x, 10}); input.PushMouseButton(0, true, {x, 5}); break;
    case 1: input.PushTouchMove(1, {x, 20}); input.PushMouseMove({x, 6}); input.PushKey("Left", true); break;
    case 2: input.PushTouchUp(1, {x, 20}); input.PushMouseButton(0, false, {x, 7}); input.PushKey("Left", false); break;
    default: input.PushScroll({0, 1}); input.PushTouchDown(2, {x, 1}); input.PushTouchUp(2, {x, 1}); break;
  }
  input.BeginFrame(1.0f / 60.0f);
}

TEST(InputAllocation, SteadyFramesDoNotAllocate) {
  Input input;
  for (int frame = 0; frame < 8; ++frame) PlayOneFrame(input, frame);
  const std::size_t before = AllocationCount();
  for (int frame = 8; frame < 2000; ++frame) PlayOneFrame(input, frame);
  EXPECT_EQ(AllocationCount() - before, 0u);
}

}  // namespace
}  // namespace engine
