/*
 * Checks which object a pointer reaches and what it is told. The UiRaycast tests collect a UiTree
 * from a world and ask what lies under a point. The routing tests push touches or mouse events
 * into Input, run a frame so that the event system handles them, and then read the journal that
 * the PointerLog components share, or the effect on a button or joystick. Pushed input has no
 * effect until world.Frame runs, and a tree must be collected before it is asked. Points are
 * screen pixels with y counting up from the bottom.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_joystick.h"
#include "engine/ui/ui_modal.h"
#include "engine/ui/ui_text.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

using testing::MakeCanvas;
using testing::MakeRect;
using testing::RectSetup;

// One anchor serves as both lower and upper corner, so the rect keeps its given size whatever its
// parent's. Rects that stretch with the parent are written out in full instead.
RectSetup At(glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
  return {anchor, anchor, pivot, position, size};
}

// With raycast false the image is still part of the interface but lets the pointer through to what
// lies beneath.
GameObject* MakeImage(World& world, GameObject* parent, const std::string& name, const RectSetup& setup,
                      bool raycast = true) {
  GameObject* object = MakeRect(world, parent, name, setup);
  object->AddComponent<UiImage>()->raycastTarget = raycast;
  return object;
}

// The scene the hit tests share; the comments give each element's screen pixels.
struct HitScene {
  World world;
  HitScene() {
    // Made first but sorted above the main canvas.
    GameObject* overlay = MakeCanvas(world, {720, 1280}, 0, 1, "overlay");
    MakeImage(world, overlay, "H", At({0.5f, 0.5f}, {0.5f, 0.5f}, {-100, 0}, {100, 100}));  // 210..310, 590..690
    GameObject* canvas = MakeCanvas(world, {720, 1280});
    MakeImage(world, canvas, "A", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300}));      // 210..510, 490..790
    MakeImage(world, canvas, "B", At({0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {300, 300}));    // 310..610, 490..790
    MakeImage(world, canvas, "I", At({0, 1}, {0, 1}, {0, 0}, {200, 200}));                  // 0..200, 1080..1280
    MakeImage(world, canvas, "C", At({0, 1}, {0, 1}, {0, 0}, {300, 300}), false);           // 0..300, 980..1280
    // Would cover 260..460, 0..200, and so the tested point (360, 100), were it active.
    MakeImage(world, canvas, "D", At({0.5f, 0}, {0.5f, 0}, {0, 0}, {200, 200}))->SetActive(false);
    MakeImage(world, canvas, "G", At({0, 0}, {0, 0}, {0, 0}, {200, 200}));                  // 0..200, 0..200
    // E spans the whole canvas and F lies exactly over G. F comes later and would win the point
    // (100, 100), but its group does not block raycasts.
    GameObject* group = MakeRect(world, canvas, "E", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    group->AddComponent<AlphaGroup>()->blocksRaycasts = false;
    MakeImage(world, group, "F", At({0, 0}, {0, 0}, {0, 0}, {200, 200}));
  }
};

TEST(UiRaycast, FindsTheTopmostTargetUnderThePoint) {
  HitScene scene;
  UiTree tree;
  tree.Collect(scene.world, {720, 1280});
  const struct {
    glm::vec2 point;
    const char* expected;  // "" for nothing
  } cases[] = {
      {{250, 520}, "A"},  // only A
      {{400, 640}, "B"},  // A and B overlap: the later sibling is on top
      {{560, 640}, "B"},
      {{260, 640}, "H"},  // the higher sort order wins over hierarchy order
      {{100, 1200}, "I"}, // C covers it but does not take the pointer
      {{250, 1000}, ""},  // only C there
      {{360, 100}, ""},   // D is inactive
      {{100, 100}, "G"},  // F is in a group that lets the pointer through
      {{700, 1000}, ""},
  };
  for (const auto& c : cases) {
    const UiElement* hit = tree.Raycast(c.point);
    // No hit is turned into an empty name, so that it can be compared with the "" in the table.
    EXPECT_EQ(hit ? hit->object->name() : std::string(), c.expected) << c.point.x << ", " << c.point.y;
  }
}

// Canvases are found from the list of enabled ones, not by searching the world; the list's
// order changes as canvases come and go, the drawing order must not.
TEST(UiRaycast, CanvasesOfOneSortOrderStackInTheOrderTheyWereMadeAndOnlyTheirWorldsCount) {
  World world;
  const RectSetup whole = At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {720, 1280});
  GameObject* first = MakeCanvas(world, {720, 1280}, 0.0f, 0, "First");
  MakeImage(world, first, "under", whole);
  GameObject* second = MakeCanvas(world, {720, 1280}, 0.0f, 0, "Second");
  MakeImage(world, second, "over", whole);
  // Switching the first canvas off and on disturbs the list of enabled canvases. If the list's
  // order decided the drawing order, "under" could now end up on top.
  first->GetComponent<Canvas>()->SetEnabled(false);
  first->GetComponent<Canvas>()->SetEnabled(true);
  // Sort order 5 beats both canvases of the first world, so this image would win the raycast if
  // worlds were mixed up.
  World elsewhere;
  MakeImage(elsewhere, MakeCanvas(elsewhere, {720, 1280}, 0.0f, 5, "Elsewhere"), "other world", whole);
  UiTree tree;
  tree.Collect(world, {720, 1280});
  const UiElement* hit = tree.Raycast({360, 640});
  EXPECT_EQ(hit ? hit->object->name() : std::string(), "over");
  // One image per canvas; the canvases themselves are not counted as elements.
  EXPECT_EQ(tree.elements().size(), 2u);
  second->GetComponent<Canvas>()->SetEnabled(false);
  // The same tree is filled a second time, so Collect has to drop the earlier elements or "over"
  // would still be hit.
  tree.Collect(world, {720, 1280});
  hit = tree.Raycast({360, 640});
  EXPECT_EQ(hit ? hit->object->name() : std::string(), "under");
}

// An open panel marked modal takes every press: its own controls and what is drawn over it
// still get theirs, and once it is hidden the buttons under it are reachable again.
TEST(UiRaycast, AnOpenModalPanelTakesEveryPressThatMissesItsControls) {
  World world;
  GameObject* canvas = MakeCanvas(world, {720, 1280});
  MakeImage(world, canvas, "under", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {720, 1280}));
  GameObject* panel = MakeImage(world, canvas, "panel", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}));  // 160..560, 440..840
  panel->AddComponent<UiModal>();
  MakeImage(world, panel, "ok", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}));                   // 310..410, 590..690
  // A later sibling of the panel, so it is drawn above it and keeps its presses although the panel
  // is modal.
  MakeImage(world, canvas, "over", At({0.0f, 0.0f}, {0.0f, 0.0f}, {0, 0}, {100, 100}));                // 0..100, 0..100
  const struct {
    glm::vec2 point;
    bool panelShown;
    const char* expected;
  } cases[] = {
      {{360, 640}, true, "ok"},      {{200, 500}, true, "panel"}, {{700, 1200}, true, "panel"},
      {{50, 50}, true, "over"},      {{700, 1200}, false, "under"}, {{360, 640}, false, "under"},
  };
  for (const auto& c : cases) {
    // The panel is shared by the cases, so its state is set afresh each time and the tree is
    // collected after that.
    panel->SetActive(c.panelShown);
    UiTree tree;
    tree.Collect(world, {720, 1280});
    const UiElement* hit = tree.Raycast(c.point);
    EXPECT_EQ(hit ? hit->object->name() : std::string(), c.expected) << c.point.x << ", " << c.point.y;
  }
}

TEST(UiRaycast, FollowsTheTurnOfTheRect) {
  World world;
  GameObject* canvas = MakeCanvas(world, {720, 1280});
  GameObject* bar = MakeImage(world, canvas, "bar", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 40}));
  bar->transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
  UiTree tree;
  tree.Collect(world, {720, 1280});
  // Turned upright, the bar covers 340..380 across and 440..840 up, so (360, 800) is on it. The
  // point (500, 640) would hit the bar lying flat, at 160..560, but misses it now.
  EXPECT_NE(tree.Raycast({360, 800}), nullptr);
  EXPECT_EQ(tree.Raycast({500, 640}), nullptr);
}

// Notes every pointer hook it receives (entering and leaving only when asked to).
struct PointerLog : Behaviour<PointerLog> {
  // Not owned. It must be set before the first noted event, because Note uses it unchecked;
  // PointerRouting::Logged does that.
  std::vector<std::string>* journal = nullptr;
  // Off by default, so tests about presses need not list the hover notes in between.
  bool notesHover = false;
  // Notes read as object name, dot, hook, as in "left.down".
  void Note(const char* what) { journal->push_back(gameObject()->name() + "." + what); }
  void OnPointerEnter(const PointerEvent&) override {
    if (notesHover) Note("enter");
  }
  void OnPointerExit(const PointerEvent&) override {
    if (notesHover) Note("exit");
  }
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
  void OnDrag(const PointerEvent&) override { Note("drag"); }
};

struct PointerRouting : ::testing::Test {
  World world;
  Input* input = nullptr;
  UiEventSystem* events = nullptr;
  GameObject* canvas = nullptr;
  std::vector<std::string> journal;

  void SetUp() override {
    // This points into a system that the world owns, so it is valid only as long as the world is.
    input = &world.AddSystem(std::make_unique<InputSystem>())->input;
    input->SetScreenSize(720, 1280);
    events = world.AddSystem(std::make_unique<UiEventSystem>(world));
    events->SetInput(input);
    // The canvas matches the screen size set above, so layout units and screen pixels are the same
    // here.
    canvas = MakeCanvas(world, {720, 1280});
  }
  // Hands back the object it was given, so it can wrap a MakeImage call in place.
  GameObject* Logged(GameObject* object, bool notesHover = false) {
    auto* log = object->AddComponent<PointerLog>();
    log->journal = &journal;
    log->notesHover = notesHover;
    return object;
  }
  // A 200 x 100 button in the middle of the screen (260..460 across) that gives to 0.9 of
  // its size while held, counting its clicks into `clicks`.
  UiButton* GivingButton(int& clicks) {
    GameObject* object = MakeImage(world, canvas, "go", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}));
    auto* button = object->AddComponent<UiButton>();
    button->pressedScale = 0.9f;
    // The counter is captured by reference and must outlive the button's last click.
    button->onClick.AddListener([&clicks] { ++clicks; });
    return button;
  }
  // Each of these helpers pushes one event of touch 1 and runs one frame, so Down followed by Up
  // takes two frames. Events that must share a frame are pushed into input directly.
  void Down(glm::vec2 p) { input->PushTouchDown(1, p), world.Frame(1.0f / 60); }
  void Move(glm::vec2 p) { input->PushTouchMove(1, p), world.Frame(1.0f / 60); }
  void Up(glm::vec2 p) { input->PushTouchUp(1, p), world.Frame(1.0f / 60); }
};

TEST_F(PointerRouting, ClickNeedsDownAndUpOnTheSameElement) {
  Logged(MakeImage(world, canvas, "left", At({0.5f, 0.5f}, {0.5f, 0.5f}, {-150, 0}, {200, 200})));
  Logged(MakeImage(world, canvas, "right", At({0.5f, 0.5f}, {0.5f, 0.5f}, {150, 0}, {200, 200})));
  Down({210, 640});
  Up({210, 650});
  Down({210, 640});
  // Slides from left (110..310) onto right (410..610). The drag and the release still go to the
  // element that was pressed, and no click follows on either.
  Move({510, 640});
  Up({510, 640});
  const std::vector<std::string> expected = {"left.down", "left.up", "left.click", "left.down", "left.drag", "left.up"};
  EXPECT_EQ(journal, expected);
}

TEST_F(PointerRouting, AJoystickReportsItsDeflectionEveryHeldFrameAndItsRelease) {
  // A base of radius 100 whose middle is at (200, 300) on screen.
  GameObject* base = MakeImage(world, canvas, "stick", At({0, 0}, {0, 0}, {100, 200}, {200, 200}));
  GameObject* knob = MakeRect(world, base, "knob", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80}));
  auto* stick = base->AddComponent<UiJoystick>();
  stick->knob = knob->GetComponent<UiRect>();
  std::vector<glm::vec2> moves;
  int releases = 0;
  stick->onMove = [&](glm::vec2 deflection) { moves.push_back(deflection); };
  stick->onRelease.AddListener([&] { ++releases; });

  // The press itself already reports: 50 pixels right of the middle over a radius of 100 gives
  // 0.5.
  Down({250, 300});
  Move({200, 350});
  world.Frame(1.0f / 60);  // held still: it reports again
  Move({200, 600});        // far past the rim: full deflection, no more
  // One report for each of the four frames, including the one without new input.
  ASSERT_EQ(moves.size(), 4u);
  const glm::vec2 expected[] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 1.0f}};
  for (size_t i = 0; i < moves.size(); ++i) {
    EXPECT_NEAR(moves[i].x, expected[i].x, 1e-3f) << i;
    EXPECT_NEAR(moves[i].y, expected[i].y, 1e-3f) << i;
  }
  // The finger is 300 above the middle, but the knob stops at the radius.
  EXPECT_NEAR(knob->GetComponent<UiRect>()->anchoredPosition.y, 100.0f, 1e-3f);

  Up({200, 600});
  EXPECT_EQ(releases, 1);
  EXPECT_FALSE(stick->isHeld());
  EXPECT_EQ(knob->GetComponent<UiRect>()->anchoredPosition, glm::vec2(0.0f)) << "the knob springs back";
  world.Frame(1.0f / 60);
  EXPECT_EQ(moves.size(), 4u) << "nothing more once let go";
}

TEST_F(PointerRouting, PressOnAVisualChildReachesTheButtonAbove) {
  GameObject* button = Logged(MakeImage(world, canvas, "button", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100})));
  GameObject* label = MakeRect(world, button, "label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  // The label covers the whole button and takes the hit, but has no pointer hooks of its own, so
  // the events must climb to its parent.
  label->AddComponent<UiText>()->raycastTarget = true;
  Down({360, 640});
  Up({360, 640});
  const std::vector<std::string> expected = {"button.down", "button.up", "button.click"};
  EXPECT_EQ(journal, expected);
}

TEST_F(PointerRouting, ReportsPointersTheInterfaceTookAndHandsTheRestToTheWorldPicker) {
  MakeImage(world, canvas, "pause", At({1, 1}, {1, 1}, {0, 0}, {100, 100}));
  GameObject* car = Logged(world.CreateGameObject("car"));
  std::vector<glm::vec2> picked;
  // Stands in for the game's own lookup: the lower half of the screen is the car, the upper half
  // nothing.
  events->SetWorldPicker([&](glm::vec2 point) {
    picked.push_back(point);
    return point.y < 640 ? car : nullptr;
  });

  Down({680, 1240});
  EXPECT_TRUE(events->IsPointerOverUi());
  // The number is the touch id that Down pushes; the call without it asks about pointers in
  // general.
  EXPECT_TRUE(events->IsPointerOverUi(1));
  EXPECT_TRUE(picked.empty());
  Up({680, 1240});
  EXPECT_TRUE(events->pointerTakenByUi()) << "still taken in the frame it comes up";
  world.Frame(1.0f / 60);
  EXPECT_FALSE(events->IsPointerOverUi());

  Down({300, 200});
  EXPECT_FALSE(events->IsPointerOverUi());
  Up({300, 210});
  const std::vector<std::string> expected = {"car.down", "car.up", "car.click"};
  EXPECT_EQ(journal, expected);
  // One press and release on the world asks the picker twice, and the press on the pause button
  // adds nothing.
  EXPECT_EQ(picked.size(), 2u);
}

// A steering finger pressed nothing, so its moves skip the walk of the interface; the
// canvases still follow the screen, and the next press sees the interface as it is then.
TEST_F(PointerRouting, MovesOfAPressOnNothingLeaveTheInterfaceUnwalkedUntilTheNextPress) {
  GameObject* button = Logged(MakeImage(world, canvas, "button", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200})));
  // Hidden during the press so that it lands on nothing, then shown again while the finger is
  // still down.
  button->SetActive(false);
  Down({360, 640});
  EXPECT_FALSE(events->IsPointerOverUi());
  button->SetActive(true);
  // Halving the screen halves the canvas scale, so the button now covers 130..230 across and
  // 270..370 up, and the move to (200, 320) passes over it.
  input->SetScreenSize(360, 640);
  Move({200, 320});
  // Empty although the button is active under the finger, which shows that the move did not
  // collect the tree.
  EXPECT_TRUE(events->tree().elements().empty());
  EXPECT_EQ(canvas->GetComponent<Canvas>()->screenSize(), glm::vec2(360, 640));
  Up({200, 320});
  // A new press walks the interface again and finds the button at its new place.
  Down({180, 320});
  EXPECT_TRUE(events->IsPointerOverUi());
  EXPECT_EQ(events->tree().elements().size(), 1u);
  // The first press leaves no trace, and the second is still held when the test ends.
  const std::vector<std::string> expected = {"button.down"};
  EXPECT_EQ(journal, expected);
}

TEST_F(PointerRouting, ButtonTintsByStateAndIgnoresClicksWhenLocked) {
  int clicks = 0;
  UiButton* button = GivingButton(clicks);
  GameObject* object = button->gameObject();
  const UiImage* image = object->GetComponent<UiImage>();

  Down({360, 640});
  EXPECT_TRUE(button->isPressed());
  EXPECT_EQ(image->stateTint, button->pressedColor);
  EXPECT_FLOAT_EQ(object->transform().localScale().x, 0.9f) << "a held button gives";
  Move({700, 100});
  EXPECT_FALSE(button->isPressed()) << "sliding off lets go";
  EXPECT_FLOAT_EQ(object->transform().localScale().x, 1.0f);
  // Coming back before letting go makes it a click again, since the press began on this button.
  Move({360, 640});
  Up({360, 640});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(image->stateTint, button->normalColor);
  EXPECT_FLOAT_EQ(object->transform().localScale().x, 1.0f) << "let go, it springs back";

  // A group on the button's own object is enough to lock it: the click count stays at 1 and the
  // disabled tint shows.
  object->AddComponent<AlphaGroup>()->interactable = false;
  Down({360, 640});
  Up({360, 640});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(image->stateTint, button->disabledColor);
}

// A player's taps on a button that gives under the finger (GivingButton: 260..460 across,
// 270..450 while held). Each step is what the finger or the mouse does before one frame; a
// quick tap falls wholly inside one frame, as it does when a frame is slow or a browser page
// runs few of them. A tap on the button's edge counts though the button shrinks under it.
using Push = std::function<void(Input&)>;
// These build a step without touching any Input, so the table of cases can be set up before a
// world exists. The height is fixed at 640, the middle of the button.
Push Press(float x) { return [x](Input& in) { in.PushTouchDown(1, {x, 640}); }; }
Push Slide(float x) { return [x](Input& in) { in.PushTouchMove(1, {x, 640}); }; }
Push Lift(float x) { return [x](Input& in) { in.PushTouchUp(1, {x, 640}); }; }
Push Mouse(bool down, float x) { return [=](Input& in) { in.PushMouseButton(0, down, {x, 640}); }; }

struct TapCase {
  std::string name;
  // One inner list per frame, holding the pushes made before it; an empty list is a frame without
  // new input.
  std::vector<std::vector<Push>> steps;
  int clicks;
  float frameSeconds = 1.0f / 60;
};

// GoogleTest finds this by argument type and prints the case's name in messages instead of the raw
// bytes of the struct.
void PrintTo(const TapCase& tap, std::ostream* out) { *out << tap.name; }

struct QuickTaps : PointerRouting, ::testing::WithParamInterface<TapCase> {};

TEST_P(QuickTaps, EachPressAndReleaseOnTheButtonIsOneClick) {
  int clicks = 0;
  const UiButton* button = GivingButton(clicks);
  for (const auto& step : GetParam().steps) {
    for (const Push& push : step) push(*input);
    world.Frame(GetParam().frameSeconds);
  }
  EXPECT_EQ(clicks, GetParam().clicks);
  // A quick tap must also end cleanly, not leave the button held once its click is counted.
  EXPECT_FALSE(button->isPressed());
}

// At 455 the finger is on the button at rest (up to 460) but off it once it has shrunk (up to
// 450), and the tap must still count. At 470 it is beyond both, so letting go there gives no
// click. The empty frames at the end leave time for a tap that is spread over several frames to
// finish.
INSTANTIATE_TEST_SUITE_P(
    Ui, QuickTaps,
    ::testing::Values(TapCase{"FingerDownAndUpInOneFrame", {{Press(360), Lift(360)}, {}}, 1},
                      TapCase{"MouseDownAndUpInOneFrame", {{Mouse(true, 360), Mouse(false, 360)}, {}}, 1},
                      TapCase{"TwoTapsInOneSlowFrame",
                              {{Press(360), Lift(360), Press(362), Lift(362)}, {}, {}, {}}, 2, 0.25f},
                      TapCase{"QuickTapOnTheEdge", {{Press(455), Lift(455)}, {}}, 1},
                      TapCase{"HeldTapOnTheEdge", {{Press(455)}, {}, {Lift(455)}, {}}, 1},
                      TapCase{"SlidOffPastItsPlaceAtRest", {{Press(360)}, {Slide(470)}, {Lift(470)}, {}}, 0}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return info.param.name; });

// Has no behaviour; it exists to be destroyed while a listener is tied to it.
struct Owner : Behaviour<Owner> {};

TEST_F(PointerRouting, ListenerOfADestroyedComponentIsNeverCalled) {
  GameObject* object = MakeImage(world, canvas, "go", At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}));
  auto* button = object->AddComponent<UiButton>();
  GameObject* panel = world.CreateGameObject("panel");
  Owner* owner = panel->AddComponent<Owner>();
  int ownedCalls = 0;
  int plainCalls = 0;
  // Tied to the owner's life, unlike the listener after it, which stays as long as the button's
  // event keeps it.
  button->onClick.AddListener(owner, [&] { ++ownedCalls; });
  button->onClick.AddListener([&] { ++plainCalls; });
  Down({360, 640});
  Up({360, 640});
  world.Destroy(panel);
  world.Frame(1.0f / 60);
  Down({360, 640});
  Up({360, 640});
  // The first tap calls both listeners and the second, after the panel is gone, just the plain
  // one: 1 and 2.
  EXPECT_EQ(ownedCalls, 1);
  EXPECT_EQ(plainCalls, 2);
  // The dead listener has also been dropped from the list, not merely skipped.
  EXPECT_EQ(button->onClick.listenerCount(), 1u);
}

// Two buttons side by side and a car in the world below them.
struct HoverRouting : PointerRouting {
  void SetUp() override {
    // Must run first, since it creates the canvas and the event system used below.
    PointerRouting::SetUp();
    Logged(MakeImage(world, canvas, "left", At({0.5f, 0.5f}, {0.5f, 0.5f}, {-150, 0}, {200, 200})), true);
    Logged(MakeImage(world, canvas, "right", At({0.5f, 0.5f}, {0.5f, 0.5f}, {150, 0}, {200, 200})), true);
    GameObject* car = Logged(world.CreateGameObject("car"), true);
    // The car pointer is captured by value because the picker is called long after this local
    // variable is gone.
    events->SetWorldPicker([car](glm::vec2 point) { return point.y < 300 ? car : nullptr; });
  }
  void MouseTo(glm::vec2 p) { input->PushMouseMove(p), world.Frame(1.0f / 60); }
  void MouseButton(bool down, glm::vec2 p) { input->PushMouseButton(0, down, p), world.Frame(1.0f / 60); }
  // Returns the notes so far and empties the journal, so each check sees what happened since the
  // one before.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

TEST_F(HoverRouting, APressedFingerEntersWhatItSlidesOverAndLeavesOnRelease) {
  using Notes = std::vector<std::string>;
  Down({210, 640});
  EXPECT_EQ(Take(), (Notes{"left.enter", "left.down"}));
  // Hover moves to the right button, leaving before entering, while the drag still belongs to the
  // pressed left one.
  Move({510, 640});
  EXPECT_EQ(Take(), (Notes{"left.exit", "right.enter", "left.drag"}));
  Move({360, 1000});
  EXPECT_EQ(Take(), (Notes{"right.exit", "left.drag"}));
  Up({360, 1000});
  EXPECT_EQ(Take(), (Notes{"left.up"}));
  Down({100, 100});
  // A finger that lifts is over nothing any more, so the exit follows the click, though the finger
  // was still on the car.
  Up({110, 100});
  EXPECT_EQ(Take(), (Notes{"car.enter", "car.down", "car.up", "car.click", "car.exit"}));
  Down({360, 1000});
  Move({210, 640});
  Up({210, 640});
  EXPECT_TRUE(Take().empty()) << "a finger that went down on nothing is not followed";
}

TEST_F(HoverRouting, AFreeMouseEntersAndLeavesAsItMovesAndItsPressTakesOver) {
  using Notes = std::vector<std::string>;
  MouseTo({210, 640});
  // Moving within the same button must not add a second enter.
  MouseTo({220, 650});
  EXPECT_EQ(Take(), (Notes{"left.enter"}));
  MouseTo({510, 640});
  EXPECT_EQ(Take(), (Notes{"left.exit", "right.enter"}));
  MouseButton(true, {510, 640});
  world.Frame(1.0f / 60);
  EXPECT_EQ(Take(), (Notes{"right.down"})) << "held, the mouse is still over the same button";
  // The release ends the hover too. The mouse has to move again before it enters anything, as the
  // idle frame below confirms.
  MouseButton(false, {510, 640});
  EXPECT_EQ(Take(), (Notes{"right.up", "right.click", "right.exit"}));
  world.Frame(1.0f / 60);
  EXPECT_TRUE(Take().empty()) << "a mouse that did not move enters nothing";
  MouseTo({100, 100});
  EXPECT_EQ(Take(), (Notes{"car.enter"}));
  // The mouse still hovers over the car when the finger goes down; the finger's own notes come
  // first, then the car's exit.
  input->PushTouchDown(1, {210, 640});
  world.Frame(1.0f / 60);
  EXPECT_EQ(Take(), (Notes{"left.enter", "left.down", "car.exit"})) << "a finger's press ends the mouse's hover";
}

TEST_F(HoverRouting, ALockedInterfaceIgnoresPointersButTheWorldStillTakesThem) {
  using Notes = std::vector<std::string>;
  Down({210, 640});
  // Locked between press and release: the pressed button still gets its up and exit, so it is not
  // left hanging, but the click is withheld.
  events->SetInterfaceInputEnabled(false);
  Up({210, 640});
  EXPECT_EQ(Take(), (Notes{"left.enter", "left.down", "left.up", "left.exit"})) << "no click once locked";
  Down({510, 640});
  Up({510, 640});
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(events->interfaceInputEnabled());
  // The car is found by the world picker, not the interface, so the lock does not apply to it.
  Down({100, 100});
  Up({100, 100});
  EXPECT_EQ(Take(), (Notes{"car.enter", "car.down", "car.up", "car.click", "car.exit"}));
  events->SetInterfaceInputEnabled(true);
  Down({510, 640});
  Up({510, 640});
  EXPECT_EQ(Take(), (Notes{"right.enter", "right.down", "right.up", "right.click", "right.exit"}));
}

TEST(UiEventList, ListenersAddedOrRemovedDuringInvokeWaitOrStop) {
  UiEvent event;
  std::vector<int> calls;
  // Captured by reference because the id is not known until the second listener is added, after
  // the first one's lambda is made.
  int second = 0;
  event.AddListener([&] {
    calls.push_back(1);
    // Runs before the second listener's turn and must stop it within the same Invoke. On the next
    // Invoke the id is already gone, and removing it again has to change nothing.
    event.RemoveListener(second);
    event.AddListener([&] { calls.push_back(3); });
  });
  second = event.AddListener([&] { calls.push_back(2); });
  event.Invoke();
  EXPECT_EQ(calls, std::vector<int>{1});
  calls.clear();
  event.Invoke();
  // The listener added during the first Invoke now runs. The one added during this Invoke waits in
  // its turn, so there is a single 3.
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace engine
