// Cars on a straight road, laid out as the race scenes lay them out: the player's car with
// its body copied from the garage's choice, and AI cars, each with its "Collision" handler,
// side and rear boxes (sparks under them), model and dipping body. The road runs along +z
// at x = 0, 10 units wide, from z = -50 to 50; from z = 60 to 80 it has a 1-unit slot down
// its middle. The race's feedback counts what the player would feel, see and hear.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/platform/standard_systems.h"
#include "game/framework/dispatcher.h"
#include "game/race/ai_car.h"
#include "game/race/car_collision.h"
#include "game/race/contact_feedback.h"
#include "game/race/player_controller.h"
#include "game/race/speed_controller.h"
#include "game/timers/cinematic.h"
#include "game/timers/time_mgr.h"
#include "tests/game/framework/bus_subscriptions.h"
#include "tests/game/race/race_stand_ins.h"
#include "tests/support/frame.h"

namespace contact {

inline constexpr float kSlotZ = 70.0f;  // the middle of the slotted stretch

// A handle of plain pointers into the world; it owns nothing, and copying it gives a second handle
// to the same car. The pointers must not be followed once the root is destroyed.
struct Car {
  engine::GameObject* root = nullptr;
  PathFollower* follower = nullptr;
  CarCollision* collision = nullptr;
  engine::Transform* carrier = nullptr;
  engine::Transform* model = nullptr;
  engine::Transform* body = nullptr;  // the node that dips; its children are the wheels
  // Set by MakeRival and null for the player's car; controller below is the reverse.
  AICar* driver = nullptr;
  Korvane::PlayerController* controller = nullptr;

  // The name must be "Left", "Right" or "Back", the boxes that BuildBody creates; the result of
  // Find is used without a check.
  engine::Collider* Box(const char* name) const {
    return collision->transform().Find(name)->gameObject()->GetComponent<engine::Collider>();
  }
  engine::ParticleSystem* Spark(const char* name) const {
    return collision->transform().Find(name)->GetChild(0)->gameObject()->GetComponent<engine::ParticleSystem>();
  }
  float lateral() const { return carrier->localPosition().x; }
  bool paused() const { return follower->pause; }
  // Every contact box of the car is switched on.
  bool touchable() const {
    std::vector<engine::BoxCollider*> boxes;
    collision->gameObject()->GetComponentsInChildren(boxes, true);
    for (engine::BoxCollider* box : boxes)
      if (!box->enabled()) return false;
    // The model is a sibling of the handler, not a child, so the search above does not reach its
    // box.
    return model->gameObject()->GetComponent<engine::BoxCollider>()->enabled();
  }
};

struct ContactTest : ::testing::Test {
  void SetUp() override {
    engine::Random::InitState(5);
    engine::Layers::SetName(8, "Collision");
    engine::Layers::SetName(9, "Obstacle");
    engine::Layers::SetName(10, "Ground");
    engine::Layers::SetName(13, "DestinationCheck");
    engine::Layers::SetName(14, "Coin");
    engine::Layers::SetName(15, "Cube");
    engine::InstallStandardSystems(world);
    world.CreateGameObject("Cinematic")->AddComponent<Cinematic>();
    Road({0, -0.5f, 0}, {10, 1, 100});
    Road({-2.75f, -0.5f, kSlotZ}, {4.5f, 1, 20});
    Road({2.75f, -0.5f, kSlotZ}, {4.5f, 1, 20});
    felt = world.CreateGameObject("Feedback")->AddComponent<race_stand_ins::Feedback>();
    account = world.CreateGameObject("Account")->AddComponent<race_stand_ins::Account>();
    // Kept, as the player data store is, for the tests that reload their scene.
    world.DontDestroyOnLoad(felt->gameObject());
    world.DontDestroyOnLoad(account->gameObject());
    heard.Add(Korvane::MessageType::GameLose, Korvane::EventListenerDelegate(this, &ContactTest::CountLose));
  }
  void TearDown() override {
    engine::Layers::ResetNames();
  }

  void CountLose(Korvane::Message&) { ++losses; }

  static engine::BoxCollider* AddBox(engine::GameObject* object, engine::Vector3 size, bool trigger) {
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
  }
  void Road(engine::Vector3 at, engine::Vector3 size) {
    engine::GameObject* road = world.CreateGameObject("Road");
    road->SetLayer(engine::Layers::NameToLayer("Ground"));
    road->transform().SetPosition(at);
    AddBox(road, size, false);
  }
  // Without a layer argument the child keeps the layer it was created with.
  engine::GameObject* Child(engine::GameObject* parent, const char* name, engine::Vector3 local = {},
                            const char* layer = nullptr) {
    engine::GameObject* child = world.CreateGameObject(name, &parent->transform());
    child->transform().SetLocalPosition(local);
    if (layer) child->SetLayer(engine::Layers::NameToLayer(layer));
    return child;
  }

