/*
 * Drives the exploded view, its part labels and its two buttons through a real world: a test
 * raises a static event or clicks a button, steps frames, then reads back transforms, UI rects or
 * a log of what was heard. The base fixture installs the standard systems, sets a portrait screen
 * and turns seconds into frames. The label tests build a camera, a canvas and a label template on
 * top of it before raising anything. The events are static and outlive a test, so a listener has
 * to be off them before the object it points to is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/platform/standard_systems.h"
#include "engine/render/camera_component.h"
#include "engine/render/screen.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/showroom/bill_board.h"
#include "game/showroom/bill_board_engine.h"
#include "game/showroom/event_center.h"
#include "game/showroom/explode.h"
#include "game/showroom/global.h"
#include "game/showroom/mouse_lock.h"
#include "game/showroom/screen_resize.h"
#include "game/showroom/ui_explode.h"
#include "game/showroom/ui_light_flare.h"
#include "tests/support/frame.h"

namespace {

struct ShowroomWorld : ::testing::Test {
  engine::World world;
  ShowroomWorld() {
    engine::InstallStandardSystems(world);
    engine::CurrentInput().SetScreenSize(720, 1280);
  }
  void Seconds(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame instead of cutting down, so 0.55 s
    // gives 33 frames even if the product lands just under 33.
    for (int frames = static_cast<int>(seconds * 60 + 0.5f); frames > 0; --frames) world.Frame(kFrame);
  }
};

using ExplodeTest = ShowroomWorld;

TEST_F(ExplodeTest, PartsMoveOutFromTheWorldOriginThenShrinkAndComeBackOnClose) {
  struct Case {
    const char* what;
    glm::vec3 at;      // the part's world position
    glm::vec3 axis;
    float distance;
    glm::vec3 out;     // where it goes
  };
  // A part moves by its world position times the axis weights times the distance: (2, 1, -4) with
  // weights (1, 0, 0.5) and distance 1 moves by (2, 0, -2) to (4, 1, -6). A part at the origin
  // therefore stays there whatever its weights.
  const Case cases[] = {
      {"weighted per axis", {2, 1, -4}, {1, 0, 0.5f}, 1, {4, 1, -6}},
      {"a part at the origin stays", {0, 0, 0}, {1, 1, 1}, 2, {0, 0, 0}},
      {"no distance, no move", {1, 2, 3}, {1, 1, 1}, 0, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Under a parent that is moved and the part placed by world coordinates.
    engine::GameObject* root = world.CreateGameObject("Shell");
    // The raised parent tells world coordinates from local ones. The part at the world origin has
    // a local y of -0.5, so an offset taken from the local position would push it down by 1 in the
    // second case.
    root->transform().SetPosition({0, 0.5f, 0});
    engine::GameObject* part = world.CreateGameObject("Part", &root->transform());
    part->transform().SetPosition(c.at);
    part->transform().SetLocalScale({2, 2, 2});
    auto* explode = root->AddComponent<Explode>();
    explode->offsetAxis = c.axis;
    explode->distance = c.distance;
    world.Frame(kFrame);

    EventCenter::UIEvent::RaiseExplode(true);
    Seconds(0.3f);
    EXPECT_EQ(part->transform().localScale(), glm::vec3(2)) << "no part shrinks before 0.3 s";
    // The waits add up from the event, so this check falls at 0.85 s and the next at 1.15 s, each
    // 0.05 s past the end of its phase.
    Seconds(0.55f);
    const glm::vec3 moved = part->transform().position();
    EXPECT_NEAR(glm::distance(moved, c.out), 0.0f, 1e-4f) << "every move is over by 0.8 s";
    Seconds(0.3f);
    EXPECT_EQ(part->transform().localScale(), glm::vec3(0)) << "shrunk to nothing by 1.1 s";

    EventCenter::UIEvent::RaiseExplode(false);
    Seconds(1.15f);
    EXPECT_EQ(part->transform().localScale(), glm::vec3(2));
    EXPECT_NEAR(glm::distance(part->transform().position(), c.at), 0.0f, 1e-4f);
    // Destroying the root at once takes its Explode off the event before the next case adds
    // another, and leaves no listener for the raise after the loop.
    world.DestroyImmediate(root);
  }
  EventCenter::UIEvent::RaiseExplode(true);  // nobody is left to hear it
  world.Frame(kFrame);
}

struct LabelTest : ShowroomWorld {
  engine::Camera* camera = nullptr;
  BillBoard* labels = nullptr;
  // Kept in the order of the names given to Build, which is also the order of the labels, so one
  // index picks a part and its label.
  std::vector<engine::GameObject*> parts;

  // A camera 10 units back on -z looking at the origin, a full-screen label layer and a
  // template of a label with a text and a name tab on a sliding child.
  void Build(const std::vector<std::string>& names) {
    engine::GameObject* eye = world.CreateGameObject("Camera");
    eye->transform().SetPosition({0, 0, -10});
    camera = eye->AddComponent<engine::Camera>();
    auto* global = eye->AddComponent<Global>();
    global->mainCamera = camera;
    engine::GameObject* canvas = world.CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>()->matchWidthOrHeight = 1;
    canvas->AddComponent<ScreenResize>()->canvasScaler = canvas->GetComponent<engine::Canvas>();
    engine::GameObject* layer = world.CreateGameObject("Layer", &canvas->transform());
    layer->AddComponent<engine::UiRect>()->SetAnchors({0, 0}, {1, 1});
    engine::GameObject* label = world.CreateGameObject("Label", &layer->transform());
    label->AddComponent<engine::UiRect>()->SetAnchors({0, 0}, {0, 0});
    auto* item = label->AddComponent<BillBoardItem>();
    item->canvasGroup = label->AddComponent<engine::AlphaGroup>();
    engine::GameObject* slide = world.CreateGameObject("Slide", &label->transform());
    slide->AddComponent<engine::UiRect>();
    item->uiText = slide->AddComponent<engine::UiText>();
    item->tag = world.CreateGameObject("Tab", &slide->transform())->AddComponent<engine::UiRect>();
    item->tag->sizeDelta = {170, 44};
    // The template is switched off before the layer receives it, so that it does not show as a
    // label beside its copies.
    label->SetActive(false);
    labels = layer->AddComponent<BillBoard>();
    labels->itemObject = label;
    auto* named = world.CreateGameObject("Parts")->AddComponent<BillBoardEngine>();
    for (const std::string& name : names) {
      parts.push_back(world.CreateGameObject(name));
      // This is the address of the transform belonging to the object, not of the vector's slot, so
      // it stays good when parts grows and moves its elements.
      named->billBoardTfs.emplace_back(&parts.back()->transform());
    }
    // Tests read the labels as soon as Build returns, so the frames in which the copies are made
    // have to run here.
    world.Frame(kFrame);
    world.Frame(kFrame);
  }
  // A missing label makes at() throw, which fails the test instead of reading past the end.
  BillBoardItem& Item(size_t j) { return *labels->billBoardItems.at(j); }
  float Slide(size_t j) { return Item(j).rearrangeTransform->gameObject()->GetComponent<engine::UiRect>()->anchoredPosition.y; }
  float Lift(size_t j) { return Item(j).tag->anchoredPosition.y; }
};

// Markers are removed wherever they stand, in one pass whose result is not searched again. Taking
// the marker out of "BillboBillboard_ard_Seat" joins "Billbo" and "ard_Seat" into a new
// "Billboard_", and that one stays. A name that is nothing but the marker gives an empty label.
TEST_F(LabelTest, EachPartIsLabelledWithItsNameLessEveryBillboardMarker) {
  Build({"Billboard_Front_Billboard_Light", "Wheel", "Billboard_", "BillboBillboard_ard_Seat"});
  ASSERT_EQ(labels->count, 4);
  const char* expected[] = {"Front_Light", "Wheel", "", "Billboard_Seat"};
  for (size_t j = 0; j < 4; ++j) {
    EXPECT_EQ(Item(j).uiText->text, expected[j]);
    EXPECT_EQ(Item(j).transform().parent(), &labels->transform()) << "the copy sits in the container";
    EXPECT_FALSE(Item(j).gameObject()->activeSelf()) << "hidden until the view opens";
  }
}

TEST_F(LabelTest, ShownLabelsFollowTheirPartsFadeInAndDropThenFadeOutRiseAndHide) {
  Build({"Billboard_Engine", "Billboard_Roof"});
  parts[1]->transform().SetPosition({0, 2, 0});
  EventCenter::BillBoardEvent::RaiseShowBillBoard(true);
  // No frame has run since the event, so the handler itself must switch the label on and put it at
  // the start of its animation: transparent and 60 units up.
  EXPECT_TRUE(Item(0).gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(Item(0).canvasGroup->alpha, 0.0f);
  EXPECT_FLOAT_EQ(Slide(0), 60.0f);
  Seconds(1.0f);
  for (size_t j = 0; j < 2; ++j) {
    EXPECT_FLOAT_EQ(Item(j).canvasGroup->alpha, 1.0f);
    EXPECT_FLOAT_EQ(Slide(j), 0.0f);
  }
  // The part at the world origin lies on the camera's axis, so its label belongs at the middle of
  // the 720 by 1280 canvas, (360, 640).
  const glm::vec2 centre = Item(0).gameObject()->GetComponent<engine::UiRect>()->anchoredPosition;
  EXPECT_NEAR(centre.x, 360.0f, 0.5f);
  EXPECT_NEAR(centre.y, 640.0f, 0.5f);
  const glm::vec2 above = Item(1).gameObject()->GetComponent<engine::UiRect>()->anchoredPosition;
  EXPECT_NEAR(above.x, 360.0f, 0.5f);
  EXPECT_GT(above.y, 700.0f) << "a part higher up is labelled higher up";

  EventCenter::BillBoardEvent::RaiseShowBillBoard(false);
  // The part moves after the event but before the next frame. An x still at 360 at the end means
  // that following stops with the event, not when the fade is over.
  parts[0]->transform().SetPosition({3, 0, 0});
  Seconds(1.05f);
  for (size_t j = 0; j < 2; ++j) {
    EXPECT_FALSE(Item(j).gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Slide(j), 60.0f);
  }
  EXPECT_NEAR(Item(0).gameObject()->GetComponent<engine::UiRect>()->anchoredPosition.x, 360.0f, 0.5f)
      << "a hidden label no longer follows its part";
}

TEST_F(LabelTest, TabsGlideToTheirNewLiftsWhenTwoCrowdedPartsPassEachOthersHeight) {
  // Two parts a few pixels apart on screen: the upper one's tab stands lifted over the other's.
  Build({"Billboard_Seats", "Billboard_Wheels"});
  parts[1]->transform().SetPosition({0.1f, 0.05f, 0});
  EventCenter::BillBoardEvent::RaiseShowBillBoard(true);
  world.Frame(kFrame);
  // Kept as the measure for the checks after the swap, since the exact lift depends on how far
  // apart the two parts appear on screen.
  const float lift = Lift(1);
  EXPECT_GT(lift, 40.0f) << "shown, the labels take their lifts at once";
  EXPECT_FLOAT_EQ(Lift(0), 0.0f);

  // The camera's turn brings the wheels below the seats: their lifts swap, and the tabs glide.
  parts[1]->transform().SetPosition({0.1f, -0.05f, 0});
  world.Frame(kFrame);
  EXPECT_GT(Lift(0), 0.0f);
  // One frame may cover less than 30% of the way, so a tab that jumped straight to its new lift
  // would fail here.
  EXPECT_LT(Lift(0), lift * 0.3f) << "no hop of a whole tab in one frame";
  EXPECT_GT(Lift(1), lift * 0.7f);
  Seconds(0.5f);
  // The wheels went from 0.05 above the seats to 0.05 below, so the height difference is the same
  // and the seats end near the lift the wheels had.
  EXPECT_NEAR(Lift(0), lift, 0.5f);
  EXPECT_NEAR(Lift(1), 0.0f, 0.5f);
}

TEST_F(LabelTest, AWindowTurnedSidewaysAfterTheStartKeepsEachLabelOnItsPart) {
  Build({"Billboard_Engine", "Billboard_Wing"});
  parts[1]->transform().SetPosition({2, 0, 0});
  // Build has already run frames in portrait, so anything worked out once at the start would now
  // be stale. Input and rendering hold the size separately, and both must be told.
  engine::CurrentInput().SetScreenSize(1280, 720);
  engine::Screen::SetSize({1280, 720});
  EventCenter::BillBoardEvent::RaiseShowBillBoard(true);
  Seconds(0.1f);
  // The canvas keeps its 1280 reference pixels of height, so it is 2275 wide now.
  const glm::vec2 centre = Item(0).gameObject()->GetComponent<engine::UiRect>()->anchoredPosition;
  EXPECT_NEAR(centre.x, 1137.5f, 1.0f);
  EXPECT_NEAR(centre.y, 640.0f, 0.5f);
  // Canvas units become pixels by the ratio of heights, 720 / 1280 = 0.5625, which lets a label's
  // position be compared with the camera's screen point.
  const float scale = 720.0f / 1280.0f;
  const glm::vec3 wing = camera->WorldToScreenPoint(parts[1]->transform().position());
  EXPECT_NEAR(Item(1).gameObject()->GetComponent<engine::UiRect>()->anchoredPosition.x * scale, wing.x, 1.0f)
      << "the label stands where its part shows on the wider screen";
}

// What the two buttons raise.
struct ButtonsHeard {
  // The three handlers write to one list, so the order between different events is checked as well
  // as their values.
  std::vector<std::string> said;
  void Lights(bool on) { said.push_back(on ? "lights on" : "lights off"); }
  void Explode(bool on) { said.push_back(on ? "explode" : "assemble"); }
  void Labels(bool show) { said.push_back(show ? "labels" : "no labels"); }
};

TEST_F(ShowroomWorld, ButtonsRaiseTheirEventsInTurnAndRestTheInterface) {
  ButtonsHeard heard;
  using Ui = EventCenter::UIEvent;
  using Labels = EventCenter::BillBoardEvent;
  // The handlers are kept in variables because the same values are needed to unsubscribe at the
  // end.
  const auto lights = Ui::LightFlareHandler::Of<&ButtonsHeard::Lights>(&heard);
  const auto parts = Ui::ExplodeHandler::Of<&ButtonsHeard::Explode>(&heard);
  const auto shown = Labels::ShowBillBoardHandler::Callback::Of<&ButtonsHeard::Labels>(&heard);
  Ui::SubscribeLightFlare(lights);
  Ui::SubscribeExplode(parts);
  Labels::ShowBillBoardEvent += shown;
  engine::GameObject* panel = world.CreateGameObject("Panel");
  panel->AddComponent<MouseLock>();
  auto* lightsButton = panel->AddComponent<UILightFlare>();
  auto* explodeButton = panel->AddComponent<UIExplode>();
  world.Frame(kFrame);

  lightsButton->ClickButton();
  EXPECT_FALSE(world.GetSystem<engine::UiEventSystem>()->interfaceInputEnabled());
  // The two waits bracket the end of the rest: 1.45 s after the click input is still off, and at
  // 1.55 s it is back.
  Seconds(1.45f);
  EXPECT_FALSE(world.GetSystem<engine::UiEventSystem>()->interfaceInputEnabled());
  Seconds(0.1f);
  EXPECT_TRUE(world.GetSystem<engine::UiEventSystem>()->interfaceInputEnabled()) << "input back after 1.5 s";
  // These calls go straight to the buttons, so the interface being at rest does not stop them. The
  // second explode click closes the view again, and Open then raises the opening pair once more
  // without touching isOpened.
  explodeButton->ClickButton();
  lightsButton->ClickButton();
  explodeButton->ClickButton();
  explodeButton->Open();
  EXPECT_EQ(heard.said, (std::vector<std::string>{"lights on", "explode", "labels", "lights off", "assemble",
                                                  "no labels", "explode", "labels"}));
  EXPECT_FALSE(explodeButton->isOpened) << "Open from a scene event leaves the button as it was";
  // The handlers point at a local object, so they must come off the static events before it goes
  // out of scope.
  Ui::UnsubscribeLightFlare(lights);
  Ui::UnsubscribeExplode(parts);
  Labels::ShowBillBoardEvent -= shown;
}

}  // namespace
