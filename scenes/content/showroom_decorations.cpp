#include "scenes/content/showroom_decorations.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/constants.hpp>

#include "engine/math/rotation.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/world_text.h"
#include "game/showroom/mesh_anim_manager.h"
#include "game/showroom/rect_mesh_anim.h"
#include "game/showroom/ring_mesh_anim.h"
#include "game/showroom/text_mesh_anim.h"
#include "scenes/content/showroom_car.h"
#include "scenes/content/showroom_studio.h"

namespace scenes {

std::shared_ptr<engine::Material> DecorationLineMaterial() {
  static const std::shared_ptr<engine::Material> material = [] {
    auto made = std::make_shared<engine::Material>(engine::ShaderKind::UnlitColor);
    made->name = "DecorationLine";
    made->queue = engine::RenderQueue::Transparent;
    made->cullBackFaces = false;
    return made;
  }();
  return material;
}

namespace {

using Align = RectMesh::PivotAlign;

constexpr float kDrawingOut = 1.25f;  // the drawings stand just outside the mirrors
constexpr float kLine = 0.028f;       // a drawn line's thickness
constexpr float kWheelCentre = kPlinthHeight + kShowroomWheelRadius;
constexpr float kWheelArc = 0.58f;    // round the wheel arch
// The drawings stand clear above the exploded view's part labels, seen side on: a name tab
// lifted once over a crowded neighbour still stays under the lowest line.
constexpr float kWheelbaseHeight = 2.45f;
constexpr float kLengthHeight = 3.0f;
constexpr float kDialHeight = 3.0f;
constexpr float kRuleHeight = 2.38f;  // the dials' base line, just under their open ends
constexpr float kDialRadius = 0.56f;
constexpr float kDialSweep = 270.0f;  // the dial's scale, clockwise from its lower left

const glm::vec4 kLight{0.5f, 0.86f, 1.0f, 0.95f};
const glm::vec4 kFaint{0.75f, 0.9f, 1.0f, 0.35f};
const glm::vec4 kAccent{1.0f, 0.64f, 0.18f, 1.0f};
const glm::vec4 kCaption{0.94f, 0.97f, 1.0f, 1.0f};

// One side's drawing: its three animated groups and the way it faces its viewer.
struct Side {
  engine::GameObject* bars;
  engine::GameObject* arcs;
  engine::GameObject* captions;
  float sign;  // -1 on the car's left, 1 on its right

