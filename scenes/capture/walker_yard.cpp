/*
 * Lays out the walker's yard, its camera and its thumb stick, and returns the walker's controller.
 * Ground, gold and walker are built in turn under a single yard object from one shared kit, then
 * put on the capture layer together, so anything new in the yard belongs before that step. The
 * camera stands in world space, offset from the yard's place. The stick comes last because it
 * needs the walker: a drag reaches the controller as a deflection, a release as a call to stand.
 */
#include "scenes/capture/walker_yard.h"

#include <memory>

#include "engine/math/rotation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_joystick.h"
#include "game/capture/juese_obj.h"
#include "game/capture/zi_xuan_zhuang.h"
#include "scenes/capture/capture_art.h"
#include "scenes/capture/corner_views.h"
#include "scenes/content/mesh_builder.h"
#include "scenes/content/mesh_object.h"
#include "scenes/content/picture.h"
#include "scenes/game_layers.h"
#include "scenes/ui_element.h"

namespace scenes {
namespace {

constexpr engine::Vector3 kYardPlace{-2000.0f, 0.0f, 0.0f};  // far beyond the race camera's sight
constexpr glm::vec2 kYardHalf{6.0f, 4.5f};                    // across and deep, inside the fence
constexpr engine::Vector3 kYardEye{0.0f, 9.0f, -10.5f};
constexpr engine::Vector3 kYardLookAt{0.0f, 0.0f, 0.6f};
constexpr glm::vec4 kSky{0.58f, 0.78f, 0.93f, 1.0f};
constexpr engine::Color kWood = Rgb(176, 124, 74);
// Where the gold bars lie, across and deep from the yard's middle.
// The thumb stick covers the view's lower left, so none lies there.
constexpr glm::vec2 kGoldPlaces[] = {{-1.5f, 1.8f}, {1.0f, -2.0f}, {3.6f, -0.4f}, {-4.0f, 1.4f},
                                     {0.4f, 3.0f},  {4.3f, 3.0f},  {2.0f, -3.4f}};
constexpr float kGoldTurnSpeed = 90.0f;  // degrees a second: the bars glint as they turn

// What the builders share: the yard to hang things under and one material. The yard is only
// pointed to, not owned.
struct YardKit {
  engine::Transform* yard;
  std::shared_ptr<engine::Material> material;

