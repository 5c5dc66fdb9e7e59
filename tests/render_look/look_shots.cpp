/*
 * Assembles pictures as lists of draw items with a camera and a light; drawing them is left to the
 * caller. CarShot and PropShot build on StudioShot and a floor, while RaceShot lays out a whole
 * track and places everything relative to the player's distance along it. Draw items and the
 * camera's sky are raw pointers, so the shot also holds shared pointers to what they point at.
 * Whoever renders a shot must keep it alive until the drawing is done.
 */
#include "tests/render_look/look_shots.h"

#include <utility>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/path/path.h"
#include "scenes/content/car_models.h"
#include "scenes/content/mesh_builder.h"
#include "scenes/content/picture.h"
#include "scenes/content/prop_models.h"
#include "scenes/content/track_look.h"
#include "scenes/content/track_mesh.h"

namespace render_look {
namespace {

// Rotates the model about its own origin first and then moves it; the default quaternion, w first,
// is no rotation.
glm::mat4 At(glm::vec3 position, glm::quat rotation = glm::quat(1, 0, 0, 0)) {
  return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
}

// Turns the camera's +Z axis towards the target. The two points must differ, and a view straight
// up or down would leave no usable right axis.
void LookAt(engine::CameraData& camera, glm::vec3 from, glm::vec3 target) {
  camera.position = from;
  camera.rotation = glm::quatLookAtLH(glm::normalize(target - from), glm::vec3(0, 1, 0));
}

// Body and shadow share one placement so that they stay together. The model is a local, and its
// parts live on through the pointers that Add stores.
void AddCar(LookShot& shot, int index, const glm::mat4& place) {
  const scenes::CarModel car = scenes::BuildCarModel(index);
  shot.Add(car.body, car.material, place);
  shot.Add(car.shadow, car.shadowMaterial, place);
}

void AddProp(LookShot& shot, const scenes::PropModel& prop, const glm::mat4& place) {
  shot.Add(prop.mesh, prop.material, place);
}

// A flat textured rectangle at ground level, for the car and prop pictures.
void AddFloor(LookShot& shot, std::shared_ptr<engine::Texture> texture, float half, float tiles) {
  scenes::MeshBuilder floor("floor");
  // Corners and texture coordinates run in the same order. The side is twice `half`, and `tiles`
  // counts repeats over the whole side: 8 and 1.3 give a 16-unit floor whose texture repeats about
  // every 12.3 units.
  floor.AddQuad({glm::vec3(-half, 0, -half), glm::vec3(-half, 0, half), glm::vec3(half, 0, half), glm::vec3(half, 0, -half)},
                {glm::vec2(0, 0), glm::vec2(0, tiles), glm::vec2(tiles, tiles), glm::vec2(tiles, 0)}, {0, 1, 0},
                engine::Color::white);
  auto material = std::make_shared<engine::Material>(engine::ShaderKind::LitTextured);
  material->SetTexture("_MainTex", std::move(texture));
  shot.Add(std::make_shared<engine::Mesh>(floor.Build()), material, glm::mat4(1.0f));
}

LookShot StudioShot(glm::ivec2 size) {
  LookShot shot;
  shot.camera.viewportSize = size;
  shot.camera.fieldOfView = 40.0f;
  auto sky = scenes::SkyMaterial(scenes::DaySky());
  shot.camera.sky = sky.get();
  // The camera keeps only a raw pointer, so without this entry the sky would be freed on return.
  shot.materials.push_back(sky);
  shot.light = scenes::TrackLight(scenes::GuideLevelTrack().style);
  shot.light.fog = false;
  return shot;
}

}  // namespace

void LookShot::Add(std::shared_ptr<const engine::Mesh> mesh, std::shared_ptr<const engine::Material> material,
                   const glm::mat4& model) {
  // The raw pointers have to be taken before the moves below empty the shared ones. Skies are
  // added to `materials` without an item, so the lists do not match index for index.
  items.push_back({mesh.get(), material.get(), model});
  meshes.push_back(std::move(mesh));
  materials.push_back(std::move(material));
}

LookShot CarShot(int index, glm::ivec2 size) {
  LookShot shot = StudioShot(size);
  AddFloor(shot, scenes::RoadTexture(scenes::RoadStyle::Grey), 8.0f, 1.3f);
  AddCar(shot, index, glm::mat4(1.0f));
  LookAt(shot.camera, {-5.5f, 3.6f, 6.5f}, {0, 0.6f, 0});
  return shot;
}

LookShot PropShot(glm::ivec2 size) {
  LookShot shot = StudioShot(size);
  AddFloor(shot, scenes::MakeTexture(scenes::GrassImage(), {engine::TextureFilter::Linear, engine::TextureWrap::Repeat, true}),
           10.0f, 2.0f);
  const auto turned = [](float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); };
  AddProp(shot, scenes::CoinModel(), At({-1.8f, 1.0f, -1.5f}, turned(-20.0f)));
  AddProp(shot, scenes::ConeModel(), At({0.0f, 0, -1.5f}));
  AddProp(shot, scenes::RocketModel(), At({1.8f, 0.6f, -1.5f}, turned(-60.0f)));
  AddProp(shot, scenes::PropBoxModel(), At({-1.4f, 0, 1.5f}, turned(30.0f)));
  AddProp(shot, scenes::BarrierModel(), At({1.5f, 0, 1.5f}, turned(15.0f)));
  // Seen from the -Z side, so the row at z = -1.5 stands in front of the row at 1.5.
  LookAt(shot.camera, {0, 4.0f, -11.0f}, {0.0f, 0.6f, 0});
  shot.camera.fieldOfView = 45.0f;
  return shot;
}

