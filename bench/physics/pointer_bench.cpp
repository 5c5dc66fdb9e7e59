// A pointer ray against a car made to be looked at closely: the tap on the showroom car
// that must find the body part under the finger. Two cars: the showroom's own, as its scene
// builds it, and a content body cut finer and finer, in eight parts like bonnet, doors and
// wings, to see how the cost grows with the triangles. Every part has a mesh collider.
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
#include "engine/render/mesh_renderer.h"
#include "scenes/content/car_models.h"
#include "scenes/content/showroom_car.h"
#include "scenes/content/showroom_studio.h"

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

// Casts the 1,024 rays round and round, as the pointer picking casts a tap.
void CastRays(benchmark::State& state, const std::vector<engine::Ray>& rays) {
  std::size_t next = 0;
  std::int64_t hits = 0;
  for (auto _ : state) {
    const engine::Ray& ray = rays[next];
    next = (next + 1) & 1023;
    engine::RaycastInfo hit;
    hits += engine::Physics::Raycast(ray.origin, ray.direction, hit);
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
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
  CastRays(state, rays);
  state.counters["triangles"] = static_cast<double>(corners.size() / 3);
}

BENCHMARK(BM_PointerRayOnShowroomCar)->Arg(20000)->Arg(80000)->Unit(benchmark::kMicrosecond);

// The showroom's own car as its scene builds it, every body panel with the mesh collider the
// paint gives it, tapped from the orbit camera's distances and heights; the rays that miss
// the body go on past the car, as a tap on a wheel or the glass does.
void BM_PointerRayOnTheShowroomsOwnCar(benchmark::State& state) {
  engine::World world;
  world.AddSystem(std::make_unique<engine::PhysicsSystem>());
  world.MakeCurrent();
  engine::GameObject* car = scenes::AddShowroomCar(nullptr, scenes::ShowroomCarMaterials(engine::Color::red));
  car->transform().SetPosition({0.0f, scenes::kPlinthHeight, 0.0f});
  std::size_t triangles = 0;
  for (engine::Transform* part : car->transform().children()) {
    if (part->gameObject()->name().rfind("Body", 0) != 0) continue;
    triangles += part->gameObject()->GetComponent<engine::MeshRenderer>()->mesh->TriangleCount();
    part->gameObject()->AddComponent<engine::MeshCollider>();
  }
  world.Frame(0.02f);

  std::mt19937 random(7);
  std::uniform_real_distribution<float> across(120.0f, 600.0f), down(520.0f, 820.0f), yaw(0.0f, 360.0f),
      pitch(0.0f, 55.0f), distance(6.5f, 13.5f);
  std::vector<engine::Ray> rays;
  for (int i = 0; i < 1024; ++i) {
    engine::CameraData camera;
    camera.fieldOfView = 40.0f;
    camera.rotation = engine::Euler(pitch(random), yaw(random), 0.0f);
    camera.position = camera.rotation * glm::vec3(0.0f, 0.0f, -distance(random)) + glm::vec3(0.0f, 0.85f, 0.0f);
    rays.push_back(engine::ScreenPointToRay(camera, {across(random), down(random)}));
  }
  CastRays(state, rays);
  state.counters["triangles"] = static_cast<double>(triangles);
}

BENCHMARK(BM_PointerRayOnTheShowroomsOwnCar)->Unit(benchmark::kMicrosecond);

}  // namespace