  engine::GameObject* Look(const char* name, engine::Transform* parent, MeshBuilder& shape) const {
    return MeshObject(name, parent, shape, material);
  }
  // A box the walker cannot pass through.
  void Solid(const char* name, engine::Vector3 at, engine::Vector3 half, engine::Color colour) const {
    MeshBuilder shape(name);
    shape.AddBox({0.0f, 0.0f, 0.0f}, half, colour);
    engine::GameObject* solid = Look(name, yard, shape);
    solid->transform().SetLocalPosition(at);
    // AddBox takes half sizes and the collider full ones, so the crate's half of 0.5 becomes a box
    // 1 across.
    solid->AddComponent<engine::BoxCollider>()->size = half * 2.0f;
  }
};

void BuildGround(const YardKit& kit) {
  // Centred 0.2 down with a half height of 0.2, so its top lies at y 0, the level the fence,
  // crates and walker stand on. It reaches 0.5 past the yard's half size to run under the fence.
  kit.Solid("Ground", {0.0f, -0.2f, 0.0f}, {kYardHalf.x + 0.5f, 0.2f, kYardHalf.y + 0.5f}, Rgb(118, 192, 92));
  kit.Solid("FenceFar", {0.0f, 0.35f, kYardHalf.y + 0.25f}, {kYardHalf.x + 0.5f, 0.35f, 0.12f}, kWood);
  // The camera looks in over this side, where the fence is 0.4 high against 0.7 for the other
  // three.
  kit.Solid("FenceNear", {0.0f, 0.2f, -kYardHalf.y - 0.25f}, {kYardHalf.x + 0.5f, 0.2f, 0.12f}, kWood);
  kit.Solid("FenceLeft", {-kYardHalf.x - 0.25f, 0.35f, 0.0f}, {0.12f, 0.35f, kYardHalf.y + 0.5f}, kWood);
  kit.Solid("FenceRight", {kYardHalf.x + 0.25f, 0.35f, 0.0f}, {0.12f, 0.35f, kYardHalf.y + 0.5f}, kWood);
  kit.Solid("Crate", {2.4f, 0.5f, 1.2f}, {0.5f, 0.5f, 0.5f}, Scale(kWood, 0.85f));
  kit.Solid("SmallCrate", {4.4f, 0.35f, -2.6f}, {0.35f, 0.35f, 0.35f}, Scale(kWood, 0.95f));
  MeshBuilder tree("YardTree");
  tree.AddCylinder({0.0f, 0.6f, 0.0f}, {0.0f, 1.0f, 0.0f}, 0.18f, 0.6f, 8, Rgb(120, 80, 50), Rgb(120, 80, 50));
  tree.AddCone({0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 1.0f, 2.2f, 9, Rgb(60, 150, 80));
  engine::GameObject* pine = kit.Look("Tree", kit.yard, tree);
  pine->transform().SetLocalPosition({-4.6f, 0.0f, 3.2f});
  // Covers the trunk only, 1.2 high from the ground up; the branches get no collider here.
  auto* trunk = pine->AddComponent<engine::BoxCollider>();
  trunk->size = {0.4f, 1.2f, 0.4f};
  trunk->center = {0.0f, 0.6f, 0.0f};
}

void BuildGold(const YardKit& kit) {
  for (const glm::vec2 place : kGoldPlaces) {
    MeshBuilder ingot("GoldBar");
    ingot.AddTaperedBox({0.0f, 0.0f, 0.0f}, {0.48f, 0.2f, 0.28f}, 0.11f, 0.07f, 0.07f, Rgb(255, 196, 40));
    engine::GameObject* gold = kit.Look("Gold", kit.yard, ingot);
    gold->SetTag("gold");
    // The place's y is depth, so it goes into z.
    gold->transform().SetLocalPosition({place.x, 0.3f, place.y});
    auto* pickUp = gold->AddComponent<engine::BoxCollider>();
    pickUp->size = {0.9f, 0.8f, 0.9f};
    // A trigger reports the overlap instead of blocking, so the walker can step into the box.
    // Centred at 0.3 and 0.8 high, it spans -0.1 to 0.7 and so meets the walker's body, which
    // starts at 0.
    pickUp->isTrigger = true;
    auto* turning = gold->AddComponent<ZiXuanZhuang>();
    turning->offect = {0.0f, 1.0f, 0.0f};
    turning->speed = kGoldTurnSpeed;
  }
}

// A blocky figure, feet at -0.8 from its middle, facing +z, with a paper scroll on its back.
PlayerCtrl* BuildWalker(const YardKit& kit) {
  engine::GameObject* walker = engine::GameObject::Create("Walker", kit.yard);
  // The height is half the controller's 1.6, which puts the feet at y 0; change one and the other
  // must follow.
  walker->transform().SetLocalPosition({-0.8f, 0.8f, -0.6f});
  auto* body = walker->AddComponent<engine::CharacterController>();
  body->radius = 0.35f;
  body->height = 1.6f;
  MeshBuilder figure("Walker");
  const engine::Color shirt = Rgb(226, 72, 60), trousers = Rgb(52, 74, 150), skin = Rgb(250, 200, 158);
  for (float side : {-1.0f, 1.0f}) {
    figure.AddBox({side * 0.13f, 0.3f, 0.0f}, {0.11f, 0.3f, 0.12f}, trousers);
    figure.AddBox({side * 0.37f, 0.88f, 0.0f}, {0.08f, 0.28f, 0.09f}, shirt);
    // The eyes' middles lie on the face at z 0.2, so 0.01 of each stands out in front of it.
    figure.AddBox({side * 0.08f, 1.42f, 0.2f}, {0.03f, 0.03f, 0.01f}, Rgb(30, 30, 40));
  }
  figure.AddBox({0.0f, 0.88f, 0.0f}, {0.28f, 0.3f, 0.17f}, shirt);
  figure.AddBox({0.0f, 1.38f, 0.0f}, {0.2f, 0.2f, 0.2f}, skin);
  figure.AddBox({0.0f, 1.59f, -0.02f}, {0.21f, 0.05f, 0.21f}, Rgb(90, 60, 40));
  // The figure is modelled from the feet up, while the walker's origin is its middle, so it is
  // lowered by the same 0.8.
  kit.Look("Figure", &walker->transform(), figure)->transform().SetLocalPosition({0.0f, -0.8f, 0.0f});
  MeshBuilder roll("Scroll");
  roll.AddCylinder({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 0.1f, 0.3f, 10, Rgb(244, 236, 214), Rgb(200, 60, 50));
  engine::GameObject* scroll = kit.Look("Juanzhi1", &walker->transform(), roll);
  // The back is at z -0.17 and the roll's radius is 0.1, so at -0.24 it sinks 0.03 into the shirt
  // and leaves no gap.
  scroll->transform().SetLocalPosition({0.0f, 0.2f, -0.24f});
  walker->AddComponent<JueseObj>()->Juanzhi1 = scroll;

  auto* walking = walker->AddComponent<PlayerCtrl>();
  walking->controller = body;
  return walking;
}

// The stick sits in the corner's lower left, over the yard it walks the figure about.
void BuildJoystick(engine::GameObject* canvas, PlayerCtrl* walker) {
  engine::GameObject* base = UiElement("Joystick", canvas, {0.0f, 0.0f}, {84.0f, 88.0f}, {132.0f, 132.0f});
  base->AddComponent<engine::UiImage>()->texture = CaptureArtwork().joystickBase.get();
  engine::GameObject* knob = UiElement("Knob", base, {0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f});
  auto* knobImage = knob->AddComponent<engine::UiImage>();
  knobImage->texture = CaptureArtwork().joystickKnob.get();
  // Lets a press on the knob fall through to the base, which carries the joystick.
  knobImage->raycastTarget = false;
  auto* stick = base->AddComponent<engine::UiJoystick>();
  stick->radius = 44.0f;
  stick->knob = knob->GetComponent<engine::UiRect>();
  // Looked up afresh at each move, so a drag does nothing once the walker is gone.
  const engine::Handle<PlayerCtrl> walking = walker;
  stick->onMove = [walking](glm::vec2 deflection) {
    if (PlayerCtrl* figure = walking.get()) figure->MoveInRightJoyStick(deflection.x, deflection.y);
  };
  stick->onRelease.AddListener(walker, [walker] { walker->Stand(); });
}

}  // namespace

PlayerCtrl* BuildWalkerYard(engine::GameObject* canvas) {
  engine::GameObject* yard = engine::GameObject::Create("Yard");
  yard->transform().SetPosition(kYardPlace);
  const YardKit kit{&yard->transform(), std::make_shared<engine::Material>()};
  BuildGround(kit);
  BuildGold(kit);
  PlayerCtrl* walker = BuildWalker(kit);
  PutOnLayer(yard, kCaptureLayer);

  engine::GameObject* eye = BuildCornerCamera("YardCamera", kWalkerCorner, kSky)->gameObject();
  eye->transform().SetPosition(kYardPlace + kYardEye);
  // Both points are measured from the yard's middle, so their difference (0, -9, 11.1) gives the
  // view direction without the yard's place.
  eye->transform().SetRotation(engine::LookRotation(kYardLookAt - kYardEye));
  FrameCorner(canvas, kWalkerCorner);
  BuildJoystick(canvas, walker);
  return walker;
}

}  // namespace scenes
