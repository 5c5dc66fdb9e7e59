// Mesh colliders: the tree inside a mesh finds the same nearest triangle as trying them
// all, and a MeshCollider on a drawn object is hit where its surface is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

// A lumpy ball: rings of quads whose radius wobbles, so triangles come in many sizes and
// slants and the tree's boxes overlap as a car's panels do.
std::shared_ptr<Mesh> LumpyBall(int rings, int segments) {
  // Vertices form a grid of (rings + 1) rows by (segments + 1) columns. The last column repeats
  // the first one's place, so the index code can use s + 1 without wrapping round.
  auto mesh = std::make_shared<Mesh>();
  for (int r = 0; r <= rings; ++r) {
    const float polar = 3.14159265f * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s <= segments; ++s) {
      const float around = 6.2831853f * static_cast<float>(s) / static_cast<float>(segments);
      // The radius stays between 1.7 and 2.3. The wobble fades to nothing at the poles, so a
      // pole's row falls on one point and half of the triangles there have no area.
      const float radius = 2.0f + 0.3f * std::sin(5.0f * around) * std::sin(3.0f * polar);
      mesh->positions.push_back(radius * glm::vec3(std::sin(polar) * std::cos(around), std::cos(polar),
                                                   std::sin(polar) * std::sin(around)));
    }
  }
  // Row-major index: with 40 segments a row holds 41 vertices, so at(1, 0) is 41.
  const auto at = [segments](int r, int s) { return static_cast<std::uint32_t>(r * (segments + 1) + s); };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s)
      mesh->indices.insert(mesh->indices.end(), {at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s), at(r + 1, s + 1),
                                                 at(r, s + 1)});
  return mesh;
}

// Every triangle tried in turn, both faces: what the tree must agree with.
float NearestByHand(const Mesh& mesh, glm::vec3 origin, glm::vec3 direction) {
  // Infinity stands for a miss; the test reads it with std::isfinite.
  float best = std::numeric_limits<float>::infinity();
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const glm::vec3 a = mesh.positions[mesh.indices[t]];
    const glm::vec3 ab = mesh.positions[mesh.indices[t + 1]] - a, ac = mesh.positions[mesh.indices[t + 2]] - a;
    const glm::vec3 n = glm::cross(ab, ac);
    const float facing = glm::dot(n, direction);
    if (glm::length(n) < 1e-6f || std::abs(facing) < 1e-9f) continue;  // the poles' slivers
    // Distance along the ray to the triangle's plane. The check above has already thrown out rays
    // running along the plane, which would divide by almost zero.
    const float distance = glm::dot(n, a - origin) / facing;
    // p is taken relative to corner a, as ab and ac are, so the dot products below can use it
    // directly.
    const glm::vec3 p = origin + distance * direction - a;
    // Barycentric coordinates of p in the triangle's plane.
    const float d00 = glm::dot(ab, ab), d01 = glm::dot(ab, ac), d11 = glm::dot(ac, ac);
    const float d20 = glm::dot(p, ab), d21 = glm::dot(p, ac), denominator = d00 * d11 - d01 * d01;
    const float v = (d11 * d20 - d01 * d21) / denominator, w = (d00 * d21 - d01 * d20) / denominator;
    // Inside means both weights are at least 0 and their sum at most 1; a negative distance is a
    // plane behind the origin.
    if (distance >= 0.0f && v >= 0.0f && w >= 0.0f && v + w <= 1.0f) best = std::min(best, distance);
  }
  return best;
}

TEST(TriangleMesh, TheTreeFindsTheNearestTriangleAsTryingThemAllDoes) {
  const std::shared_ptr<Mesh> ball = LumpyBall(24, 40);
  const TriangleMesh triangles(ball->positions, ball->indices);
  ASSERT_EQ(triangles.triangleCount(), ball->TriangleCount());
  std::mt19937 random(7);
  std::uniform_real_distribution<float> spread(-3.0f, 3.0f);
  int hits = 0;
  // One ray in four starts inside: its coordinates are at most 0.6, so it lies within about 1.04
  // of the centre, while the surface is about 1.7 away or more. The others start 8 from the
  // centre.
  for (int i = 0; i < 400; ++i) {
    // From outside towards a point near the ball, and from inside outwards.
    const glm::vec3 origin = i % 4 == 0 ? glm::vec3(spread(random), spread(random), spread(random)) * 0.2f
                                        : glm::normalize(glm::vec3(spread(random), spread(random), spread(random))) * 8.0f;
    const glm::vec3 target(spread(random), spread(random), spread(random));
    const glm::vec3 direction = glm::normalize(target - origin);
    const float expected = NearestByHand(*ball, origin, direction);
    TriangleMesh::Hit hit;
    // No hit can be farther than about 8 + 2.3, so the limit of 100 never makes the two answers
    // differ.
    const bool found = triangles.Raycast(origin, direction, 100.0f, hit);
    ASSERT_EQ(found, std::isfinite(expected)) << "ray " << i;
    if (!found) continue;
    ++hits;
    EXPECT_NEAR(hit.distance, expected, 1e-3f) << "ray " << i;
    // Rays from inside meet the back of a triangle, so the normal has to be turned towards the
    // ray's origin, whatever the winding.
    EXPECT_LT(glm::dot(hit.normal, direction), 0.0f) << "the normal faces back along the ray";
  }
  // Without this the test could pass on rays that nearly all miss.
  EXPECT_GT(hits, 200);
}

