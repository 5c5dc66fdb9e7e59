#include "scenes/race/race_cars.h"

#include <algorithm>
#include <string>

#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/progression/aicar_show.h"
#include "game/race/ai_car.h"
#include "game/race/car_collision.h"
#include "game/race/speed_controller.h"
#include "scenes/content/car_clips.h"
#include "scenes/content/car_models.h"
#include "scenes/content/track_mesh.h"
#include "scenes/game_layers.h"
#include "scenes/race/tyre_slip.h"

namespace scenes {
namespace {

constexpr float kProbeHeight = 0.6f;
constexpr float kGroundProbeOut = 0.3f;  // ground probes stand this far outside the car's sides
constexpr float kCarProbeOut = 0.15f;    // car probes start just outside the car's own contact boxes

engine::GameObject* Child(const std::string& name, engine::GameObject* parent, engine::Vector3 at = engine::Vector3(0.0f)) {
  engine::GameObject* child = engine::GameObject::Create(name, &parent->transform());
  child->transform().SetLocalPosition(at);
  return child;
}

// Puts a car root on the track at its grid place; the follower reads the place back from here.
void PlaceOnTrack(engine::GameObject* root, const RaceTrack& track, const GridPlace& place) {
  const engine::PathFrame frame = track.path->vertexPath().GetFrameAtDistance(place.distance);
  root->transform().SetPositionAndRotation(frame.point, frame.rotation);
}

// The box the finish line counts, on the car root.
void MakeCountedByFinishLine(engine::GameObject* root) {
  root->SetLayer(kDestinationCheckLayer);
  auto* box = root->AddComponent<engine::BoxCollider>();
  box->center = {0.0f, 0.5f * kCarHeight, 0.0f};
  box->size = {kCarWidth, kCarHeight, kCarLength};
}

PathFollower* AddFollower(engine::GameObject* root, const RaceTrack& track, const GridPlace& place) {
  auto* follower = root->AddComponent<PathFollower>();
  follower->trackPath = track.path;
  follower->speed = place.speed;
  return follower;
}

// The portrait and name shown with a car.
void BuildNameTag(engine::GameObject* car, engine::GameObject*& icon, engine::GameObject*& name) {
  engine::GameObject* tag = Child("NameTag", car, {0.0f, kCarHeight + 1.2f, 0.0f});
  icon = Child("HeadIcon", tag);
  icon->AddComponent<engine::UiRect>()->sizeDelta = {64.0f, 64.0f};
  icon->AddComponent<engine::UiImage>();
  name = Child("Name", tag);
  name->AddComponent<engine::UiRect>()->sizeDelta = {200.0f, 40.0f};
  auto* text = name->AddComponent<engine::UiText>();
  text->fontSize = 24.0f;
  text->horizontalAlign = engine::HorizontalAlign::Center;
  text->effect = engine::TextEffect::Outline;
}

// The rival's contact handler and its side and rear boxes, laid out in the scene.
CarCollision* BuildRivalCollision(engine::GameObject* carrier) {
  // Halfway up the body, as on the player's car: the handler looks for the road below it.
  engine::GameObject* collision = Child("Collision", carrier, {0.0f, 0.5f * kCarHeight, 0.0f});
  auto* handler = collision->AddComponent<CarCollision>();
  handler->isAiCar = true;
  const float side = 0.5f * kCarWidth;
  const struct {
    const char* name;
    engine::Vector3 at, size;
  } boxes[] = {{"Left", {-side, 0.0f, 0.0f}, {0.2f, 0.6f * kCarHeight, 0.8f * kCarLength}},
               {"Right", {side, 0.0f, 0.0f}, {0.2f, 0.6f * kCarHeight, 0.8f * kCarLength}},
               {"Back", {0.0f, 0.0f, -0.5f * kCarLength}, {0.8f * kCarWidth, 0.6f * kCarHeight, 0.2f}}};
  for (const auto& box : boxes) {
    engine::GameObject* object = Child(box.name, collision, box.at);
    object->SetLayer(kCollisionLayer);
    auto* trigger = object->AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = box.size;
  }
  return handler;
}

// Watches the carrier slide across the road and has the body's wheels mark it.
void AddTyreSlip(engine::GameObject* root, engine::GameObject* carrier, PathFollower* follower, Skidmarks* marks) {
  auto* slip = root->AddComponent<TyreSlip>();
  slip->carrier = &carrier->transform();
  slip->follower = follower;
  slip->skidmarks = marks;
}

}  // namespace

Skidmarks* BuildSkidmarks() {
  engine::GameObject* object = engine::GameObject::Create("Skidmarks");
  // A mark lies its own small lift above the road, which is where the start line is painted:
  // raised a hair more, a mark across the line covers it instead of flickering in and out,
  // and one at the road's edge still runs under the kerb.
  constexpr float kOverPaint = 0.005f;
  object->transform().SetPosition({0.0f, std::max(0.0f, kStartLineHeight + kOverPaint - Skidmarks::GROUND_OFFSET), 0.0f});
  auto* marks = object->AddComponent<Skidmarks>();
  marks->skidmarksMaterial = SkidmarksMaterial();
  return marks;
}

PlayerCar BuildPlayerCar(engine::GameObject* gamePart, const RaceTrack& track, const GridPlace& place, bool reverse,
                         Skidmarks* marks) {
  PlayerCar car;
  car.root = Child("Player", gamePart);
  car.root->SetTag("Player");
  PlaceOnTrack(car.root, track, place);
  MakeCountedByFinishLine(car.root);
  car.follower = AddFollower(car.root, track, place);

  // A reverse race drives against the path: turning everything the driver steers makes a
  // drag to the right still move the car to its right.
  car.heading = Child("Heading", car.root);
  if (reverse) car.heading->transform().SetLocalRotation(engine::Euler({0.0f, 180.0f, 0.0f}));
  engine::GameObject* carrier = Child("HorizontalAni", car.heading, {place.lane, 0.0f, 0.0f});
  engine::GameObject* tilt = Child("Rotation", carrier);
  engine::GameObject* mount = Child("CarPoint", tilt);
  engine::GameObject* middle = Child("CheckMiddle", carrier, {0.0f, kProbeHeight, 0.0f});
  engine::GameObject* check = Child("PlayerCheck", car.heading, {place.lane, kProbeHeight, 0.0f});
  engine::GameObject* left = Child("CheckLeft", check, {-0.5f * kCarWidth, 0.0f, 0.0f});
  engine::GameObject* right = Child("CheckRight", check, {0.5f * kCarWidth, 0.0f, 0.0f});

  car.controller = car.root->AddComponent<Korvane::PlayerController>();
  car.controller->pathFollower = car.follower;
  car.controller->horizontalAni = &carrier->transform();
  car.controller->playerCheck = &check->transform();
  car.controller->playerCheckMiddle = &middle->transform();
  car.controller->playerCheckLeft = &left->transform();
  car.controller->playerCheckRight = &right->transform();
  car.controller->carAni = AddCarAnimations(mount);
  engine::GameObject* icon = nullptr;
  engine::GameObject* name = nullptr;
  BuildNameTag(carrier, icon, name);
  car.controller->headIcon = icon;
  car.controller->playerName = name;
  car.root->AddComponent<SpeedController>()->isReverse = reverse;
  AddTyreSlip(car.root, carrier, car.follower, marks);
  return car;
}

void BuildRivalCar(engine::GameObject* aiCars, int number, const RaceTrack& track, const GridPlace& place,
                   Skidmarks* marks) {
  engine::GameObject* slot = Child("Rival" + std::to_string(number), aiCars);
  engine::GameObject* root = Child("Car", slot);
  PlaceOnTrack(root, track, place);
  MakeCountedByFinishLine(root);
  PathFollower* follower = AddFollower(root, track, place);

  // A reverse race turns the whole rival round, as it does the player's car: the two then
  // agree on which of their sides is left, and cars that touch are shoved apart rather than
  // both the same way. The probes turn with it and keep watching the side the car steps to.
  engine::GameObject* heading = Child("Heading", root);
  follower->Rot = &heading->transform();
  engine::GameObject* carrier = Child("CarHorizontal", heading, {place.lane, 0.0f, 0.0f});
  engine::GameObject* model = Child("Model", carrier);
  CarCollision* collision = BuildRivalCollision(carrier);
  const float groundOut = 0.5f * kCarWidth + kGroundProbeOut, carOut = 0.5f * kCarWidth + kCarProbeOut;

  auto* driver = root->AddComponent<AICar>();
  driver->carHorizontal = &carrier->transform();
  driver->groundCheck_left = &Child("GroundCheckLeft", carrier, {-groundOut, kProbeHeight, 0.0f})->transform();
  driver->groundCheck_right = &Child("GroundCheckRight", carrier, {groundOut, kProbeHeight, 0.0f})->transform();
  driver->carCheck_left = &Child("CarCheckLeft", carrier, {-carOut, kProbeHeight, 0.0f})->transform();
  driver->carCheck_right = &Child("CarCheckRight", carrier, {carOut, kProbeHeight, 0.0f})->transform();
  driver->groundLayer = engine::LayerMask::GetMask({"Ground"});
  driver->carLayer = engine::LayerMask::GetMask({"Collision", "Wall"});
  driver->carCollision = collision;

  auto* show = root->AddComponent<AicarShow>();
  engine::GameObject* icon = nullptr;
  engine::GameObject* name = nullptr;
  BuildNameTag(carrier, icon, name);
  show->model = model;
  show->headIcon = icon->GetComponent<engine::UiImage>();
  show->playerName = name->GetComponent<engine::UiText>();
  show->aICar = driver;
  show->carCollision = collision;
  show->carAni = AddCarAnimations(model);
  driver->aiCarShow = show;
  AddTyreSlip(root, carrier, follower, marks);
}

}  // namespace scenes
