// The race cars' bodies. Sections, in order: wheel layouts and styles; cabins, pillars,
// lights and bumpers; the six body styles; the wheels; the shadow under a car; the
// skidmarks' look; building a car model and its objects.
#include "scenes/content/car_models.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/render/mesh_renderer.h"
#include "scenes/content/mesh_builder.h"
#include "scenes/content/picture.h"

namespace scenes {
namespace {

constexpr engine::Color kGlass = Rgb(40, 60, 95);
constexpr engine::Color kTrim = Rgb(45, 45, 52);
constexpr engine::Color kHeadlight = Rgb(255, 250, 215);
constexpr engine::Color kTaillight = Rgb(235, 30, 40);
constexpr engine::Color kTyre = Rgb(38, 38, 44);
constexpr engine::Color kRim = Rgb(205, 208, 218);

// Where a style puts its wheels and how big they are.
struct WheelLayout {
  float radius;
  float halfWidth;
  float track;       // centre of each wheel from the middle, across
  float frontAxle;   // z of the front axle
  float rearAxle;    // z of the rear axle
};

struct CarStyle {
  const char* name;
  engine::Color paint;
  WheelLayout wheels;
  std::function<void(MeshBuilder&, engine::Color)> shape;
};

// A cabin of glass with a painted roof slab on top, so the windows read from every side
// without any face lying on another.
void AddGlasshouse(MeshBuilder& b, glm::vec3 centre, glm::vec3 half, float insetX, float insetFront,
                   float insetBack, engine::Color roof) {
  b.AddTaperedBox(centre, half, insetX, insetFront, insetBack, kGlass);
  const float top = centre.y + half.y;
  const float front = centre.z + half.z - insetFront, back = centre.z - half.z + insetBack;
  b.AddBox({centre.x, top + 0.05f, (front + back) * 0.5f}, {half.x - insetX + 0.02f, 0.05f, (front - back) * 0.5f + 0.02f},
           roof);
}

// A pillar across the glass at z, its sides sloping with the cabin's and a hair proud of them.
void AddPillar(MeshBuilder& b, glm::vec3 centre, glm::vec3 half, float insetX, float z, engine::Color paint) {
  b.AddTaperedBox({centre.x, centre.y, z}, {half.x + 0.01f, half.y, 0.07f}, insetX, 0.0f, 0.0f, paint);
}

// Headlights on the nose face at z = front and tail lights on the tail face at z = back,
// each standing a little proud of the face they sit on.
void AddLights(MeshBuilder& b, float front, float back, float y, float apart, glm::vec2 size) {
  for (const float side : {-1.0f, 1.0f}) {
    b.AddBox({side * apart, y, front + 0.02f}, {size.x, size.y, 0.04f}, kHeadlight);
    b.AddBox({side * apart, y, back - 0.02f}, {size.x, size.y, 0.04f}, kTaillight);
  }
}

void AddBumpers(MeshBuilder& b, float front, float back, float y, float halfWidth) {
  b.AddBox({0, y, front}, {halfWidth, 0.1f, 0.09f}, kTrim);
  b.AddBox({0, y, back}, {halfWidth, 0.1f, 0.09f}, kTrim);
}

void Hatchback(MeshBuilder& b, engine::Color paint) {
  b.AddTaperedBox({0, 0.64f, 0}, {0.88f, 0.3f, 1.82f}, 0.04f, 0.16f, 0.04f, paint);
  AddGlasshouse(b, {0, 1.14f, -0.3f}, {0.82f, 0.2f, 1.3f}, 0.12f, 0.55f, 0.1f, paint);
  AddPillar(b, {0, 1.14f, -0.3f}, {0.82f, 0.2f, 1.3f}, 0.12f, -0.35f, paint);
  AddBumpers(b, 1.84f, -1.84f, 0.42f, 0.9f);
  AddLights(b, 1.8f, -1.8f, 0.74f, 0.56f, {0.18f, 0.08f});
  // What the chase camera sees all race: a roof spoiler and a number plate on the bumper.
  b.AddBox({0, 1.43f, -1.42f}, {0.66f, 0.03f, 0.14f}, Scale(paint, 0.75f));
  b.AddBox({0, 0.42f, -1.94f}, {0.24f, 0.07f, 0.015f}, engine::Color::white);
}

void Coupe(MeshBuilder& b, engine::Color paint) {
  b.AddTaperedBox({0, 0.6f, 0}, {0.9f, 0.26f, 2.02f}, 0.06f, 0.4f, 0.08f, paint);
  AddGlasshouse(b, {0, 1.02f, -0.3f}, {0.8f, 0.16f, 1.05f}, 0.16f, 0.6f, 0.45f, paint);
  AddPillar(b, {0, 1.02f, -0.3f}, {0.8f, 0.16f, 1.05f}, 0.16f, -0.3f, paint);
  // A bonnet stripe and a rear wing on two posts.
  b.AddBox({0, 0.87f, 0.9f}, {0.16f, 0.01f, 0.7f}, engine::Color::white);
  b.AddBox({0, 1.06f, -1.88f}, {0.82f, 0.03f, 0.16f}, Scale(paint, 0.7f));
  for (const float side : {-1.0f, 1.0f}) b.AddBox({side * 0.6f, 0.94f, -1.88f}, {0.04f, 0.1f, 0.05f}, kTrim);
  AddBumpers(b, 2.0f, -2.0f, 0.4f, 0.92f);
  AddLights(b, 1.98f, -2.0f, 0.66f, 0.6f, {0.2f, 0.06f});
}

void Pickup(MeshBuilder& b, engine::Color paint) {
  b.AddTaperedBox({0, 0.76f, 0}, {0.9f, 0.3f, 2.0f}, 0.02f, 0.1f, 0.0f, paint);
  AddGlasshouse(b, {0, 1.34f, 0.5f}, {0.86f, 0.28f, 0.62f}, 0.08f, 0.28f, 0.02f, paint);
  // The load bed: side walls, a tailgate and a dark floor just above the chassis top.
  for (const float side : {-1.0f, 1.0f}) b.AddBox({side * 0.82f, 1.2f, -1.05f}, {0.08f, 0.14f, 0.93f}, paint);
  b.AddBox({0, 1.2f, -1.92f}, {0.74f, 0.14f, 0.06f}, Scale(paint, 0.85f));
  b.AddBox({0, 1.075f, -1.05f}, {0.74f, 0.01f, 0.81f}, kTrim);
  b.AddBox({0, 1.7f, 0.72f}, {0.5f, 0.04f, 0.06f}, kHeadlight);  // roof light bar
  AddBumpers(b, 1.99f, -1.99f, 0.5f, 0.94f);
  AddLights(b, 1.97f, -1.98f, 0.86f, 0.62f, {0.16f, 0.1f});
}

void Van(MeshBuilder& b, engine::Color paint) {
  b.AddTaperedBox({0, 0.68f, 0}, {0.9f, 0.32f, 2.0f}, 0.0f, 0.1f, 0.0f, paint);
  // Glass all round the upper body, then the painted load box over its rear part.
  b.AddTaperedBox({0, 1.32f, 0.05f}, {0.86f, 0.32f, 1.9f}, 0.06f, 0.6f, 0.0f, kGlass);
  b.AddBox({0, 1.33f, -0.72f}, {0.875f, 0.335f, 1.22f}, paint);
  b.AddBox({0, 1.675f, 0.6f}, {0.83f, 0.025f, 0.5f}, paint);  // roof over the cab
  for (const float side : {-1.0f, 1.0f}) b.AddBox({side * 0.9f, 0.78f, 0}, {0.012f, 0.06f, 1.9f}, engine::Color::white);
  b.AddBox({0, 1.3f, -1.95f}, {0.015f, 0.3f, 0.012f}, Scale(paint, 0.6f));  // the rear doors' seam
  AddBumpers(b, 1.99f, -1.99f, 0.44f, 0.92f);
  AddLights(b, 1.94f, -2.0f, 0.8f, 0.6f, {0.16f, 0.1f});
}

void Racer(MeshBuilder& b, engine::Color paint) {
  b.AddTaperedBox({0, 0.46f, 0.93f}, {0.42f, 0.16f, 1.12f}, 0.12f, 0.7f, 0.0f, paint);  // nose
  b.AddTaperedBox({0, 0.54f, -0.6f}, {0.74f, 0.24f, 0.95f}, 0.14f, 0.35f, 0.1f, paint);  // side pods
  b.AddBox({0, 0.8f, -0.25f}, {0.26f, 0.04f, 0.36f}, kTrim);  // cockpit opening
  b.AddTaperedBox({0, 0.96f, -0.3f}, {0.17f, 0.13f, 0.18f}, 0.04f, 0.05f, 0.05f, engine::Color::white);  // helmet
  b.AddBox({0, 0.96f, -0.12f}, {0.13f, 0.04f, 0.01f}, kGlass);  // visor
  b.AddBox({0, 0.22f, 1.9f}, {0.95f, 0.03f, 0.18f}, kTrim);   // front wing
  b.AddBox({0, 1.14f, -1.85f}, {0.94f, 0.04f, 0.22f}, paint);  // rear wing
  for (const float side : {-1.0f, 1.0f}) {
    b.AddBox({side * 0.95f, 1.02f, -1.85f}, {0.03f, 0.18f, 0.24f}, kTrim);
    b.AddBox({side * 0.3f, 0.88f, -1.75f}, {0.04f, 0.2f, 0.06f}, kTrim);
  }
  b.AddBox({0, 0.72f, 0.9f}, {0.1f, 0.01f, 0.6f}, engine::Color::white);  // nose stripe
  b.AddBox({0, 0.5f, -1.6f}, {0.3f, 0.06f, 0.04f}, kTaillight);
}

void Buggy(MeshBuilder& b, engine::Color paint) {
  b.AddTaperedBox({0, 0.78f, 0}, {0.7f, 0.22f, 1.45f}, 0.06f, 0.4f, 0.2f, paint);  // tub
  b.AddBox({0, 0.62f, 1.62f}, {0.75f, 0.06f, 0.08f}, kTrim);  // nose bar
  b.AddBox({0, 1.04f, -0.35f}, {0.3f, 0.05f, 0.3f}, kTrim);   // seat
  // The roll cage: four posts and a roof frame.
  const float x = 0.62f, front = 0.3f, back = -0.85f, low = 1.0f, high = 1.66f;
  for (const float side : {-1.0f, 1.0f}) {
    for (const float z : {front, back}) b.AddBox({side * x, (low + high) * 0.5f, z}, {0.04f, (high - low) * 0.5f, 0.04f}, kTrim);
    b.AddBox({side * x, high, (front + back) * 0.5f}, {0.04f, 0.04f, (front - back) * 0.5f + 0.04f}, kTrim);
  }
  for (const float z : {front, back}) b.AddBox({0, high, z}, {x, 0.04f, 0.04f}, kTrim);
  b.AddBox({0, high + 0.06f, (front + back) * 0.5f}, {x - 0.04f, 0.02f, (front - back) * 0.5f}, Scale(paint, 0.8f));
  b.AddBox({0, 1.14f, -1.5f}, {0.3f, 0.12f, 0.08f}, kTrim);  // engine at the back
  for (const float side : {-1.0f, 1.0f}) {
    b.AddBox({side * 0.4f, 0.84f, 1.48f}, {0.12f, 0.07f, 0.04f}, kHeadlight);
  }
}

const CarStyle& StyleAt(int index) {
  static const CarStyle kStyles[kCarModelCount] = {
      {"Hatchback", Rgb(235, 45, 55), {0.36f, 0.14f, 0.8f, 1.2f, -1.22f}, Hatchback},
      {"Coupe", Rgb(30, 125, 245), {0.38f, 0.15f, 0.81f, 1.34f, -1.36f}, Coupe},
      {"Pickup", Rgb(255, 140, 25), {0.44f, 0.16f, 0.8f, 1.36f, -1.36f}, Pickup},
      {"Van", Rgb(40, 195, 110), {0.37f, 0.14f, 0.8f, 1.32f, -1.34f}, Van},
      {"Racer", Rgb(255, 212, 0), {0.4f, 0.18f, 0.8f, 1.4f, -1.42f}, Racer},
      {"Buggy", Rgb(190, 70, 235), {0.48f, 0.18f, 0.8f, 1.16f, -1.16f}, Buggy},
  };
  return kStyles[((index % kCarModelCount) + kCarModelCount) % kCarModelCount];
}

// Front left, front right, rear left, rear right; the left is at negative x.
std::array<engine::Vector3, kWheelCount> WheelCentres(const WheelLayout& w) {
  return {engine::Vector3(-w.track, w.radius, w.frontAxle), engine::Vector3(w.track, w.radius, w.frontAxle),
          engine::Vector3(-w.track, w.radius, w.rearAxle), engine::Vector3(w.track, w.radius, w.rearAxle)};
}

void AddWheels(MeshBuilder& b, const WheelLayout& w) {
  for (const engine::Vector3& centre : WheelCentres(w)) {
    b.SetTransform(Placement(centre));
    // Twelve sides put a corner straight down, so the tyre touches the road exactly.
    b.AddCylinder({0, 0, 0}, {1, 0, 0}, w.radius, w.halfWidth, 12, kTyre, kTyre);
    // The hub stands a little out of the tyre on both sides.
    b.AddCylinder({0, 0, 0}, {1, 0, 0}, w.radius * 0.58f, w.halfWidth + 0.015f, 8, kRim, kRim);
  }
  b.SetTransform(glm::mat4(1.0f));
}

// A rounded patch, darkest in the middle and fading out towards its edges.
engine::Image ShadowImage() {
  constexpr int kSize = 64;
  Picture picture(kSize, kSize);
  const glm::vec2 centre(kSize * 0.5f);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const glm::vec2 point(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      const float inside = -shape::RoundedBox(point, centre, glm::vec2(kSize * 0.5f - 2.0f), 18.0f);
      picture.Set(x, y, Rgb(10, 12, 25, 0.55f * glm::clamp(inside / 14.0f, 0.0f, 1.0f)));
    }
  }
  return picture.ToImage();
}

std::shared_ptr<engine::Mesh> ShadowMesh() {
  constexpr float kHeight = 0.02f;  // above the road, below the kerbs
  const float x = kCarWidth * 0.5f + 0.15f, z = kCarLength * 0.5f + 0.2f;
  MeshBuilder b("car shadow");
  b.AddQuad({glm::vec3(-x, kHeight, -z), glm::vec3(-x, kHeight, z), glm::vec3(x, kHeight, z), glm::vec3(x, kHeight, -z)},
            {glm::vec2(0, 1), glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1)}, {0, 1, 0}, engine::Color::white);
  return std::make_shared<engine::Mesh>(b.Build());
}

