#include "scenes/content/prop_models.h"

#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/scalar.h"
#include "scenes/content/mesh_builder.h"
#include "scenes/content/picture.h"

namespace scenes {
namespace {

constexpr engine::Color kCoinGold = Rgb(255, 196, 30);
// Brighter than full colour: lit faces saturate to a gleaming yellow, and a face turned
// away from the sun still reads as gold rather than brown.
constexpr engine::Color kShiningGold{1.6f, 1.25f, 0.22f, 1.0f};
constexpr engine::Color kWarmGold{1.5f, 1.0f, 0.12f, 1.0f};
constexpr engine::Color kOrange = Rgb(255, 110, 20);

PropModel VertexColoured(MeshBuilder& builder, const char* name) {
  auto material = std::make_shared<engine::Material>(engine::ShaderKind::LitVertexColor);
  material->name = name;
  return {std::make_shared<engine::Mesh>(builder.Build()), material};
}

// The side of a cut cone about y between two heights: a cone's bands without overlaps.
void AddConeBand(MeshBuilder& b, float lowY, float lowRadius, float highY, float highRadius, int segments,
                 engine::Color colour) {
  const auto rim = [&](int k, float y, float radius) {
    const float angle = engine::kTwoPi * static_cast<float>(k) / static_cast<float>(segments);
    return glm::vec3(radius * std::cos(angle), y, radius * std::sin(angle));
  };
  for (int k = 0; k < segments; ++k) {
    const glm::vec3 outward = rim(k, 0.0f, 1.0f) + rim(k + 1, 0.0f, 1.0f);
    b.AddQuad(rim(k, lowY, lowRadius), rim(k, highY, highRadius), rim(k + 1, highY, highRadius),
              rim(k + 1, lowY, lowRadius), outward + glm::vec3(0, lowRadius - highRadius, 0), colour);
  }
}

// One face of the crate with the picture upright, seen from outside along -normal.
void AddCrateFace(MeshBuilder& b, glm::vec3 centre, glm::vec3 normal, glm::vec3 up, float half) {
  const glm::vec3 right = glm::cross(up, -normal) * half, top = up * half;
  b.AddQuad({centre - right - top, centre - right + top, centre + right + top, centre + right - top},
            {glm::vec2(0, 1), glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1)}, normal, engine::Color::white);
}

}  // namespace

PropModel CoinModel() {
  MeshBuilder b("coin");
  // Twelve sides put corners straight up and down, so the coin is exactly its size.
  b.AddCylinder({0, 0, 0}, {0, 0, 1}, kCoinRadius, 0.08f, 12, kCoinGold, kShiningGold);
  // A raised centre a little proud of both faces, so the coin reads as minted.
  b.AddCylinder({0, 0, 0}, {0, 0, 1}, kCoinRadius * 0.68f, 0.1f, 12, kCoinGold, kWarmGold);
  return VertexColoured(b, "coin");
}

PropModel PropBoxModel() {
  MeshBuilder b("prop box");
  const float half = kPropBoxSize * 0.5f;
  const glm::vec3 middle(0, half, 0);
  for (const glm::vec3 normal : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
    AddCrateFace(b, middle + normal * half, normal, {0, 1, 0}, half);
  }
  AddCrateFace(b, middle + glm::vec3(0, half, 0), {0, 1, 0}, {0, 0, 1}, half);
  auto material = std::make_shared<engine::Material>(engine::ShaderKind::LitTextured);
  material->name = "prop box";
  // Painted once a run: the picture is the same in every race, and painting it took half of a
  // race scene's load.
  static const engine::Image picture = PropBoxImage();
  material->SetTexture("_MainTex", MakeTexture(picture, {engine::TextureFilter::Linear, engine::TextureWrap::Clamp, true}));
  return {std::make_shared<engine::Mesh>(b.Build()), material};
}

