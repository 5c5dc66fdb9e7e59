/*
 * Checks the showroom's small helpers, each test in a world of its own: the working screen size,
 * the static instances, the caption fade, the spinning children and the object utilities.
 * Components are driven either by direct calls or by counted frames, so the timing checks depend
 * on exactly how many frames ran before them. The static instances are reached through their
 * classes and not through the world, which is why one test follows them across a scene change.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/platform/standard_systems.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"
#include "game/showroom/gamge_object_util.h"
#include "game/showroom/global.h"
#include "game/showroom/rotate_children.h"
#include "game/showroom/screen_resize.h"
#include "game/showroom/sound_manager.h"
#include "game/showroom/tween_text.h"
#include "tests/support/frame.h"

namespace {

// The height is the reference height, and the width is that height times the window's width over
// height, with the fraction dropped: 1280 * 1920 / 1080 = 2275.6 gives 2275.
TEST(ScreenResizeTest, WorkingSizeKeepsTheReferenceHeightAndTheScreensShape) {
  struct Case {
    int width, height;
    float referenceHeight;
    int activeWidth, activeHeight;
  };
  const Case cases[] = {
      {2400, 1080, 1080, 2400, 1080},
      {1920, 1080, 1280, 2275, 1280},
      {720, 1280, 1280, 720, 1280},
      {800, 0, 1280, 1280, 1280},  // a window shrunk to nothing reads as square
  };
  engine::World world;
  auto* canvas = world.CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
  auto* resize = world.CreateGameObject("Resize")->AddComponent<ScreenResize>();
  resize->canvasScaler = canvas;
  // One canvas and one component serve all the cases, so Measure must work from its arguments and
  // the current reference height and keep nothing from the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    canvas->referenceResolution.y = c.referenceHeight;
    resize->Measure(c.width, c.height);
    EXPECT_EQ(resize->activeWidth(), c.activeWidth);
    EXPECT_EQ(resize->activeHeight(), c.activeHeight);
  }
}

TEST(ShowroomInstanceTest, EachIsSetWhenMadeAndClearedWhenItsSceneEnds) {
  auto world = std::make_unique<engine::World>();
  world->AddScene(0, "Showroom", [] {
    engine::GameObject* holder = engine::GameObject::Create("Showroom");
    holder->AddComponent<Global>();
    holder->AddComponent<ScreenResize>();
    holder->AddComponent<SoundManager>();
  });
  world->AddScene(1, "Other", [] {});
  world->LoadScene(0);
  world->Frame(kFrame);
  // Shows that the instances were set at all; without it the null checks at the end would prove
  // nothing.
  ASSERT_NE(Global::Instance, nullptr);
  EXPECT_NE(ScreenResize::Instance, nullptr);
  EXPECT_NE(SoundManager::Instance, nullptr);
  world->LoadScene(1);
  // Two frames pass before the check, so the old scene's instances need not be cleared within the
  // LoadScene call itself.
  world->Frame(kFrame);
  world->Frame(kFrame);
  EXPECT_EQ(Global::Instance, nullptr);
  EXPECT_EQ(ScreenResize::Instance, nullptr);
  EXPECT_EQ(SoundManager::Instance, nullptr);
}

TEST(TweenTextTest, TheCaptionChangesHalfWayAndIsFullyBackAtTheEnd) {
  engine::World world;
  engine::InstallStandardSystems(world);
  engine::GameObject* button = world.CreateGameObject("Caption");
  auto* text = button->AddComponent<engine::UiText>();
  text->text = "OFF";
  auto* tween = button->AddComponent<TweenText>();
  world.Frame(kFrame);
  tween->TweenTo("ON");
  // Stops just short of the swap: after 59 frames the old caption is still there but almost
  // transparent. Two more frames carry it past the swap, and 60 more bring the new caption back to
  // full alpha.
  for (int frame = 1; frame <= 59; ++frame) world.Frame(kFrame);
  EXPECT_EQ(text->text, "OFF");
  EXPECT_LT(text->color.a, 0.05f);
  world.Frame(kFrame);
  world.Frame(kFrame);
  EXPECT_EQ(text->text, "ON") << "1 s after the call";
  for (int frame = 0; frame < 60; ++frame) world.Frame(kFrame);
  EXPECT_FLOAT_EQ(text->color.a, 1.0f);
}

TEST(RotateChildrenTest, EqualSpeedsSpinEveryChildThatManyDegreesAFrame) {
  engine::World world;
  engine::Random::InitState(3);
  engine::GameObject* holder = world.CreateGameObject("Rings");
  engine::GameObject* a = world.CreateGameObject("A", &holder->transform());
  engine::GameObject* b = world.CreateGameObject("B", &holder->transform());
  auto* spin = holder->AddComponent<RotateChildren>();
  // Equal bounds leave only one possible speed, so the result does not depend on the random draw.
  spin->minSpeed = spin->maxSpeed = 2.0f;
  for (int frame = 0; frame < 10; ++frame) world.Frame(kFrame);
  world.Frame(kFrame * 4);  // a long frame turns no further: the spin is per frame
  EXPECT_EQ(spin->count, 2);
  // Ten normal frames and one long one make 11 turns of 2 degrees, so 22. A spin scaled by time
  // would have gone further.
  for (engine::GameObject* child : {a, b}) EXPECT_NEAR(engine::EulerAngles(child->transform().localRotation()).y, 22.0f, 1e-3f);
}

TEST(GamgeObjectUtilTest, AddComponentIfNotHaveAddsOnlyWhenMissing) {
  engine::World world;
  engine::GameObject* part = world.CreateGameObject("BodyRoof");
  TweenText* first = GamgeObjectUtil::AddComponentIfNotHave<TweenText>(part);
  EXPECT_EQ(GamgeObjectUtil::AddComponentIfNotHave<TweenText>(part), first);
  // The repeated call returned the first component, and this count shows that it did not add a
  // second one as well.
  EXPECT_EQ(part->components().size(), 1u);
  EXPECT_EQ(GamgeObjectUtil::AddComponentIfNotHave<TweenText>(nullptr), nullptr);
  // The product is taken element by element: 1 * 4, 2 * 0 and 3 * -1.
  EXPECT_EQ(GamgeObjectUtil::MultiplayEachElement({1, 2, 3}, {4, 0, -1}), glm::vec3(4, 0, -3));
}

}  // namespace
