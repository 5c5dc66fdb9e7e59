// A race-track-sized scene for the physics benchmarks: barriers and props along an
// oval track about 1.2 km round, and cars driving laps on it.
#pragma once

#include "engine/physics/physics_world.h"

#include <random>
#include <vector>

namespace bench {

struct TrackScene {
  static constexpr float kRadiusX = 220.0f;  // metres, half the oval's length
  static constexpr float kRadiusZ = 160.0f;  // metres, half its width
  static constexpr float kHalfWidth = 8.0f;  // metres from the centre line to a barrier

  // Where the centre line is at `angle`, offset sideways by `lateral` metres.
  static glm::vec3 PointOnTrack(float angle, float lateral, float height);
  // Turned about y so that local +z runs along the track at `angle`.
  static glm::quat HeadingOnTrack(float angle);

  // Static barriers and props, some of them checkpoint triggers.
  void AddStaticBoxes(engine::PhysicsWorld& world, int count, std::mt19937& random);

  std::vector<engine::ColliderId> statics;
};

}  // namespace bench
