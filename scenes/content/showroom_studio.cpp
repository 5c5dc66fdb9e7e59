/*
 * Builds the showroom's static meshes and one picture from formulas. Each mesh is a stack of rings
 * with the same vertex count, appended in order and then stitched to their neighbours by index, so
 * a ring's place in the stack is its address. Tones are baked into vertex colours. Nothing is kept
 * between calls: each one returns a new mesh or image.
 */
#include "scenes/content/showroom_studio.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "scenes/content/picture.h"

namespace scenes {
namespace {

constexpr float kFloorRadius = 9.0f;   // flat floor out to here
constexpr float kWallRadius = 26.0f;   // the backdrop's foot
constexpr float kStudioWallHeight = 22.0f;
constexpr int kAround = 72;

// The studio's tones from the car outwards: a lit floor, a cooler falloff, the wall.
engine::Color StudioTone(float share) {
  // A share of 0.4 gives exactly `mid` from either branch, so the ramp has no step there. Callers
  // keep the share within 0 to 1, as nothing clamps it.
  const glm::vec3 centre{0.86f, 0.87f, 0.9f}, mid{0.55f, 0.58f, 0.64f}, wall{0.26f, 0.28f, 0.33f};
  const glm::vec3 c = share < 0.4f ? glm::mix(centre, mid, share / 0.4f) : glm::mix(mid, wall, (share - 0.4f) / 0.6f);
  return {c.r, c.g, c.b, 1.0f};
}

// Appends kAround + 1 vertices, the last repeating the first's place so that Band can close the
// circle without wrapping. `normal.x` is the lean towards the axis, so -1 faces outwards;
// `normal.z` is ignored.
void Ring(engine::Mesh& mesh, float radius, float height, glm::vec3 normal, engine::Color colour) {
  for (int k = 0; k <= kAround; ++k) {
    const float a = glm::two_pi<float>() * static_cast<float>(k) / kAround;
    const glm::vec3 out{std::cos(a), 0, std::sin(a)};
    mesh.positions.push_back(out * radius + glm::vec3(0, height, 0));
    mesh.normals.push_back(glm::normalize(glm::vec3(-out.x * normal.x, normal.y, -out.z * normal.x)));
    mesh.colors.push_back(colour.ToVector4());
  }
}

// Joins ring `from` to the next one, seen from inside and above.
void Band(engine::Mesh& mesh, uint32_t from) {
  // Must match the vertices per ring; ring `from + 1` has to be in the mesh by the time it is
  // drawn.
  const uint32_t row = kAround + 1;
  for (uint32_t k = 0; k < kAround; ++k) {
    const uint32_t a = from * row + k, b = a + 1, c = a + row, d = c + 1;
    mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
  }
}

}  // namespace

engine::Mesh StudioCyclorama() {
  engine::Mesh mesh;
  mesh.name = "Cyclorama";
  // Rings out over the floor, then a quarter circle up into the wall, then the wall.
  uint32_t rings = 0;
  const float floorSteps[] = {0.0f, 1.5f, 3.0f, 4.5f, 6.0f, 7.5f, kFloorRadius};
  for (float r : floorSteps) {
    // The tiny radius keeps the innermost vertices from collapsing into one point.
    Ring(mesh, std::max(r, 0.01f), 0.0f, {0, 1, 0}, StudioTone(r / kWallRadius));
    ++rings;
  }
  const float bend = kWallRadius - kFloorRadius;
  // Starts at 1 because step 0 would repeat the last floor ring. The normal turns with the angle,
  // from nearly upright to level at step 12, where r is 26 and y is 17.
  for (int k = 1; k <= 12; ++k) {
    const float a = glm::half_pi<float>() * static_cast<float>(k) / 12.0f;
    const float r = kFloorRadius + std::sin(a) * bend, y = (1.0f - std::cos(a)) * bend;
    Ring(mesh, r, y, {std::sin(a), std::cos(a), 0}, StudioTone((r + y) / (kWallRadius + bend)));
    ++rings;
  }
  Ring(mesh, kWallRadius, kStudioWallHeight, {1, 0, 0}, StudioTone(1.0f));
  ++rings;
  for (uint32_t k = 0; k + 1 < rings; ++k) Band(mesh, k);
  return mesh;
}

engine::Mesh StudioPlinth() {
  engine::Mesh mesh;
  mesh.name = "Plinth";
  const engine::Color top{0.5f, 0.52f, 0.57f, 1}, rim{0.85f, 0.87f, 0.92f, 1};
  Ring(mesh, 0.01f, kPlinthHeight, {0, 1, 0}, top);
  Ring(mesh, 3.1f, kPlinthHeight, {0, 1, 0}, top);
  Ring(mesh, 3.2f, kPlinthHeight, {0, 1, 0}, rim);
  // Same place as the ring before, but facing outwards: the doubled vertices keep the edge hard,
  // and no band joins the two.
  Ring(mesh, 3.2f, kPlinthHeight, {-1, 0, 0}, rim);
  Ring(mesh, 3.2f, 0.0f, {-1, 0, 0}, rim);
  Band(mesh, 0);
  Band(mesh, 1);
  // The edge faces outwards: wind it the other way.
  const uint32_t row = kAround + 1;
  for (uint32_t k = 0; k < kAround; ++k) {
    const uint32_t a = 3 * row + k, b = a + 1, c = a + row, d = c + 1;
    mesh.indices.insert(mesh.indices.end(), {a, b, c, b, d, c});
  }
  return mesh;
}

engine::Mesh CarShadow(float halfWidth, float halfLength) {
  engine::Mesh mesh;
  mesh.name = "CarShadow";
  constexpr int kRings = 6;
  for (int ring = 0; ring <= kRings; ++ring) {
    const float share = static_cast<float>(ring) / kRings;
    const float grow = 0.55f + 0.65f * share;
    for (int k = 0; k <= kAround; ++k) {
      const float a = glm::two_pi<float>() * static_cast<float>(k) / kAround;
      // A rounded rectangle in plan, the car's footprint, softening outwards.
      const float c = std::cos(a), s = std::sin(a);
      // The 0.4 power squares off the ellipse: at 45 degrees 0.71 becomes 0.87. It is taken of the
      // absolute value, since a negative base would give NaN, and the sign is put back.
      const float x = std::copysign(std::pow(std::abs(c), 0.4f), c) * halfWidth * grow;
      const float z = std::copysign(std::pow(std::abs(s), 0.4f), s) * halfLength * (0.8f + 0.2f * grow);
      // Lifted slightly so it does not fight the plinth's top for depth.
      mesh.positions.push_back({x, kPlinthHeight + 0.004f, z});
      mesh.normals.push_back({0, 1, 0});
      // Alpha falls with the square: 0.72 on the inner ring, 0.18 halfway, 0 at the outer edge.
      mesh.colors.push_back({0.0f, 0.0f, 0.02f, 0.72f * (1.0f - share) * (1.0f - share)});
    }
  }
  for (uint32_t ring = 0; ring < kRings; ++ring) Band(mesh, ring);
  return mesh;
}

engine::Image SwatchImage() {
  Picture picture(128, 128);
  const glm::vec2 centre{64, 64};
  picture.Paint([&](glm::vec2 p) { return shape::Circle(p, centre + glm::vec2(0, 3), 58); }, {0, 0, 0, 0.35f});
  picture.Paint([&](glm::vec2 p) { return shape::Circle(p, centre, 58); }, engine::Color::white);
  // The absolute distance less 1.5 leaves a band 3 pixels wide about radius 50.
  picture.Paint([&](glm::vec2 p) { return std::abs(shape::Circle(p, centre, 50)) - 1.5f; }, {0, 0, 0, 0.2f});
  return picture.ToImage();
}

}  // namespace scenes
