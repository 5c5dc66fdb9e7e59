/*
 * Sets up a small stage far from the track and hands back the pieces that the opening script then
 * moves: camera, turntable, car and hand. Floor, turntable and hand hang under one studio object,
 * while the car is a copy hung under the turntable so that it turns with it. With no body to copy,
 * the rest is still built and the set's car stays null. The camera is placed last, because its
 * start and aim are measured from the turntable's world position.
 */
#include "scenes/capture/studio_set.h"

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/render/material.h"
#include "game/capture/handanimations.h"
#include "game/capture/zi_xuan_zhuang.h"
#include "game/progression/data.h"
#include "scenes/capture/corner_views.h"
#include "scenes/car_templates.h"
#include "scenes/content/gesture_hand.h"
#include "scenes/content/mesh_builder.h"
#include "scenes/content/mesh_object.h"
#include "scenes/content/picture.h"
#include "scenes/game_layers.h"

namespace scenes {
namespace {

constexpr engine::Vector3 kStudioPlace{2000.0f, 0.0f, 0.0f};  // far beyond the race camera's sight
constexpr engine::Vector3 kFlyInStart{-12.0f, 10.0f, -30.0f};  // from the turntable
constexpr glm::vec4 kBackdrop{0.11f, 0.13f, 0.24f, 1.0f};
constexpr float kTurnSpeed = 30.0f;  // degrees a second: one turn in twelve seconds

// The body of the car the player races, as the rivals' show copies bodies; Car1's without one.
engine::GameObject* RacedCarBody() {
  const Data* data = Data::instancce.get();
  if (!data) return nullptr;
  const engine::GameObject* raced = data->GetPlayerCar();
  // Place in carList, found by name: a raced car called Car3 gives 2. With no raced car, or no
  // name that matches, it stays 0, the first body.
  size_t index = 0;
  for (size_t i = 0; raced && i < data->carList.size(); ++i)
    if (raced->name() == "Car" + std::to_string(i + 1)) index = i;
  // Only an empty list fails this test, since index is 0 or a place the loop has visited.
  return index < data->carList.size() ? data->carList[index].get() : nullptr;
}

engine::GameObject* BuildTurntable(engine::Transform* studio, const std::shared_ptr<engine::Material>& material) {
  MeshBuilder disc("StudioTurntable");
  // The last size is half the height, so this disc spans -0.2 to 0 and the thinner plate rests on
  // it, up to 0.02.
  disc.AddCylinder({0.0f, -0.1f, 0.0f}, {0.0f, 1.0f, 0.0f}, 3.2f, 0.1f, 48, Rgb(70, 76, 96), Rgb(150, 156, 178));
  disc.AddCylinder({0.0f, 0.01f, 0.0f}, {0.0f, 1.0f, 0.0f}, 2.6f, 0.01f, 48, Rgb(120, 126, 148), Rgb(120, 126, 148));
  engine::GameObject* turntable = MeshObject("Turntable", studio, disc, material);
  auto* turning = turntable->AddComponent<ZiXuanZhuang>();
  turning->offect = {0.0f, 1.0f, 0.0f};
  turning->speed = kTurnSpeed;
  return turntable;
}

}  // namespace

StudioSet BuildStudioSet(engine::GameObject* canvas) {
  auto material = std::make_shared<engine::Material>();
  engine::GameObject* studio = engine::GameObject::Create("Studio");
  studio->transform().SetPosition(kStudioPlace);
  MeshBuilder floor("StudioFloor");
  floor.AddCylinder({0.0f, -0.3f, 2.0f}, {0.0f, 1.0f, 0.0f}, 16.0f, 0.1f, 48, Rgb(30, 34, 56), Rgb(44, 50, 78));
  MeshObject("Floor", &studio->transform(), floor, material);

  StudioSet set;
  set.turntable = BuildTurntable(&studio->transform(), material);
  if (engine::GameObject* body = RacedCarBody()) {
    set.car = engine::Instantiate(body, &set.turntable->transform());
    set.car->transform().SetLocalPosition({0.0f, kCarDropHeight, 0.0f});
    set.car->transform().SetLocalRotation(engine::Euler(0.0f, -30.0f, 0.0f));
    // Starts small as well as hidden: the opening script switches the car on and grows it from 0.3
    // to 0.8.
    set.car->transform().SetLocalScale(engine::Vector3(0.3f));
    set.car->SetActive(false);
  }
  // Hangs from the studio, not the turntable, so it keeps its place while the car turns.
  set.hand = BuildGestureHand(&studio->transform(), material);
  set.hand->transform().SetLocalPosition({3.5f, 0.7f, -1.8f});
  set.hand->transform().SetLocalRotation(engine::Euler(0.0f, -20.0f, 0.0f));
  set.hand->transform().SetLocalScale(engine::Vector3(0.9f));
  set.hand->AddComponent<handanimations>();
  PutOnLayer(studio, kCaptureLayer);

  engine::Camera* camera = BuildCornerCamera("StudioCamera", kStudioCorner, kBackdrop);
  set.camera = camera->gameObject();
  const engine::Vector3 centre = set.turntable->transform().position();
  set.camera->transform().SetPosition(centre + kFlyInStart);
  // The centre cancels out, leaving the look-at point minus the start: (13.5, -8.7, 30), ahead and
  // down.
  set.camera->transform().SetRotation(engine::LookRotation(centre + kStudioLookAt - (centre + kFlyInStart)));
  FrameCorner(canvas, kStudioCorner);
  return set;
}

}  // namespace scenes