PropModel ConeModel() {
  MeshBuilder b("cone");
  constexpr int kSegments = 8;
  b.AddBox({0, 0.03f, 0}, {0.4f, 0.03f, 0.4f}, Scale(kOrange, 0.8f));
  // Bands from the foot up: orange, white, orange, white, orange, then the tip.
  const std::array<float, 6> heights = {0.06f, 0.32f, 0.45f, 0.6f, 0.72f, 0.92f};
  const auto radius = [](float y) { return 0.34f * (1.0f - (y - 0.06f) / (kConeHeight - 0.06f)) + 0.02f; };
  for (std::size_t i = 0; i + 1 < heights.size(); ++i) {
    const engine::Color colour = i % 2 == 0 ? kOrange : engine::Color::white;
    AddConeBand(b, heights[i], radius(heights[i]), heights[i + 1], radius(heights[i + 1]), kSegments, colour);
  }
  b.AddCone({0, heights.back(), 0}, {0, 1, 0}, radius(heights.back()), kConeHeight - heights.back(), kSegments, kOrange);
  return VertexColoured(b, "cone");
}

PropModel BarrierModel() {
  MeshBuilder b("barrier");
  const float half = kBarrierWidth * 0.5f;
  for (const float side : {-1.0f, 1.0f}) {
    b.AddBox({side * (half - 0.25f), 0.05f, 0}, {0.12f, 0.05f, 0.35f}, Rgb(60, 60, 70));
    b.AddBox({side * (half - 0.25f), 0.5f, 0}, {0.05f, 0.4f, 0.05f}, Rgb(200, 200, 210));
  }
  constexpr int kStripes = 6;
  const float stripe = kBarrierWidth / kStripes;
  for (int i = 0; i < kStripes; ++i) {
    const engine::Color colour = i % 2 == 0 ? Rgb(235, 40, 50) : engine::Color::white;
    b.AddBox({-half + stripe * (static_cast<float>(i) + 0.5f), 0.75f, 0}, {stripe * 0.5f, 0.22f, 0.08f}, colour);
  }
  for (const float side : {-1.0f, 1.0f}) {
    b.AddBox({side * (half - 0.25f), 1.03f, 0}, {0.1f, 0.06f, 0.1f}, Rgb(255, 200, 30));  // lamps
  }
  return VertexColoured(b, "barrier");
}

PropModel RocketModel() {
  MeshBuilder b("rocket");
  const float bodyHalf = kRocketLength * 0.3f, radius = 0.15f;
  b.AddCylinder({0, 0, 0}, {0, 0, 1}, radius, bodyHalf, 8, engine::Color::white, engine::Color::white);
  b.AddCone({0, 0, bodyHalf}, {0, 0, 1}, radius, kRocketLength * 0.5f - bodyHalf, 8, Rgb(235, 40, 50));
  b.AddCylinder({0, 0, -bodyHalf - 0.05f}, {0, 0, 1}, radius * 0.7f, 0.05f, 8, Rgb(60, 60, 70), Rgb(255, 170, 40));
  b.AddCylinder({0, 0, bodyHalf * 0.35f}, {0, 0, 1}, radius + 0.01f, 0.04f, 8, Rgb(40, 120, 240), Rgb(40, 120, 240));
  for (int fin = 0; fin < 4; ++fin) {
    b.SetTransform(glm::rotate(glm::mat4(1.0f), engine::kTwoPi * 0.25f * static_cast<float>(fin) + engine::kTwoPi / 8.0f,
                               glm::vec3(0, 0, 1)));
    b.AddTaperedBox({0, radius + 0.1f, -bodyHalf + 0.12f}, {0.015f, 0.12f, 0.14f}, 0.0f, 0.12f, 0.0f,
                    Rgb(235, 40, 50));
  }
  b.SetTransform(glm::mat4(1.0f));
  return VertexColoured(b, "rocket");
}

std::shared_ptr<engine::Material> SkyMaterial(const SkyPalette& palette) {
  auto sky = std::make_shared<engine::Material>(engine::ShaderKind::Sky);
  sky->name = "sky";
  sky->SetColor("_TopColor", palette.top.ToVector4());
  sky->SetColor("_HorizonColor", palette.horizon.ToVector4());
  sky->SetColor("_BottomColor", palette.bottom.ToVector4());
  return sky;
}

std::vector<std::shared_ptr<engine::Material>> SkyMaterials() {
  return {SkyMaterial(DaySky()), SkyMaterial(SunsetSky()), SkyMaterial(TealDuskSky())};
}

}  // namespace scenes
