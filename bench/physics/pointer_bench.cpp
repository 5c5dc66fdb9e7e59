// A pointer ray against a car made to be looked at closely: the tap on the showroom car
// that must find the body part under the finger. The car is a content body cut finer until
// it has the triangles of a showroom model, in eight parts like bonnet, doors and wings,
// each with a mesh collider.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "scenes/content/car_models.h"

namespace {

// Each triangle into four, until there are at least `triangles`.
std::vector<glm::vec3> Subdivided(const engine::Mesh& mesh, std::size_t triangles) {
  std::vector<glm::vec3> corners;
  for (std::uint32_t index : mesh.indices) corners.push_back(mesh.positions[index]);
  while (corners.size() / 3 < triangles) {
    std::vector<glm::vec3> finer;
    finer.reserve(corners.size() * 4);
    for (std::size_t t = 0; t < corners.size(); t += 3) {
      const glm::vec3 a = corners[t], b = corners[t + 1], c = corners[t + 2];
      const glm::vec3 ab = 0.5f * (a + b), bc = 0.5f * (b + c), ca = 0.5f * (c + a);
      finer.insert(finer.end(), {a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca});
    }
    corners.swap(finer);
  }
  return corners;
}

// Eight parts: left and right, in four lengths from the nose back.
std::vector<std::shared_ptr<engine::Mesh>> Parts(const std::vector<glm::vec3>& corners) {
  std::vector<std::shared_ptr<engine::Mesh>> parts(8);
  for (auto& part : parts) part = std::make_shared<engine::Mesh>();
  for (std::size_t t = 0; t < corners.size(); t += 3) {
    const glm::vec3 centre = (corners[t] + corners[t + 1] + corners[t + 2]) / 3.0f;
    const float along = (centre.z / scenes::kCarLength + 0.5f) * 4.0f;
    const int slice = std::min(3, std::max(0, static_cast<int>(along)));
    engine::Mesh& part = *parts[static_cast<std::size_t>(slice * 2 + (centre.x < 0.0f ? 0 : 1))];
    for (int k = 0; k < 3; ++k) {
      part.indices.push_back(static_cast<std::uint32_t>(part.positions.size()));
      part.positions.push_back(corners[t + static_cast<std::size_t>(k)]);
    }
  }
  return parts;
}

void BM_PointerRayOnShowroomCar(benchmark::State& state) {
  engine::World world;
  world.AddSystem(std::make_unique<engine::PhysicsSystem>());
  const scenes::CarModel model = scenes::BuildCarModel(1);
  const std::vector<glm::vec3> corners = Subdivided(*model.body, static_cast<std::size_t>(state.range(0)));
  engine::GameObject* car = world.CreateGameObject("Car");
  car->transform().SetPosition({0.0f, 0.3f, 0.0f});
  car->transform().SetRotation(engine::Euler(0.0f, 30.0f, 0.0f));
  for (const auto& part : Parts(corners)) {
    engine::GameObject* object = world.CreateGameObject("Body");
    object->transform().SetParent(&car->transform(), false);
    object->AddComponent<engine::MeshCollider>()->sharedMesh = part;
  }
  world.Frame(0.02f);

  // The orbit camera 7 units out, looking at the car from a little above, tapping anywhere
  // over the middle of a 720 x 1280 screen, where the car is.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> across(160.0f, 560.0f), down(440.0f, 840.0f), yaw(0.0f, 360.0f);
  std::vector<engine::Ray> rays;
  for (int i = 0; i < 1024; ++i) {
    engine::CameraData camera;
    camera.rotation = engine::Euler(20.0f, yaw(random), 0.0f);
    camera.position = camera.rotation * glm::vec3(0.0f, 0.0f, -7.0f) + glm::vec3(0.0f, 0.8f, 0.0f);
    rays.push_back(engine::ScreenPointToRay(camera, {across(random), down(random)}));
  }
  std::size_t next = 0;
  std::int64_t hits = 0;
  for (auto _ : state) {
    const engine::Ray& ray = rays[next];
    next = (next + 1) & 1023;
    engine::RaycastInfo hit;
    hits += engine::Physics::Raycast(ray.origin, ray.direction, hit);
    benchmark::DoNotOptimize(hit);
  }
  state.counters["triangles"] = static_cast<double>(corners.size() / 3);
  state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_PointerRayOnShowroomCar)->Arg(20000)->Arg(80000)->Unit(benchmark::kMicrosecond);

}  // namespace
