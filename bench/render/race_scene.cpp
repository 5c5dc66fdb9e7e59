/*
 * Builds a small road scene once and then draws it for a given frame number. The constructor fills
 * the meshes, materials and textures first, and the draw items and sprites point into them by raw
 * pointer, so those owners must keep their contents as long as the scene is drawn. RenderFrame
 * derives the camera and car positions from the frame number alone, gathers the chosen form of the
 * scenery and the cars into one list, and draws that list before the sprites.
 */
#include "bench/render/race_scene.h"

#include <cmath>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::bench {

namespace {

constexpr float kRoadLength = 400.0f;

// A closed surface of `rings` x `segments` quads around an ellipsoid, wound clockwise
// from outside: 2 * rings * segments triangles.
std::unique_ptr<Mesh> MakeBlob(int rings, int segments, glm::vec3 radii, glm::vec4 color) {
  auto mesh = std::make_unique<Mesh>();
  for (int ring = 0; ring <= rings; ++ring) {
    float polar = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
    for (int segment = 0; segment <= segments; ++segment) {
      float around = glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
      glm::vec3 unit(std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around));
      mesh->positions.push_back(unit * radii);
      mesh->colors.push_back(color);
    }
  }
  // Each ring has segments + 1 vertices, since the first is repeated after a full turn to close
  // the surface. With 25 segments, ring 1 therefore starts at index 26.
  auto index = [segments](int ring, int segment) {
    return static_cast<std::uint32_t>(ring * (segments + 1) + segment);
  };
  for (int ring = 0; ring < rings; ++ring) {
    for (int segment = 0; segment < segments; ++segment) {
      std::uint32_t a = index(ring, segment), b = index(ring, segment + 1);
      std::uint32_t c = index(ring + 1, segment + 1), d = index(ring + 1, segment);
      // At the two poles a whole ring falls on one point, so one triangle of each quad there has
      // practically no area, though it still counts towards the total.
      mesh->indices.insert(mesh->indices.end(), {a, b, c, a, c, d});
    }
  }
  mesh->RecalculateNormals();
  return mesh;
}

std::unique_ptr<Mesh> MakeRoad() {
  auto mesh = std::make_unique<Mesh>();
  const int pieces = 100;
  for (int i = 0; i <= pieces; ++i) {
    float z = kRoadLength * static_cast<float>(i) / pieces;
    // The texture repeats every 8 units, 50 times over the road, which is why it needs the Repeat
    // wrap.
    float v = z / 8.0f;
    mesh->positions.insert(mesh->positions.end(), {{-6, 0, z}, {6, 0, z}});
    mesh->uvs.insert(mesh->uvs.end(), {{0, v}, {1, v}});
  }
  for (std::uint32_t i = 0; i < pieces; ++i) {
    std::uint32_t left = 2 * i;
    mesh->indices.insert(mesh->indices.end(), {left, left + 2, left + 3, left, left + 3, left + 1});
  }
  mesh->RecalculateNormals();
  return mesh;
}

std::shared_ptr<Texture> MakeStripes(int size, glm::u8vec4 a, glm::u8vec4 b, TextureOptions options) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Integer division makes cells 4 pixels wide and 8 high: x = 3, y = 0 gives a, x = 4, y = 0
      // gives b, and x = 4, y = 8 gives a again.
      glm::u8vec4 color = ((x / 4 + y / 8) % 2 == 0) ? a : b;
      pixels.insert(pixels.end(), {color.r, color.g, color.b, color.a});
    }
  }
  return std::make_shared<Texture>(size, size, std::move(pixels), options);
}

}  // namespace

RaceScene::RaceScene() {
  camera_.viewportSize = {720, 1280};
  camera_.fieldOfView = 60.0f;
  camera_.farClip = 300.0f;
  // This points into the object itself, so a moved scene would still refer to the old one's sky.
  camera_.sky = &sky_;
  light_.fog = true;
  light_.fogStart = 80.0f;
  light_.fogEnd = 280.0f;
  BuildScenery();
  BuildCars();
  BuildSprites();
  // Has to follow the builders, whose counts it uses: the road, 200 pieces and 6 cars make 207
  // items, enough for Separate mode without growing.
  frameItems_.reserve(scenery_.size() + cars_.size());
}

