// Platform finger ids become the small ids the game reads: the mouse keeps 0, each finger
// keeps its slot while down, a lifted finger's slot is free again, and a full hand gets none.
#include "engine/input/finger_slots.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace engine {
namespace {

TEST(FingerSlots, FingersKeepTheirSlotWhileDownAndFreeItWhenLifted) {
  FingerSlots slots;
  const std::int64_t bigId = std::int64_t{1} << 40;
  EXPECT_EQ(slots.Find(7, false), -1) << "a move of a finger never seen down";
  EXPECT_EQ(slots.Find(bigId, true), 1) << "slot 0 is the mouse's";
  EXPECT_EQ(slots.Find(7, true), 2);
  EXPECT_EQ(slots.Find(bigId, false), 1);
  EXPECT_EQ(slots.Find(7, true), 2) << "a second down of the same finger keeps its slot";
  slots.Release(1);
  EXPECT_EQ(slots.Find(bigId, false), -1);
  EXPECT_EQ(slots.Find(9, true), 1) << "the freed slot is taken again";
  for (std::int64_t id = 100; id < 100 + Input::kMaxTouches; ++id) slots.Find(id, true);
  EXPECT_EQ(slots.Find(1000, true), -1) << "every slot taken";
  EXPECT_EQ(slots.Find(7, false), 2);
}

}  // namespace
}  // namespace engine