LookShot RaceShot(const scenes::TrackShape& track, glm::ivec2 size, float distance, RaceLayout* layout) {
  LookShot shot;
  const engine::VertexPath path(engine::BezierPath::Smooth(track.anchors), 1.0f);
  for (const scenes::TrackPiece& piece : scenes::BuildTrackPieces(path, track.style)) {
    for (const std::shared_ptr<engine::Mesh>& part : piece.parts) shot.Add(part, piece.material, glm::mat4(1.0f));
  }
  // Has to be taken after the track and before the first car, as it counts items from the front of
  // the list.
  shot.sceneryItems = shot.items.size();
  // Positions follow the path's frame, so things turn with the bends. The sum is passed on
  // unwrapped: from 14 short of the track's length, the barrier at 44 asks for a point 30 beyond
  // it.
  const auto place = [&](float along, float across, float height = 0.0f) {
    const engine::PathFrame frame = path.GetFrameAtDistance(distance + along);
    return At(frame.Offset(across, height), frame.rotation);
  };
  // The player in the middle, rivals spread over the lanes ahead.
  const glm::vec2 cars[] = {{0, 0}, {9, -3.0f}, {15, 3.2f}, {23, -0.5f}, {31, 2.8f}, {38, -3.2f}};
  // `cars` needs a place for every car model, so a new model needs a new entry.
  for (int i = 0; i < scenes::kCarModelCount; ++i) AddCar(shot, i, place(cars[i].x, cars[i].y));
  const scenes::PropModel coin = scenes::CoinModel();
  // Four items share one coin mesh, at 12, 14.2, 16.4 and 18.6 ahead.
  for (int i = 0; i < 4; ++i) AddProp(shot, coin, place(12.0f + 2.2f * static_cast<float>(i), 0.0f, 1.0f));
  AddProp(shot, scenes::PropBoxModel(), place(26.0f, 3.0f));
  AddProp(shot, scenes::ConeModel(), place(20.0f, -3.8f));
  AddProp(shot, scenes::BarrierModel(), place(44.0f, 1.5f));

  const engine::PathFrame player = path.GetFrameAtDistance(distance);
  shot.camera.viewportSize = size;
  shot.camera.fieldOfView = 60.0f;
  // Nine behind and six up, aimed at the road seven ahead: a drop of 6 over 16, or about 21
  // degrees down.
  LookAt(shot.camera, player.point + player.up * 6.0f - player.forward * 9.0f, player.point + player.forward * 7.0f);
  auto sky = scenes::SkyMaterial(track.style.sky);
  shot.camera.sky = sky.get();
  shot.materials.push_back(sky);
  shot.light = scenes::TrackLight(track.style);
  shot.camera.ground = scenes::TrackGround();
  if (layout) {
    layout->playerCar = player.point;
    layout->forward = player.forward;
    layout->right = player.right;
    // Five ahead falls between the player at 0 and the nearest rival at 9, and short of the first
    // coin at 12.
    layout->roadAhead = path.GetFrameAtDistance(distance + 5.0f).Offset(-2.0f);
  }
  return shot;
}

int TriangleCount(const LookShot& shot) {
  int triangles = 0;
  // Counts a shared mesh once for each item that draws it, so the four coins count four times.
  for (const engine::DrawItem& item : shot.items) triangles += static_cast<int>(item.mesh->TriangleCount());
  return triangles;
}

}  // namespace render_look