std::shared_ptr<engine::Material> ShadowMaterial() {
  auto material = std::make_shared<engine::Material>(engine::ShaderKind::UnlitTextured);
  material->name = "car shadow";
  material->SetTexture("_MainTex", MakeTexture(ShadowImage(), {engine::TextureFilter::Linear, engine::TextureWrap::Clamp, false}));
  return material;
}

engine::MeshRenderer* AddRenderer(engine::GameObject* object, std::shared_ptr<engine::Mesh> mesh,
                                  std::shared_ptr<engine::Material> material) {
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->material = std::move(material);
  return renderer;
}

// Across a tyre mark (x) its edges fade out and the tread leaves streaks a little darker or
// lighter; along it (y) it does not change, so the strip's sections join with no seam.
engine::Image SkidImage() {
  constexpr int kWidth = 32, kHeight = 4;
  constexpr float kStreaks[] = {0.9f, 1.0f, 0.7f, 0.95f, 0.8f, 1.0f, 0.75f, 0.9f};
  Picture picture(kWidth, kHeight);
  for (int x = 0; x < kWidth; ++x) {
    const float across = (static_cast<float>(x) + 0.5f) / kWidth;
    const float edge = glm::smoothstep(0.0f, 0.18f, std::min(across, 1.0f - across));
    const float streak = kStreaks[x * 8 / kWidth];
    for (int y = 0; y < kHeight; ++y) picture.Set(x, y, Rgb(255, 255, 255, edge * streak));
  }
  return picture.ToImage();
}

}  // namespace