  glm::vec3 out() const { return {sign, 0.0f, 0.0f}; }
  // The viewer's screen right: the car's tail seen from the left, its nose from the right.
  glm::vec3 right() const { return {0.0f, 0.0f, sign}; }
  // A point on the drawing: `along` the car, `height` above the floor.
  glm::vec3 At(float along, float height) const { return {sign * kDrawingOut, height, along}; }
  // A direction on the drawing, `degrees` counterclockwise from the viewer's right.
  glm::vec3 Direction(float degrees) const {
    const float a = glm::radians(degrees);
    return right() * std::cos(a) + engine::kWorldUp * std::sin(a);
  }
};

engine::GameObject* Piece(engine::GameObject* group, const char* name, glm::vec3 at, engine::Quaternion rotation,
                          glm::vec4 color) {
  engine::GameObject* piece = engine::GameObject::Create(name, &group->transform());
  piece->transform().SetPosition(at);
  piece->transform().SetRotation(rotation);
  auto* renderer = piece->AddComponent<engine::MeshRenderer>();
  renderer->material = DecorationLineMaterial();
  renderer->color = color;
  return piece;
}

// A line of `length` along `along` in the drawing's plane, growing from `at` as `align` says.
void Bar(const Side& side, const char* name, glm::vec3 at, glm::vec3 along, float length, Align align,
         glm::vec4 color = kLight) {
  auto* bar = Piece(side.bars, name, at, engine::LookRotation(along, side.out()), color)->AddComponent<RectMesh>();
  bar->m_Width = kLine;
  bar->m_Length = length;
  bar->lengthAlign = align;
}

// An arc round `centre` facing `normal`, from the direction `start` sweeping `sweep` degrees
// (towards normal x start when positive).
void Arc(engine::GameObject* group, const char* name, glm::vec3 centre, glm::vec3 normal, glm::vec3 start,
         float radius, float width, float sweep, glm::vec4 color) {
  const engine::Quaternion facing = engine::LookRotation(glm::cross(start, normal), normal);
  auto* arc = Piece(group, name, centre, facing, color)->AddComponent<RingMesh>();
  arc->segment = std::max(8, static_cast<int>(std::abs(sweep) / 4.0f));
  arc->_ringRadius = radius;
  arc->ringWidth = width;
  arc->_angleEnd = sweep;
}

void Caption(const Side& side, const std::string& text, glm::vec3 at, float size, glm::vec4 color = kCaption) {
  engine::GameObject* caption = engine::GameObject::Create(text, &side.captions->transform());
  caption->transform().SetPosition(at);
  caption->transform().SetRotation(engine::LookRotation(-side.out()));
  auto* label = caption->AddComponent<engine::WorldText>();
  label->text = text;
  label->characterSize = size;
  label->color = color;
}

Side MakeSide(engine::GameObject* parent, const char* name, float sign) {
  engine::GameObject* root = engine::GameObject::Create(name, &parent->transform());
  Side side{engine::GameObject::Create("Bars", &root->transform()), engine::GameObject::Create("Arcs", &root->transform()),
            engine::GameObject::Create("Captions", &root->transform()), sign};
  side.bars->AddComponent<RectMeshAnim>();
  side.arcs->AddComponent<RingMeshAnim>();
  // The captions pop in once the lines are mostly drawn.
  auto* captions = side.captions->AddComponent<TextMeshAnim>();
  captions->minDuration = 0.25f;
  captions->maxDuration = 0.45f;
  captions->minDelay = 0.7f;
  captions->maxDelay = 1.1f;
  return side;
}

// A light strip on the plinth's rim along this side, from its rear corner to its front one.
void PlinthArc(const Side& side) {
  const glm::vec3 rearCorner{side.sign * 0.5f, 0.0f, -0.866f};
  Arc(side.arcs, "PlinthArc", {0.0f, kPlinthHeight + 0.025f, 0.0f}, engine::kWorldUp, rearCorner, 2.95f, 0.12f,
      side.sign * 120.0f, kLight);
}

// The left side: arcs over the wheels with leaders up to the wheelbase, and the length above.
void DrawDimensions(const Side& side) {
  const glm::vec3 along{0.0f, 0.0f, 1.0f};
  const float half = kShowroomCarLength * 0.5f;
  const float wheelbase = kShowroomAxleFront - kShowroomAxleRear;
  const float middle = (kShowroomAxleFront + kShowroomAxleRear) * 0.5f;
  for (float axle : {kShowroomAxleFront, kShowroomAxleRear}) {
    Arc(side.arcs, "WheelArc", side.At(axle, kWheelCentre), side.out(), side.Direction(12.0f), kWheelArc, kLine * 1.3f,
        156.0f, kLight);
    const float top = kWheelCentre + kWheelArc;
    Bar(side, "Leader", side.At(axle, top), engine::kWorldUp, kWheelbaseHeight - top, Align::Left, kFaint);
    Bar(side, "WheelbaseTick", side.At(axle, kWheelbaseHeight), engine::kWorldUp, 0.16f, Align::Center);
  }
  Bar(side, "Wheelbase", side.At(middle, kWheelbaseHeight), along, wheelbase, Align::Center);
  for (float end : {-half, half}) {
    Bar(side, "Extension", side.At(end, 0.95f), engine::kWorldUp, kLengthHeight + 0.1f - 0.95f, Align::Left, kFaint);
    Bar(side, "LengthTick", side.At(end, kLengthHeight), engine::kWorldUp, 0.2f, Align::Center);
  }
  Bar(side, "Length", side.At(0.0f, kLengthHeight), along, kShowroomCarLength, Align::Center);
  Caption(side, "WHEELBASE  2.76 m", side.At(middle, kWheelbaseHeight + 0.17f), 0.16f);
  Caption(side, "LENGTH  4.50 m", side.At(0.0f, kLengthHeight + 0.17f), 0.16f);
  Caption(side, "DIMENSIONS", side.At(0.0f, kLengthHeight + 0.62f), 0.24f, kLight);
}

struct Dial {
  float along;
  const char* label;
  const char* value;
  const char* unit;
  float share;  // of the scale the needle reaches
};

void DrawDial(const Side& side, const Dial& dial) {
  const glm::vec3 centre = side.At(dial.along, kDialHeight);
  const glm::vec3 lowerLeft = side.Direction(225.0f);
  Arc(side.arcs, "DialScale", centre, side.out(), lowerLeft, kDialRadius, 0.022f, -kDialSweep, kFaint);
  Arc(side.arcs, "DialValue", centre, side.out(), lowerLeft, kDialRadius, 0.07f, -kDialSweep * dial.share, kAccent);
  Caption(side, dial.value, side.At(dial.along, kDialHeight + 0.05f), 0.32f);
  Caption(side, dial.unit, side.At(dial.along, kDialHeight - 0.22f), 0.14f, kLight);
  Caption(side, dial.label, side.At(dial.along, kDialHeight - kDialRadius + 0.06f), 0.15f);
}

// The right side: two dials above the car on a rule that spans its length.
void DrawDials(const Side& side) {
  const Dial dials[] = {{-1.05f, "POWER", "320", "hp", 0.78f}, {1.05f, "TOP SPEED", "250", "km/h", 0.7f}};
  for (const Dial& dial : dials) {
    DrawDial(side, dial);
    Bar(side, "RuleTick", side.At(dial.along, kRuleHeight), engine::kWorldUp, 0.16f, Align::Center);
  }
  Bar(side, "Rule", side.At(0.0f, kRuleHeight), {0.0f, 0.0f, 1.0f}, kShowroomCarLength, Align::Center);
  Caption(side, "PERFORMANCE", side.At(0.0f, kDialHeight + kDialRadius + 0.3f), 0.24f, kLight);
}

}  // namespace

engine::GameObject* AddShowroomDecorations() {
  engine::GameObject* holder = engine::GameObject::Create("Decorations");
  const Side left = MakeSide(holder, "LeftDecorations", -1.0f);
  const Side right = MakeSide(holder, "RightDecorations", 1.0f);
  DrawDimensions(left);
  DrawDials(right);
  PlinthArc(left);
  PlinthArc(right);
  auto* manager = holder->AddComponent<MeshAnimManager>();
  manager->leftRoot = left.bars->transform().parent()->gameObject();
  manager->rightRoot = right.bars->transform().parent()->gameObject();
  return holder;
}

}  // namespace scenes
