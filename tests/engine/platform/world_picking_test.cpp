// Pointers on 3D objects in a world with the standard systems: the main camera's ray finds
// the nearest collider, and the press goes to the first object upwards that takes pointers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/platform/standard_systems.h"
#include "engine/render/camera_component.h"
#include "engine/render/screen.h"
#include "engine/ui/pointer_event.h"

namespace engine {
namespace {

struct ClickLog : Behaviour<ClickLog> {
  std::vector<std::string>* journal = nullptr;
  void OnPointerClick(const PointerEvent& event) override {
    // Writes the receiver's name, with a mark if the event names some other object as pressed. For
    // a click on the wing the pressed object must be the car, which takes the pointer, not the
    // part that was hit.
    journal->push_back(gameObject()->name() + (event.pressed.get() == gameObject() ? "" : " (not pressed)"));
  }
};

struct WorldPicking : ::testing::Test {
  // The standard systems come first because input() reads through the InputSystem pointer without
  // a check. Screen and input get the same size so that a point projected by the camera can be
  // pushed as a touch.
  WorldPicking() {
    InstallStandardSystems(world);
    Screen::SetSize({720, 1280});
    input().SetScreenSize(720, 1280);
    camera = world.CreateGameObject("camera")->AddComponent<Camera>();
    // Clears one bit of the mask, so the camera draws every layer it did before except the hidden
    // one.
    camera->cullingMask &= ~(1u << kHiddenLayer);
  }
  Input& input() { return world.GetSystem<InputSystem>()->input; }
  GameObject* Box(const std::string& name, glm::vec3 position, GameObject* parent = nullptr, int layer = 0) {
    GameObject* object = world.CreateGameObject(name);
    if (parent) object->transform().SetParent(&parent->transform());
    object->transform().SetPosition(position);
    object->SetLayer(layer);
    object->AddComponent<BoxCollider>()->size = glm::vec3(2.0f);
    return object;
  }
  GameObject* Logged(GameObject* object) {
    object->AddComponent<ClickLog>()->journal = &journal;
    return object;
  }
  // Press and release fall in separate frames at the same point, which makes a click. The journal
  // is emptied as it is returned, so each tap reports only its own clicks.
  std::vector<std::string> Tap(glm::vec3 worldPoint) {
    const glm::vec3 screen = camera->WorldToScreenPoint(worldPoint);
    input().PushTouchDown(1, {screen.x, screen.y});
    world.Frame(1.0f / 60);
    input().PushTouchUp(1, {screen.x, screen.y});
    world.Frame(1.0f / 60);
    return std::exchange(journal, {});
  }

  static constexpr int kHiddenLayer = 8;
  World world;
  Camera* camera = nullptr;
  std::vector<std::string> journal;
};

TEST_F(WorldPicking, ThePressGoesToTheNearestHitsReceiver) {
  Logged(Box("door", {0, 0, 10}));
  // The car has a receiver but no collider, and the wing below has a collider but no receiver, so
  // the click has to climb from part to parent.
  GameObject* car = Logged(world.CreateGameObject("car"));
  Box("wing", {-2.5f, 0, 10}, car);
  Box("shade", {2.5f, 0, 8});
  Logged(Box("behind shade", {5, 0, 16}));  // on the same ray, twice as far
  Logged(Box("not drawn", {0, 3, 10}, nullptr, kHiddenLayer));
  Box("glass", {0, -3, 10}, nullptr, Layers::NameToLayer("Ignore Raycast"));
  Logged(Box("floor", {0, -6, 20}));  // on the same ray, twice as far
  // Only the receiver is switched off. The box keeps its collider, so the ray still stops there
  // but finds nobody to take the click.
  Logged(Box("switched off", {0, 6, 10}))->GetComponent<ClickLog>()->SetEnabled(false);
  world.Frame(1.0f / 60);

  const struct {
    const char* what;
    glm::vec3 at;
    std::vector<std::string> clicked;
  } cases[] = {
      {"a part with its own receiver", {0, 0, 10}, {"door"}},
      {"a part whose parent takes the pointer", {-2.5f, 0, 10}, {"car"}},
      {"the nearest collider decides, even without a receiver", {2.5f, 0, 8}, {}},
      {"a layer the camera does not draw", {0, 3, 10}, {}},
      {"a collider on Ignore Raycast lets the ray through", {0, -3, 10}, {"floor"}},
      {"a receiver that is switched off", {0, 6, 10}, {}},
      {"empty space", {6, 6, 10}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Tap(c.at), c.clicked) << c.what;
}

TEST_F(WorldPicking, APartThatMovesIsPickedWhereItIsNow) {
  GameObject* door = Logged(Box("door", {0, 0, 10}));
  world.Frame(1.0f / 60);
  // The box reaches one unit to each side, so at x 3 it covers 2 to 4 and the ray through x 0
  // misses it. No frame is run between the move and the tap.
  door->transform().SetPosition({3, 0, 10});
  EXPECT_TRUE(Tap({0, 0, 10}).empty());
  EXPECT_EQ(Tap({3, 0, 10}), std::vector<std::string>{"door"});
  // Tap can still project through its own pointer to the camera, so the touch lands where it did
  // before and only the picking lacks a camera.
  camera->gameObject()->SetActive(false);
  EXPECT_TRUE(Tap({3, 0, 10}).empty()) << "no main camera, no picking";
}

}  // namespace
}  // namespace engine
