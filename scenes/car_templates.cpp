#include "scenes/car_templates.h"

#include <array>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "game/feedback/wheel_skid.h"
#include "game/race/car_collision.h"
#include "scenes/content/car_clips.h"
#include "scenes/content/car_models.h"
#include "scenes/game_layers.h"

namespace scenes {
namespace {

// The bodies are built once a run; every copy of a car shares their meshes.
const CarModel& Model(int index) {
  static const auto models = [] {
    std::array<CarModel, kCarCount> built;
    for (int i = 0; i < kCarCount; ++i) built[static_cast<size_t>(i)] = BuildCarModel(i);
    return built;
  }();
  return models[static_cast<size_t>(index % kCarCount)];
}

// Each wheel feeds the race's skid marks. Its sphere is the tyre's size for the ground probe
// under it and is left out of the physics world: it touches nothing, so the car's contacts
// are only those of its own boxes.
void AddWheelSkids(engine::GameObject* body, const CarModel& model) {
  for (const char* name : kWheelNames) {
    engine::GameObject* wheel = body->transform().Find(name)->gameObject();
    auto* tyre = wheel->AddComponent<engine::SphereCollider>();
    tyre->radius = model.wheelRadius;
    tyre->SetEnabled(false);
    wheel->AddComponent<WheelSkid>();
  }
}

engine::GameObject* CarObject(const std::string& name, int index, engine::Transform* holder) {
  engine::GameObject* car = engine::GameObject::Create(name, holder);
  AddWheelSkids(AddCarObjects(Model(index), &car->transform()), Model(index));
  return car;
}

// The trigger boxes along a car's left side, right side and rear that other cars touch.
void AddContactBox(engine::GameObject* collision, const char* name, engine::Vector3 at, engine::Vector3 size) {
  engine::GameObject* box = engine::GameObject::Create(name, &collision->transform());
  box->SetLayer(kCollisionLayer);
  box->transform().SetLocalPosition(at);
  auto* trigger = box->AddComponent<engine::BoxCollider>();
  trigger->isTrigger = true;
  trigger->size = size;
}

}  // namespace

std::vector<engine::GameObject*> BuildPlayerCarTemplates(engine::Transform* holder) {
  constexpr float kSide = 0.5f * kCarWidth, kRear = 0.5f * kCarLength, kBoxHeight = 0.5f * kCarHeight;
  std::vector<engine::GameObject*> cars;
  for (int i = 0; i < kCarCount; ++i) {
    engine::GameObject* car = CarObject("Car" + std::to_string(i + 1), i, holder);
    auto* animator = car->AddComponent<engine::Animator>();
    animator->AddState("Drive", std::make_shared<const engine::AnimationClip>("Drive", 1.0f));
    animator->AddState("Lose", CarLoseClip());
    // The contact handler looks for the road below its own place: halfway up the body it is
    // clear of the road's surface.
    engine::GameObject* collision = engine::GameObject::Create("Collision", &car->transform());
    collision->transform().SetLocalPosition({0.0f, kBoxHeight, 0.0f});
    auto* handler = collision->AddComponent<CarCollision>();
    handler->carModel = &car->transform();
    AddContactBox(collision, "Left", {-kSide, 0.0f, 0.0f}, {0.2f, kCarHeight * 0.6f, kCarLength * 0.8f});
    AddContactBox(collision, "Right", {kSide, 0.0f, 0.0f}, {0.2f, kCarHeight * 0.6f, kCarLength * 0.8f});
    AddContactBox(collision, "Back", {0.0f, 0.0f, -kRear}, {kCarWidth * 0.8f, kCarHeight * 0.6f, 0.2f});
    cars.push_back(car);
  }
  return cars;
}

std::vector<engine::GameObject*> BuildRivalCarTemplates(engine::Transform* holder) {
  std::vector<engine::GameObject*> cars;
  for (int i = 0; i < kCarCount; ++i) cars.push_back(CarObject("RivalCar" + std::to_string(i + 1), i, holder));
  return cars;
}

}  // namespace scenes
