// The autoplay driver's rules on their own: where it aims across the road, the drag that
// gets the car there, its finger, and which buttons it presses.
#include <cmath>

#include <gtest/gtest.h>

#include "app/autoplay/button_finder.h"
#include "app/autoplay/driver.h"
#include "app/autoplay/lane_choice.h"
#include "app/autoplay/steering_finger.h"
#include "engine/input/input_system.h"
#include "engine/platform/standard_systems.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

namespace autoplay {
namespace {

// The road is symmetrical about 0 and has no gaps, obstacles or open edges, so a test's target
// moves off the middle only because of what that test adds.
RaceView Road(float lateral, std::vector<CarNearby> cars = {}) {
  RaceView view;
  view.racing = true;
  view.lateral = lateral;
  view.roadLeft = -5.5f;
  view.roadRight = 5.5f;
  view.cars = std::move(cars);
  return view;
}

TEST(LaneChoice, StaysOnTheRoadAndClearOfTheCarsAhead) {
  struct Case {
    const char* what;
    RaceView view;
    float low;   // the target lies in [low, high]
    float high;
  };
  // The furthest right a target may lie once the edge margin is taken off.
  const float inside = 5.5f - kEdgeMargin;
  // The bounds are built from the driver's own constants, so tuning kPassingGap or kLookAhead
  // keeps the cases meaningful. For the car at -3.5 the low bound accepts only a pass on the
  // right, and kLookAhead + 5 puts the far car out of range whatever the constant is.
  const Case cases[] = {
      {"an empty road: keep to the middle, where the road is surest", Road(2.0f), -0.2f, 0.2f},
      {"past the left edge: back onto the road", Road(-7.0f), -0.2f, 0.2f},
      {"past the right edge: back onto the road", Road(7.0f), -0.2f, 0.2f},
      {"a car ahead in the left lane: keep clear of it", Road(-3.0f, {{8.0f, -3.5f}}), -3.5f + kPassingGap, inside},
      {"a car far ahead: not yet", Road(1.0f, {{kLookAhead + 5.0f, 0.0f}}), -0.2f, 0.2f},
      {"a car behind: ignored", Road(1.0f, {{-10.0f, 0.0f}}), -0.2f, 0.2f},
  };
  for (const Case& c : cases) {
    const float target = ChooseLateral(c.view);
    EXPECT_GE(target, c.low) << c.what;
    EXPECT_LE(target, c.high) << c.what;
  }
}

// Car and road are both centred, so neither side is better. Only the distance from 0 is checked,
// and the choice of side stays free.
TEST(LaneChoice, PassesACarAheadInTheLaneOnOneSideOrTheOther) {
  const float target = ChooseLateral(Road(0.0f, {{10.0f, 0.0f}}));
  EXPECT_GE(std::abs(target), kPassingGap);
  EXPECT_LE(std::abs(target), 5.5f - kEdgeMargin);
}

TEST(LaneChoice, SteersRoundAGapInTheRoadAhead) {
  RaceView view = Road(0.0f);
  view.gaps = {{-0.5f, 3.0f}, {0.0f, 3.0f}, {0.5f, 3.0f}};
  const float target = ChooseLateral(view);
  // The outermost gap samples are at 0.5 on either side, so the target must clear them by at least
  // 0.75. The upper bound catches a driver that swerves further than needed.
  EXPECT_GE(std::abs(target), 1.25f);
  EXPECT_LE(std::abs(target), 2.0f) << "no further than the gap needs";
}

TEST(LaneChoice, KeepsAShovesRoomFromAnEdgeWithNoWallAhead) {
  struct Case {
    const char* what;
    std::vector<OpenEdge> edges;
    float low, high;  // the target lies in [low, high]
  };
  const Case cases[] = {
      {"no wall on the right ahead: well in from it", {{20.0f, 6.2f}}, -5.5f, 6.2f - 3.4f},
      {"no wall on the left, just passing it", {{-4.0f, -6.2f}, {0.0f, -6.2f}}, -6.2f + 3.4f, 5.5f},
  };
  for (const Case& c : cases) {
    // The start lies inside the forbidden strip, so staying put fails: on the right the limit is
    // 6.2 - 3.4 = 2.8 and the car starts at 4, which forces a move inwards of at least 1.2. The
    // second case mirrors this with edges level with the car and 4 behind it, which must still
    // count.
    RaceView view = Road(c.edges[0].lateral > 0.0f ? 4.0f : -4.0f);  // starting near that edge
    view.openEdges = c.edges;
    const float target = ChooseLateral(view);
    EXPECT_GE(target, c.low) << c.what;
    EXPECT_LE(target, c.high) << c.what;
  }
}

TEST(LaneChoice, GoesRoundAConeAheadInTheLane) {
  RaceView view = Road(0.0f);
  view.obstacles = {{8.0f, 0.0f, 0.4f}};
  // 1.4 is the cone's half-width of 0.4 plus one unit of room for the car.
  EXPECT_GE(std::abs(ChooseLateral(view)), 1.4f);
  view.obstacles = {{8.0f, 4.0f, 0.4f}};
  EXPECT_NEAR(ChooseLateral(view), 0.0f, 0.2f) << "one in another lane does not matter";
}

TEST(LaneChoice, DoesNotCutAcrossACarBesideToPassOne) {
  // Blocked ahead, and a car level with it on the right: the only way round is left.
  const RaceView view = Road(0.0f, {{12.0f, 0.0f}, {0.5f, 3.0f}});
  // The sign matters here: a pass on the right would also be kPassingGap away from the car ahead,
  // but would run into the one at 3. The extra 0.01 allows a target exactly on the limit.
  EXPECT_LT(ChooseLateral(view), -kPassingGap + 0.01f);
}

TEST(LaneChoice, DoesNotStepIntoReachOfACarBesideToKeepOffTheEdge) {
  // Near the left edge with a car just beside on the right: a step right, into reach of its
  // side, would get this car shoved back left, over the edge.
  const RaceView view = Road(-3.5f, {{-1.0f, -1.3f}});
  // Adding 1.3 turns the target into its distance from the car at -1.3. At the start that distance
  // is 2.2.
  EXPECT_GE(std::abs(ChooseLateral(view) + 1.3f), kPassingGap);
}

// With the road only one unit wide, taking the margin off both sides could leave a left limit
// beyond the right one. The midpoint of 1 and 2 is expected instead.
TEST(LaneChoice, ARoadNarrowerThanTheMarginsAimsAtItsMiddle) {
  RaceView view = Road(0.0f);
  view.roadLeft = 1.0f;
  view.roadRight = 2.0f;
  EXPECT_FLOAT_EQ(ChooseLateral(view), 1.5f);
}

TEST(LaneChoice, StepsAreCalmAndTheDragMatchesTheController) {
  EXPECT_FLOAT_EQ(StepTowards(0.0f, 3.0f), kMaxStepPerFrame);
  EXPECT_FLOAT_EQ(StepTowards(0.0f, -3.0f), -kMaxStepPerFrame);
  // A remainder smaller than the cap is taken whole, so the car lands on its target without
  // overshooting. The tolerance is there because 1.05 - 1 is not exactly 0.05 in floats.
  EXPECT_NEAR(StepTowards(1.0f, 1.05f), 0.05f, 1e-6f);
  // On a 1080-pixel screen (a step of 270 pixels) a 27-pixel drag moves the car 0.8 units.
  EXPECT_FLOAT_EQ(DragPixelsFor(0.8f, 270.0f), 27.0f);
  // Eight units correspond to one step of pixels: -0.4 / 8 * 135 = -6.75. The sign of the move
  // carries over to the drag.
  EXPECT_FLOAT_EQ(DragPixelsFor(-0.4f, 135.0f), -6.75f);
}

class FingerTest : public ::testing::Test {
 protected:
  FingerTest() { input.SetScreenSize(400, 800); }
  // Starts a new input frame, so that what the finger queued becomes visible, then returns the
  // touch only if there is exactly one. Each call advances the input, so call it once after each
  // Drag.
  const engine::Touch* Touch() {
    input.BeginFrame(1.0f / 60.0f);
    return input.touchCount() == 1 ? &input.GetTouch(0) : nullptr;
  }
  engine::Input input;
  SteeringFinger finger;
};

TEST_F(FingerTest, GoesDownLowInTheMiddleThenSlidesSideways) {
  finger.Drag(input, 30.0f);
  const engine::Touch* touch = Touch();
  ASSERT_NE(touch, nullptr);
  const float low = SteeringFinger::kHoldHeight * 800.0f;
  EXPECT_EQ(touch->position, glm::vec2(200.0f, low)) << "the first frame only anchors";
  finger.Drag(input, 30.0f);
  touch = Touch();
  ASSERT_NE(touch, nullptr);
  // Only the second drag moves the finger: 200 + 30 = 230, at an unchanged height.
  EXPECT_EQ(touch->position, glm::vec2(230.0f, low));
}

TEST_F(FingerTest, LiftsRatherThanSlideOffTheScreenAndComesBackInTheMiddle) {
  // A drag of zero still puts the finger down, so the next one is a real slide.
  finger.Drag(input, 0.0f);
  (void)Touch();
  // This would take the finger to 370 on a 400-pixel screen, so it lifts some way before the edge
  // itself.
  finger.Drag(input, 170.0f);
  EXPECT_FALSE(finger.down());
  // A lifted touch is still reported for one frame, with phase Ended, which is why one is expected
  // here.
  const engine::Touch* lifted = Touch();
  ASSERT_NE(lifted, nullptr);
  EXPECT_EQ(lifted->phase, engine::TouchPhase::Ended);
  EXPECT_EQ(lifted->position.x, 200.0f) << "lifted where it was, not off the screen";
  finger.Drag(input, 10.0f);
  const engine::Touch* touch = Touch();
  ASSERT_NE(touch, nullptr);
  EXPECT_EQ(touch->position.x, 200.0f);
}

// A lower number is preferred, and no value means the button is not pressed at all. The cases show
// that letter case and a Btn ending do not matter, and that Play_UnLock is refused although it
// contains Play.
TEST(ButtonNames, OnwardsIsPreferredAndLeavingIsNeverPressed) {
  struct Case {
    const char* name;
    std::optional<int> preference;
  };
  const Case cases[] = {
      {"ContinueBtn", 0}, {"Next", 1}, {"restart", 2}, {"Play", 5},
      {"ExitBtn", std::nullopt}, {"Play_UnLock", std::nullopt}, {"Home", std::nullopt}, {"Left", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(NamePreference(c.name), c.preference) << c.name;
}

// A world with the interface running and a canvas of buttons side by side.
class ButtonWorld : public ::testing::Test {
 protected:
  ButtonWorld() {
    engine::InstallStandardSystems(world);
    engine::CurrentInput().SetScreenSize(720, 1280);
    canvas = world.CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }
  engine::UiButton* AddButton(const std::string& name, float x) {
    engine::GameObject* object = world.CreateGameObject(name, &canvas->transform());
    auto* rect = object->AddComponent<engine::UiRect>();
    rect->anchoredPosition = {x, 0.0f};
    rect->sizeDelta = {200.0f, 100.0f};
    object->AddComponent<engine::UiImage>();
    auto* button = object->AddComponent<engine::UiButton>();
    // The name is captured by copy because the parameter may refer to a temporary string that is
    // gone long before the click.
    button->onClick.AddListener([this, name] { clicked.push_back(name); });
    return button;
  }
  // The driver goes first in each round, so the touch it sets is in the input when the world runs
  // that frame.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      driver.BeforeFrame(world, engine::CurrentInput());
      world.Frame(1.0f / 60.0f);
    }
  }
  engine::World world;
  engine::GameObject* canvas = nullptr;
  Driver driver;
  std::vector<std::string> clicked;
};

TEST_F(ButtonWorld, FindsTheCentreOfTheButtonToPressOnScreen) {
  AddButton("Exit", -200.0f);
  AddButton("Play", 200.0f);
  world.Frame(1.0f / 60.0f);
  ButtonFinder finder;
  const auto point = finder.ButtonToTap(world);
  ASSERT_TRUE(point.has_value());
  // The canvas centre is (360, 640) on the 720 by 1280 screen, and Play sits 200 to its right.
  // Exit, at 160, is passed over.
  EXPECT_EQ(*point, glm::vec2(560.0f, 640.0f));
}

TEST_F(ButtonWorld, PressesOnceAfterReadingAndNotWhatIsHiddenOrLocked) {
  AddButton("Play", 0.0f);
  // By name alone both of these would beat Play: Restart ranks 2 and Continue 0, against 5. Play
  // is pressed only because the locked and the hidden button are skipped.
  AddButton("Restart", 250.0f)->interactable = false;
  engine::GameObject* hidden = AddButton("Continue", -250.0f)->gameObject();
  hidden->SetActive(false);
  Frames(Driver::kReadingFrames);
  EXPECT_TRUE(clicked.empty()) << "a player reads the screen first";
  // Two more frames are enough for the press and the release that make a click.
  Frames(2);
  EXPECT_EQ(clicked, std::vector<std::string>{"Play"});
  // Half the wait after a tap, so a second press here would mean the pause is not kept.
  Frames(Driver::kAfterTapFrames / 2);
  EXPECT_EQ(clicked.size(), 1u) << "no second press while the game answers";
}

}  // namespace
}  // namespace autoplay
