// The showroom's car and scene: every piece the exploded view pulls apart is there under its
// name, well formed and inside the car's box, the scene wires the paint to every panel, the
// decorations unfold without allocating, a resized window keeps the car and the rings in
// place, and leaving it leaves nothing of it behind.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera_component.h"
#include "engine/render/screen.h"
#include "engine/platform/standard_systems.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_rect.h"
#include "game/showroom/car_body_color.h"
#include "game/showroom/cmera_orbit.h"
#include "game/showroom/bill_board.h"
#include "game/showroom/event_center.h"
#include "game/showroom/event_trigger_listener.h"
#include "game/showroom/global.h"
#include "game/showroom/mouse_lock.h"
#include "game/showroom/rect_mesh.h"
#include "game/showroom/rect_mesh_anim.h"
#include "game/showroom/ui_explode.h"
#include "game/showroom/ui_light_flare.h"
#include "scenes/content/showroom_car.h"
#include "scenes/scene_catalog.h"
#include "tests/support/counting_new.h"

namespace scenes {
namespace {

// A world with every system and scene, on the reference phone screen.
void PrepareWorld(engine::World& world) {
  engine::InstallStandardSystems(world);
  engine::CurrentInput().SetScreenSize(720, 1280);
  RegisterAll(world);
}

// The showroom opened and through its first frames, so every piece has started.
bool OpenShowroom(engine::World& world) {
  PrepareWorld(world);
  if (!world.LoadScene("Showroom")) return false;
  for (int frame = 0; frame < 3; ++frame) world.Frame(1.0f / 60);
  return true;
}

TEST(ShowroomCar, EveryPieceIsThereOnceWellFormedAndInsideTheCarsBox) {
  const std::vector<ShowroomCarPiece> pieces = BuildShowroomCar();
  std::map<std::string, int> seen;
  bool panelsFirst = true, paintSeenEnd = false;
  for (const ShowroomCarPiece& piece : pieces) {
    SCOPED_TRACE(piece.name);
    ++seen[piece.name];
    const bool paint = piece.finish == ShowroomFinish::Paint;
    EXPECT_EQ(paint, piece.name.rfind("Body", 0) == 0) << "painted exactly when named Body...";
    if (!paint) paintSeenEnd = true;
    if (paint && paintSeenEnd) panelsFirst = false;
    const engine::Mesh& mesh = *piece.mesh;
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    for (uint32_t index : mesh.indices) ASSERT_LT(index, mesh.positions.size());
    for (size_t k = 0; k < mesh.positions.size(); ++k) {
      const glm::vec3 p = mesh.positions[k] + piece.position;
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
      ASSERT_NEAR(glm::length(mesh.normals[k]), 1.0f, 1e-3f);
      // Mirrors stand a little proud of the body's width, as they do on a real car.
      EXPECT_LE(std::abs(p.x), kShowroomCarWidth * 0.5f + 0.1f);
      EXPECT_LE(std::abs(p.z), kShowroomCarLength * 0.5f + 0.05f);
      EXPECT_GE(p.y, -1e-4f);
      EXPECT_LE(p.y, kShowroomCarHeight + 0.02f);
    }
  }
  EXPECT_TRUE(panelsFirst);
  for (const char* name : {"BodyBonnet", "BodyRoof", "BodyBoot", "BodyDoorL", "BodyDoorR", "BodyWingFL", "BodyWingFR",
                           "BodyWingRL", "BodyWingRR", "BodyBumperFront", "BodyBumperRear", "Glass", "WheelFL",
                           "WheelFR", "WheelRL", "WheelRR", "LampFrontL", "LampFrontR", "LampRearL", "LampRearR",
                           "Interior", "Underside"})
    EXPECT_EQ(seen[name], 1) << name;
}

TEST(ShowroomScene, OpensByNameWithEveryPanelClickableAndTheCameraOnTheCar) {
  engine::World world;
  ASSERT_TRUE(OpenShowroom(world));
  auto* paint = world.FindObjectOfType<CarBodyColor>();
  ASSERT_NE(paint, nullptr);
  int panels = 0;
  for (const ShowroomCarPiece& piece : BuildShowroomCar()) panels += piece.finish == ShowroomFinish::Paint;
  EXPECT_EQ(paint->count, panels);
  for (const auto& item : paint->items) {
    EXPECT_NE(item->gameObject()->GetComponent<engine::Collider>(), nullptr) << item->gameObject()->name();
    EXPECT_NE(item->gameObject()->GetComponent<EventTriggerListener>(), nullptr) << item->gameObject()->name();
  }
  auto* orbit = world.FindObjectOfType<CmeraOrbit>();
  ASSERT_NE(orbit, nullptr);
  EXPECT_TRUE(orbit->cameraRootTf && orbit->cameraTf);
  EXPECT_EQ(orbit->isAlreadyFire.size(), 2u) << "a window for each side of the car";
}

TEST(ShowroomScene, TheDrawingOfTheSideTurnedToUnfoldsWithoutAllocatingEachFrame) {
  engine::World world;
  ASSERT_TRUE(OpenShowroom(world));
  engine::GameObject* left = world.Find("Decorations/LeftDecorations");
  ASSERT_NE(left, nullptr);
  const auto* bars = left->GetComponentInChildren<RectMeshAnim>();
  ASSERT_NE(bars, nullptr);
  ASSERT_GT(bars->count, 0);
  for (const auto& bar : bars->rectMeshes) EXPECT_EQ(bar->length(), 0.0f) << "folded while the camera looks at the car's front";

  // The camera's yaw from the front left three-quarters round to the car's left side.
  world.FindObjectOfType<CmeraOrbit>()->targetEulerAngle.y = -55.0f;
  for (int frame = 0; frame < 30; ++frame) world.Frame(1.0f / 60);
  const std::size_t before = AllocationCount();
  for (int frame = 0; frame < 60; ++frame) world.Frame(1.0f / 60);
  EXPECT_EQ(AllocationCount() - before, 0u) << "while the bars grow and the arcs sweep";
  for (int frame = 0; frame < 30; ++frame) world.Frame(1.0f / 60);
  for (int i = 0; i < bars->count; ++i) {
    EXPECT_GT(bars->lengths[static_cast<size_t>(i)], 0.0f);
    EXPECT_EQ(bars->rectMeshes[static_cast<size_t>(i)]->length(), bars->lengths[static_cast<size_t>(i)]);
  }
}

// A window made narrow after the showroom opened: the camera sees more of the height so that
// the car still fits, and each toggle's ring stays round its button.
TEST(ShowroomScene, AWindowMadeNarrowKeepsTheCarAcrossItAndEachRingOnItsButton) {
  engine::World world;
  ASSERT_TRUE(OpenShowroom(world));
  engine::Camera* eye = Global::Instance->mainCamera.get();
  const float wide = eye->fieldOfView;
  engine::CurrentInput().SetScreenSize(390, 844);
  engine::Screen::SetSize({390, 844});
  for (int frame = 0; frame < 3; ++frame) world.Frame(1.0f / 60);
  EXPECT_GT(eye->fieldOfView, wide + 5.0f);
  for (const std::string name : {"LightsButton", "ExplodeButton"}) {
    SCOPED_TRACE(name);
    const engine::GameObject* button = world.Find("Canvas/" + name);
    const engine::GameObject* ring = world.Find("CameraRoot/Main Camera/" + name + "Ring");
    ASSERT_TRUE(button && ring);
    const glm::vec4 rect = button->GetComponent<engine::UiRect>()->GetWorldRect();
    const glm::vec3 middle = eye->WorldToScreenPoint(ring->transform().position());
    EXPECT_NEAR(middle.x, rect.x + rect.z * 0.5f, 0.5f);
    EXPECT_NEAR(middle.y, rect.y + rect.w * 0.5f, 0.5f);
  }
}

TEST(ShowroomScene, EachOpenedLabelStandsOnItsPart) {
  engine::World world;
  ASSERT_TRUE(OpenShowroom(world));
  world.FindObjectOfType<UIExplode>()->ClickButton();
  for (int frame = 0; frame < 60; ++frame) world.Frame(1.0f / 60);
  const auto* labels = world.FindObjectOfType<BillBoard>();
  const engine::Camera* eye = Global::Instance->mainCamera.get();
  ASSERT_EQ(labels->billBoardItems.size(), 5u);
  for (size_t j = 0; j < labels->billBoardItems.size(); ++j) {
    SCOPED_TRACE(labels->billBoardItems[j]->uiText->text);
    const glm::vec3 part = eye->WorldToScreenPoint(labels->targetTfs[j]->position());
    const glm::vec4 stem = labels->billBoardItems[j]->leader->GetWorldRect();
    EXPECT_NEAR(stem.x + stem.z * 0.5f, part.x, 1.0f);
    EXPECT_NEAR(stem.y, part.y, 1.0f) << "the stem's foot is on the part";
  }
}

// Seen side on with the exploded view open, each side's drawing stands clear above the part
// labels, with room under its lowest line for a name tab lifted once more over a neighbour.
TEST(ShowroomScene, SeenSideOnTheOpenViewsLabelsStandClearUnderTheDrawing) {
  struct Side {
    const char* name;
    float yaw;
    const char* lowestLine;
  };
  for (const Side& side : {Side{"left", -55.0f, "Decorations/LeftDecorations/Bars/Wheelbase"},
                           Side{"right", 125.0f, "Decorations/RightDecorations/Bars/Rule"}}) {
    SCOPED_TRACE(side.name);
    engine::World world;
    ASSERT_TRUE(OpenShowroom(world));
    world.FindObjectOfType<UIExplode>()->ClickButton();
    world.FindObjectOfType<CmeraOrbit>()->targetEulerAngle.y = side.yaw;
    for (int frame = 0; frame < 180; ++frame) world.Frame(1.0f / 60);
    const engine::GameObject* line = world.Find(side.lowestLine);
    ASSERT_NE(line, nullptr);
    ASSERT_GT(line->GetComponent<RectMesh>()->length(), 0.0f) << "the drawing is unfolded";
    const float lineHeight = Global::Instance->mainCamera->WorldToScreenPoint(line->transform().position()).y;
    for (const auto& item : world.FindObjectOfType<BillBoard>()->billBoardItems) {
      const glm::vec4 tab = item->tag->GetWorldRect();
      EXPECT_LT(tab.y + 2.0f * tab.w, lineHeight) << item->uiText->text;
    }
  }
}

size_t ShowroomSubscribers() {
  return EventCenter::BillBoardEvent::SubscriberCount() + EventCenter::CameraEvent::SubscriberCount() +
         EventCenter::UIEvent::SubscriberCount() + EventCenter::ConfigEvent::SubscriberCount();
}

// Opened, used (the colour ring, both buttons) and left again and again: nothing it made is
// called or running once it is gone.
TEST(ShowroomScene, OpeningAndLeavingItAHundredTimesLeavesNoSubscriberTweenOrLock) {
  engine::World world;
  PrepareWorld(world);
  world.AddScene(90, "Empty", [] {});
  const size_t before = ShowroomSubscribers();
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(world.LoadScene("Showroom"));
    for (int frame = 0; frame < 3; ++frame) world.Frame(1.0f / 60);
    ASSERT_GT(ShowroomSubscribers(), before);
    EventCenter::ConfigEvent::RaiseClickBody(true);
    world.FindObjectOfType<UILightFlare>()->ClickButton();
    world.FindObjectOfType<UIExplode>()->ClickButton();
    world.Frame(1.0f / 60);
    ASSERT_GT(engine::Tweens::TotalPlaying(), 0u);
    ASSERT_TRUE(world.LoadScene("Empty"));
    world.Frame(1.0f / 60);
    world.Frame(1.0f / 60);
    ASSERT_EQ(ShowroomSubscribers(), before);
    ASSERT_EQ(engine::Tweens::TotalPlaying(), 0u);
    ASSERT_TRUE(world.GetSystem<engine::UiEventSystem>()->interfaceInputEnabled()) << "no rest outlives the scene";
    ASSERT_EQ(MouseLock::Instance, nullptr);
    ASSERT_EQ(Global::Instance, nullptr);
  }
}

}  // namespace
}  // namespace scenes
