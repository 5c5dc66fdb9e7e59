/*
 * Checks how a showroom car is repainted and how the colour ring opens, offers its swatches and
 * closes. Clicks on a body part leave CarBodyColor as body-click events on the ConfigEvent hub;
 * ColorWheel answers them by opening or closing, and sends a chosen colour out through the same
 * hub. The fixture subscribes a recorder to both events, so tests can read what the hub carried.
 * The hub outlives each test, so the fixture must unsubscribe in its destructor. The paint wave
 * and the swatch animations advance with world frames, so tests run Frames before they read the
 * result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/math/rotation.h"
#include "engine/physics/mesh_collider.h"
#include "engine/platform/standard_systems.h"
#include "engine/render/camera_component.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/showroom/car_body_color.h"
#include "game/showroom/color_wheel.h"
#include "game/showroom/event_center.h"
#include "game/showroom/event_trigger_listener.h"
#include "game/showroom/global.h"
#include "tests/support/frame.h"

namespace {

// Counts the body clicks and colour choices the hub carries.
struct Heard {
  int bodyClicks = 0;
  std::vector<engine::Color> colors;
  void Body(bool) { ++bodyClicks; }
  void Color(engine::Color color, const engine::PointerEvent&) { colors.push_back(color); }
};

struct ShowroomPaintTest : ::testing::Test {
  engine::World world;
  Heard heard;

  ShowroomPaintTest() {
    engine::InstallStandardSystems(world);
    // This size makes (360, 640) the screen centre, where the wave test clicks.
    engine::CurrentInput().SetScreenSize(720, 1280);
    EventCenter::ConfigEvent::SubscribeClickBody(BodyHeard());
    EventCenter::ConfigEvent::SubscribeClickColorWheel(ColorHeard());
  }
  // Runs while heard still exists, so the hub is never left holding handlers for a destroyed
  // recorder.
  ~ShowroomPaintTest() override {
    EventCenter::ConfigEvent::UnsubscribeClickBody(BodyHeard());
    EventCenter::ConfigEvent::UnsubscribeClickColorWheel(ColorHeard());
  }
  // Gives a matching handler on each call, so the destructor can remove what the constructor added
  // without storing it.
  EventCenter::ConfigEvent::ClickBodyHandler BodyHeard() {
    return EventCenter::ConfigEvent::ClickBodyHandler::Of<&Heard::Body>(&heard);
  }
  EventCenter::ConfigEvent::ClickColorWheelHandler ColorHeard() {
    return EventCenter::ConfigEvent::ClickColorWheelHandler::Of<&Heard::Color>(&heard);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kFrame);
  }

  // A car root with a body part filling a 2 x 1 x 4 box (its near end is a face at z -2), a
  // wheel, and a body part switched off.
  CarBodyColor* MakeCar() {
    engine::GameObject* car = world.CreateGameObject("Car");
    engine::GameObject* roof = world.CreateGameObject("BodyRoof", &car->transform());
    auto* look = roof->AddComponent<engine::MeshRenderer>();
    look->mesh = std::make_shared<engine::Mesh>();
    look->mesh->positions = {{-1, 0, -2}, {1, 1, 2}, {1, 0, -2}, {-1, 1, -2}, {1, 1, -2}};
    // The last two triangles form the near face, x -1 to 1 and y 0 to 1 at z -2. The first one
    // reaches back to vertex 1 and so stretches the bounds to z 2.
    look->mesh->indices = {0, 1, 2, 0, 3, 4, 0, 4, 2};
    look->material = std::make_shared<engine::Material>();
    world.CreateGameObject("WheelFL", &car->transform());
    world.CreateGameObject("BodySpare", &car->transform())->SetActive(false);
    return car->AddComponent<CarBodyColor>();
  }
};

TEST_F(ShowroomPaintTest, OnlyActiveBodyPartsBelowTheRootArePainted) {
  CarBodyColor* paint = MakeCar();
  paint->gameObject()->SetName("BodyCar");  // the root itself is never a part
  Frames(1);
  // Of the four objects only BodyRoof counts: the root is left out despite its name, WheelFL is
  // not a body part and BodySpare is inactive. The check is an ASSERT because items[0] is read
  // next.
  ASSERT_EQ(paint->count, 1);
  EXPECT_EQ(paint->items[0]->gameObject()->name(), "BodyRoof");
  EXPECT_NE(paint->items[0]->gameObject()->GetComponent<engine::MeshCollider>(), nullptr) << "taps meet the panel as drawn";
  EXPECT_NE(paint->items[0]->gameObject()->GetComponent<EventTriggerListener>(), nullptr);
}

TEST_F(ShowroomPaintTest, ABodyClickCountsOnlyWhenThePointerHardlyMovedInAnyDirection) {
  CarBodyColor* paint = MakeCar();
  Frames(1);
  engine::GameObject* roof = paint->items[0]->gameObject();
  struct Case {
    glm::vec2 moved;
    bool click;
  };
  // The limit is 5 on each axis, not on the length of the move: (-4.9, 4.9) is about 6.9 long and
  // still a click, while (5, 0) is already a drag.
  const Case cases[] = {
      {{0, 0}, true},   {{4, -4}, true},    {{-4.9f, 4.9f}, true}, {{5, 0}, false},
      {{-5, 0}, false}, {{0, 5}, false},    {{0, -5}, false},      {{-200, -300}, false},
  };
  engine::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.moved.x << ", " << c.moved.y);
    // The recorder lives as long as the fixture, so its count starts again for each case.
    heard.bodyClicks = 0;
    engine::PointerEvent event;
    event.pressPosition = {300, 600};
    event.position = event.pressPosition + c.moved;
    EventTriggerListener::Get(roof)->OnPointerClick(event);
    EXPECT_EQ(heard.bodyClicks, c.click ? 1 : 0);
  }
  ASSERT_EQ(log.lines().size(), std::size(cases));
  EXPECT_EQ(log.lines()[0].text, "点击了BodyRoof") << "every click is logged, drags too";
}

TEST_F(ShowroomPaintTest, TheWaveRunsEaseInCubicThenResetsWithTheNewMainColour) {
  engine::GameObject* eye = world.CreateGameObject("Main Camera");
  // At half the roof's height and straight in front of it, so a ray through the screen centre
  // meets the near face at z -2.
  eye->transform().SetPosition({0, 0.5f, -10});
  auto* camera = eye->AddComponent<engine::Camera>();
  auto* global = world.CreateGameObject("Global")->AddComponent<Global>();
  global->mainCamera = camera;
  CarBodyColor* paint = MakeCar();
  Frames(2);
  ColorItem* roof = paint->items[0].get();
  // A reference to the part's live material, so the checks below see each change the wave makes.
  const engine::Material& material = *roof->material;

  engine::PointerEvent click;
  click.position = {360, 640};  // the screen centre, on the roof's box
  paint->ClickColorWheelEvent(engine::Color::red, click);
  EXPECT_NEAR(material.GetVector("_StartPos").z, -2.0f, 1e-3f) << "the near face of the box";
  EXPECT_EQ(material.GetColor("_TargetColor"), engine::Color::red.ToVector4());
  EXPECT_FLOAT_EQ(material.GetFloat("_WaveOffset"), -5.5f);
  struct Step {
    int frames;     // more frames run
    float seconds;  // the wave's time after them
  };
  // A choice between frames belongs to the next frame, whose step is the wave's first (t 0).
  for (const Step& step : {Step{1, 0.0f}, Step{45, 0.75f}, Step{44, 89.0f / 60}}) {
    Frames(step.frames);
    const float share = step.seconds / 1.5f;
    // Ease-in cubic from -5.5 towards 50 over 1.5 s. After 45 more frames of 1/60 s the share is
    // 0.5, its cube 0.125, and the offset -5.5 + 6.9375 = 1.4375. At 89/60 s it is about 48.2,
    // just short of the end.
    EXPECT_NEAR(material.GetFloat("_WaveOffset"), -5.5f + 55.5f * share * share * share, 1e-3f) << step.seconds;
  }
  EXPECT_TRUE(paint->waving());
  Frames(2);  // the sum of frame times may fall a hair short of 1.5 s at the 90th
  EXPECT_FALSE(paint->waving());
  EXPECT_FLOAT_EQ(material.GetFloat("_WaveOffset"), -5.5f);
  EXPECT_EQ(material.GetColor("_MainColor"), engine::Color::red.ToVector4());
  EXPECT_EQ(paint->gameObject()->transform().Find("BodyRoof")->gameObject()->GetComponent<engine::MeshRenderer>()->material.get(),
            roof->material.get()) << "the part draws with its own copy";

  // Missed clicks keep the start point; a second colour mid-wave is cut short by the first.
  click.position = {5, 5};
  paint->ClickColorWheelEvent(engine::Color::blue, click);
  Frames(30);
  paint->ClickColorWheelEvent(engine::Color::green, click);
  EXPECT_NEAR(material.GetVector("_StartPos").z, -2.0f, 1e-3f);
  EXPECT_EQ(material.GetColor("_TargetColor"), engine::Color::green.ToVector4());
  // Blue began 30 + 55 = 85 frames ago, short of the 90 that make 1.5 s, so the wave still runs.
  // Seven more frames pass that mark, although green has then had only 62 frames of its own.
  Frames(55);
  EXPECT_TRUE(paint->waving());
  Frames(7);
  EXPECT_FALSE(paint->waving()) << "both waves end 1.5 s after the first began";
  EXPECT_EQ(material.GetColor("_MainColor"), engine::Color::green.ToVector4());
}

struct ColorRingTest : ShowroomPaintTest {
  ColorWheel* ring;
  std::vector<engine::GameObject*> swatches;

  ColorRingTest() {
    engine::GameObject* canvas = world.CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* screen = world.CreateGameObject("Screen", &canvas->transform());
    screen->AddComponent<engine::UiRect>()->SetAnchors({0, 0}, {1, 1});
    engine::GameObject* root = world.CreateGameObject("Ring", &screen->transform());
    root->AddComponent<engine::UiRect>();
    // Sits on the screen object rather than on the ring root, so hiding the root does not switch
    // off the component that must hear the next body click.
    ring = screen->AddComponent<ColorWheel>();
    ring->rootTransform = &root->transform();
    ring->anim = screen->AddComponent<ColorWheelAnim>();
    ring->colors = {engine::Color::red, engine::Color::green, engine::Color::blue};
    // Only the first three names are indices into the three colours. "3" is one past the end, and
    // the others are not plain digits, are negative or do not fit a 32-bit int. The order matters,
    // as the swatch test takes everything from position 3 on as invalid.
    for (const char* name : {"0", "1", "2", "3", "x", "", "-1", "1x", " 1", "+1", "99999999999"}) {
      engine::GameObject* swatch = world.CreateGameObject(name, &root->transform());
      swatch->AddComponent<engine::UiImage>();
      ring->colorTfs.emplace_back(&swatch->transform());
      swatches.push_back(swatch);
    }
    // Lets the ring set itself up; the tests expect it hidden and its swatches at scale zero from
    // here.
    Frames(1);
  }
  bool shown() const { return ring->rootTransform->gameObject()->activeSelf(); }
  void ClickBodyAt(glm::vec2 pointer) {
    engine::CurrentInput().PushMouseMove(pointer);
    // The queued pointer move needs a frame to take effect. The event is raised after it, so the
    // ring opens at the new position and not the previous one.
    Frames(1);
    EventCenter::ConfigEvent::RaiseClickBody(true);
  }
  glm::vec2 ringPosition() const { return ring->rootTransform->gameObject()->GetComponent<engine::UiRect>()->anchoredPosition; }
};

TEST_F(ColorRingTest, OpensAtThePointerClosesOnTheNextBodyClickAndReopensWhereTheThirdWas) {
  EXPECT_FALSE(shown());
  EXPECT_EQ(swatches[0]->transform().localScale(), glm::vec3(0.0f));
  ClickBodyAt({100, 200});
  EXPECT_TRUE(ring->isOpend);
  EXPECT_TRUE(shown());
  EXPECT_EQ(ringPosition(), glm::vec2(100, 200));
  Frames(60);
  EXPECT_EQ(swatches.back()->transform().localScale(), glm::vec3(1.0f)) << "every swatch has popped in";
  ClickBodyAt({500, 900});
  EXPECT_FALSE(ring->isOpend);
  Frames(60);
  EXPECT_FALSE(shown()) << "hidden once the last swatch has shrunk";
  ClickBodyAt({500, 900});
  EXPECT_TRUE(shown());
  EXPECT_EQ(ringPosition(), glm::vec2(500, 900));
}

TEST_F(ColorRingTest, AReopenedRingIsNotHiddenByTheShrinkBeforeIt) {
  ClickBodyAt({100, 200});
  Frames(60);
  ClickBodyAt({100, 200});
  // Comes one frame after the closing click, while the swatches are still shrinking. The hide that
  // ends that shrink must not reach the ring now open again.
  ClickBodyAt({100, 200});
  Frames(60);
  EXPECT_TRUE(ring->isOpend);
  EXPECT_TRUE(shown());
  EXPECT_EQ(swatches.back()->transform().localScale(), glm::vec3(1.0f));
}

TEST_F(ColorRingTest, ASwatchNamedByAnIndexInRangeChoosesItsColourAndAnyOtherDoesNothing) {
  ClickBodyAt({100, 200});
  Frames(60);
  // An ignored swatch must also leave the ring open, which is why all of them can be tried on one
  // opening.
  for (size_t i = 3; i < swatches.size(); ++i) {
    SCOPED_TRACE("swatch '" + swatches[i]->name() + "'");
    EventTriggerListener::Get(swatches[i])->OnPointerClick({});
    EXPECT_TRUE(heard.colors.empty());
    EXPECT_TRUE(ring->isOpend);
  }
  // The name "2" selects colors[2], which is blue. Choosing it also closes the ring, without
  // another body click.
  EventTriggerListener::Get(swatches[2])->OnPointerClick({});
  EXPECT_EQ(heard.colors, (std::vector<engine::Color>{engine::Color::blue}));
  EXPECT_FALSE(ring->isOpend);
  Frames(60);
  EXPECT_FALSE(shown());
}

}  // namespace
