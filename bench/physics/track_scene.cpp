/*
 * Places points on an ellipse, gives the direction of travel there, and scatters static boxes
 * along both sides. AddStaticBoxes draws an angle and a signed sideways offset, has PointOnTrack
 * turn them into a position, and adds each new collider's id to statics.
 */
#include "track_scene.h"

#include <cmath>

namespace bench {

glm::vec3 TrackScene::PointOnTrack(float angle, float lateral, float height) {
  const glm::vec3 centre(kRadiusX * std::cos(angle), height, kRadiusZ * std::sin(angle));
  // An ellipse's normal does not point straight away from its centre, so each component is divided
  // by its own radius before normalizing.
  const glm::vec3 outward = glm::normalize(glm::vec3(std::cos(angle) / kRadiusX, 0.0f, std::sin(angle) / kRadiusZ));
  return centre + outward * lateral;
}

glm::quat TrackScene::HeadingOnTrack(float angle) {
  const float alongX = -kRadiusX * std::sin(angle);
  const float alongZ = kRadiusZ * std::cos(angle);
  return glm::angleAxis(std::atan2(alongX, alongZ), glm::vec3(0.0f, 1.0f, 0.0f));
}

void TrackScene::AddStaticBoxes(engine::PhysicsWorld& world, int count, std::mt19937& random) {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::uniform_real_distribution<float> size(1.0f, 4.0f);
  for (int i = 0; i < count; ++i) {
    const float angle = 6.2831853f * unit(random);
    // Barriers hug the track edges; props stand further out among the scenery.
    const float side = unit(random) < 0.5f ? -1.0f : 1.0f;
    // Every fourth box lands 13 to 53 m from the centre line, the others at 9 m.
    const float lateral = side * (kHalfWidth + (i % 4 == 0 ? 5.0f + 40.0f * unit(random) : 1.0f));
    engine::ColliderDesc desc;
    desc.shape = engine::ColliderShape::Box(glm::vec3(0.0f), {size(random), 0.5f * size(random), size(random)});
    desc.pose.position = PointOnTrack(angle, lateral, 0.5f);
    desc.pose.rotation = glm::angleAxis(6.2831853f * unit(random), glm::vec3(0, 1, 0));
    desc.isTrigger = i % 50 == 0;
    statics.push_back(world.AddCollider(desc));
  }
}

}  // namespace bench
