// Boxes placed four at a time must come out exactly as placed one by one: a race's contacts
// and rays, and with them its event log, follow every bit of them.
#include "engine/physics/shape.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace engine {
namespace {

bool SameBits(const void* a, const void* b, std::size_t size) { return std::memcmp(a, b, size) == 0; }

struct Box {
  ColliderShape shape;
  Pose pose;
};

// Turned any way, centred on their object or not, scaled up, down and mirrored; a rotation
// of no length and scales of zero of either sign among them.
std::vector<Box> Boxes(std::size_t count) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> any(-3.0f, 3.0f);
  const float scales[] = {1.0f, 2.5f, -1.0f, 0.0f, -0.0f, 0.3f};
  std::vector<Box> boxes;
  for (std::size_t i = 0; i < count; ++i) {
    const glm::vec3 centre = i % 3 == 0 ? glm::vec3(0.0f) : glm::vec3(any(random), any(random), any(random));
    Box box{ColliderShape::Box(centre, {any(random) + 3.0f, any(random) + 3.0f, any(random) + 3.0f}), {}};
    box.pose.position = {100.0f * any(random), any(random), 100.0f * any(random)};
    box.pose.rotation = i % 11 == 5 ? glm::quat(0.0f, 0.0f, 0.0f, 0.0f)
                                     : glm::quat(any(random), any(random), any(random), any(random));
    box.pose.scale = {scales[i % 6], scales[(i + 1) % 6], scales[(i / 6) % 6]};
    boxes.push_back(box);
  }
  return boxes;
}

TEST(PlaceBoxes, FourAtATimeGiveTheSameBitsAsOneByOne) {
  // Whole fours and every short last group.
  for (const std::size_t count : {1u, 2u, 3u, 4u, 7u, 64u, 203u}) {
    SCOPED_TRACE(count);
    const std::vector<Box> boxes = Boxes(count);
    std::vector<WorldShape> placed(count);
    std::vector<Aabb> bounds(count);
    std::vector<BoxPlacement> batch;
    for (std::size_t i = 0; i < count; ++i) batch.push_back({&boxes[i].shape, &boxes[i].pose, &placed[i], &bounds[i]});
    PlaceBoxesWithBounds(batch.data(), batch.size());
    for (std::size_t i = 0; i < count; ++i) {
      WorldShape one;
      Aabb oneBounds;
      PlaceShapeWithBounds(boxes[i].shape, boxes[i].pose, one, oneBounds);
      EXPECT_EQ(placed[i].type, ShapeType::Box);
      EXPECT_TRUE(SameBits(&placed[i].center, &one.center, sizeof one.center)) << "box " << i;
      EXPECT_TRUE(SameBits(&placed[i].axes, &one.axes, sizeof one.axes)) << "box " << i;
      EXPECT_TRUE(SameBits(&placed[i].halfExtents, &one.halfExtents, sizeof one.halfExtents)) << "box " << i;
      EXPECT_TRUE(SameBits(&bounds[i], &oneBounds, sizeof oneBounds)) << "box " << i;
    }
  }
}

}  // namespace
}  // namespace engine
