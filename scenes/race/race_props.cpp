// What lies on the road and rides on the cars. Sections, in order: the road's stretches and
// small helpers; the props of a stretch (coin rows, prop boxes, cones, barriers, dips, ponds)
// and laying out the road; the cars' pick-ups, bursts, rockets and sparks; which layers meet
// which; adding it all to a race.
#include "scenes/race/race_props.h"

#include <iterator>
#include <memory>

#include "engine/anim/particle_system.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/feedback/dou_dong_controller.h"
#include "game/feedback/road_feedback.h"
#include "game/race/ai_car.h"
#include "game/race/prop_collision.h"
#include "game/race/weapon.h"
#include "scenes/content/car_models.h"
#include "scenes/content/mesh_builder.h"
#include "scenes/content/prop_models.h"
#include "scenes/game_layers.h"
#include "scenes/race/race_roller.h"

namespace scenes {
namespace {

// The road is laid out in stretches of this length, one feature each, from just after the
// start grid to just before the finish line; the grid stands within 25 units of the line.
constexpr float kStretch = 45.0f;
constexpr float kFirstStretch = 60.0f;
constexpr float kCoinSpacing = 3.0f;
constexpr int kCoinsInARow = 5;
constexpr float kLaneShare = 0.25f;     // lanes sit a quarter of the road width off the centre
constexpr float kEdgeComeBack = 1.2f;   // a fallen AI car comes back this far inside the edge
constexpr float kPondOut = 14.0f;       // beyond the wall, where no car's root ever goes

struct Models {
  PropModel coin = CoinModel();
  PropModel box = PropBoxModel();
  PropModel cone = ConeModel();
  PropModel barrier = BarrierModel();
  PropModel rocket = RocketModel();
};

// What each stretch of road holds, in turn; obstacles always leave two lanes free.
enum class Feature { Coins, Box, Cone, Coins2, Barrier, Dip };
constexpr Feature kFeatures[] = {Feature::Coins, Feature::Box, Feature::Cone, Feature::Coins2, Feature::Barrier,
                                 Feature::Dip};

engine::GameObject* Object(const char* name, engine::Transform* parent, int layer = 0) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->SetLayer(layer);
  return object;
}

void Draw(engine::GameObject* object, const PropModel& model) {
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->mesh = model.mesh;
  renderer->material = model.material;
}

engine::BoxCollider* Trigger(engine::GameObject* object, engine::Vector3 centre, engine::Vector3 size) {
  auto* box = object->AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  box->center = centre;
  box->size = size;
  return box;
}

// A prop at `distance` along the path, `sideways` off the centre line, facing along the road.
engine::GameObject* Place(const char* name, engine::Transform* holder, const engine::VertexPath& path,
                          float distance, float sideways, int layer) {
  engine::GameObject* prop = Object(name, holder, layer);
  const engine::PathFrame frame = path.GetFrameAtDistance(distance);
  prop->transform().SetPositionAndRotation(frame.Offset(sideways), frame.rotation);
  return prop;
}

struct Road {
  engine::Transform* holder;
  const engine::VertexPath& path;
  float width;
  const Models& models;
  float Lane(int lane) const { return static_cast<float>(lane - 1) * kLaneShare * width; }
};

void CoinRow(const Road& road, float distance, int lane) {
  for (int i = 0; i < kCoinsInARow; ++i) {
    engine::GameObject* coin =
        Place("Coin", road.holder, road.path, distance + kCoinSpacing * static_cast<float>(i), road.Lane(lane), kCoinLayer);
    coin->transform().Translate({0.0f, 1.0f, 0.0f});
    Draw(coin, road.models.coin);
    Trigger(coin, engine::Vector3(0.0f), engine::Vector3(2.0f * kCoinRadius));
  }
}

void PropBox(const Road& road, float distance, int lane) {
  engine::GameObject* box = Place("PropBox", road.holder, road.path, distance, road.Lane(lane), kCubeLayer);
  Draw(box, road.models.box);
  Trigger(box, {0.0f, 0.5f * kPropBoxSize, 0.0f}, engine::Vector3(kPropBoxSize));
}

void Cone(const Road& road, float distance, int lane) {
  engine::GameObject* cone = Place("Cone", road.holder, road.path, distance, road.Lane(lane), kObstacleLayer);
  Draw(cone, road.models.cone);
  Trigger(cone, {0.0f, 0.5f * kConeHeight, 0.0f}, {0.8f, kConeHeight, 0.8f});
}

void Barrier(const Road& road, float distance, int side) {
  const float out = static_cast<float>(side) * (0.5f * road.width - 0.5f * kBarrierWidth);
  engine::GameObject* barrier = Place("Barrier", road.holder, road.path, distance, out, kObstacleLayer);
  Draw(barrier, road.models.barrier);
  Trigger(barrier, {0.0f, 0.5f, 0.0f}, {kBarrierWidth, 1.0f, 0.4f});
}

// A dip across the whole road: the player's car sinks over it, nobody is slowed.
void Dip(const Road& road, float distance) {
  engine::GameObject* dip = Place("Dip", road.holder, road.path, distance, 0.0f, kCarContactLayer);
  dip->SetTag("FallGround");
  Trigger(dip, {0.0f, 0.3f, 0.0f}, {road.width, 0.6f, 1.0f});
}

// Scenery water, far past the wall: touching "Water" freezes the player's car for good, so
// it lies where no car can reach.
void Pond(const Road& road, float distance) {
  engine::GameObject* pond = Place("Pond", road.holder, road.path, distance, -(0.5f * road.width + kPondOut),
                                   engine::Layers::NameToLayer("Water"));
  auto* water = pond->AddComponent<engine::BoxCollider>();
  water->center = {0.0f, -0.2f, 0.0f};
  water->size = {12.0f, 0.2f, 20.0f};
  MeshBuilder surface("pond");
  surface.AddBox({0.0f, -0.02f, 0.0f}, {6.0f, 0.02f, 10.0f}, engine::Color{0.2f, 0.45f, 0.75f, 1.0f});
  auto* renderer = pond->AddComponent<engine::MeshRenderer>();
  renderer->mesh = std::make_shared<engine::Mesh>(surface.Build());
  renderer->material = std::make_shared<engine::Material>(engine::ShaderKind::LitVertexColor);
}

void LayOutRoad(const Road& road) {
  const float lap = road.path.length();
  int stretch = 0;
  for (float d = kFirstStretch; d + kStretch < lap; d += kStretch, ++stretch) {
    // Each round of features moves them one lane over, so every lane gets its share.
    const int round = stretch / static_cast<int>(std::size(kFeatures));
    switch (kFeatures[stretch % std::size(kFeatures)]) {
      case Feature::Coins: CoinRow(road, d, round % 3); break;
      case Feature::Box: PropBox(road, d, (round + 1) % 3); break;
      case Feature::Cone: Cone(road, d, (round + 2) % 3); break;
      case Feature::Coins2: CoinRow(road, d, (round + 1) % 3); break;
      case Feature::Barrier: Barrier(road, d, round % 2 == 0 ? 1 : -1); break;
      case Feature::Dip: Dip(road, d); break;
    }
  }
  Pond(road, 0.5f * lap);
}

// A pick-up handler riding on a car's lateral carrier, its trigger the car's size.
PropCollision* AddPickUps(engine::Transform* carrier, bool player) {
  engine::GameObject* props = Object("Props", carrier, kPickUpLayer);
  auto* handler = props->AddComponent<PropCollision>();
  handler->isAiCar = !player;
  Trigger(props, {0.0f, 0.5f * kCarHeight, 0.0f}, {kCarWidth, kCarHeight, kCarLength});
  return handler;
}

// Particles for half a second when played: once, or until stopped (`loop`).
engine::ParticleSystem* Burst(engine::GameObject* holder, int count, engine::Color colour, bool loop = false) {
  auto* effect = holder->AddComponent<engine::ParticleSystem>();
  effect->playOnAwake = false;
  effect->loop = loop;
  effect->rateOverTime = static_cast<float>(count) * 4.0f;
  effect->duration = 0.5f;
  effect->startLifetime = {0.4f};
  effect->startSize = {0.4f};
  effect->startColor = {colour};
  effect->maxParticles = 4 * count;
  return effect;
}

// A rocket resting on the player's car beside its explosion, hidden until a prop box arms it.
engine::GameObject* AddRocket(engine::Transform* carrier, float side, const Models& models) {
  engine::GameObject* rest = Object("RocketPoint", carrier);
  rest->transform().SetLocalPosition({side * 0.6f * kCarWidth, kCarHeight, -0.2f * kCarLength});
  engine::GameObject* rocket = Object("Rocket", &rest->transform(), kCarContactLayer);
  rocket->SetTag("Rocket");
  Draw(rocket, models.rocket);
  engine::GameObject* trailHolder = Object("Trail", &Object("Obj", &rocket->transform())->transform());
  engine::ParticleSystem* trail = Burst(trailHolder, 20, engine::Color::white, true);
  auto* shape = rocket->AddComponent<engine::CapsuleCollider>();
  shape->isTrigger = true;
  shape->radius = 0.6f;
  shape->height = 4.0f;  // tall enough to meet a car's boxes from the aim point above it
  shape->SetEnabled(false);
  auto* weapon = rocket->AddComponent<Weapon>();
  weapon->collider = shape;
  weapon->rocketEffect = Burst(Object("RocketEffect", &rest->transform()), 40, engine::Color{1.0f, 0.55f, 0.1f, 1.0f});
  // Started with the race and then hidden: its first launch finds the weapon listening for
  // the race's end and the trail's particles made, instead of making them mid-race.
  rocket->world().StartNow(weapon);
  rocket->world().StartNow(trail);
  rocket->SetActive(false);
  return rocket;
}

void EquipPlayer(const Models& models) {
  engine::GameObject* player = engine::GameObject::FindWithTag("Player");
  auto* controller = player ? player->GetComponent<Korvane::PlayerController>() : nullptr;
  engine::Transform* carrier = controller ? controller->horizontalAni.get() : nullptr;
  if (!carrier) return;
  PropCollision* handler = AddPickUps(carrier, true);
  BuildPropRoller(handler);
  for (const float side : {-1.0f, 1.0f}) handler->rocket.emplace_back(AddRocket(carrier, side, models));
}

// A spark under each contact box, played when another car runs into that box.
void AddSparks(engine::Transform& handler) {
  for (engine::Transform* box : handler.children())
    if (box->childCount() == 0) Burst(Object("Spark", box), 12, engine::Color{1.0f, 0.85f, 0.3f, 1.0f});
}

// Rivals' contact handlers reach their car's carrier and follower; a fallen rival comes
// back just inside the road edge.
void EquipRivals(float roadWidth) {
  for (AICar* driver : engine::World::Current()->FindObjectsOfType<AICar>(true)) {
    CarCollision* collision = driver->carCollision.get();
    engine::Transform* carrier = driver->carHorizontal.get();
    if (!collision || !carrier) continue;
    collision->carHorizontal = carrier;
    collision->pathFollower = driver->GetComponent<PathFollower>();
    collision->resetX = 0.5f * roadWidth - kEdgeComeBack;
    AddSparks(collision->transform());
    AddPickUps(carrier, false);
  }
}

// Each kind of prop meets only what reacts to it: two things that touch report it at every
// physics step, and props stand on the road and beside the walls all race long.
void SetPropLayers() {
  engine::Layers::SetName(kPickUpLayer, "PickUp");
  engine::Layers::SetName(kCarContactLayer, "CarContact");
  // Coins and boxes are for the pick-up triggers alone; obstacles, dips and rockets for the
  // cars' contact boxes alone.
  for (int layer = 0; layer < engine::Layers::kCount; ++layer) {
    engine::Physics::IgnoreLayerCollision(kPickUpLayer, layer, layer != kCoinLayer && layer != kCubeLayer);
    for (int pickUp : {kCoinLayer, kCubeLayer}) engine::Physics::IgnoreLayerCollision(pickUp, layer, layer != kPickUpLayer);
    for (int onRoad : {kObstacleLayer, kCarContactLayer})
      engine::Physics::IgnoreLayerCollision(onRoad, layer, layer != kCollisionLayer);
  }
}

}  // namespace

void AddRaceProps(const RaceLayout& layout) {
  engine::GameObject* track = engine::GameObject::Find("Track");
  auto* path = track ? track->GetComponent<engine::PathComponent>() : nullptr;
  if (!path) return;
  SetPropLayers();
  engine::GameObject::Create("RoadFeedback")->AddComponent<RoadFeedback>();
  // Made with the race, so that its start-up lock-out is over before the first bump.
  engine::GameObject::Create("DouDongController")->AddComponent<DouDongController>();
  const Models models;
  engine::GameObject* props = engine::GameObject::Create("RaceProps");
  LayOutRoad({&props->transform(), path->vertexPath(), layout.track.style.roadWidth, models});
  EquipPlayer(models);
  EquipRivals(layout.track.style.roadWidth);
}

}  // namespace scenes