void RaceScene::BuildScenery() {
  textures_.push_back(MakeStripes(64, {90, 90, 95, 255}, {120, 120, 125, 255},
                                  {TextureFilter::Linear, TextureWrap::Repeat, true}));
  auto road = std::make_unique<Material>(ShaderKind::LitTextured);
  road->name = "road";
  road->SetTexture("_MainTex", textures_.back());
  road->SetTextureScale("_MainTex", {2, 1});
  auto ground = std::make_unique<Material>(ShaderKind::LitVertexColor);
  ground->name = "ground";
  ground->SetColor("_Color", {0.35f, 0.6f, 0.3f, 1});
  auto trees = std::make_unique<Material>(ShaderKind::LitVertexColor);
  trees->name = "trees";
  auto signs = std::make_unique<Material>(ShaderKind::UnlitColor);
  signs->name = "signs";

  meshes_.push_back(MakeRoad());
  scenery_.push_back({meshes_.back().get(), road.get()});
  meshes_.push_back(MakeBlob(4, 8, {1, 1, 1}, glm::vec4(1)));
  // The plain pointer survives later growth of meshes_, because only the owning pointers move and
  // not the mesh.
  Mesh* groundTile = meshes_.back().get();
  meshes_.push_back(MakeBlob(6, 10, {1.2f, 3.0f, 1.2f}, {0.2f, 0.55f, 0.25f, 1}));
  Mesh* tree = meshes_.back().get();
  meshes_.push_back(MakeBlob(2, 4, {0.8f, 1.2f, 0.1f}, {0.95f, 0.8f, 0.2f, 1}));
  Mesh* sign = meshes_.back().get();

  for (int i = 0; i < 200; ++i) {
    float side = (i % 2 == 0) ? -1.0f : 1.0f;
    float z = kRoadLength * static_cast<float>(i) / 200.0f;
    // Scatters the pieces without random numbers, so each run gets the same scene: the distance
    // runs from 9 to 21, with 16 for i = 1 and 10 for i = 2, while the road's edge is at 6.
    float out = 9.0f + static_cast<float>((i * 7) % 13);
    glm::mat4 place = glm::translate(glm::mat4(1.0f), {side * out, 0.0f, z});
    if (i % 5 == 0) {
      scenery_.push_back({sign, signs.get(), glm::translate(place, {0, 1.5f, 0})});
    } else if (i % 5 == 1) {
      scenery_.push_back({groundTile, ground.get(), glm::scale(place, {4, 0.3f, 4})});
    } else {
      // The lift of 3 equals the tree's vertical radius, so it stands on the ground; the green
      // tint varies from 0.8 to 1.0.
      scenery_.push_back({tree, trees.get(), glm::translate(place, {0, 3, 0}),
                          {1, 0.8f + 0.04f * static_cast<float>(i % 6), 1, 1}});
    }
  }
  batch_ = StaticBatch::Build(scenery_);
  cellBatch_ = StaticBatch::Build(scenery_, 40.0f);
  // An initializer list cannot give up unique pointers, so ownership passes through raw ones. The
  // addresses stay the same, which the draw items above rely on.
  for (auto* material : {road.release(), ground.release(), trees.release(), signs.release()}) {
    materials_.emplace_back(material);
  }
}

void RaceScene::BuildCars() {
  auto paint = std::make_unique<Material>(ShaderKind::LitVertexColor);
  paint->name = "car paint";
  meshes_.push_back(MakeBlob(20, 25, {1.0f, 0.6f, 2.2f}, glm::vec4(1)));  // 1,000 triangles
  const glm::vec4 colors[6] = {{1, 0.1f, 0.1f, 1}, {0.1f, 0.3f, 1, 1}, {1, 0.9f, 0.1f, 1},
                               {0.1f, 0.8f, 0.2f, 1}, {1, 1, 1, 1}, {0.6f, 0.2f, 0.8f, 1}};
  // The cars share one white mesh and one material and differ only in item colour; RenderFrame
  // fills in the empty model matrix.
  for (const glm::vec4& color : colors) cars_.push_back({meshes_.back().get(), paint.get(), {}, color});
  materials_.push_back(std::move(paint));
}

void RaceScene::BuildSprites() {
  textures_.push_back(MakeStripes(32, {255, 255, 255, 255}, {255, 200, 0, 160},
                                  {TextureFilter::Linear, TextureWrap::Clamp, false}));
  const Texture* buttons = textures_.back().get();
  for (int i = 0; i < 20; ++i) {
    SpriteItem sprite;
    sprite.texture = i < 12 ? buttons : nullptr;
    sprite.position = {40.0f + static_cast<float>(i % 5) * 130.0f, 60.0f + static_cast<float>(i / 5) * 280.0f};
    sprite.size = {110, 90};
    sprite.color = {1, 1, 1, 0.85f};
    sprite.rotation = 0.05f * static_cast<float>(i);
    sprites_.push_back(sprite);
  }
}

void RaceScene::RenderFrame(Renderer& renderer, int frame, SceneryMode mode) {
  float time = static_cast<float>(frame) / 60.0f;
  // The run wraps after 340 units, or 17 seconds, short of the road's end: the leading car is at
  // most 32 ahead, so it gets no further than 372 of 400.
  float progress = std::fmod(time * 20.0f, kRoadLength - 60.0f);
  camera_.position = {0, 4, progress - 8};
  camera_.rotation = glm::angleAxis(glm::radians(12.0f), glm::vec3(1, 0, 0));
  // Clearing keeps the capacity, so the list's memory is reused from frame to frame.
  frameItems_.clear();
  std::span<const DrawItem> scenery = mode == SceneryMode::Separate ? std::span<const DrawItem>(scenery_)
                                      : mode == SceneryMode::Batched  ? batch_.items()
                                                                      : cellBatch_.items();
  frameItems_.insert(frameItems_.end(), scenery.begin(), scenery.end());
  for (std::size_t i = 0; i < cars_.size(); ++i) {
    float lane = (static_cast<float>(i % 3) - 1.0f) * 3.0f;
    float ahead = progress + 6.0f + 5.0f * static_cast<float>(i) + std::sin(time + static_cast<float>(i));
    // Translation comes first, so each car swings about its own centre; 0.6 is its vertical
    // radius, which rests it on the road.
    cars_[i].model = glm::rotate(glm::translate(glm::mat4(1.0f), {lane, 0.6f, ahead}),
                                 0.1f * std::sin(time * 2.0f + static_cast<float>(i)), glm::vec3(0, 1, 0));
    frameItems_.push_back(cars_[i]);
  }
  renderer.Render(camera_, light_, frameItems_);
  renderer.DrawSprites(sprites_);
}

}  // namespace engine::bench