  // The visible parts and the handler with its boxes, under `holder`.
  CarCollision* BuildBody(engine::GameObject* holder, bool ai) {
    engine::GameObject* model = Child(holder, "Model", {}, "Collision");
    AddBox(model, {1, 1, 2.4f}, false);
    engine::GameObject* body = Child(holder, "Car");
    Child(body, "WheelFront", {0, 0.3f, 1});
    Child(body, "WheelBack", {0, 0.3f, -1});
    engine::GameObject* handlerObject = Child(holder, "Collision", {0, 0.5f, 0});
    auto* handler = handlerObject->AddComponent<CarCollision>();
    handler->isAiCar = ai;
    handler->carModel = &model->transform();
    handler->car = &body->transform();
    // The side boxes span 0.6 to 0.7 from the centre, just outside the model's half width of 0.5.
    // The rear box spans z -1.35 to -1.25, just behind the model's end at -1.2. There is no front
    // box: a car that runs into another meets that car's rear box.
    const struct {
      const char* name;
      engine::Vector3 at, size;
    } boxes[] = {{"Left", {-0.65f, 0, 0}, {0.1f, 0.8f, 2}},
                 {"Right", {0.65f, 0, 0}, {0.1f, 0.8f, 2}},
                 {"Back", {0, 0, -1.3f}, {1, 0.8f, 0.1f}}};
    for (const auto& box : boxes) {
      engine::GameObject* object = Child(handlerObject, box.name, box.at, "Collision");
      AddBox(object, box.size, true);
      // The spark must stay the box's first child, because Car::Spark takes child 0. With
      // playOnAwake off, a playing spark means that a contact started it.
      Child(object, "Spark")->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
    }
    return handler;
  }

  // Left inactive so that the callers can add components and set their fields before the car comes
  // alive; activation is their last step.
  engine::GameObject* Root(const char* name, float z) {
    engine::GameObject* root = world.CreateGameObject(name);
    root->SetLayer(engine::Layers::NameToLayer("DestinationCheck"));
    root->transform().SetPosition({0, 0, z});
    root->SetActive(false);
    return root;
  }

  // The initial speed is set as well, so the car starts at its target and a later change of speed
  // comes from the contact.
  static void SetSpeed(PathFollower* follower, float speed) {
    follower->speed = speed;
    follower->initialSpeed = speed;
  }

  // The root carries z and the carrier x, so a shove across the road can be read from the carrier
  // alone through lateral().
  Car MakeRival(float x, float z) {
    Car car;
    car.root = Root("AiCar", z);
    engine::GameObject* carrier = Child(car.root, "CarHorizontal", {x, 0, 0});
    car.carrier = &carrier->transform();
    car.collision = BuildBody(carrier, true);
    car.follower = car.root->AddComponent<PathFollower>();
    SetSpeed(car.follower, 10);
    car.driver = car.root->AddComponent<AICar>();
    car.driver->carHorizontal = car.carrier;
    car.driver->carCollision = car.collision;
    car.collision->carHorizontal = car.carrier;
    car.collision->pathFollower = car.follower;
    car.collision->resetX = 3;
    Finish(car);
    return car;
  }

  Car MakePlayer(float x, float z) {
    engine::GameObject* bodyTemplate = world.CreateGameObject("CarTemplate");
    bodyTemplate->SetActive(false);
    BuildBody(bodyTemplate, false);
    account->car = bodyTemplate;

    Car car;
    car.root = Root("Player", z);
    car.root->SetTag("Player");
    engine::GameObject* carrier = Child(car.root, "Horizontal", {x, 0, 0});
    Child(Child(carrier, "Rotation"), "CarPoint");
    car.carrier = &carrier->transform();
    car.follower = car.root->AddComponent<PathFollower>();
    SetSpeed(car.follower, 10);
    car.root->AddComponent<SpeedController>();
    car.controller = car.root->AddComponent<Korvane::PlayerController>();
    car.controller->pathFollower = car.follower;
    car.controller->horizontalAni = car.carrier;
    car.root->SetActive(true);
    // The race start shows the body that the controller copied from the garage's choice.
    car.controller->arms->gameObject()->SetActive(true);
    car.collision = car.controller->carCollision.get();
    Finish(car);
    return car;
  }

  // Model and body are read from the handler at this late point so that, for the player, they come
  // from the copied car.
  void Finish(Car& car) {
    car.root->SetActive(true);
    car.collision = car.collision ? car.collision : car.root->GetComponentInChildren<CarCollision>();
    car.model = car.collision->carModel.get();
    car.body = car.collision->car.get();
  }

  // Something on the road that is not a car: an obstacle, a rocket or a dip marker.
  engine::Collider* Thing(const char* name, const char* layer, const char* tag = nullptr) {
    engine::GameObject* object = world.CreateGameObject(name);
    // Well behind cars that start at z = 0 or beyond, so the object is met when a test passes its
    // collider to a handler and not by chance.
    object->transform().SetPosition({0, 0, -40});
    if (layer) object->SetLayer(engine::Layers::NameToLayer(layer));
    if (tag) object->SetTag(tag);
    return AddBox(object, {1, 1, 1}, true);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kFrame);
  }
  // The cast cuts off decimals, so 0.5 is added to round to the nearest frame: 0.95 s gives 57
  // frames even if the division lands just below 57.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  engine::World world;
  race_stand_ins::Feedback* felt = nullptr;
  race_stand_ins::Account* account = nullptr;  // the garage's choice is the latest player's body
  int losses = 0;
  BusSubscriptions heard;  // the test's own listeners
};

}  // namespace contact