std::shared_ptr<engine::Material> SkidmarksMaterial() {
  // Lit, so that far marks take the fog as the road under them does; the marks' own vertex
  // colours are black, with the mark's strength in their alpha.
  auto material = std::make_shared<engine::Material>(engine::ShaderKind::LitTextured);
  material->name = "skid marks";
  material->queue = engine::RenderQueue::Transparent;
  material->SetTexture("_MainTex", MakeTexture(SkidImage(), {engine::TextureFilter::Linear, engine::TextureWrap::Clamp, false}));
  material->SetColor("_Color", {1.0f, 1.0f, 1.0f, 0.8f});  // even the hardest slide leaves the road showing through
  return material;
}

CarModel BuildCarModel(int index) {
  const CarStyle& style = StyleAt(index);
  MeshBuilder body(style.name);
  style.shape(body, style.paint);
  AddWheels(body, style.wheels);
  CarModel model;
  model.name = style.name;
  model.paint = style.paint;
  model.body = std::make_shared<engine::Mesh>(body.Build());
  model.material = std::make_shared<engine::Material>(engine::ShaderKind::LitVertexColor);
  model.material->name = std::string("car ") + style.name;
  model.shadow = ShadowMesh();
  model.shadowMaterial = ShadowMaterial();
  model.wheelCentres = WheelCentres(style.wheels);
  model.wheelRadius = style.wheels.radius;
  return model;
}

engine::GameObject* AddCarObjects(const CarModel& model, engine::Transform* parent) {
  engine::GameObject* body = engine::GameObject::Create("Body", parent);
  AddRenderer(body, model.body, model.material);
  AddRenderer(engine::GameObject::Create("Shadow", &body->transform()), model.shadow, model.shadowMaterial);
  for (int i = 0; i < kWheelCount; ++i) {
    engine::GameObject* wheel = engine::GameObject::Create(kWheelNames[static_cast<size_t>(i)], &body->transform());
    wheel->transform().SetLocalPosition(model.wheelCentres[static_cast<size_t>(i)]);
  }
  return body;
}

}  // namespace scenes