TEST(TriangleMesh, LeavesOutBrokenTrianglesAndAnEmptyMeshIsNeverHit) {
  const std::vector<glm::vec3> positions = {{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}};
  // Of the eight indices, 0 1 2 is whole, 0 1 9 points past the three positions, and 2 1 lacks a
  // third corner. One triangle is left.
  const TriangleMesh mesh(positions, std::vector<std::uint32_t>{0, 1, 2, 0, 1, 9, 2, 1});
  EXPECT_EQ(mesh.triangleCount(), 1u);
  TriangleMesh::Hit hit;
  EXPECT_TRUE(mesh.Raycast({0, 0, -3}, {0, 0, 1}, 10.0f, hit));
  EXPECT_EQ(hit.triangle, 0u);
  EXPECT_FALSE(TriangleMesh::Empty()->Raycast({0, 0, -3}, {0, 0, 1}, 10.0f, hit));
  EXPECT_EQ(TriangleMesh::Empty()->triangleCount(), 0u);
}

struct MeshColliders : ::testing::Test {
  MeshColliders() { world.AddSystem(std::make_unique<PhysicsSystem>()); }
  GameObject* Drawn(const char* name, std::shared_ptr<Mesh> mesh, glm::vec3 position) {
    GameObject* object = world.CreateGameObject(name);
    object->transform().SetPosition(position);
    // The renderer has to hold the mesh before a MeshCollider is added, since the collider takes
    // it over on being added.
    object->AddComponent<MeshRenderer>()->mesh = std::move(mesh);
    return object;
  }
  // Gives -1 for a miss, so the tests read below zero as a miss and above zero as a hit.
  static float Distance(glm::vec3 origin, glm::vec3 direction, LayerMask mask = LayerMask::Everything()) {
    RaycastInfo hit;
    return Physics::Raycast(origin, direction, hit, Physics::kInfinity, mask) ? hit.distance : -1.0f;
  }
  World world;
};

TEST_F(MeshColliders, TakeTheDrawnMeshAndFollowTheirObject) {
  const std::shared_ptr<Mesh> ball = LumpyBall(12, 16);
  GameObject* body = Drawn("Body_Bonnet", ball, {0, 0, 10});
  auto* collider = body->AddComponent<MeshCollider>();
  EXPECT_EQ(collider->sharedMesh, ball);
  EXPECT_EQ(collider->triangles().triangleCount(), ball->TriangleCount());

  RaycastInfo hit;
  // The ray runs through a vertex where the radius is at its largest, 2.3, so the true distance is
  // 7.7, inside the tolerance round 8.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, collider);
  EXPECT_NEAR(hit.distance, 8.0f, 0.35f) << "the ball's near side, straight through one of its corners";
  // Past the ball's side, where the box round it would still be hit.
  EXPECT_LT(Distance({1.8f, 1.8f, 0}, {0, 0, 1}), 0.0f);

  body->transform().SetPosition({0, 0, 20});
  body->transform().SetLocalScale({2, 2, 2});
  world.Frame(0.02f);
  // Doubled in size, the near vertex is 4.6 before the centre, at 15.4.
  EXPECT_NEAR(Distance({0, 0, 0}, {0, 0, 1}), 16.0f, 0.7f);

  body->SetLayer(Layers::NameToLayer("Water"));
  world.Frame(0.02f);
  EXPECT_LT(Distance({0, 0, 0}, {0, 0, 1}, LayerMask::GetMask({"Default"})), 0.0f);
  EXPECT_GT(Distance({0, 0, 0}, {0, 0, 1}, LayerMask::GetMask({"Water"})), 0.0f);
}

TEST_F(MeshColliders, ANewMeshIsReadWhenAssignedAndAColliderWithoutOneHitsNothing) {
  // There is no MeshRenderer here, so the collider has no mesh to take over and sharedMesh has to
  // be set by hand.
  GameObject* bare = world.CreateGameObject("bare");
  bare->transform().SetPosition({0, 0, 10});
  auto* collider = bare->AddComponent<MeshCollider>();
  world.Frame(0.02f);
  EXPECT_LT(Distance({0, 0, 0}, {0, 0, 1}), 0.0f);

  collider->sharedMesh = LumpyBall(8, 8);
  // Setting sharedMesh is a plain write to a field; the test runs a frame before it expects rays
  // to meet the new triangles.
  world.Frame(0.02f);
  EXPECT_GT(Distance({0, 0, 0}, {0, 0, 1}), 7.0f);

  // Edited in place, the mesh is read again only when assigned again.
  auto moved = LumpyBall(8, 8);
  // Lifted by 10, the ball is clear of the ray along y 0 and centred on the one along y 10.
  for (glm::vec3& p : moved->positions) p.y += 10.0f;
  collider->sharedMesh = moved;
  world.Frame(0.02f);
  EXPECT_LT(Distance({0, 0, 0}, {0, 0, 1}), 0.0f);
  EXPECT_GT(Distance({0, 10, 0}, {0, 0, 1}), 7.0f);
}

}  // namespace
}  // namespace engine
